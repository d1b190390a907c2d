/*
 * Paints the title screen's pictures with cairo and saves them under out_root. write_title_art
 * builds the folder names and calls one writer per picture; a writer makes its own canvas, paints
 * from back to front and returns the result of saving. The buttons go through write_button_strip
 * instead, which hands their lambda a context and a frame number. No writer uses another's output,
 * so their order is free, but inside a writer later shapes cover earlier ones and the order
 * counts.
 */
#include "tools/resgen/art/title_art.h"

#include <cmath>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/career_art.h"
#include "tools/resgen/art/panel_art.h"
#include "tools/resgen/art/scenery_art.h"

namespace {

// The garden at dusk: the logo sits in the sky, the button plaque over the
// middle of the lake, the legal line on the dark strip at the bottom.
bool write_title_back(const std::string& path, const ART_TEXT& text)
{
    ART_CANVAS c(1024, 768);
    cairo_t* cr = c.cr();
    paint_sky(cr, 1024, 470, rgb(0x24143a), rgb(0xb0546a), rgb(0xf6b86a));
    paint_stars(cr, 0, 0, 1024, 200, 70, 7);
    paint_moon(cr, 890, 112, 40);
    paint_hills(cr, -10, 1034, 430, 130, 768, rgb(0x8a5a7a), 3);
    paint_hills(cr, -10, 1034, 468, 70, 768, rgb(0x5a3448), 11);
    paint_pagoda(cr, 118, 476, 104, 5);
    paint_temple(cr, 888, 492, 210);
    // The garden floor.
    cairo_rectangle(cr, 0, 470, 1024, 298);
    // The floor runs from 470, where the sky ends, to 470 + 298 = 768, the canvas bottom. It is
    // painted after the hills and buildings and hides what they put below the horizon.
    fill_vertical(cr, 470, 768, rgb(0x3c4a26), rgb(0x141a0c));
    // fill_vertical keeps the path, which the outlines stroked after it elsewhere rely on. With no
    // outline here, the path has to be dropped by hand.
    cairo_new_path(cr);
    paint_pond(cr, 512, 610, 560, 120, 5);
    // Bamboo at both edges, sakura across the top corners.
    for (int i = 0; i < 5; ++i) {
        // The two groups mirror each other: the left stalks stand at x 14 to 102, the right ones
        // at 1010 down to 922, 22 px apart.
        paint_bamboo(cr, 14 + i * 22, 770, 330 + i * 18, 12, 20 + i);
        paint_bamboo(cr, 1010 - i * 22, 770, 320 + i * 20, 12, 40 + i);
    }
    paint_sakura_branch(cr, -20, 30, 300, 110, 1.1, 9);
    paint_sakura_branch(cr, 1044, 10, 760, 70, 0.9, 13);
    paint_lantern(cr, 228, 526, 20);
    paint_lantern(cr, 800, 526, 20);
    for (int side = -1; side <= 1; side += 2) {
        // side is -1, then 1, which gives posts centred at x 224 and 800.
        const double x = 512 + side * 288;
        cairo_rectangle(cr, x - 3, 546, 6, 120);
        set_color(cr, rgb(0x2a1a10));
        cairo_fill(cr);
    }
    // A few tiles resting on the lake shore in front of the plaque.
    paint_scene_tile(cr, text, 150, 640, 0.9, 27);
    paint_scene_tile(cr, text, 205, 650, 0.9, 37);
    paint_scene_tile(cr, text, 818, 646, 0.9, 28);
    // Dark strip for the legal line, soft vignette at the corners.
    cairo_rectangle(cr, 0, 700, 1024, 68);
    // Starting fully transparent at 700 lets the strip fade in without a visible upper edge.
    fill_vertical(cr, 700, 768, rgb(0x0a0604, 0.0), rgb(0x0a0604, 0.92));
    cairo_new_path(cr);
    // Clear out to radius 300, then darkening towards 720. A corner lies 640 from the centre, so
    // it gets (640 - 300) / 420 = 0.81 of the final 0.45, an alpha of about 0.36.
    cairo_pattern_t* v = cairo_pattern_create_radial(512, 384, 300, 512, 384, 720);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    // The context holds its own reference to a source pattern, so this only gives up the one
    // created here.
    cairo_pattern_destroy(v);
    return save_jpeg(c, path);
}

// The game's name as a gold lacquer sign with two tiles at its ends.
bool write_logo(const std::string& path, const ART_TEXT& text)
{
    ART_CANVAS c(560, 220);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 280, 100);
    // Stretches the round glow sideways into an ellipse, 2.6 times as wide as it is high. The save
    // and restore keep the scale away from the ribbon and the lettering.
    cairo_scale(cr, 2.6, 1.0);
    paint_glow(cr, 0, 0, 100, rgb(0xffe0a0, 0.4));
    cairo_restore(cr);
    // Ribbon for the second word.
    cairo_new_path(cr);
    cairo_move_to(cr, 96, 150);
    cairo_curve_to(cr, 200, 136, 360, 136, 464, 150);
    cairo_line_to(cr, 490, 192);
    cairo_curve_to(cr, 360, 176, 200, 176, 70, 192);
    cairo_close_path(cr);
    fill_vertical(cr, 136, 192, rgb(0xc0402a), rgb(0x6a1608));
    set_color(cr, SCENE_GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        const double x = 280 + side * 205;
        cairo_new_path(cr);
        // side mirrors the tail, so the same offsets serve both ends. The point at 30 lies further
        // in than those at 46 and 50, which cuts the notch, and the outermost points, x 25 and
        // 535, stay inside the 560 px canvas.
        cairo_move_to(cr, x, 152);
        cairo_line_to(cr, x + side * 46, 160);
        cairo_line_to(cr, x + side * 30, 176);
        cairo_line_to(cr, x + side * 50, 198);
        cairo_line_to(cr, x + side * 4, 190);
        cairo_close_path(cr);
        fill_vertical(cr, 150, 198, rgb(0x8a2412), rgb(0x4a0c04));
        set_color(cr, SCENE_GOLD);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    text.draw_centered(cr, "SOLITAIRE", 280, 166, 26, true, rgb(0xfff1c8), 1.6, rgb(0x3a0c04));
    // Tiles tilted at both ends.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Moving the origin before rotating turns each tile about its own middle and not about the
        // canvas corner. The angle's sign follows side, so the tops lean outwards.
        cairo_translate(cr, 280 + side * 232, 96);
        cairo_rotate(cr, side * 0.22);
        paint_scene_tile(cr, text, -35, -45, 1.2, side < 0 ? 27 : 28);
        cairo_restore(cr);
    }
    // The name: shadow, dark rim, gold body, light upper half.
    cairo_save(cr);
    cairo_translate(cr, 3, 5);
    text.text_path(cr, "Mahjong", 280, 82, 104, true);
    set_color(cr, rgb(0x1a0804, 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
    // One path serves both strokes and the fill, hence the preserve calls. A stroke lies half
    // outside the letter, so the 10 px one reaches 5 px out and the 5 px one 2.5 px; the gold,
    // filled last, hides their inner halves. In another order the rims would eat into the letters.
    text.text_path(cr, "Mahjong", 280, 82, 104, true);
    set_color(cr, rgb(0x4a1206));
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_color(cr, rgb(0xc0402a));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 40, 0, 124);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.97, 0.78);
    // The stops at 0.45 and 0.55 sit close together, at about y 78 and 86, so the light half turns
    // to the dark one almost at once, like a reflection on metal.
    cairo_pattern_add_color_stop_rgb(gold, 0.45, 0.98, 0.78, 0.30);
    cairo_pattern_add_color_stop_rgb(gold, 0.55, 0.86, 0.58, 0.14);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.98, 0.80, 0.36);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    // Blossoms tucked on the ribbon.
    paint_blossom(cr, 110, 150, 11, 0.3);
    paint_blossom(cr, 450, 150, 11, 1.1);
    return c.save(path);
}

