#include "tools/resgen/art/career_art.h"

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/panel_art.h"

namespace {

// The level frame, 180 x 130 a frame: a window for the 128 x 96 thumbnail
// under it (centred one pixel right of the frame's centre) and, when locked,
// a veil with a small padlock over the window.
bool write_level_button(const std::string& path)
{
    return write_button_strip(path, 180, 130, [](cairo_t* cr, int frame) {
        const bool locked = frame == FRAME_DISABLED;
        const double wx = 29, wy = 19, ww = 124, wh = 92;
        paint_window_frame(cr, 16, 6, 152, 118, 12, wx, wy, ww, wh, frame);
        if (locked) {
            rounded_rect(cr, wx, wy, ww, wh, 5);
            set_color(cr, rgb(0x1c120e, 0.72));
            cairo_fill(cr);
            paint_padlock(cr, wx + ww / 2 - 8, wy + wh / 2, 46);
        } else if (frame == FRAME_HOVER) {
            rounded_rect(cr, wx, wy, ww, wh, 5);
            set_color(cr, rgb(0xfff0c0, 0.12));
            cairo_fill(cr);
        }
    });
}

// A round page arrow, 56 x 56 a frame, pointing right or left.
bool write_page_arrow(const std::string& path, bool right)
{
    return write_button_strip(path, 56, 56, [right](cairo_t* cr, int frame) {
        paint_round_button(cr, 56, rgb(0x8c3a1c), frame);
        cairo_save(cr);
        if (!right) {
            cairo_translate(cr, 56, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 22, 16);
        cairo_line_to(cr, 38, 28);
        cairo_line_to(cr, 22, 40);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        set_color(cr, rgb(0x3a1206, 0.8));
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        set_color(cr, frame == FRAME_DISABLED ? rgb(0xc0c0c0) : rgb(0xfff1c8));
        cairo_fill(cr);
        cairo_restore(cr);
    });
}

} // namespace

bool write_levels_art(const std::string& out_root, const ART_TEXT& text)
{
    const std::string btns = out_root + "/data/btns/";
    bool ok = write_level_button(btns + "Levels_button.png");
    ok = write_page_arrow(btns + "RightPoint_smoll.png", true) && ok;
    ok = write_page_arrow(btns + "LeftPoint_smoll.png", false) && ok;
    return ok && write_level_thumbnails(out_root, text);
}
