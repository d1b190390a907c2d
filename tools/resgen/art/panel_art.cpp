/*
 * Draws the pictures of the in-game panel and saves them under data/surface. write_panel_art calls
 * one writer per picture; each makes its own canvas, paints on it and returns the result of the
 * save, and these results are combined into one. The money, step and multiplier bar pictures share
 * paint_dark_field as their background, which is also available to other pictures. Sizes and
 * positions are fixed pixel values, so a canvas size and the shapes inside it have to change
 * together.
 */
#include "tools/resgen/art/panel_art.h"

#include <cmath>
#include <string>

#include "tools/resgen/art/canvas.h"

namespace {

// One half of the top bar: flush with the screen edge on the outer side,
// rounded towards the menu button in the middle.
bool write_bar_half(const std::string& path, bool left)
{
    ART_CANVAS c(400, 72);
    cairo_t* cr = c.cr();
    // The right half reuses the left half's coordinates: x becomes 400 - x, so the flush edge
    // lands at the right of the picture.
    if (!left) {
        cairo_translate(cr, 400, 0);
        cairo_scale(cr, -1, 1);
    }
    // The bar's outline, shrunk by `inset` at its rounded end and bottom.
    auto bar_path = [cr](double inset) {
        cairo_new_path(cr);
        // Starting at -10 puts the outer side off the canvas, so the gold stroke shows no line at
        // the screen edge.
        cairo_move_to(cr, -10, 0);
        cairo_line_to(cr, 396 - inset, 0);
        cairo_curve_to(cr, 396 - inset, 30, 380, 62 - inset, 350, 64 - inset);
        cairo_line_to(cr, -10, 64 - inset);
        cairo_close_path(cr);
    };
    bar_path(0);
    fill_vertical(cr, 0, 64, shade(PANEL_LACQUER, 0.15), shade(PANEL_LACQUER, -0.35));
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A thin shadow under the bar settles it onto the room picture.
    cairo_move_to(cr, -10, 67);
    cairo_line_to(cr, 350, 67);
    cairo_curve_to(cr, 382, 65, 399, 32, 399, 0);
    set_color(cr, rgb(0x000000, 0.3));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Fine lattice pattern on the lacquer.
    cairo_save(cr);
    // The gold stroke is 3 wide and reaches 1.5 inwards, so an inset of 3 keeps the lattice clear
    // of it along the end and the bottom.
    bar_path(3);
    cairo_clip(cr);
    // Each pair of lines crosses 56 px in both directions, which gives 45 degree diagonals. The
    // loop starts at -60 so that the left edge is covered too.
    for (int x = -60; x < 420; x += 16) {
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x + 56, 60);
        cairo_move_to(cr, x + 56, 4);
        cairo_line_to(cr, x, 60);
    }
    set_color(cr, rgb(0xffd27a, 0.06));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    return c.save(path);
}

bool write_money_field(const std::string& path)
{
    ART_CANVAS c(170, 52);
    // The field spans y 4 to 48, so its middle is y 26, where the coin is centred.
    paint_dark_field(c.cr(), 2, 4, 166, 44);
    paint_coin(c.cr(), 26, 26, 17);
    return c.save(path);
}

