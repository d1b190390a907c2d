/*
 * Paints the pictures of the in-game menu and saves them as PNG files under out_root. The button
 * and the items hand write_button_strip a lambda that draws one frame in the colours of its state,
 * while the background is a single ART_CANVAS. write_menu_art runs the writers one after another
 * and joins their results into one flag.
 */
#include "tools/resgen/art/menu_art.h"

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"

namespace {

bool write_menu_button(const std::string& path)
{
    // The three bars lie at y 23, 32 and 41, so the middle one is on the centre of the 64 px
    // frame.
    return write_button_strip(path, 64, 64, [](cairo_t* cr, int frame) {
        paint_round_button(cr, 64, PANEL_LACQUER, frame);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 4);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, 21, 32 + k * 9);
            cairo_line_to(cr, 43, 32 + k * 9);
        }
        set_color(cr, frame == FRAME_DISABLED ? rgb(0xb0b0b0) : rgb(0xfff1c8));
        cairo_stroke(cr);
    });
}

bool write_menu_back(const std::string& path)
{
    ART_CANVAS c(240, 310);
    cairo_t* cr = c.cr();
    // The shadow goes first, 2 px right of the plate and 4 px below it, so only its right and
    // bottom rims stay visible.
    rounded_rect(cr, 4, 6, 232, 300, 16);
    set_color(cr, rgb(0x000000, 0.3));
    cairo_fill(cr);
    paint_plate(cr, 2, 2, 232, 300, 16, PANEL_LACQUER);
    rounded_rect(cr, 12, 40, 212, 252, 10);
    set_color(cr, rgb(0x1c0a04, 0.45));
    cairo_fill(cr);
    return c.save(path);
}

bool write_menu_item(const std::string& path, const ART_TEXT& text, const char* label)
{
    return write_button_strip(path, 200, 44, [&text, label](cairo_t* cr, int frame) {
        const ART_COLOR body = frame_tint(rgb(0x8c3a1c), frame);
        rounded_rect(cr, 3, 3, 194, 38, 12);
        // The gold outline below strokes this same path, so the path has to outlast the fill.
        fill_vertical(cr, 3, 41, shade(body, 0.2), shade(body, -0.25));
        set_color(cr, frame == FRAME_DISABLED ? rgb(0x9a9a9a) : PANEL_GOLD);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        const ART_COLOR ink = frame == FRAME_DISABLED ? rgb(0xd0d0d0) : frame == FRAME_HOVER ? rgb(0xffffff) : rgb(0xffe9b0);
        text.draw_centered(cr, label, 100, 22, 19, true, ink, 1.6, rgb(0x3a1206));
    });
}

} // namespace

bool write_menu_art(const std::string& out_root, const ART_TEXT& text)
{
    const std::string btns = out_root + "/data/btns/";
    bool ok = write_menu_button(btns + "GUI_menu_button.png");
    // The writer stands left of && so that it still runs after an earlier failure; one bad file
    // does not stop the rest.
    ok = write_menu_back(out_root + "/data/surface/Menu_back.png") && ok;
    ok = write_menu_item(btns + "MainMenu.png", text, "Main menu") && ok;
    ok = write_menu_item(btns + "Options.png", text, "Options") && ok;
    ok = write_menu_item(btns + "Replay.png", text, "Replay") && ok;
    ok = write_menu_item(btns + "Tutorials.png", text, "Help") && ok;
    return ok;
}
