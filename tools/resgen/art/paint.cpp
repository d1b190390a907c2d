/*
 * Turns colour values into cairo sources and draws the basic shapes the pictures are built from.
 * rounded_rect adds a path without painting it; fill_vertical paints the current path and keeps
 * it, so one outline can be filled and then stroked. paint_plate combines them with shade to
 * derive its body and outline from one colour.
 */
#include "tools/resgen/art/paint.h"

#include <cmath>

ART_COLOR rgb(uint32_t hex, double alpha)
{
    // Each channel is 8 bits scaled to 0..1, so 0xe8c26a gives r = 232 / 255, about 0.91.
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

ART_COLOR shade(ART_COLOR c, double amount)
{
    // A channel of 0.8 with amount -0.25 moves a quarter of the way to 0 and becomes 0.6. Alpha is
    // kept, and an amount outside -1..1 overshoots the target.
    const double target = amount > 0 ? 1.0 : 0.0;
    const double t = std::fabs(amount);
    return {c.r + (target - c.r) * t, c.g + (target - c.g) * t, c.b + (target - c.b) * t, c.a};
}

void set_color(cairo_t* cr, ART_COLOR c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The corner arcs would overlap with a larger radius, so it is capped at half the shorter
    // side.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fill_vertical(cairo_t* cr, double y0, double y1, ART_COLOR top, ART_COLOR bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The path is still set afterwards: a caller can stroke the same outline, and later path calls
    // extend it unless it is cleared.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void paint_plate(cairo_t* cr, double x, double y, double w, double h, double r, ART_COLOR body)
{
    rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    fill_vertical(cr, y, y + h, shade(body, 0.18), shade(body, -0.25));
    set_color(cr, shade(body, -0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    rounded_rect(cr, x + 2.5, y + 2.5, w - 5, h - 5, r > 2 ? r - 2 : r);
    set_color(cr, rgb(0xe8c26a, 0.85 * body.a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paint_coin(cairo_t* cr, double cx, double cy, double radius)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.93, 0.71, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.66, 0.43, 0.08);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, rgb(0x6b3f0a));
    // The lower limit matters on small coins: radius 17 gives 1.36, but anything below 12.5 gives
    // 1.0.
    cairo_set_line_width(cr, std::fmax(1.0, radius * 0.08));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, radius * 0.72, 0, 2 * M_PI);
    set_color(cr, rgb(0xfff1b8, 0.7));
    cairo_set_line_width(cr, std::fmax(0.8, radius * 0.06));
    cairo_stroke(cr);
    const double hole = radius * 0.28;
    cairo_rectangle(cr, cx - hole, cy - hole, 2 * hole, 2 * hole);
    set_color(cr, rgb(0x7a4a0c));
    cairo_fill(cr);
}