bool write_step_field(const std::string& path)
{
    ART_CANVAS c(140, 52);
    cairo_t* cr = c.cr();
    paint_dark_field(cr, 2, 4, 136, 44);
    // Two small stacked tiles: the pairs taken.
    for (int k = 1; k >= 0; --k) {
        // The tile for k = 1 sits 7 px right and 4 px up and is drawn first, so the tile for k = 0
        // overlaps it. The green shape is the tile's back, showing 2 px to the left and below the
        // face.
        rounded_rect(cr, 14 + k * 7, 13 - k * 4, 16, 21, 3);
        set_color(cr, rgb(0x2e7d4f));
        cairo_fill(cr);
        rounded_rect(cr, 16 + k * 7, 11 - k * 4, 16, 21, 3);
        fill_vertical(cr, 11, 32, rgb(0xfff8e6), rgb(0xe0cfa4));
        set_color(cr, rgb(0x3a2410));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    return c.save(path);
}

// The multiplier bar: 35 cells of 200 x 36; cell n shows n / 32 filled and
// the two cells past 32 stay full.
bool write_multiplier_bar(const std::string& path)
{
    const int cw = 200, ch = 36;
    ART_CANVAS c(cw * 5, ch * 7);
    cairo_t* cr = c.cr();
    for (int cell = 0; cell < 35; ++cell) {
        cairo_save(cr);
        // Cells run left to right, then down: cell 7 is column 2, row 1 and starts at (400, 36).
        cairo_translate(cr, (cell % 5) * cw, (cell / 5) * ch);
        paint_dark_field(cr, 2, 4, cw - 4, ch - 8);
        // Cell 16 gives 0.5 and a fill 93 px wide. Without the cap cell 34 would reach 1.06, about
        // 198 px, and run into the next cell.
        const double fraction = std::fmin(1.0, cell / 32.0);
        const double inner = cw - 14;
        if (fraction > 0) {
            rounded_rect(cr, 7, 9, inner * fraction, ch - 18, 4);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 9, 0, ch - 9);
            cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 1.0, 0.55);
            cairo_pattern_add_color_stop_rgb(p, 0.5, 0.25, 0.78, 0.25);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.45, 0.12);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        cairo_restore(cr);
    }
    return c.save(path);
}

// "x1" .. "x20" in 20 frames of 60 x 52. The game shows each frame 20/19
// wide, so the label stays in the middle with room on both sides.
bool write_multiplier_numbers(const std::string& path, const ART_TEXT& text, bool selected)
{
    const int fw = 60, fh = 52;
    ART_CANVAS c(fw * 20, fh);
    for (int n = 1; n <= 20; ++n) {
        // Frame centres run from 30 for n = 1 to 1170 for n = 20. Labels from x10 on have a third
        // character and use the smaller size.
        const double cx = (n - 1) * fw + fw / 2.0;
        const ART_COLOR fill = selected ? rgb(0xb8ff8a) : rgb(0xffd45a);
        const ART_COLOR edge = selected ? rgb(0x0d4a12) : rgb(0x4a2006);
        text.draw_centered(c.cr(), "x" + std::to_string(n), cx, fh / 2.0, n < 10 ? 26 : 22, true, fill, 2.2, edge);
    }
    return c.save(path);
}

bool write_multiplier_badge(const std::string& path, const ART_TEXT& text)
{
    ART_CANVAS c(64, 48);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 3, 5, 58, 38, 12);
    fill_vertical(cr, 5, 43, rgb(0x7be36a), rgb(0x1d7a2a));
    set_color(cr, rgb(0x0d3f12));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    text.draw_centered(cr, "x2", 32, 24, 24, true, rgb(0xffffff), 1.8, rgb(0x0d3f12));
    return c.save(path);
}

} // namespace

void paint_dark_field(cairo_t* cr, double x, double y, double w, double h)
{
    // Insetting by half of the 2 px rim keeps the stroke inside the box the caller gave. The
    // second outline, at 3.5, leaves a 1 px gap to the rim; h must be above 7 for it to have any
    // height.
    rounded_rect(cr, x + 1, y + 1, w - 2, h - 2, h / 3);
    fill_vertical(cr, y, y + h, shade(PANEL_FIELD, -0.3), shade(PANEL_FIELD, 0.12));
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    rounded_rect(cr, x + 3.5, y + 3.5, w - 7, h - 7, h / 3 - 2);
    set_color(cr, rgb(0x000000, 0.4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

bool write_panel_art(const std::string& out_root, const ART_TEXT& text)
{
    const std::string surface = out_root + "/data/surface/";
    // In the lines below the writer stands left of &&, so it runs even after an earlier failure,
    // and ok still ends up false.
    bool ok = write_bar_half(surface + "Left_back.png", true);
    ok = write_bar_half(surface + "Right_back.png", false) && ok;
    ok = write_money_field(surface + "Money.png") && ok;
    ok = write_step_field(surface + "Step_back.png") && ok;
    ok = write_multiplier_bar(surface + "mult_back.png") && ok;
    ok = write_multiplier_numbers(surface + "Multiplier_numbers.png", text, false) && ok;
    ok = write_multiplier_numbers(surface + "Multiplier_numbers_select.png", text, true) && ok;
    ok = write_multiplier_badge(surface + "Multiplier_green.png", text) && ok;
    return ok;
}
