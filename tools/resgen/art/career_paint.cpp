/*
 * Paints a blurred glow, a plate with a drop shadow, a frame around an open window and a padlock.
 * The glow needs a whole canvas because it reads the pixels back, runs them through box_blur_pass
 * and writes them out again. The other painters draw with vector calls on a context and layer dark
 * shapes first, lighter ones on top. They do not save and restore the context, so the colours they
 * set stay behind for the caller.
 */
#include "tools/resgen/art/career_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tools/resgen/art/button_strip.h"
#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"


namespace {

// One box-blur pass of the given radius along rows (step 1) or columns
// (step = width) over premultiplied ARGB, each channel on its own.
void box_blur_pass(std::vector<uint32_t>& px, int w, int h, int radius, bool rows)
{
    const int lines = rows ? h : w, length = rows ? w : h;
    // The pass writes its result in place, so each line is copied first; otherwise later pixels
    // would average values that are already blurred.
    std::vector<uint32_t> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uint32_t& { return rows ? px[static_cast<size_t>(l) * w + i] : px[static_cast<size_t>(i) * w + l]; };
        for (int i = 0; i < length; ++i)
            line[i] = at(i);
        for (int i = 0; i < length; ++i) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int k = i - radius; k <= i + radius; ++k) {
                // Samples beyond the ends count as transparent, yet the divisor stays 2 * radius +
                // 1, so the picture fades towards its borders. With radius 1 and a line full of
                // 255, the first pixel becomes 510 / 3 = 170.
                const uint32_t v = k >= 0 && k < length ? line[k] : 0;
                for (int ch = 0; ch < 4; ++ch)
                    sum[ch] += (v >> (ch * 8)) & 0xff;
            }
            uint32_t out = 0;
            // An average cannot exceed 255, so no channel spills into the next one. Rounding down
            // treats all channels alike, which keeps colour at or below alpha as premultiplied
            // pixels require.
            for (int ch = 0; ch < 4; ++ch)
                out |= (sum[ch] / (2 * radius + 1)) << (ch * 8);
            at(i) = out;
        }
    }
}

} // namespace

// Fills a centred rounded rectangle and then blurs the entire canvas, including anything painted
// earlier, so the glow has to come before the sharp artwork.
void paint_soft_glow(ART_CANVAS& canvas, double inner_w, double inner_h, double radius, ART_COLOR color)
{
    cairo_t* cr = canvas.cr();
    const int w = canvas.width(), h = canvas.height();
    rounded_rect(cr, (w - inner_w) / 2, (h - inner_h) / 2, inner_w, inner_h, radius);
    set_color(cr, color);
    cairo_fill(cr);
    // Three box passes each way come close to a Gaussian: no rings, no edge.
    cairo_surface_t* s = canvas.surface();
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(s);
    // A cairo row can be longer than w * 4 bytes, so rows are copied one at a time into the
    // tightly packed buffer and back.
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&px[static_cast<size_t>(y) * w], data + y * stride, static_cast<size_t>(w) * 4);
    // Three passes spread the shape by three radii, which is half the smaller gap, the margin on
    // one side. A gap of 30 gives radius 5 and a spread of 15. The minimum of 1 keeps some blur
    // when the shape nearly fills the canvas.
    const int blur = std::max(1, static_cast<int>(std::fmin(w - inner_w, h - inner_h) / 6));
    for (int pass = 0; pass < 3; ++pass) {
        box_blur_pass(px, w, h, blur, true);
        box_blur_pass(px, w, h, blur, false);
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(data + y * stride, &px[static_cast<size_t>(y) * w], static_cast<size_t>(w) * 4);
    // Tells cairo that the pixels changed behind its back, so later drawing uses the blurred ones.
    cairo_surface_mark_dirty(s);
}

// The shadow goes down first, shifted right and down from the plate. For 100 by 50 it starts at 4,
// 5 and measures 94 by 44, while the plate is given origin 2, 2 and size 94 by 42.
void paint_raised_plate(cairo_t* cr, double w, double h, double radius, ART_COLOR body)
{
    rounded_rect(cr, 4, 5, w - 6, h - 6, radius);
    set_color(cr, rgb(0x000000, 0.33));
    cairo_fill(cr);
    paint_plate(cr, 2, 2, w - 6, h - 8, radius, body);
}

