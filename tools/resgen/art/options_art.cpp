/*
 * Draws six PNG images with cairo: two parchment panels, a volume slider, its knob, a check box
 * strip and a credits button strip. write_options_art is the entry point; each write_ function
 * opens its own canvas or strip, runs its drawing steps from back to front and saves the result.
 * The paint_ helpers share only the cairo context, whose path, line width and source carry over
 * from one call to the next, so the order of the steps matters. Positions are literal pixels with
 * y growing downwards.
 */
#include "tools/resgen/art/options_art.h"

#include <cmath>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"

namespace {

// This colour and PARCHMENT_DARK are the inner and outer ends of the radial fill in
// paint_parchment_panel.
const ART_COLOR PARCHMENT_LIGHT = rgb(0xfdf3d8);
const ART_COLOR PARCHMENT_DARK = rgb(0xe9d2a0);
const ART_COLOR INK_BROWN = rgb(0x3a1a08);

// A small gold diamond, the ornament at the ends of rules and cartouches.
void paint_diamond(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r, cy);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r, cy);
    cairo_close_path(cr);
    set_color(cr, PANEL_GOLD);
    // A plain cairo_fill would clear the path; the preserving form keeps it for the outline, which
    // then covers the edge of the fill.
    cairo_fill_preserve(cr);
    set_color(cr, shade(PANEL_LACQUER, -0.4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A gold rule with a diamond in its middle, under a panel's header.
void paint_rule(cairo_t* cr, double x0, double x1, double y)
{
    const double mid = (x0 + x1) / 2;
    cairo_set_line_width(cr, 1.5);
    // Draws the rule as two halves that run outwards from the middle. Gradient and line share the
    // same ends, so the gold goes from opaque at mid to clear at x0 or x1; with 90 and 510 both
    // halves start at 300.
    for (int side = -1; side <= 1; side += 2) {
        cairo_pattern_t* p = cairo_pattern_create_linear(mid, 0, side < 0 ? x0 : x1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, PANEL_GOLD.r * 0.8, PANEL_GOLD.g * 0.7, PANEL_GOLD.b * 0.5, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, PANEL_GOLD.r, PANEL_GOLD.g, PANEL_GOLD.b, 0);
        cairo_move_to(cr, mid, y);
        cairo_line_to(cr, side < 0 ? x0 : x1, y);
        cairo_set_source(cr, p);
        cairo_stroke(cr);
        // The context holds its own reference to the current source, so the local one can be
        // dropped here. Without this each pass would leak a pattern.
        cairo_pattern_destroy(p);
    }
    // Drawn last so that it covers the join of the two halves.
    paint_diamond(cr, mid, y, 5);
}

// The corner curl of the gold inner border: a quarter ring with a bead.
void paint_corner(cairo_t* cr, double x, double y, double sx, double sy)
{
    // sx and sy are 1 or -1 and mirror the top-left curl into the other corners: with sx = -1 the
    // arm that would reach x + 48 reaches x - 48 instead. The save also keeps the round caps and
    // the line width from reaching later strokes.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 48);
    cairo_line_to(cr, 0, 12);
    cairo_curve_to(cr, 0, 5, 5, 0, 12, 0);
    cairo_line_to(cr, 48, 0);
    cairo_move_to(cr, 9, 36);
    cairo_curve_to(cr, 9, 18, 18, 9, 36, 9);
    cairo_move_to(cr, 18, 30);
    cairo_curve_to(cr, 18, 22, 22, 18, 30, 18);
    set_color(cr, shade(PANEL_GOLD, -0.2));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The mirroring has been undone by now, so the offset takes its sign by hand: for the corner
    // at (574, 26) with sx = -1 and sy = 1 the bead sits at (565, 35).
    paint_diamond(cr, x + sx * 9, y + sy * 9, 4.5);
}

// A sliding panel: soft shadow, red lacquer frame with a gold rim, a warm
// parchment field with a fine gold border and corner curls.
void paint_parchment_panel(cairo_t* cr, double w, double h)
{
    const double frame = 16;
    // Two translucent shapes of slightly different size overlap, which fakes a blurred edge. The
    // plate stops 8 pixels above the bottom of the image but 4 from the other sides, so the shadow
    // shows mostly below it.
    rounded_rect(cr, 10, 14, w - 16, h - 18, 26);
    set_color(cr, rgb(0x000000, 0.28));
    cairo_fill(cr);
    rounded_rect(cr, 7, 9, w - 12, h - 14, 25);
    set_color(cr, rgb(0x000000, 0.22));
    cairo_fill(cr);
    paint_plate(cr, 4, 4, w - 8, h - 12, 24, PANEL_LACQUER);

    // The plate starts at 4, is w - 8 by h - 12 in size and loses the frame's 16 on each side. For
    // a 600 x 560 panel the field is 560 x 516 at (20, 20).
    const double fx = 4 + frame, fy = 4 + frame, fw = w - 8 - 2 * frame, fh = h - 12 - 2 * frame;
    rounded_rect(cr, fx, fy, fw, fh, 14);
    // The inner circle sits a little above the middle, so the brightest spot does too. The outer
    // radius reaches past the field's corners: for 600 x 560 it is 432, while a corner lies about
    // 382 from the centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.42, 20, w / 2, h / 2, std::fmax(w, h) * 0.72);
    cairo_pattern_add_color_stop_rgb(p, 0, PARCHMENT_LIGHT.r, PARCHMENT_LIGHT.g, PARCHMENT_LIGHT.b);
    // This colour is about halfway between the light and dark ends but stands at 0.7, so the field
    // stays bright over most of its area and darkens faster near the edge.
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.96, 0.9, 0.75);
    cairo_pattern_add_color_stop_rgb(p, 1, PARCHMENT_DARK.r, PARCHMENT_DARK.g, PARCHMENT_DARK.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, shade(PANEL_LACQUER, -0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // The field's top edge lies in the frame's shadow.
    rounded_rect(cr, fx, fy, fw, fh, 14);
    // The clip rounds the ends of the shadow band to the field's corners; the restore below
    // removes it, or the border and curls would be clipped as well.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, fx, fy, fw, 14);
    fill_vertical(cr, fy, fy + 14, rgb(0x5a2a10, 0.22), rgb(0x5a2a10, 0.0));
    // The path is not part of what cairo_save and cairo_restore handle, so the band's rectangle
    // has to be dropped explicitly.
    cairo_new_path(cr);
    cairo_restore(cr);

    rounded_rect(cr, fx + 9, fy + 9, fw - 18, fh - 18, 8);
    set_color(cr, rgb(0xb8862e, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const double in = 6;
    // The four calls differ only in corner and sign. For a 600 x 560 panel the curls start at (26,
    // 26), (574, 26), (26, 530) and (574, 530).
    paint_corner(cr, fx + in, fy + in, 1, 1);
    paint_corner(cr, fx + fw - in, fy + in, -1, 1);
    paint_corner(cr, fx + in, fy + fh - in, 1, -1);
    paint_corner(cr, fx + fw - in, fy + fh - in, -1, -1);
}

// The light cartouche behind a header drawn in dark ink.
void paint_cartouche(cairo_t* cr, double cx, double cy, double w, double h)
{
    rounded_rect(cr, cx - w / 2, cy - h / 2 + 2, w, h, h / 2);
    set_color(cr, rgb(0x5a2a10, 0.18));
    cairo_fill(cr);
    // A radius of half the height makes the ends full half circles.
    rounded_rect(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    fill_vertical(cr, cy - h / 2, cy + h / 2, rgb(0xfffaea), rgb(0xf1dcae));
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The inner line is inset by 4 and its radius shrinks by the same 4, so both outlines stay
    // concentric: at h = 44 the radii are 22 and 18.
    rounded_rect(cr, cx - w / 2 + 4, cy - h / 2 + 4, w - 8, h - 8, h / 2 - 4);
    set_color(cr, rgb(0xb8862e, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paint_diamond(cr, cx - w / 2, cy, 7);
    paint_diamond(cr, cx + w / 2, cy, 7);
}

// An engraved line between two rows of settings.
void paint_row_guide(cairo_t* cr, double x0, double x1, double y)
{
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    set_color(cr, rgb(0x7a4a1a, 0.22));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The light line directly under the dark one gives the cut its lit lower edge. It reuses the
    // line width set above.
    cairo_move_to(cr, x0, y + 1);
    cairo_line_to(cr, x1, y + 1);
    set_color(cr, rgb(0xffffff, 0.5));
    cairo_stroke(cr);
}

// The dark tray of the tile-set chooser with a raised tab for its caption,
// which the game writes in light ink.
void paint_chooser_tray(cairo_t* cr, double x0, double x1, double y0, double y1, double tx0, double tx1, double ty0)
{
    const double r = 14, tr = 10;
    // Traces tray and tab as one closed outline, clockwise from the upper left. inset pulls every
    // side inwards while the corner radii stay the same. The tab has to lie between the rounded
    // tray corners, so tx0 must exceed x0 + r and tx1 must stay below x1 - r; the caller's 222 and
    // 378 lie well within 78 and 527.
    auto tray_path = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + inset + r, y0 + inset);
        cairo_line_to(cr, tx0 + inset, y0 + inset);
        cairo_line_to(cr, tx0 + inset, ty0 + inset + tr);
        // cairo_arc first joins the current point to the start of the arc with a straight line,
        // which is how most of the sides below get drawn. With y pointing down, M_PI is the left
        // and 1.5 * M_PI the top.
        cairo_arc(cr, tx0 + inset + tr, ty0 + inset + tr, tr, M_PI, 1.5 * M_PI);
        cairo_arc(cr, tx1 - inset - tr, ty0 + inset + tr, tr, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, tx1 - inset, y0 + inset);
        cairo_arc(cr, x1 - inset - r, y0 + inset + r, r, 1.5 * M_PI, 2 * M_PI);
        cairo_arc(cr, x1 - inset - r, y1 - inset - r, r, 0, 0.5 * M_PI);
        cairo_arc(cr, x0 + inset + r, y1 - inset - r, r, 0.5 * M_PI, M_PI);
        cairo_arc(cr, x0 + inset + r, y0 + inset + r, r, M_PI, 1.5 * M_PI);
        cairo_close_path(cr);
    };
    // A pale copy 2 pixels lower; the tray then covers all but a thin strip along its lower edges,
    // which reads as light catching the rim.
    cairo_save(cr);
    cairo_translate(cr, 0, 2);
    tray_path(0);
    set_color(cr, rgb(0xffffff, 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
    tray_path(0);
    // The gradient starts at the top of the tab, not of the tray, so both share one run of colour
    // without a seam.
    fill_vertical(cr, ty0, y1, shade(PANEL_FIELD, -0.35), shade(PANEL_LACQUER, -0.45));
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    tray_path(4);
    set_color(cr, rgb(0x000000, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A soft light pool where the selected set stands.
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // For the tray from 334 to 424 the radius is 49.5, a little more than half its height. The
    // pool thus crosses the edges by 4.5 pixels, where its alpha is almost zero.
    cairo_arc(cr, cx, cy, (y1 - y0) * 0.55, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 4, cx, cy, (y1 - y0) * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.85, 0.45, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.85, 0.45, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// 600 x 560, placed at (512, 366): header at y 45, setting rows at 110 to
// 290, the chooser tab around (300, 315) and its tray around y 375.
bool write_options_panel(const std::string& path)
{
    ART_CANVAS c(600, 560);
    cairo_t* cr = c.cr();
    paint_parchment_panel(cr, 600, 560);
    paint_cartouche(cr, 300, 45, 220, 44);
    for (double y : {151.0, 211.0, 271.0})
        paint_row_guide(cr, 56, 544, y);
    // The tray is 64 to 541 wide and 334 to 424 high; its tab spans 222 to 378 and rises 36 pixels
    // to y 298.
    paint_chooser_tray(cr, 64, 541, 334, 424, 222, 378, 298);
    paint_rule(cr, 90, 510, 446);
    return c.save(path);
}

// 700 x 700, at (512, 393) for the credits and (512, 384) for the help: the
// header at y 40 with a rule under it.
bool write_credits_panel(const std::string& path)
{
    ART_CANVAS c(700, 700);
    cairo_t* cr = c.cr();
    paint_parchment_panel(cr, 700, 700);
    paint_cartouche(cr, 350, 42, 230, 44);
    paint_rule(cr, 110, 590, 70);
    return c.save(path);
}

// Left half the empty groove, right half the same groove filled; the game
// cuts the right half from the left to the volume.
bool write_slider(const std::string& path)
{
    const int half = 240, h = 24;
    ART_CANVAS c(half * 2, h);
    cairo_t* cr = c.cr();
    // Both passes draw the same groove, one at x 0 and one at x 240, so a piece cut from the right
    // half lines up when laid over the left.
    for (int filled = 0; filled < 2; ++filled) {
        const double x = filled * half;
        // Dividing by 2.0 keeps the radius exact should h - 6 ever be odd; now it is 9, which
        // gives round ends.
        rounded_rect(cr, x + 2, 3, half - 4, h - 6, (h - 6) / 2.0);
        fill_vertical(cr, 3, h - 3, rgb(0x1c0a04, 0.95), rgb(0x4a2410, 0.95));
        set_color(cr, PANEL_GOLD);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (!filled)
            continue;
        // The bar is inset 3 pixels further than the groove, leaving a dark margin inside the gold
        // rim.
        rounded_rect(cr, x + 5, 6, half - 10, h - 12, (h - 12) / 2.0);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, h - 6);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.96, 0.66, 0.18);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.36, 0.06);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_move_to(cr, x + 10, 8.5);
        cairo_line_to(cr, x + half - 10, 8.5);
        set_color(cr, rgb(0xffffff, 0.45));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    return c.save(path);
}

// The slider knob: a lacquer tab with a gold rim and three grip ridges.
bool write_knob(const std::string& path)
{
    ART_CANVAS c(32, 40);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 4, 5, 26, 34, 8);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    rounded_rect(cr, 3, 2, 26, 34, 8);
    // The gradient spans the body's own left and right edges, 3 and 29, so the light falls from
    // the left.
    cairo_pattern_t* p = cairo_pattern_create_linear(3, 0, 29, 0);
    const ART_COLOR hi = shade(PANEL_LACQUER, 0.35), lo = shade(PANEL_LACQUER, -0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The body spans y 2 to 36, so the middle ridge at 19 is centred, with the others at 13 and
    // 25. Each is a dark line with a thin light one just below it.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, 10, 19 + k * 6);
        cairo_line_to(cr, 22, 19 + k * 6);
        set_color(cr, rgb(0x2a0a02, 0.7));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, 10, 20 + k * 6);
        cairo_line_to(cr, 22, 20 + k * 6);
        set_color(cr, rgb(0xffd890, 0.6));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    return c.save(path);
}

// Frames 0 to 2 and 4 the box; frame 3 the check mark alone, which the game
// lays over the box's current frame.
bool write_check_box(const std::string& path)
{
    return write_button_strip(path, 48, 48, [](cairo_t* cr, int frame) {
        // This frame returns early because it must hold nothing but the mark; any box drawn here
        // would hide the one underneath.
        if (frame == FRAME_CHECKED) {
            // cairo_stroke clears the path, so the curve is rebuilt for each of the three passes.
            // Widths 9, 6 and 1.8 leave a dark edge of 1.5 on each side and a thin highlight in
            // the middle.
            auto tick = [cr] {
                cairo_new_path(cr);
                cairo_move_to(cr, 11, 24);
                cairo_curve_to(cr, 15, 27, 18, 31, 21, 36);
                cairo_curve_to(cr, 26, 24, 33, 15, 42, 7);
            };
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            tick();
            set_color(cr, rgb(0x2a0804, 0.9));
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            tick();
            set_color(cr, rgb(0xd0321c));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            tick();
            set_color(cr, rgb(0xff9a6a, 0.7));
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            return;
        }
        const bool disabled = frame == FRAME_DISABLED;
        rounded_rect(cr, 7, 9, 34, 34, 8);
        set_color(cr, rgb(0x000000, 0.25));
        cairo_fill(cr);
        rounded_rect(cr, 7, 7, 34, 34, 8);
        if (disabled)
            fill_vertical(cr, 7, 41, rgb(0xbdbab2), rgb(0xe0ddd6));
        else if (frame == FRAME_PRESSED)
            fill_vertical(cr, 7, 41, rgb(0xc9ae7a), rgb(0xefdcb2));
        else
            fill_vertical(cr, 7, 41, rgb(0xe2c99a), rgb(0xfff6e0));
        // Disabled is tested first, then hover; the pressed frame keeps the normal gold rim and
        // differs only in its fill.
        const ART_COLOR rim = disabled ? rgb(0x8a8780) : frame == FRAME_HOVER ? rgb(0xffc53a) : PANEL_GOLD;
        set_color(cr, rim);
        cairo_set_line_width(cr, frame == FRAME_HOVER ? 3.5 : 2.5);
        cairo_stroke(cr);
        // Starting at 10.5 centres the 1-pixel line on a pixel row and column, which keeps its
        // straight sides crisp.
        rounded_rect(cr, 10.5, 10.5, 27, 27, 6);
        set_color(cr, disabled ? rgb(0x6a6760, 0.5) : shade(PANEL_LACQUER, -0.3));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

// A dark lacquer plate; the game writes "Credits" on it in light ink.
bool write_credits_button(const std::string& path)
{
    return write_button_strip(path, 200, 56, [](cairo_t* cr, int frame) {
        // Only the body colour goes through frame_tint; the rim and the highlight pick their
        // disabled and hover values themselves below.
        const ART_COLOR body = frame_tint(rgb(0x7a2a14), frame);
        rounded_rect(cr, 5, 7, 190, 44, 16);
        set_color(cr, rgb(0x000000, 0.3));
        cairo_fill(cr);
        rounded_rect(cr, 4, 4, 192, 44, 16);
        fill_vertical(cr, 4, 48, shade(body, 0.2), shade(body, -0.3));
        set_color(cr, frame == FRAME_DISABLED ? rgb(0x9a9a9a) : frame == FRAME_HOVER ? rgb(0xffd45a) : PANEL_GOLD);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        rounded_rect(cr, 9, 9, 182, 34, 12);
        set_color(cr, rgb(0x000000, 0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, 22, 11.5);
        cairo_line_to(cr, 178, 11.5);
        set_color(cr, rgb(0xffffff, frame == FRAME_DISABLED ? 0.1 : 0.25));
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    });
}

} // namespace

bool write_options_art(const std::string& out_root)
{
    const std::string surface = out_root + "/data/surface/";
    const std::string btns = out_root + "/data/btns/";
    bool ok = write_options_panel(surface + "OptionsPanel_back.png");
    // The call stands before ok in each of these lines, so every image is still attempted after an
    // earlier one fails, and the result is true only if all six were saved.
    ok = write_credits_panel(surface + "Credits_back.png") && ok;
    ok = write_slider(surface + "sound_slider.png") && ok;
    ok = write_knob(surface + "Runner_button.png") && ok;
    ok = write_check_box(btns + "Options_button.png") && ok;
    ok = write_credits_button(btns + "Credits_button.png") && ok;
    return ok;
}