// The plaque behind the greeting and the buttons.
bool write_buttons_back(const std::string& path)
{
    ART_CANVAS c(400, 360);
    cairo_t* cr = c.cr();
    // The shadow has the plate's size but is moved 4 px right and 8 px down, so it shows along
    // those two edges only.
    rounded_rect(cr, 8, 12, 388, 344, 34);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    paint_plate(cr, 4, 4, 388, 344, 32, rgb(0x5a1a0c));
    rounded_rect(cr, 22, 80, 352, 252, 20);
    set_color(cr, rgb(0x1c0804, 0.45));
    cairo_fill(cr);
    // Gold corner knots.
    for (int k = 0; k < 4; ++k) {
        // k % 2 picks the column and k / 2 the row: k = 2 gives x 36, y 318.
        const double x = k % 2 ? 360 : 36, y = k / 2 ? 318 : 36;
        cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
        set_color(cr, SCENE_GOLD);
        cairo_fill(cr);
    }
    return c.save(path);
}

// The ribbon under the greeting.
bool write_title_top(const std::string& path)
{
    ART_CANVAS c(380, 56);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 10);
    cairo_curve_to(cr, 120, 4, 260, 4, 376, 10);
    // The ends fold in by 16 px, from 376 to 360 and from 4 to 20, for a swallow-tail shape.
    cairo_line_to(cr, 360, 28);
    cairo_line_to(cr, 376, 46);
    cairo_curve_to(cr, 260, 52, 120, 52, 4, 46);
    cairo_line_to(cr, 20, 28);
    cairo_close_path(cr);
    fill_vertical(cr, 4, 52, rgb(0x3a160a), rgb(0x1a0804));
    set_color(cr, SCENE_GOLD);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return c.save(path);
}