// The window wx, wy, ww, wh uses the same coordinates as the outer frame, not offsets from x and
// y.
void paint_window_frame(cairo_t* cr, double x, double y, double w, double h, double r, double wx, double wy,
                        double ww, double wh, int frame)
{
    const ART_COLOR wood = frame_tint(rgb(0x7a2e14), frame);
    // Checked and hover share the bright gold; hover is told apart by its thicker line below.
    const ART_COLOR gold = frame == FRAME_DISABLED                        ? rgb(0xa89c88)
                           : frame == FRAME_CHECKED || frame == FRAME_HOVER ? rgb(0xffe27a)
                                                                           : PANEL_GOLD;
    // With the even-odd rule the inner outline cuts a hole, so whatever lies behind the window
    // stays visible.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, x, y, w, h, r);
    rounded_rect(cr, wx, wy, ww, wh, r * 0.5);
    fill_vertical(cr, y, y + h, shade(wood, 0.2), shade(wood, -0.35));
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    set_color(cr, rgb(0x1a0802));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    rounded_rect(cr, x + 4, y + 4, w - 8, h - 8, r - 3);
    set_color(cr, gold);
    cairo_set_line_width(cr, frame == FRAME_HOVER ? 3.5 : 2.5);
    cairo_stroke(cr);
    rounded_rect(cr, wx - 0.5, wy - 0.5, ww + 1, wh + 1, r * 0.5);
    set_color(cr, rgb(0x1a0802, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The body's bottom edge sits at cy + h / 2. For h = 100 the body is 78 by 56 and starts at cy -
// 6, with the shackle rising above it.
void paint_padlock(cairo_t* cr, double cx, double cy, double h)
{
    const double bw = h * 0.78, bh = h * 0.56;
    const double bx = cx - bw / 2, by = cy + h / 2 - bh;
    // Shackle: a thick steel arch behind the body.
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to 2 pi is the upper half. The short legs run down
    // behind the body, which is painted later and hides their ends.
    cairo_arc(cr, cx, by + 2, bw * 0.3, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + bw * 0.3, by + 6);
    cairo_move_to(cr, cx - bw * 0.3, by + 6);
    cairo_line_to(cr, cx - bw * 0.3, by + 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, rgb(0x3a2208));
    cairo_set_line_width(cr, h * 0.15);
    // The path is kept and stroked again in steel at h * 0.1, leaving a dark rim of h * 0.025 on
    // both sides.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* steel = cairo_pattern_create_linear(cx - bw * 0.4, 0, cx + bw * 0.4, 0);
    cairo_pattern_add_color_stop_rgb(steel, 0, 0.55, 0.55, 0.58);
    cairo_pattern_add_color_stop_rgb(steel, 0.45, 0.95, 0.95, 0.97);
    cairo_pattern_add_color_stop_rgb(steel, 1, 0.45, 0.45, 0.5);
    cairo_set_source(cr, steel);
    cairo_set_line_width(cr, h * 0.1);
    cairo_stroke(cr);
    cairo_pattern_destroy(steel);
    // Body: polished gold with a dark rim.
    rounded_rect(cr, bx, by, bw, bh, h * 0.1);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, by, 0, by + bh);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgb(gold, 0.45, 0.92, 0.68, 0.2);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.6, 0.36, 0.06);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    set_color(cr, rgb(0x4a2a04));
    cairo_set_line_width(cr, std::fmax(1.5, h * 0.03));
    cairo_stroke(cr);
    rounded_rect(cr, bx + h * 0.05, by + h * 0.04, bw - h * 0.1, bh * 0.35, h * 0.06);
    set_color(cr, rgb(0xffffff, 0.28));
    cairo_fill(cr);
    // Keyhole.
    const double ky = by + bh * 0.48;
    cairo_arc(cr, cx, ky, h * 0.065, 0, 2 * M_PI);
    cairo_move_to(cr, cx - h * 0.035, ky);
    cairo_line_to(cr, cx - h * 0.05, ky + h * 0.15);
    cairo_line_to(cr, cx + h * 0.05, ky + h * 0.15);
    cairo_line_to(cr, cx + h * 0.035, ky);
    cairo_close_path(cr);
    set_color(cr, rgb(0x2a1402));
    cairo_fill(cr);
}
