/*
 * Lays out a button's frames side by side in one picture and supplies the colours and the round
 * body for them. write_button_strip calls the given painter once per frame with the origin moved
 * to that frame. A painter can pass its frame number on to paint_round_button, which takes its
 * body colour from frame_tint.
 */
#include "tools/resgen/art/button_strip.h"

#include <cmath>

#include "tools/resgen/art/canvas.h"

ART_COLOR frame_tint(ART_COLOR base, int frame)
{
    switch (frame) {
    case FRAME_HOVER:
        // Warm up towards amber rather than white, so reds do not turn pink.
        return {base.r * 0.7 + 1.0 * 0.3, base.g * 0.7 + 0.7 * 0.3, base.b * 0.7 + 0.35 * 0.3, base.a};
    case FRAME_PRESSED:
        return shade(base, -0.22);
    case FRAME_CHECKED:
        return {base.r * 0.6 + 0.85 * 0.4, base.g * 0.6 + 0.6 * 0.4, base.b * 0.6 + 0.15 * 0.4, base.a};
    case FRAME_DISABLED: {
        // Weighted by how bright each primary looks: pure red gives 0.3, then 0.24 after dimming,
        // at 0.8 of its opacity.
        const double grey = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
        return {grey * 0.8, grey * 0.8, grey * 0.8, base.a * 0.8};
    }
    default:
        return base;
    }
}

bool write_button_strip(const std::string& path, int frame_w, int frame_h,
                        const std::function<void(cairo_t*, int frame)>& paint_frame)
{
    ART_CANVAS c(frame_w * FRAME_COUNT, frame_h);
    cairo_t* cr = c.cr();
    for (int frame = 0; frame < FRAME_COUNT; ++frame) {
        cairo_save(cr);
        cairo_translate(cr, frame * frame_w, 0);
        cairo_rectangle(cr, 0, 0, frame_w, frame_h);
        // The clip is set before the pressed shift, so it stays on the frame and the sunk picture
        // cannot run past its bottom.
        cairo_clip(cr);
        // A pressed button sinks by one pixel.
        if (frame == FRAME_PRESSED)
            cairo_translate(cr, 0, 1);
        paint_frame(cr, frame);
        cairo_restore(cr);
    }
    return c.save(path);
}

void paint_round_button(cairo_t* cr, double size, ART_COLOR body, int frame)
{
    const double c = size / 2;
    // The margin of 3 leaves room for the rim and for the shadow, which sits 1.5 lower.
    const double r = size / 2 - 3;
    const ART_COLOR tint = frame_tint(body, frame);
    // Without this, cairo would join a leftover current point to the arc by a line.
    cairo_new_path(cr);
    cairo_arc(cr, c, c + 1.5, r, 0, 2 * M_PI);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    // The bright end is a small circle up and to the left, so the button looks lit from there.
    cairo_pattern_t* p = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.4, r * 0.1, c, c, r);
    const ART_COLOR hi = shade(tint, 0.35), lo = shade(tint, -0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, tint.a);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, tint.a);
    cairo_set_source(cr, p);
    // The circle is kept for the rim stroke below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    const ART_COLOR gold = frame == FRAME_DISABLED ? rgb(0xa0a0a0) : frame == FRAME_CHECKED ? rgb(0xfff0a0) : rgb(0xe3b54a);
    set_color(cr, gold);
    cairo_set_line_width(cr, std::fmax(2.0, size * 0.045));
    cairo_stroke(cr);
    // In cairo y grows downwards, so these angles lie on the upper half: a gloss line just inside
    // the rim.
    cairo_arc(cr, c, c, r - size * 0.07, M_PI * 1.1, M_PI * 1.75);
    set_color(cr, rgb(0xffffff, frame == FRAME_DISABLED ? 0.15 : 0.35));
    cairo_set_line_width(cr, size * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}
