#include "tools/resgen/art/title_art.h"

#include <cmath>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"
#include "tools/resgen/art/scenery_art.h"

namespace {

// Parchment framed in red lacquer; the heading sits on its top band and the
// rows (dark text) on the paper.
bool write_list_panel(const std::string& path)
{
    const int w = 660, h = 560;
    ART_CANVAS c(w, h);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 10, 14, w - 16, h - 18, 30);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    paint_plate(cr, 4, 4, w - 12, h - 12, 28, rgb(0x8a2a14));
    rounded_rect(cr, 26, 26, w - 56, h - 56, 18);
    cairo_pattern_t* paper = cairo_pattern_create_radial(w / 2.0, h / 2.0, 60, w / 2.0, h / 2.0, 380);
    cairo_pattern_add_color_stop_rgb(paper, 0, 1.0, 0.97, 0.88);
    cairo_pattern_add_color_stop_rgb(paper, 1, 0.92, 0.82, 0.62);
    cairo_set_source(cr, paper);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paper);
    set_color(cr, rgb(0x6a4a22));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Heading band: a soft gold ribbon under the title text at y 96.
    cairo_new_path(cr);
    cairo_move_to(cr, 170, 76);
    cairo_curve_to(cr, 270, 68, 390, 68, 490, 76);
    cairo_line_to(cr, 476, 96);
    cairo_line_to(cr, 490, 116);
    cairo_curve_to(cr, 390, 108, 270, 108, 170, 116);
    cairo_line_to(cr, 184, 96);
    cairo_close_path(cr);
    fill_vertical(cr, 68, 116, rgb(0xf8dc90), rgb(0xd8a848));
    set_color(cr, rgb(0x8a5a1a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Faint ruled lines under the five rows, as wide as the selection bar.
    for (int row = 0; row < 5; ++row) {
        const double y = 152 + row * 45 + 24;
        cairo_move_to(cr, 128, y);
        cairo_line_to(cr, w - 40, y);
    }
    set_color(cr, rgb(0x8a6a3a, 0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Blossom sprigs in the corners of the paper.
    paint_blossom(cr, 56, 56, 12, 0.2);
    paint_blossom(cr, 78, 48, 8, 1.0);
    paint_blossom(cr, w - 56, h - 56, 12, 0.7);
    paint_blossom(cr, w - 80, h - 48, 8, 1.4);
    return c.save(path);
}

// The bar behind the selected row: warm gold glass.
bool write_selection(const std::string& path)
{
    ART_CANVAS c(500, 44);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 2, 3, 496, 38, 19);
    fill_vertical(cr, 3, 41, rgb(0xffe7a0, 0.95), rgb(0xe8a83a, 0.95));
    set_color(cr, rgb(0xa86a12));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    rounded_rect(cr, 12, 6, 476, 14, 7);
    fill_vertical(cr, 6, 20, rgb(0xffffff, 0.55), rgb(0xffffff, 0.05));
    return c.save(path);
}

// Round buttons with a painted symbol: a cross to delete, a plus to add.
bool write_symbol_button(const std::string& path, ART_COLOR body, bool plus)
{
    return write_button_strip(path, 44, 44, [body, plus](cairo_t* cr, int frame) {
        paint_round_button(cr, 44, body, frame);
        cairo_save(cr);
        cairo_translate(cr, 22, 22);
        if (!plus)
            cairo_rotate(cr, M_PI / 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, -9, 0);
            cairo_line_to(cr, 9, 0);
            cairo_move_to(cr, 0, -9);
            cairo_line_to(cr, 0, 9);
            set_color(cr, pass ? (frame == FRAME_DISABLED ? rgb(0xd0d0d0) : rgb(0xfff6e0)) : rgb(0x000000, 0.45));
            cairo_set_line_width(cr, pass ? 4.5 : 7);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    });
}

} // namespace

bool write_players_art(const std::string& out_root)
{
    const std::string surface = out_root + "/data/surface/";
    const std::string btns = out_root + "/data/btns/";
    bool ok = write_list_panel(surface + "ChangePlayerScreenTitle_back.png");
    ok = write_selection(surface + "ChangePlayerScreenTitle_select.png") && ok;
    ok = write_symbol_button(btns + "DeleteButton_smoll.png", rgb(0xb0301c), false) && ok;
    ok = write_symbol_button(btns + "PlusButton_smoll.png", rgb(0x2e7d4f), true) && ok;
    return ok;
}
