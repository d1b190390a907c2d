/*
 * Paints the corner plate, slot sockets, slot buttons, icons and charge ring pictures and saves
 * them below the output root. The exported function runs the painters in turn, passing a colour
 * where one painter serves both the skill and the bonus slot, and reports success only if they all
 * succeed. The painters share no state, but the sizes are related: the socket's dark disc is 92
 * wide for an 84 wide button, and the ring sheet uses the same 100 pixel cell as its flash.
 */
#include "tools/resgen/art/slot_art.h"

#include <cmath>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"

namespace {

// The left corner plate; only its top 120 px are ever on screen.
bool write_slots_back(const std::string& path)
{
    ART_CANVAS c(200, 270);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The left and bottom sides lie 10 units outside the 200 x 270 canvas, so the plate runs off
    // the picture there and only the top right corner is rounded.
    cairo_move_to(cr, -10, 6);
    cairo_line_to(cr, 120, 6);
    cairo_curve_to(cr, 170, 6, 194, 30, 194, 80);
    cairo_line_to(cr, 194, 280);
    cairo_line_to(cr, -10, 280);
    cairo_close_path(cr);
    // The gradient is spent by y = 130, so nearly its full range falls in the 120 pixels that are
    // seen.
    fill_vertical(cr, 6, 130, shade(PANEL_LACQUER, 0.15), shade(PANEL_LACQUER, -0.35));
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c.save(path);
}

// A round recessed socket that a slot button sits in.
bool write_slot_plate(const std::string& path, ART_COLOR glow)
{
    ART_CANVAS c(110, 110);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 55, 55, 52, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(55, 55, 30, 55, 55, 52);
    cairo_pattern_add_color_stop_rgba(p, 0, glow.r, glow.g, glow.b, 0.0);
    // The glow peaks at radius 30 + 0.75 * 22 = 46.5, right at the rim of the disc of radius 46
    // painted over it. What shows is the part outside the gold line, fading to nothing at 52.
    cairo_pattern_add_color_stop_rgba(p, 0.75, glow.r, glow.g, glow.b, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, glow.r, glow.g, glow.b, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 55, 55, 46, 0, 2 * M_PI);
    set_color(cr, rgb(0x1c0a04, 0.85));
    cairo_fill_preserve(cr);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c.save(path);
}

// The frame size and the size given to paint_round_button are both 84 and have to be changed
// together.
bool write_slot_button(const std::string& path, ART_COLOR body)
{
    return write_button_strip(path, 84, 84, [body](cairo_t* cr, int frame) { paint_round_button(cr, 84, body, frame); });
}

// The skill icon: an eye, for seeing which tiles are blocked.
bool write_skill_icon(const std::string& path)
{
    ART_CANVAS c(56, 56);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 6, 28);
    // The lids mirror each other about y = 28, with control points 16 above and below. The curves
    // reach three quarters of that, so the eye spans y = 16 to 40 and the iris of radius 9 fits
    // inside.
    cairo_curve_to(cr, 16, 12, 40, 12, 50, 28);
    cairo_curve_to(cr, 40, 44, 16, 44, 6, 28);
    cairo_close_path(cr);
    set_color(cr, rgb(0xfff8e6));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0x1a2f5c));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, 28, 28, 9, 0, 2 * M_PI);
    set_color(cr, rgb(0x1f7fc4));
    cairo_fill(cr);
    cairo_arc(cr, 28, 28, 4, 0, 2 * M_PI);
    set_color(cr, rgb(0x0a1020));
    cairo_fill(cr);
    cairo_arc(cr, 25, 25, 2, 0, 2 * M_PI);
    set_color(cr, rgb(0xffffff));
    cairo_fill(cr);
    return c.save(path);
}