// A wide lacquer bar with rounded ends; the game draws its caption on it.
bool write_bar_button(const std::string& path, int w, int h, ART_COLOR body)
{
    // Drawing depends only on the copied sizes and colour and the frame number. All insets derive
    // from w and h, so one routine serves bars of different heights.
    return write_button_strip(path, w, h, [w, h, body](cairo_t* cr, int frame) {
        const ART_COLOR tint = frame_tint(body, frame);
        // Shares the body's right edge at w - 4 but ends at h - 2 where the body ends at h - 6,
        // leaving 4 px of shadow below.
        rounded_rect(cr, 6, 6, w - 10, h - 8, (h - 10) / 2.0);
        set_color(cr, rgb(0x000000, 0.35));
        cairo_fill(cr);
        rounded_rect(cr, 4, 3, w - 8, h - 9, (h - 10) / 2.0);
        fill_vertical(cr, 3, h - 6, shade(tint, 0.25), shade(tint, -0.3));
        set_color(cr, frame == FRAME_DISABLED ? rgb(0x9a9a9a) : frame == FRAME_HOVER ? rgb(0xfff0a0) : PANEL_GOLD);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Gloss over the upper half.
        rounded_rect(cr, 14, 7, w - 28, (h - 12) * 0.42, (h - 12) * 0.2);
        fill_vertical(cr, 7, 7 + (h - 12) * 0.42, rgb(0xffffff, frame == FRAME_HOVER ? 0.32 : 0.2), rgb(0xffffff, 0.02));
        // Drops the gloss outline that fill_vertical left, so it can't join the coins' paths.
        cairo_new_path(cr);
        // Coins at the ends.
        if (frame != FRAME_DISABLED) {
            // The coins share their centres with the bar's round ends. For 240 x 70 the radius is
            // 30.5 - 7 = 23.5, with centres at x 34.5 and 205.5.
            paint_coin(cr, 4 + (h - 9) / 2.0, 3 + (h - 9) / 2.0, (h - 9) / 2.0 - 7);
            paint_coin(cr, w - 4 - (h - 9) / 2.0, 3 + (h - 9) / 2.0, (h - 9) / 2.0 - 7);
        }
    });
}

bool write_quit_button(const std::string& path)
{
    return write_button_strip(path, 80, 80, [](cairo_t* cr, int frame) {
        paint_round_button(cr, 80, rgb(0x6a2210), frame);
    });
}

// Particle pictures: white, so the emitter's colours tint them.
bool write_petal(const std::string& path)
{
    ART_CANVAS c(32, 32);
    cairo_t* cr = c.cr();
    // The origin stays at the centre, tilted, for the rest of the picture, so the petal and its
    // vein turn together.
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -13);
    cairo_curve_to(cr, 10, -8, 10, 8, 0, 13);
    cairo_curve_to(cr, -10, 8, -10, -8, 0, -13);
    cairo_close_path(cr);
    // The inner circle sits up and to the left of the centre, which puts the highlight off the
    // middle.
    cairo_pattern_t* p = cairo_pattern_create_radial(-3, -4, 1, 0, 0, 13);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.92, 0.82, 0.86, 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, 0, -10);
    cairo_line_to(cr, 0, 10);
    set_color(cr, rgb(0xc08898, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c.save(path);
}

// A four-pointed star with a soft core on black ground, for additive emitters.
bool write_star(const std::string& path, double arm)
{
    ART_CANVAS c(32, 32);
    cairo_t* cr = c.cr();
    paint_glow(cr, 16, 16, 12, rgb(0xffffff, 0.9));
    cairo_new_path(cr);
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2;
        cairo_move_to(cr, 16 + std::cos(a) * arm, 16 + std::sin(a) * arm);
        cairo_line_to(cr, 16 + std::cos(a + M_PI / 4) * 2.2, 16 + std::sin(a + M_PI / 4) * 2.2);
        cairo_line_to(cr, 16 + std::cos(a + M_PI / 2) * arm, 16 + std::sin(a + M_PI / 2) * arm);
    }
    set_color(cr, rgb(0xffffff));
    cairo_fill(cr);
    return c.save(path);
}

} // namespace

bool write_title_art(const std::string& out_root, const ART_TEXT& text)
{
    const std::string surface = out_root + "/data/surface/";
    const std::string btns = out_root + "/data/btns/";
    const std::string logos = out_root + "/data/logos/";
    const std::string particles = out_root + "/data/particles/";
    bool ok = write_title_back(surface + "title_screen.jpg", text);
    // The writer stands before && ok, so it runs even after an earlier failure. One bad file
    // doesn't stop the others, yet the result is still false.
    ok = write_logo(logos + "logo.png", text) && ok;
    ok = write_title_top(logos + "title_top.png") && ok;
    ok = write_buttons_back(surface + "TitleScreenButtun_back.png") && ok;
    ok = write_bar_button(btns + "PlayButton.png", 240, 70, rgb(0xa8321c)) && ok;
    ok = write_bar_button(btns + "PlyersButton.png", 240, 60, rgb(0x7a2a16)) && ok;
    ok = write_quit_button(btns + "QuitButtin.png") && ok;
    ok = write_petal(particles + "petal.png") && ok;
    ok = write_star(particles + "sparkle.png", 15) && ok;
    ok = write_star(particles + "spark.png", 9) && ok;
    return ok;
}
