/*
 * Paints the side bar of the main menu: its wooden back, the plates for buttons, experience and
 * money, the section buttons, the back button and the selection glow. write_menu_bar_art calls one
 * writer per picture, and each writer draws on its own canvas or strip and reports whether the
 * save worked. Lattice, cloud and emblem are shared helpers that work inside cairo_save and
 * cairo_restore, so their clip, transform and pen do not reach the caller. Some pictures are laid
 * over each other, so their sizes and offsets must be changed together.
 */
#include "tools/resgen/art/career_art.h"

#include <cmath>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"

namespace {

const ART_COLOR BAR_WOOD = rgb(0x4a1c0e);
const ART_COLOR BAR_DEEP = rgb(0x2a0d06);

// Fine diagonal lattice over the box, as carved into the lacquer.
void paint_lattice(cairo_t* cr, double x, double y, double w, double h, double alpha)
{
    cairo_save(cr);
    // The rectangle joins whatever path is current, so callers must come here with an empty path
    // or the clip would take in the old shape too.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Starting h to the left lets the falling diagonals reach the lower left corner: at k = -h the
    // line ends exactly at (x, y + h). What runs past the box is cut off by the clip.
    for (double k = -h; k < w + h; k += 18) {
        cairo_move_to(cr, x + k, y);
        cairo_line_to(cr, x + k + h, y + h);
        cairo_move_to(cr, x + k + h, y);
        cairo_line_to(cr, x + k, y + h);
    }
    // All lines are stroked as one path, so the faint colour does not build up where they cross.
    set_color(cr, rgb(0xffd27a, alpha));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A small cloud scroll, the bar's ornament, centred on (cx, cy).
void paint_cloud(cairo_t* cr, double cx, double cy, double s, bool mirrored)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Mirroring comes after the translation, so the scroll flips about its own centre and stays at
    // (cx, cy).
    if (mirrored)
        cairo_scale(cr, -1, 1);
    // The current path is not part of what cairo_save keeps, and an arc is joined by a line to any
    // current point, so old points must be cleared first.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, s, M_PI * 0.9, M_PI * 2.6);
    // Cairo links this arc to the end of the first one with a straight line, which makes both
    // curls one stroke. The separate tail reaches 3.4 * s to the left, about 31 px for s = 9.
    cairo_arc_negative(cr, s * 1.6, -s * 0.4, s * 0.6, M_PI * 0.7, -M_PI * 0.6);
    cairo_move_to(cr, -s * 1.1, s * 0.3);
    cairo_curve_to(cr, -s * 2.2, s * 0.8, -s * 3.2, 0, -s * 3.4, -s * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, rgb(0x3a1404, 0.8));
    cairo_set_line_width(cr, s * 0.5);
    // The dark stroke is wider than the gold one laid over it and leaves a rim of 0.12 * s on each
    // side, about 1 px for s = 9.
    cairo_stroke_preserve(cr);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, s * 0.26);
    cairo_stroke(cr);
    cairo_restore(cr);
}

