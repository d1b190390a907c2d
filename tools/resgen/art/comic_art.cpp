/*
 * Paints the three panels of the first comic page and the strip for the next button, and starts
 * the writing of all the comic's pictures. Every panel function opens its own canvas, paints from
 * the far background to the figures, puts the frame on last and returns the result of saving. The
 * order of the calls is therefore the depth order of the picture. Positions are fixed numbers for
 * one canvas size, so changing a width or height means moving the contents too. write_comic_art
 * combines the results, with the two full-page pictures coming from comic_pages_art.cpp.
 */
#include "tools/resgen/art/comic_art.h"

#include <cmath>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/figure_art.h"
#include "tools/resgen/art/scenery_art.h"
#include "tools/resgen/art/title_art.h"

// The intro comic's first page: the traveller reaches the garden temple at
// dusk (panel 1), the old master raises a glowing tile (panel 2), and the two
// sit down to a layout of tiles in the pavilion (panel 3). The caption runs
// over the dark sky at the top of panels 1 and 2.

namespace {

// The box limits the centres, not the light, so a glow can reach up to its radius past the edge. A
// count of zero paints nothing.
void paint_fireflies(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed)
{
    SCENE_RANDOM random(seed);
    for (int i = 0; i < count; ++i)
        paint_glow(cr, x + random.range(0, w), y + random.range(0, h), random.range(3, 6), rgb(0xfff2a0, 0.8));
}

bool write_panel_arrival(const std::string& path)
{
    const int w = 600, h = 400;
    ART_CANVAS c(w, h);
    cairo_t* cr = c.cr();
    paint_sky(cr, w, h, rgb(0x140c24), rgb(0x5a2e52), rgb(0xd88a5a));
    paint_stars(cr, 0, 0, w, 150, 40, 21);
    paint_moon(cr, 92, 84, 30);
    paint_hills(cr, -10, w + 10, 270, 80, h, rgb(0x7a4a6a), 17);
    paint_hills(cr, -10, w + 10, 300, 40, h, rgb(0x4a2a3a), 19);
    // The path winds from the traveller up to the gate.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, h);
    cairo_curve_to(cr, 200, 360, 300, 350, 360, 318);
    cairo_line_to(cr, 420, 318);
    cairo_curve_to(cr, 400, 350, 380, 370, 330, h);
    cairo_close_path(cr);
    // The ground rectangle joins the road outline in one path. Under the even-odd rule the road is
    // left out of the grass, ready for its own colour.
    cairo_rectangle(cr, 0, 310, w, h - 310);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_vertical(cr, 310, h, rgb(0x3a4a24), rgb(0x1a220e));
    // The fill rule belongs to the context, so it goes back to winding before the later shapes are
    // filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    // These points must match the outline cut out above; if they differ, a gap or an overlap shows
    // along the edges of the road.
    cairo_move_to(cr, 60, h);
    cairo_curve_to(cr, 200, 360, 300, 350, 360, 318);
    cairo_line_to(cr, 420, 318);
    cairo_curve_to(cr, 400, 350, 380, 370, 330, h);
    cairo_close_path(cr);
    fill_vertical(cr, 318, h, rgb(0xc8a878), rgb(0x8a6a44));
    cairo_new_path(cr);
    // The temple comes before the gate and its lanterns so that the gate stands in front of it.
    paint_temple(cr, 392, 300, 150);
    paint_gate(cr, 390, 330, 210, 170);
    paint_lantern(cr, 318, 214, 12);
    paint_lantern(cr, 462, 214, 12);
    // The stems start 4 below the canvas so their feet are cut off by the edge. Each has its own
    // seed, 50 to 52.
    for (int i = 0; i < 3; ++i)
        paint_bamboo(cr, 540 + i * 20, h + 4, 250 + i * 25, 11, 50 + i);
    paint_sakura_branch(cr, -20, 150, 190, 200, 0.8, 31);
    paint_fireflies(cr, 20, 240, 560, 120, 10, 5);
    paint_figure(cr, 160, 384, 150, traveller_look(), 1, FIGURE_POSE::WAVING);
    paint_panel_frame(cr, w, h);
    return c.save(path);
}

bool write_panel_master(const std::string& path, const ART_TEXT& text)
{
    const int w = 422, h = 400;
    ART_CANVAS c(w, h);
    cairo_t* cr = c.cr();
    // Inside the hall: dark beams above, warm lamplight behind the master.
    paint_sky(cr, w, h, rgb(0x120806), rgb(0x4a1c0c), rgb(0x8a4a1c));
    paint_glow(cr, 230, 250, 220, rgb(0xffb050, 0.55));
    // The gradient is made anew for each pillar because its ends are canvas positions: 26 to 54
    // for the left one, 346 to 374 for the right one.
    for (int k = 0; k < 2; ++k) {
        const double x = k ? 360 : 40;
        cairo_rectangle(cr, x - 14, 110, 28, h - 110);
        cairo_pattern_t* p = cairo_pattern_create_linear(x - 14, 0, x + 14, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.2, 0.1);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.35, 0.06, 0.03);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_rectangle(cr, 0, 112, w, 16);
    set_color(cr, rgb(0x2a0c06));
    cairo_fill(cr);
    // The gilding covers the lowest 4 of the beam's 16 units, so it has to follow the dark fill.
    cairo_rectangle(cr, 0, 124, w, 4);
    set_color(cr, SCENE_GOLD);
    cairo_fill(cr);
    // The floor and a hanging scroll.
    cairo_rectangle(cr, 0, 340, w, 60);
    fill_vertical(cr, 340, h, rgb(0x5a3418), rgb(0x2a160a));
    cairo_new_path(cr);
    rounded_rect(cr, 300, 150, 44, 150, 3);
    // The fill keeps the path, and the stroke below uses the same outline for the scroll's border.
    fill_vertical(cr, 150, 300, rgb(0xf4e6c8), rgb(0xd8c498));
    set_color(cr, rgb(0x5a3418));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paint_blossom(cr, 322, 190, 9, 0.4);
    paint_blossom(cr, 316, 214, 6, 1.0);
    paint_lantern(cr, 90, 160, 16);
    // paint_figure returns where the front hand ended up, and the tile and its glow hang on that
    // point, so moving or resizing the master carries them along. Here the hand is at 200 + 0.3 *
    // 230 = 269 across and about 233 down, which puts the tile at 249, 167.
    const FIGURE_POINT hand = paint_figure(cr, 200, 380, 230, master_look(), 1, FIGURE_POSE::OFFERING);
    // The glowing tile he raises.
    paint_glow(cr, hand.x + 10, hand.y - 30, 70, rgb(0xfff0b0, 0.8));
    paint_scene_tile(cr, text, hand.x - 20, hand.y - 66, 0.8, 27);
    paint_caption_band(cr, -40, 16, 470, 100, 0.35);
    paint_panel_frame(cr, w, h);
    return c.save(path);
}

bool write_panel_table(const std::string& path, const ART_TEXT& text)
{
    const int w = 1024, h = 366;
    ART_CANVAS c(w, h);
    cairo_t* cr = c.cr();
    // The sky is painted to 220 and the ground starts at 190; the overlap leaves no bare strip at
    // the horizon.
    paint_sky(cr, w, 220, rgb(0x1a1030), rgb(0x3a2448), rgb(0x6a3a4a));
    paint_stars(cr, 0, 0, w, 120, 50, 41);
    paint_hills(cr, -10, w + 10, 170, 60, h, rgb(0x4a3046), 43);
    paint_pagoda(cr, 140, 200, 70, 4);
    cairo_rectangle(cr, 0, 190, w, h - 190);
    fill_vertical(cr, 190, h, rgb(0x2a3a1e), rgb(0x0e140a));
    cairo_new_path(cr);
    paint_pond(cr, 830, 248, 100, 34, 47);
    for (int i = 0; i < 4; ++i)
        paint_bamboo(cr, 30 + i * 24, h + 4, 280 + i * 14, 12, 60 + i);
    // The pavilion: a floor, two pillars and a roof edge across the top.
    cairo_rectangle(cr, 200, 250, 620, 40);
    fill_vertical(cr, 250, 290, rgb(0x8a5a2c), rgb(0x4a2a12));
    cairo_new_path(cr);
    // The pillars run from 40 to 255. Their feet overlap the floor, which begins at 250, and their
    // tops disappear under the roof painted next.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 800 : 206;
        cairo_rectangle(cr, x, 40, 18, 215);
        fill_vertical(cr, 40, 255, rgb(0xc0401e), rgb(0x6a1608));
        cairo_new_path(cr);
    }
    cairo_new_path(cr);
    // The lower edge is drawn left to right and the upper edge back again, closing the curved roof
    // into one shape that is filled and then outlined.
    cairo_move_to(cr, 160, 58);
    cairo_curve_to(cr, 300, 36, 720, 36, 864, 58);
    cairo_line_to(cr, 880, 30);
    cairo_curve_to(cr, 720, 12, 300, 12, 144, 30);
    cairo_close_path(cr);
    fill_vertical(cr, 12, 58, shade(SCENE_ROOF, 0.2), shade(SCENE_ROOF, -0.4));
    set_color(cr, SCENE_GOLD);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    paint_lantern(cr, 330, 90, 15);
    paint_lantern(cr, 694, 90, 15);
    paint_glow(cr, 512, 200, 200, rgb(0xffc070, 0.35));
    // The low table with the layout on it, between the two players.
    rounded_rect(cr, 352, 204, 320, 26, 6);
    fill_vertical(cr, 204, 230, rgb(0xb04a22), rgb(0x5a1a08));
    set_color(cr, SCENE_GOLD);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
        // The legs start at 228, 2 units inside the table top that ends at 230, so no gap opens
        // between them.
        cairo_rectangle(cr, side ? 640 : 370, 228, 14, 30);
        set_color(cr, rgb(0x3a1206));
        cairo_fill(cr);
    }
    paint_tile_layout(cr, text, 430, 140, 0.55);
    // Both figures come after the table so their sleeves lie over its ends. The traveller's hand
    // lands at x = 357 and the master's at 664, within the top's span of 352 to 672.
    paint_figure(cr, 300, 282, 190, traveller_look(), 1, FIGURE_POSE::SITTING);
    paint_figure(cr, 724, 282, 200, master_look(), -1, FIGURE_POSE::SITTING);
    paint_fireflies(cr, 240, 120, 560, 80, 8, 9);
    paint_panel_frame(cr, w, h);
    return c.save(path);
}