// The shuffle icon: two arrows chasing each other round.
bool write_shuffle_icon(const std::string& path)
{
    ART_CANVAS c(56, 56);
    cairo_t* cr = c.cr();
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 28, 28);
        // The second arrow is the first one turned by half a circle. Save and restore keep the
        // turn from adding up.
        cairo_rotate(cr, k * M_PI);
        cairo_new_path(cr);
        // Each arc runs from 18 to 153 degrees, which leaves a gap of 45 degrees before the other
        // arrow for the head to point into.
        cairo_arc(cr, 0, 0, 16, M_PI * 0.1, M_PI * 0.85);
        set_color(cr, rgb(0x3a1206));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        cairo_arc(cr, 0, 0, 16, M_PI * 0.1, M_PI * 0.85);
        set_color(cr, rgb(0xffd45a));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // Must equal the arc's start angle, as the head sits on that end. The point there is about
        // (15.2, 4.9), the tip 9 units above it, so the arrows run anticlockwise on screen.
        const double a = M_PI * 0.1;
        cairo_move_to(cr, 16 * std::cos(a) + 8, 16 * std::sin(a) + 2);
        cairo_line_to(cr, 16 * std::cos(a) - 8, 16 * std::sin(a) + 2);
        cairo_line_to(cr, 16 * std::cos(a), 16 * std::sin(a) - 9);
        cairo_close_path(cr);
        set_color(cr, rgb(0xffd45a));
        cairo_fill_preserve(cr);
        set_color(cr, rgb(0x3a1206));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    return c.save(path);
}

// 35 cells of 100 x 100: a ring filling clockwise from the top, cell n at
// n / 32; the centre stays clear for the button under it.
bool write_charge_ring(const std::string& path)
{
    ART_CANVAS c(500, 700);
    cairo_t* cr = c.cr();
    for (int cell = 0; cell < 35; ++cell) {
        cairo_save(cr);
        // Cells fill row by row, five to a row: cell 8 is column 3, row 1, centred on (350, 150).
        // The track's outer edge is at 45 + 3.5 = 48.5, so nothing spills into a neighbouring
        // cell.
        cairo_translate(cr, (cell % 5) * 100 + 50, (cell / 5) * 100 + 50);
        // Cell 8 gives 0.25, a quarter ring from the top to the right. Cells 33 and 34 are capped
        // at 1 and repeat the full ring of cell 32.
        const double fraction = std::fmin(1.0, cell / 32.0);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 45, 0, 2 * M_PI);
        set_color(cr, rgb(0x000000, 0.35));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        // Cell 0 shows the dark track alone; skipping the arc also keeps its round caps from
        // marking a dot at the top.
        if (fraction > 0) {
            cairo_arc(cr, 0, 0, 45, -M_PI / 2, -M_PI / 2 + fraction * 2 * M_PI);
            set_color(cr, rgb(0x7be36a));
            cairo_set_line_width(cr, 6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    return c.save(path);
}

// A soft green halo in one 100 x 100 cell: clear up to radius 30, brightest at 30 + 0.3 * 20 = 36
// and gone at 50.
bool write_full_ring_flash(const std::string& path)
{
    ART_CANVAS c(100, 100);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 50, 50, 50, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(50, 50, 30, 50, 50, 50);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 1.0, 0.7, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 0.85, 1.0, 0.75, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.9, 0.4, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return c.save(path);
}

} // namespace

// Each writer is called before && ok, so a failure is remembered without stopping the later
// pictures.
bool write_slot_art(const std::string& out_root)
{
    const std::string surface = out_root + "/data/surface/";
    const std::string btns = out_root + "/data/btns/";
    bool ok = write_slots_back(surface + "Slots_back.png");
    ok = write_slot_plate(surface + "Skill_Slot1.png", rgb(0x4fa8ff)) && ok;
    ok = write_slot_plate(surface + "Bonus_Slot1.png", rgb(0xffc233)) && ok;
    ok = write_slot_button(btns + "Skill_01_small.png", rgb(0x2a5a9e)) && ok;
    ok = write_slot_button(btns + "Bonus_01_small.png", rgb(0x2e7d4f)) && ok;
    ok = write_skill_icon(surface + "Skill3_s.png") && ok;
    ok = write_shuffle_icon(surface + "Bonus1_2s.png") && ok;
    ok = write_charge_ring(surface + "Bonus_progres.png") && ok;
    ok = write_full_ring_flash(surface + "full_bonus_pbar.png") && ok;
    return ok;
}
