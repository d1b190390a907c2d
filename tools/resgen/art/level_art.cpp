/*
 * Draws the pictures for a level with Cairo and saves them as PNG files: a task panel, three round
 * icons and a two-star strip. Each writer makes its own ART_CANVAS, paints back to front with the
 * shared helpers and returns the result of save. write_level_art runs the writers in turn below
 * data/surface. Many shapes are filled and then stroked along the same path, so the order of those
 * calls matters.
 */
#include "tools/resgen/art/level_art.h"

#include <cmath>

#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"

namespace {

const ART_COLOR PARCHMENT_TOP = {1.0, 0.965, 0.88, 1.0};
const ART_COLOR PARCHMENT_BOTTOM = {0.93, 0.84, 0.66, 1.0};
const ART_COLOR INK_BROWN = {0.36, 0.2, 0.08, 1.0};

// A cloud scroll in a corner of the panel, drawn in thin gold.
void paint_corner_scroll(cairo_t* cr, double x, double y, double sx, double sy)
{
    // The shape is drawn into positive x and y from the corner; a scale of -1 mirrors it for the
    // others. The restore comes before the stroke, and the path survives it.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, 0, 44);
    cairo_line_to(cr, 0, 10);
    cairo_curve_to(cr, 0, 2, 4, 0, 10, 0);
    cairo_line_to(cr, 44, 0);
    cairo_move_to(cr, 8, 30);
    cairo_curve_to(cr, 8, 14, 14, 8, 30, 8);
    // The path already has a current point, so Cairo joins (30, 8) to the first point of the arc,
    // (11, 16), with a straight line.
    cairo_arc(cr, 16, 16, 5, M_PI, 2.5 * M_PI);
    cairo_restore(cr);
    set_color(cr, rgb(0xb8862c, 0.9));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A light scroll panel with a lacquer frame, for dark text: body, frame,
// gold rims, corner scrolls and a title cartouche of `title_h` at the top.
void paint_scroll_panel(cairo_t* cr, double w, double h, double title_y, double title_h)
{
    // Soft shadow under the panel.
    for (int k = 6; k >= 1; --k) {
        // Each layer is 1 px smaller on every side than the last, at 5 % black. In the middle all
        // six add up to 1 - 0.95^6, about 26 %, while the outermost pixel gets only one, which
        // makes the rim soft.
        rounded_rect(cr, 10 - k, 14 - k, w - 20 + 2 * k, h - 22 + 2 * k, 30 + k);
        set_color(cr, rgb(0x000000, 0.05));
        cairo_fill(cr);
    }
    rounded_rect(cr, 8, 8, w - 16, h - 20, 28);
    fill_vertical(cr, 8, h - 12, shade(PANEL_LACQUER, 0.15), shade(PANEL_LACQUER, -0.3));
    set_color(cr, shade(PANEL_LACQUER, -0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    rounded_rect(cr, 14, 14, w - 28, h - 32, 23);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The parchment with a faint glow in its middle.
    rounded_rect(cr, 22, 22, w - 44, h - 48, 18);
    fill_vertical(cr, 22, h - 26, PARCHMENT_TOP, PARCHMENT_BOTTOM);
    // For w = 600 the glow fades from 0.55 opacity to none at 330 px. Both stops have the same
    // colour, so only the opacity changes.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.45, 20, w / 2, h * 0.45, w * 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.96, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.96, 0);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    set_color(cr, rgb(0x8a5a22, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    rounded_rect(cr, 30, 30, w - 60, h - 64, 14);
    set_color(cr, rgb(0xc9a25a, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paint_corner_scroll(cr, 38, 38, 1, 1);
    paint_corner_scroll(cr, w - 38, 38, -1, 1);
    paint_corner_scroll(cr, 38, h - 46, 1, -1);
    paint_corner_scroll(cr, w - 38, h - 46, -1, -1);
    // Title cartouche: a paler band between two red-gold rules.
    const double cw = w * 0.62, cx = (w - cw) / 2;
    // A radius of half the height makes round ends. At w = 600 the band is 372 px wide, from x 114
    // to 486.
    rounded_rect(cr, cx, title_y, cw, title_h, title_h / 2);
    fill_vertical(cr, title_y, title_y + title_h, rgb(0xfffdf4), rgb(0xf3e2bc));
    set_color(cr, rgb(0xa0302a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    rounded_rect(cr, cx + 4, title_y + 4, cw - 8, title_h - 8, title_h / 2 - 4);
    set_color(cr, rgb(0xd9a94a, 0.9));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        // At w = 600 the diamonds sit at x 96 and 504, 18 px beyond the band. A 12 px square on
        // its corner reaches about 8.5 px sideways, so it stays clear of the band.
        const double ex = w / 2 + side * (cw / 2 + 18);
        cairo_save(cr);
        cairo_translate(cr, ex, title_y + title_h / 2);
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -6, -6, 12, 12);
        cairo_restore(cr);
        set_color(cr, rgb(0xa0302a));
        cairo_fill(cr);
    }
}

// Faint rules under the task lines, so the lines read as rows of a list.
void paint_line_rules(cairo_t* cr, double w, double first_y, double step, int count)
{
    for (int k = 0; k < count; ++k) {
        const double y = first_y + k * step;
        // The gradient uses the same x range as the rule, so it fades out at both ends: with w =
        // 600, clear at 70 and 530 and strongest at 300.
        cairo_pattern_t* p = cairo_pattern_create_linear(70, 0, w - 70, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.35, 0.12, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 0.55, 0.35, 0.12, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.35, 0.12, 0);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, 70, y, w - 140, 1.5);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// The tasks panel at the start of a level; its rows sit where the game
// prints the special-tile line and the two tasks (70 px apart from y 130).
bool write_start_panel(const std::string& path)
{
    const int w = 600, h = 480;
    ART_CANVAS c(w, h);
    paint_scroll_panel(c.cr(), w, h, 30, 50);
    // Rules at y 156, 226 and 296, each 26 px below its row at 130, 200 and 270. They come after
    // the panel, which would otherwise cover them.
    paint_line_rules(c.cr(), w, 130 + 26, 70, 3);
    return c.save(path);
}

// A round medallion behind an icon's symbol.
void paint_medallion(cairo_t* cr, double cx, double cy, double r, ART_COLOR body)
{
    // Without this, cairo_arc would draw a line from any point left in the path.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 1.5, r, 0, 2 * M_PI);
    set_color(cr, rgb(0x000000, 0.25));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The small light circle sits up and to the left, 0.5 r from the centre with radius 0.1 r. It
    // stays inside the large one, so the gradient covers the whole disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r);
    const ART_COLOR hi = shade(body, 0.45), lo = shade(body, -0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// Special tiles: a small ivory tile with a golden star on a red medallion.
bool write_special_icon(const std::string& path)
{
    ART_CANVAS c(48, 48);
    cairo_t* cr = c.cr();
    paint_medallion(cr, 24, 24, 21, rgb(0xb8322a));
    // The green tile shows 2 px to the left of and below the ivory one, as its thickness.
    rounded_rect(cr, 15, 11, 18, 24, 3);
    set_color(cr, rgb(0x2e7d4f));
    cairo_fill(cr);
    rounded_rect(cr, 17, 9, 18, 24, 3);
    fill_vertical(cr, 9, 33, rgb(0xfffaf0), rgb(0xe8d6aa));
    set_color(cr, rgb(0x3a2410));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Ten points, 36 degrees apart from straight up, alternate between radius 8.5 and 3.6. The
    // first cairo_line_to acts as a move because the path was just emptied.
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 ? 3.6 : 8.5;
        cairo_line_to(cr, 26 + r * std::cos(a), 21.5 + r * std::sin(a));
    }
    cairo_close_path(cr);
    set_color(cr, rgb(0xf2b42a));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0x8a4a06));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c.save(path);
}

// Moves: two tiles with a curved arrow from one to the other.
bool write_step_icon(const std::string& path)
{
    ART_CANVAS c(48, 48);
    cairo_t* cr = c.cr();
    paint_medallion(cr, 24, 24, 21, rgb(0x2f7a52));
    for (int k = 0; k < 2; ++k) {
        const double x = 11 + k * 16;
        rounded_rect(cr, x, 21, 11, 15, 2);
        fill_vertical(cr, 21, 36, rgb(0xfffaf0), rgb(0xe2cfa0));
        set_color(cr, rgb(0x3a2410));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The tiles cover x 11 to 22 and 27 to 38, so the shaft starts above the first and ends above
    // the second.
    cairo_move_to(cr, 16, 18);
    cairo_curve_to(cr, 18, 8, 30, 8, 32, 16);
    set_color(cr, rgb(0xffe39a));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, 35.5, 19.5);
    cairo_line_to(cr, 28, 16);
    cairo_line_to(cr, 35, 11);
    cairo_close_path(cr);
    cairo_fill(cr);
    return c.save(path);
}

// Time: a gold-rimmed clock face.
bool write_time_icon(const std::string& path)
{
    ART_CANVAS c(48, 48);
    cairo_t* cr = c.cr();
    paint_medallion(cr, 24, 24, 21, rgb(0x2a5a9e));
    cairo_arc(cr, 24, 24, 14.5, 0, 2 * M_PI);
    fill_vertical(cr, 9, 39, rgb(0xfffaf0), rgb(0xe8d8b4));
    set_color(cr, rgb(0x3a2410));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        // Every third mark, at the quarter hours, starts at 10 instead of 11.5 and is longer.
        const double r0 = k % 3 ? 11.5 : 10;
        cairo_move_to(cr, 24 + r0 * std::cos(a), 24 + r0 * std::sin(a));
        cairo_line_to(cr, 24 + 13 * std::cos(a), 24 + 13 * std::sin(a));
    }
    set_color(cr, rgb(0x5a3a1a));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 24, 14);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 31, 27);
    set_color(cr, rgb(0x2a1a0a));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The hub goes on last to cover where the hands meet.
    cairo_arc(cr, 24, 24, 2, 0, 2 * M_PI);
    set_color(cr, rgb(0xb8322a));
    cairo_fill(cr);
    return c.save(path);
}

// Leaves a closed star as the current path and paints nothing. Any older path is dropped, so
// callers fill or stroke each star before asking for the next.
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner)
{
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Two 36 x 36 cells: an earned star in warm gold, and the same star unlit
// as a hollow of darker parchment, so both read on light and dark ground.
bool write_stars(const std::string& path)
{
    ART_CANVAS c(72, 36);
    cairo_t* cr = c.cr();
    // A star reaches further up than down. From centre 19 its tips span y 3.5 to about 31.5, which
    // nearly centres it in the 36 px cell.
    const double cy = 19, outer = 15.5, inner = 7;
    // Earned.
    star_path(cr, 18, cy, outer, inner);
    cairo_pattern_t* p = cairo_pattern_create_radial(14, 13, 1, 18, cy, outer);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.76, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.44, 0.04);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, rgb(0x6b3a06));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    star_path(cr, 18, cy, outer - 4.5, inner - 2);
    set_color(cr, rgb(0xfff3b0, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Not yet earned.
    star_path(cr, 54, cy, outer, inner);
    fill_vertical(cr, cy - outer, cy + outer, rgb(0xb5a58a), rgb(0x7d6c55));
    set_color(cr, rgb(0x4a3a28));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    star_path(cr, 54, cy, outer - 4.5, inner - 2);
    set_color(cr, rgb(0x5e4e3a, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c.save(path);
}

} // namespace

bool write_level_art(const std::string& out_root)
{
    const std::string surface = out_root + "/data/surface/";
    bool ok = write_start_panel(surface + "FinishPanel_back.png");
    // The write stands left of && so that it runs even after an earlier failure; ok stays false
    // once one picture has failed.
    ok = write_special_icon(surface + "Special_icon.png") && ok;
    ok = write_step_icon(surface + "Step_icon.png") && ok;
    ok = write_time_icon(surface + "Time_icon.png") && ok;
    ok = write_stars(surface + "star_active_passive.png") && ok;
    return ok;
}
