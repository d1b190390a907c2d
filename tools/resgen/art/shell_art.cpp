/*
 * Draws the shell's shared pictures with cairo and saves them below the output root's data
 * folders. The single exported function works out the two target folders, calls the painters one
 * after another and folds their results into one bool. Most painters make their own canvas, lay
 * shapes from back to front and save it; the two message box buttons instead hand a lambda to the
 * strip writer, which supplies the frame number. The painters share only colour constants, so
 * their order is free, but inside a painter the order of fills decides what stays visible.
 */
#include "tools/resgen/art/shell_art.h"

#include <cmath>
#include <string>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/career_art.h"
#include "tools/resgen/art/panel_art.h"

namespace {

// Base tones only: the message panel lightens PARCHMENT by 0.35 in the middle and darkens it by
// 0.12 at the rim. The other two are button bodies.
const ART_COLOR PARCHMENT = rgb(0xf6e7c4);
const ART_COLOR JADE = rgb(0x2f8a57);
const ART_COLOR CINNABAR = rgb(0xb4322a);

// The light panel of every message box: parchment in a lacquer frame with
// gold corners, light enough for dark text.
bool write_message_back(const std::string& path)
{
    // Sizes are kept as doubles for the geometry and cast for the canvas. The insets below derive
    // from them, so a new size moves the frame, field and corners together.
    const double w = 560, h = 480;
    ART_CANVAS c(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = c.cr();
    // Drop shadow.
    rounded_rect(cr, 10, 14, w - 16, h - 18, 26);
    // The shadow's right and bottom edges reach 554 and 476, while the frame painted next ends at
    // 552 and 470, so only a thin dark edge shows there.
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    // Lacquer frame.
    rounded_rect(cr, 4, 4, w - 12, h - 14, 24);
    fill_vertical(cr, 4, h - 10, shade(PANEL_LACQUER, 0.2), shade(PANEL_LACQUER, -0.3));
    rounded_rect(cr, 4, 4, w - 12, h - 14, 24);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Parchment field with a soft inner glow.
    rounded_rect(cr, 24, 24, w - 52, h - 54, 14);
    // The inner circle sits 30 units higher than the outer one, which lifts the bright spot above
    // the middle. The outer radius is 560 * 0.62 = 347.2, a little more than the roughly 335 units
    // to the field's farthest corner, so the darkest tone is never quite reached inside the field.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2 - 30, 40, w / 2, h / 2, w * 0.62);
    const ART_COLOR light = shade(PARCHMENT, 0.35), dark = shade(PARCHMENT, -0.12);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context took its own reference in cairo_set_source, so dropping ours here leaves the
    // source valid. The path was preserved for the stroke that follows.
    cairo_pattern_destroy(p);
    set_color(cr, shade(PANEL_GOLD, -0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A fine double rule inside the field.
    rounded_rect(cr, 34, 34, w - 72, h - 74, 8);
    set_color(cr, rgb(0xa8783a, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Gold cloud-scroll corners.
    const double corners[4][3] = {{40, 40, 0}, {w - 48, 40, M_PI / 2}, {w - 48, h - 50, M_PI}, {40, h - 50, -M_PI / 2}};
    for (const auto& corner : corners) {
        cairo_save(cr);
        cairo_translate(cr, corner[0], corner[1]);
        // One bracket with arms along +x and +y serves four corners. Turned by a quarter at the
        // top right, the arm end (26, 0) becomes (0, 26) and (0, 26) becomes (-26, 0), so both
        // arms still point into the panel.
        cairo_rotate(cr, corner[2]);
        cairo_move_to(cr, 0, 26);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, 26, 0);
        // With a current point set, cairo_arc first draws a line to its own start. That joins the
        // arm's end (26, 0) to (3, 8), from where three quarters of a circle curl round to (8,
        // 13).
        cairo_arc(cr, 8, 8, 5, M_PI, M_PI * 2.5);
        set_color(cr, rgb(0xb8862e, 0.8));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    return c.save(path);
}

// A round lacquer button with a painted mark, in five frames.
bool write_mark_button(const std::string& path, ART_COLOR body, bool tick)
{
    // A compile-time constant, which lets the lambda read it without capturing it. Body and tick
    // are captured by value.
    const int size = 96;
    return write_button_strip(path, size, size, [body, tick](cairo_t* cr, int frame) {
        paint_round_button(cr, size, body, frame);
        // The mark drops by 1.5 units in the pressed frame. Its coordinates are relative to the
        // button's centre, so the translate alone moves it.
        const double press = frame == FRAME_PRESSED ? 1.5 : 0.0;
        cairo_save(cr);
        cairo_translate(cr, size / 2.0, size / 2.0 + press);
        // The current path is not part of what cairo_save keeps, so it is cleared explicitly
        // before the mark is built.
        cairo_new_path(cr);
        if (tick) {
            cairo_move_to(cr, -20, 2);
            cairo_line_to(cr, -6, 16);
            cairo_line_to(cr, 21, -15);
        } else {
            cairo_move_to(cr, -15, -15);
            cairo_line_to(cr, 15, 15);
            cairo_move_to(cr, 15, -15);
            cairo_line_to(cr, -15, 15);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        set_color(cr, rgb(0x000000, 0.35));
        cairo_set_line_width(cr, 11);
        // The same path is stroked twice: 11 wide in dark, then 7 wide in light, leaving a dark
        // edge of 2 units on either side. Both arms of the cross are in one path, so the dark pass
        // is finished before the light one and no dark line cuts through the crossing.
        cairo_stroke_preserve(cr);
        set_color(cr, frame == FRAME_DISABLED ? rgb(0xd0d0d0) : rgb(0xfff6da));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

// The dark field of the name box; the typed name is drawn light on it.
bool write_textbox(const std::string& path)
{
    const double w = 400, h = 64;
    ART_CANVAS c(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = c.cr();
    // This pale shape ends at y = 63 and the dark field over it at y = 61, so a light lip of 2
    // units remains along the bottom.
    rounded_rect(cr, 2, 3, w - 4, h - 4, 12);
    set_color(cr, rgb(0xffffff, 0.5));
    cairo_fill(cr);
    rounded_rect(cr, 2, 1, w - 4, h - 4, 12);
    fill_vertical(cr, 1, h - 3, rgb(0x1b0d07), rgb(0x3a1e10));
    rounded_rect(cr, 2, 1, w - 4, h - 4, 12);
    set_color(cr, shade(PANEL_GOLD, -0.2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Inner shadow along the top edge, as of a carved slot.
    rounded_rect(cr, 6, 5, w - 12, 14, 8);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    return c.save(path);
}

// Tile silhouettes in a pyramid for the loading background.
void paint_tile_stack(cairo_t* cr, double cx, double base_y)
{
    const double tw = 52, th = 68, depth = 9;
    const int rows[] = {5, 4, 3, 2, 1};
    // Lower layers go first, because each higher one overlaps them: a layer rises 0.55 * 68 + 5 =
    // 42.4 units, less than the 65 unit face. Within a row, going left to right lets each face
    // cover the side of its left neighbour.
    for (int layer = 0; layer < 5; ++layer) {
        const int n = rows[layer];
        for (int i = 0; i < n; ++i) {
            // Subtracting n / 2 centres the row on cx; with cx = 512 the five bottom tiles start
            // at 512 - 130 = 382. The extra 4 units per layer lean the stack to the left.
            const double x = cx + (i - n / 2.0) * tw - layer * 4;
            // base_y is the top edge of the bottom row, not its foot: with 410 those faces end at
            // 475.
            const double y = base_y - layer * (th * 0.55) - layer * 5;
            rounded_rect(cr, x + depth, y + depth, tw - 3, th - 3, 6);
            set_color(cr, rgb(0x1a4a2a, 0.9));
            cairo_fill(cr);
            rounded_rect(cr, x, y, tw - 3, th - 3, 6);
            fill_vertical(cr, y, y + th, rgb(0xfdf4de), rgb(0xd8c49a));
            rounded_rect(cr, x, y, tw - 3, th - 3, 6);
            set_color(cr, rgb(0x6b4a22, 0.7));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // A red dot or a green bar as a hint of a face.
            if ((i + layer) % 2 == 0) {
                cairo_arc(cr, x + tw / 2 - 1.5, y + th / 2 - 1.5, 9, 0, 2 * M_PI);
                set_color(cr, rgb(0xb4322a, 0.85));
                cairo_fill(cr);
            } else {
                rounded_rect(cr, x + tw / 2 - 5, y + 14, 7, th - 32, 3);
                set_color(cr, rgb(0x2f7a4a, 0.85));
                cairo_fill(cr);
            }
        }
    }
}

// 1024 x 768, dark and warm, the game's name above a stack of tiles, and a
// dark plate where the percentage stands (512, 640).
bool write_loading_back(const std::string& path, const ART_TEXT& text)
{
    ART_CANVAS c(1024, 768);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(512, 330, 60, 512, 384, 720);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.48, 0.16, 0.09);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.24, 0.07, 0.04);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.07, 0.02, 0.01);
    cairo_set_source(cr, p);
    // An opaque coat over the whole canvas comes first, since the picture is saved as JPEG, which
    // has no alpha channel.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Faint mountains on the horizon.
    cairo_move_to(cr, 0, 520);
    // Two sines of unequal pitch keep the ridge from looking regular; it stays within 470 plus or
    // minus 62. The step of 64 divides 1024 exactly, so the last point lands on the right edge.
    for (int x = 0; x <= 1024; x += 64)
        cairo_line_to(cr, x, 470 + 40 * std::sin(x * 0.011) + 22 * std::sin(x * 0.031));
    cairo_line_to(cr, 1024, 768);
    cairo_line_to(cr, 0, 768);
    cairo_close_path(cr);
    set_color(cr, rgb(0x120503, 0.55));
    cairo_fill(cr);
    // Lantern glow behind the tiles.
    p = cairo_pattern_create_radial(512, 360, 10, 512, 360, 260);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.78, 0.35, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.6, 0.2, 0.0);
    cairo_set_source(cr, p);
    // Painting the whole canvas is harmless: from radius 260 outwards the gradient's alpha is
    // zero.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    paint_tile_stack(cr, 512, 410);
    text.draw_centered(cr, "Mahjong Solitaire", 512, 150, 72, true, rgb(0xf6d27a), 5, rgb(0x3a0e06));
    // The plate behind the percentage.
    rounded_rect(cr, 392, 606, 240, 68, 20);
    set_color(cr, rgb(0x000000, 0.45));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0xe3b54a, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return save_jpeg(c, path);
}

// The game's cursor: a gold brush-tip arrow whose tip is the top-left pixel.
bool write_cursor(const std::string& path)
{
    ART_CANVAS c(32, 32);
    cairo_t* cr = c.cr();
    // Builds the outline at an offset and leaves it as the current path, for the caller to fill or
    // stroke. The shadow copy moved by 2 reaches y = 30, still inside the 32 pixel canvas.
    auto arrow = [cr](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0 + dx, 0 + dy);
        cairo_line_to(cr, 0 + dx, 24 + dy);
        cairo_line_to(cr, 6.5 + dx, 18 + dy);
        cairo_line_to(cr, 11 + dx, 28 + dy);
        cairo_line_to(cr, 15.5 + dx, 26 + dy);
        cairo_line_to(cr, 11 + dx, 16.5 + dy);
        cairo_line_to(cr, 19 + dx, 16.5 + dy);
        cairo_close_path(cr);
    };
    arrow(2, 2);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    arrow(0, 0);
    fill_vertical(cr, 0, 28, rgb(0xfff0b0), rgb(0xc88a22));
    arrow(0, 0);
    set_color(cr, rgb(0x3a1a08));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c.save(path);
}

// Dark lacquer with a faint lattice: the bars beside the picture in full
// screen. Stretched in either direction, so the pattern stays soft.
bool write_letterbox_bar(const std::string& path)
{
    ART_CANVAS c(256, 256);
    cairo_t* cr = c.cr();
    set_color(cr, rgb(0x1c0c07));
    cairo_paint(cr);
    // Starting a full width to the left and ending past the right edge lets the slanted lines
    // reach the corners as well.
    for (int i = -256; i < 512; i += 32) {
        cairo_move_to(cr, i, 0);
        cairo_line_to(cr, i + 256, 256);
        cairo_move_to(cr, i + 256, 0);
        cairo_line_to(cr, i, 256);
    }
    set_color(cr, rgb(0x4a2412, 0.35));
    cairo_set_line_width(cr, 3);
    // The lattice is stroked as one path, so the translucent colour is applied once and the
    // crossings are no darker than the lines.
    cairo_stroke(cr);
    return c.save(path);
}

// A flat gold swatch of 6 x 6 pixels, with no pattern or edge.
bool write_golden_stripe(const std::string& path)
{
    ART_CANVAS c(6, 6);
    set_color(c.cr(), rgb(0xd9a93e));
    cairo_paint(c.cr());
    return c.save(path);
}

} // namespace

// Returns true only if each picture was written. The subfolders begin with a slash, so an out_root
// of "out" gives "out/data/surface/Cursor.png".
bool write_shell_art(const std::string& out_root, const ART_TEXT& text)
{
    const std::string surface = out_root + "/data/surface/";
    const std::string btns = out_root + "/data/btns/";
    bool ok = write_message_back(surface + "Message_back.png");
    // The call stands left of && so that it still runs after an earlier failure; with ok first,
    // one failed file would skip the rest.
    ok = write_mark_button(btns + "Ok_middle.png", JADE, true) && ok;
    ok = write_mark_button(btns + "Delete_middle.png", CINNABAR, false) && ok;
    ok = write_textbox(surface + "textbox.png") && ok;
    ok = write_loading_back(surface + "loading_back.jpg", text) && ok;
    ok = write_cursor(surface + "Cursor.png") && ok;
    ok = write_letterbox_bar(surface + "pazz.png") && ok;
    ok = write_golden_stripe(surface + "golden_stripe.png") && ok;
    return ok;
}