bool write_bar_back(const std::string& path)
{
    ART_CANVAS c(300, 768);
    cairo_t* cr = c.cr();
    // Body: flush with the left screen edge, a gentle outward bow on the right.
    auto body = [cr](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 290 - inset, 0);
        // The edge is at x 290 - inset at both ends and 7.5 px further left near mid height, as
        // the control points pull it by 10 px.
        cairo_curve_to(cr, 280 - inset, 250, 280 - inset, 520, 290 - inset, 768);
        cairo_line_to(cr, 0, 768);
        cairo_close_path(cr);
    };
    body(0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 290, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, BAR_DEEP.r, BAR_DEEP.g, BAR_DEEP.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, BAR_WOOD.r, BAR_WOOD.g, BAR_WOOD.b);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.36, 0.12, 0.06);
    cairo_set_source(cr, p);
    // The path is kept because it becomes the clip below, which holds the lattice and the sheen
    // inside the bar's outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    cairo_clip(cr);
    paint_lattice(cr, 0, 0, 300, 768, 0.05);
    // Light falls from the top: a warm sheen fading down the bar.
    cairo_rectangle(cr, 0, 0, 300, 768);
    fill_vertical(cr, 0, 768, rgb(0xffc070, 0.12), rgb(0x000000, 0.25));
    cairo_new_path(cr);
    cairo_restore(cr);
    // Gold edge: a broad band with a dark keel and a bright hairline.
    body(6);
    cairo_new_path(cr);
    cairo_move_to(cr, 284, 0);
    cairo_curve_to(cr, 274, 250, 274, 520, 284, 768);
    set_color(cr, rgb(0x1a0802, 0.9));
    // Centred on x 284, this stroke covers about 278 to 290 and so ends at the body's edge. The
    // gold then covers 281 to 287, leaving about 3 px of dark on both sides.
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    set_color(cr, rgb(0xfff0b0, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Shadow beyond the edge settles the bar onto the screen behind it.
    cairo_move_to(cr, 292, 0);
    cairo_curve_to(cr, 282, 250, 282, 520, 292, 768);
    // Around x 292 the shadow spans about 289 to 295, which overlaps the edge by a pixel and still
    // fits the 300 px canvas.
    set_color(cr, rgb(0x000000, 0.35));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // A seat for the back button and a thin divider above it.
    cairo_arc(cr, 80, 700, 44, 0, 2 * M_PI);
    set_color(cr, rgb(0x000000, 0.3));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0xe3b54a, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paint_cloud(cr, 190, 700, 9, false);
    paint_cloud(cr, 200, 735, 6, true);
    return c.save(path);
}

// The 280 x 380 size is repeated as w and h in write_up_layer, whose ornaments must land on this
// plate's frame; change both together.
bool write_buttons_back(const std::string& path)
{
    ART_CANVAS c(280, 380);
    cairo_t* cr = c.cr();
    paint_raised_plate(cr, 280, 380, 18, rgb(0x5a2010));
    rounded_rect(cr, 12, 14, 252, 346, 12);
    fill_vertical(cr, 14, 360, rgb(0x1c0804, 0.7), rgb(0x2c1006, 0.55));
    // Drops any path left by the fill, since paint_lattice would otherwise add it to its clip.
    cairo_new_path(cr);
    paint_lattice(cr, 14, 16, 248, 342, 0.06);
    return c.save(path);
}

bool write_up_layer(const std::string& path)
{
    // Over the buttons' plate (which rests 10 px right of this picture and
    // 25 px lower): gold corner knots and cloud scrolls on the frame only.
    ART_CANVAS c(300, 560);
    cairo_t* cr = c.cr();
    const double x0 = 10, y0 = 25, w = 280, h = 380;
    rounded_rect(cr, x0 + 3, y0 + 3, w - 6, h - 6, 16);
    set_color(cr, rgb(0xfff0b0, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const double corners[4][2] = {{x0 + 14, y0 + 14}, {x0 + w - 14, y0 + 14}, {x0 + 14, y0 + h - 14}, {x0 + w - 14, y0 + h - 14}};
    for (const auto& k : corners) {
        cairo_save(cr);
        cairo_translate(cr, k[0], k[1]);
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -7, -7, 14, 14);
        set_color(cr, rgb(0x3a1404));
        cairo_fill_preserve(cr);
        // The axis runs corner to corner in the rotated square. After the quarter-pi turn (-7, -7)
        // is the top tip and (7, 7) the bottom one, so each knot is bright above and dark below.
        cairo_pattern_t* p = cairo_pattern_create_linear(-7, -7, 7, 7);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.48, 0.12);
        cairo_set_source(cr, p);
        cairo_set_line_width(cr, 0);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_rectangle(cr, -3, -3, 6, 6);
        set_color(cr, rgb(0x5a2a06));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Each pair sits 12 px either side of the middle, x 150, with tails pointing inward. The tails
    // are about 24 px long, so they pass each other across the centre line.
    paint_cloud(cr, x0 + w / 2 + 12, y0 + 2, 7, false);
    paint_cloud(cr, x0 + w / 2 - 12, y0 + 2, 7, true);
    paint_cloud(cr, x0 + w / 2 + 12, y0 + h - 2, 7, false);
    paint_cloud(cr, x0 + w / 2 - 12, y0 + h - 2, 7, true);
    return c.save(path);
}

bool write_xp_back(const std::string& path)
{
    ART_CANVAS c(260, 90);
    cairo_t* cr = c.cr();
    paint_raised_plate(cr, 260, 90, 14, rgb(0x6a2412));
    // The title field above, the trough of the experience bar below.
    paint_dark_field(cr, 14, 8, 232, 30);
    paint_dark_field(cr, 14, 50, 232, 30);
    return c.save(path);
}

// At 216 x 16 the fill is smaller than the 232 x 30 trough of write_xp_back, leaving 8 px at each
// end and 7 px above and below when centred.
bool write_xp_fill(const std::string& path)
{
    ART_CANVAS c(216, 16);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 0, 1, 216, 14, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, 15);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.96, 0.7, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.32, 0.04);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Notches every tenth, so the fill reads as progress.
    for (int k = 1; k < 10; ++k) {
        // A tenth of the 216 px width is 21.6, so the nine notches run from x 21.6 to 194.4.
        cairo_move_to(cr, k * 21.6, 3);
        cairo_line_to(cr, k * 21.6, 13);
    }
    set_color(cr, rgb(0x6b3a06, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c.save(path);
}

bool write_money_back(const std::string& path)
{
    ART_CANVAS c(220, 56);
    cairo_t* cr = c.cr();
    paint_raised_plate(cr, 220, 56, 16, rgb(0x6a2412));
    paint_dark_field(cr, 10, 8, 198, 36);
    // The coin's y of 26 is the middle of the field, which runs from 8 to 44.
    paint_coin(cr, 34, 26, 19);
    return c.save(path);
}

// The four little emblems left of the section captions.
enum SECTION_ICON { ICON_PACKS, ICON_TROPHIES, ICON_OPTIONS, ICON_HELP };

// Draws around (cx, cy) within roughly 12 to 14 px. Only the options and help emblems use ink; the
// tiles and the cup keep their own colours in every frame. An icon value without a case gets the
// help emblem.
void paint_section_icon(cairo_t* cr, int icon, double cx, double cy, ART_COLOR ink)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    switch (icon) {
    case ICON_PACKS:
        // Two stacked tiles.
        for (int k = 1; k >= 0; --k) {
            // The rear tile, k = 1, is drawn first, 6 px right and 4 px up. Each green back lies 2
            // px left of and below its ivory face, so it shows as the tile's thickness: for the
            // front tile (-9, -8) against (-7, -10).
            rounded_rect(cr, -9 + k * 6, -12 - k * 4 + 4, 15, 20, 3);
            set_color(cr, rgb(0x2e7d4f));
            cairo_fill(cr);
            rounded_rect(cr, -7 + k * 6, -14 - k * 4 + 4, 15, 20, 3);
            fill_vertical(cr, -14, 10, rgb(0xfff8e6), rgb(0xe0cfa4));
            set_color(cr, rgb(0x3a2410));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        break;
    case ICON_TROPHIES:
        cairo_move_to(cr, -10, -12);
        cairo_line_to(cr, 10, -12);
        cairo_curve_to(cr, 10, 2, 4, 4, 2, 5);
        cairo_line_to(cr, 2, 9);
        cairo_line_to(cr, 7, 12);
        cairo_line_to(cr, -7, 12);
        cairo_line_to(cr, -2, 9);
        cairo_line_to(cr, -2, 5);
        cairo_curve_to(cr, -4, 4, -10, 2, -10, -12);
        cairo_close_path(cr);
        fill_vertical(cr, -12, 12, rgb(0xfff0a0), rgb(0xc88a18));
        set_color(cr, rgb(0x4a2a04));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, -10, -6, 4, M_PI / 2, M_PI * 1.5);
        // Jumps to the start of the right handle; without it the arc would be joined to the left
        // handle by a line across the cup.
        cairo_move_to(cr, 10, -10);
        cairo_arc(cr, 10, -6, 4, -M_PI / 2, M_PI / 2);
        set_color(cr, rgb(0xe3b54a));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    case ICON_OPTIONS:
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            cairo_move_to(cr, std::cos(a) * 7, std::sin(a) * 7);
            cairo_line_to(cr, std::cos(a) * 12, std::sin(a) * 12);
        }
        set_color(cr, ink);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The ring reuses the ink and the 5 px pen of the teeth. It covers radius 6 to 11, leaving
        // an open hub, and the teeth reach out to 12.
        cairo_arc(cr, 0, 0, 8.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        break;
    default:
        cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
        set_color(cr, ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Angles grow clockwise on screen, so the hook starts at the left, goes over the top and
        // ends at the lower right, where the line leads it back to the stem.
        cairo_arc(cr, 0, -3, 5, M_PI, M_PI * 2.35);
        cairo_line_to(cr, 0, 4);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_arc(cr, 0, 8.5, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

// A section button, 240 x 64 a frame: a lacquer bar with a soft margin for
// the selection glow to show through. The caption is the game's.
bool write_section_button(const std::string& path, int icon)
{
    return write_button_strip(path, 240, 64, [icon](cairo_t* cr, int frame) {
        const ART_COLOR body = frame_tint(rgb(0x8c3a1c), frame);
        // The shadow is 2 px lower than the bar and 1 px narrower at each end, so it shows only
        // beneath it.
        rounded_rect(cr, 10, 10, 220, 46, 16);
        set_color(cr, rgb(0x000000, 0.35));
        cairo_fill(cr);
        rounded_rect(cr, 9, 8, 222, 46, 16);
        fill_vertical(cr, 8, 54, shade(body, 0.22), shade(body, -0.35));
        set_color(cr, frame == FRAME_DISABLED ? rgb(0x9a9a9a) : frame == FRAME_CHECKED ? rgb(0xfff0a0) : PANEL_GOLD);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // Gloss on the upper half.
        rounded_rect(cr, 14, 11, 212, 18, 10);
        // Hover also brightens the gloss, on top of the tint already in body.
        set_color(cr, rgb(0xffffff, frame == FRAME_HOVER ? 0.22 : 0.13));
        cairo_fill(cr);
        // The emblem sits in a medallion at the left end.
        cairo_arc(cr, 36, 31, 16, 0, 2 * M_PI);
        set_color(cr, rgb(0x1c0804, 0.55));
        cairo_fill_preserve(cr);
        set_color(cr, rgb(0xe3b54a, 0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        paint_section_icon(cr, icon, 36, 31, frame == FRAME_DISABLED ? rgb(0xb0b0b0) : rgb(0xffe9b0));
    });
}

bool write_back_button(const std::string& path)
{
    return write_button_strip(path, 72, 72, [](cairo_t* cr, int frame) {
        paint_round_button(cr, 72, rgb(0x8c3a1c), frame);
        cairo_new_path(cr);
        cairo_move_to(cr, 22, 36);
        cairo_line_to(cr, 38, 21);
        cairo_line_to(cr, 38, 30);
        cairo_line_to(cr, 50, 30);
        cairo_line_to(cr, 50, 42);
        cairo_line_to(cr, 38, 42);
        cairo_line_to(cr, 38, 51);
        cairo_close_path(cr);
        set_color(cr, rgb(0x3a1206, 0.8));
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The fill that follows covers the inner half of this 4 px stroke, which leaves a 2 px
        // dark rim around the arrow.
        cairo_stroke_preserve(cr);
        set_color(cr, frame == FRAME_DISABLED ? rgb(0xc0c0c0) : rgb(0xfff1c8));
        cairo_fill(cr);
    });
}

// The canvas has the size of one write_section_button frame, so drawn at the same position the
// glow lines up with the bar and shows in its margin.
bool write_selection_glow(const std::string& path)
{
    ART_CANVAS c(240, 64);
    paint_soft_glow(c, 216, 44, 16, rgb(0xffd060));
    return c.save(path);
}

} // namespace

bool write_menu_bar_art(const std::string& out_root)
{
    const std::string surface = out_root + "/data/surface/";
    const std::string btns = out_root + "/data/btns/";
    bool ok = write_bar_back(surface + "MainMenu_back.png");
    // Every writer is called before ok is tested, so a failed save is remembered while the
    // remaining pictures are still written.
    ok = write_buttons_back(surface + "MainMenu_ButtonBack.png") && ok;
    ok = write_up_layer(surface + "MainMenu_UpLayer.png") && ok;
    ok = write_xp_back(surface + "Experience_back.png") && ok;
    ok = write_xp_fill(surface + "Experience_color.png") && ok;
    ok = write_money_back(surface + "Money_back.png") && ok;
    ok = write_selection_glow(surface + "Glow.png") && ok;
    ok = write_section_button(btns + "MainMenu_CareerButton.png", ICON_PACKS) && ok;
    ok = write_section_button(btns + "MainMenu_TrophiesButton.png", ICON_TROPHIES) && ok;
    ok = write_section_button(btns + "MainMenu_OptionsButton.png", ICON_OPTIONS) && ok;
    ok = write_section_button(btns + "MainMenu_HelpButton.png", ICON_HELP) && ok;
    ok = write_back_button(btns + "Back_button.png") && ok;
    return ok;
}
