#include "tools/resgen/art/career_art.h"

#include <cmath>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"

namespace {

// The dark wall behind the packs and the trophies: lacquer red-brown with a
// lattice of round medallions and a vignette, so light text reads anywhere.
bool write_screen_back(const std::string& path)
{
    ART_CANVAS c(1024, 768);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(620, 380, 60, 620, 380, 760);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.36, 0.13, 0.07);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.22, 0.07, 0.04);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.02, 0.01);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Interlocking circles, a classic window lattice, barely lighter than the wall.
    for (int y = -1; y < 17; ++y)
        for (int x = -1; x < 23; ++x) {
            cairo_new_path(cr);
            cairo_arc(cr, x * 48 + (y % 2) * 24, y * 48, 34, 0, 2 * M_PI);
            set_color(cr, rgb(0xffc070, 0.035));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    // Two gold rails frame the content area, top and bottom.
    for (double y : {22.0, 746.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 1024, y);
        set_color(cr, rgb(0x1a0602, 0.8));
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        set_color(cr, rgb(0xe3b54a, 0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // A soft shaft of light from the upper right.
    cairo_move_to(cr, 700, 0);
    cairo_line_to(cr, 1024, 0);
    cairo_line_to(cr, 760, 768);
    cairo_line_to(cr, 430, 768);
    cairo_close_path(cr);
    cairo_pattern_t* shaft = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgba(shaft, 0, 1.0, 0.8, 0.5, 0.06);
    cairo_pattern_add_color_stop_rgba(shaft, 1, 1.0, 0.8, 0.5, 0.0);
    cairo_set_source(cr, shaft);
    cairo_fill(cr);
    cairo_pattern_destroy(shaft);
    return save_jpeg(c, path);
}

// The pack frame: 340 x 210 a frame with a see-through window for the
// picture under it, an ivory ribbon for the name and a veiled window when
// locked (the picture is hidden then and the lock drawn over it).
bool write_pack_button(const std::string& path)
{
    return write_button_strip(path, 340, 210, [](cairo_t* cr, int frame) {
        const bool locked = frame == FRAME_DISABLED;
        paint_window_frame(cr, 1, 1, 338, 208, 14, 12, 12, 316, 186, frame);
        if (locked) {
            rounded_rect(cr, 12, 12, 316, 186, 8);
            fill_vertical(cr, 12, 198, rgb(0x3a2a22, 0.96), rgb(0x1c120e, 0.96));
            cairo_new_path(cr);
            for (double k = -200; k < 340; k += 14) {
                cairo_move_to(cr, k, 198);
                cairo_line_to(cr, k + 186, 12);
            }
            cairo_save(cr);
            rounded_rect(cr, 12, 12, 316, 186, 8);
            cairo_clip(cr);
            set_color(cr, rgb(0xffffff, 0.04));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            cairo_restore(cr);
        } else {
            // Inner bevel light so the picture looks set into the frame.
            rounded_rect(cr, 13, 13, 314, 184, 7);
            set_color(cr, rgb(0x000000, 0.35));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        // The name ribbon across the lower edge (text centred at y 185).
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 168);
        cairo_line_to(cr, 300, 168);
        cairo_line_to(cr, 318, 185);
        cairo_line_to(cr, 300, 202);
        cairo_line_to(cr, 40, 202);
        cairo_line_to(cr, 22, 185);
        cairo_close_path(cr);
        const ART_COLOR ivory = locked ? rgb(0xc9c2b4) : rgb(0xfff4d8);
        fill_vertical(cr, 168, 202, shade(ivory, 0.3), shade(ivory, -0.12));
        set_color(cr, locked ? rgb(0x6a6050) : rgb(0x8a5a14));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        // Corner studs.
        const double studs[4][2] = {{8, 8}, {332, 8}, {8, 202}, {332, 202}};
        for (const auto& s : studs) {
            cairo_arc(cr, s[0], s[1], 4.5, 0, 2 * M_PI);
            set_color(cr, locked ? rgb(0xa89c88) : PANEL_GOLD);
            cairo_fill_preserve(cr);
            set_color(cr, rgb(0x3a1a04));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    });
}

bool write_lock(const std::string& path)
{
    ART_CANVAS c(90, 100);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 45, 62, 40, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(45, 62, 10, 45, 62, 42);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    paint_padlock(cr, 45, 52, 88);
    return c.save(path);
}

// A star burst: gold rays and a white core, for the breaking lock.
bool write_lock_flash(const std::string& path)
{
    ART_CANVAS c(160, 160);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 80, 80);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8, len = k % 2 ? 56 : 78, half = k % 2 ? 0.07 : 0.1;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a - half) * len, std::sin(a - half) * len);
        cairo_line_to(cr, std::cos(a + half) * len, std::sin(a + half) * len);
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(0, 0, 4, 0, 0, 78);
    cairo_pattern_add_color_stop_rgba(rays, 0, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(rays, 0.5, 1, 0.82, 0.3, 0.8);
    cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.6, 0.1, 0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
    cairo_pattern_t* core = cairo_pattern_create_radial(0, 0, 0, 0, 0, 34);
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(core, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, core);
    cairo_fill(cr);
    cairo_pattern_destroy(core);
    return c.save(path);
}

// The plaque under a locked pack's rank title: left cell (a higher rank is
// needed) in rose ivory with red chevrons, right cell (finish the pack
// before) in pale jade with a check ring.
bool write_rank_plaque(const std::string& path)
{
    ART_CANVAS c(520, 44);
    cairo_t* cr = c.cr();
    for (int cell = 0; cell < 2; ++cell) {
        cairo_save(cr);
        cairo_translate(cr, cell * 260, 0);
        const ART_COLOR body = cell == 0 ? rgb(0xffe6cc) : rgb(0xe4f2d8);
        const ART_COLOR edge = cell == 0 ? rgb(0xa0401c) : rgb(0x2e7d4f);
        rounded_rect(cr, 3, 3, 254, 38, 19);
        fill_vertical(cr, 3, 41, shade(body, 0.4), shade(body, -0.1));
        set_color(cr, edge);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        rounded_rect(cr, 7, 7, 246, 30, 15);
        set_color(cr, rgb(0xffffff, 0.6));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (double x : {22.0, 238.0}) {
            cairo_new_path(cr);
            if (cell == 0) {
                for (int k = 0; k < 2; ++k) {
                    cairo_move_to(cr, x - 6, 27 - k * 7);
                    cairo_line_to(cr, x, 21 - k * 7);
                    cairo_line_to(cr, x + 6, 27 - k * 7);
                }
            } else {
                cairo_arc(cr, x, 22, 7, 0, 2 * M_PI);
            }
            set_color(cr, edge);
            cairo_set_line_width(cr, 2.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    return c.save(path);
}

bool write_glow(const std::string& path, int w, int h, int inner_w, int inner_h, ART_COLOR color)
{
    ART_CANVAS c(w, h);
    paint_soft_glow(c, inner_w, inner_h, 12, color);
    return c.save(path);
}

} // namespace

bool write_packs_art(const std::string& out_root)
{
    const std::string surface = out_root + "/data/surface/";
    bool ok = write_screen_back(surface + "screen_back.jpg");
    ok = write_pack_button(out_root + "/data/btns/Pack_button.png") && ok;
    ok = write_lock(surface + "Lock.png") && ok;
    ok = write_lock_flash(surface + "Lock_flash.png") && ok;
    ok = write_rank_plaque(surface + "Exp_back.png") && ok;
    ok = write_glow(surface + "pcbtn_flash.png", 340, 210, 300, 170, rgb(0xfff4c0)) && ok;
    ok = write_glow(surface + "Pack_button_glow.png", 380, 250, 352, 222, rgb(0xffc040)) && ok;
    ok = write_glow(surface + "flash.png", 220, 170, 180, 130, rgb(0xfff4c0)) && ok;
    ok = write_glow(surface + "Levels_button_glow.png", 220, 170, 172, 138, rgb(0xffc040)) && ok;
    return ok && write_pack_pictures(out_root);
}