bool write_next_button(const std::string& path)
{
    return write_button_strip(path, 80, 80, [](cairo_t* cr, int frame) {
        paint_round_button(cr, 80, rgb(0xa8321c), frame);
        // The first pass strokes the arrow in dark, 5 wide, and the second fills it in a light
        // colour. The fill hides the inner half of the stroke, leaving a rim of about 2.5.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, 32 + pass * 0, 24);
            cairo_line_to(cr, 56, 40);
            cairo_line_to(cr, 32, 56);
            cairo_close_path(cr);
            if (pass) {
                set_color(cr, frame == FRAME_DISABLED ? rgb(0xd0d0d0) : rgb(0xfff1c8));
                cairo_fill(cr);
            } else {
                set_color(cr, rgb(0x3a0c04, 0.6));
                cairo_set_line_width(cr, 5);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
            }
        }
    });
}

} // namespace

// Returns true when all six files were written. Each call stands before "&& ok", so a failure does
// not stop the files after it from being tried.
bool write_comic_art(const std::string& out_root, const ART_TEXT& text)
{
    const std::string surface = out_root + "/data/surface/";
    bool ok = write_panel_arrival(surface + "Comic1.png");
    ok = write_panel_master(surface + "Comic2.png", text) && ok;
    ok = write_panel_table(surface + "Comic3.png", text) && ok;
    ok = write_journey_map(surface + "Comic1-2.jpg", text) && ok;
    ok = write_finale_picture(surface + "Comic_finish.jpg", text) && ok;
    ok = write_next_button(out_root + "/data/btns/nextbtn.png") && ok;
    return ok;
}
