/*
 * Paints six small landscape scenes and saves them as numbered PNG pictures for the packs.
 * write_pack_pictures gives each scene a fresh canvas, clips it to a rounded rectangle, calls the
 * scene through a function pointer and then shades the edges. The scenes build on a few helpers:
 * paint_sky for the background, paint_disc for glowing balls, petal for leaves and feathers, and
 * fill_stroke to paint the path collected so far. A scene must end with an empty path and every
 * cairo_save restored, because the edge is drawn on the same context afterwards. write_packs_art
 * calls this last, and only when its own images were all saved.
 */
#include "tools/resgen/art/career_art.h"

#include <cmath>

#include "tools/resgen/art/canvas.h"

namespace {

// The window in the pack frame is 316 x 186, so a centred picture reaches 2 pixels under the frame
// on each side. The scenes also use literal coordinates that match this size, such as the water at
// 118 + 72 = 190, so a new size means reworking them.
constexpr int PIC_W = 320;
constexpr int PIC_H = 190;

void paint_sky(cairo_t* cr, ART_COLOR top, ART_COLOR bottom)
{
    cairo_rectangle(cr, 0, 0, PIC_W, PIC_H);
    fill_vertical(cr, 0, PIC_H, top, bottom);
    // Drops the rectangle so that the next shape starts from an empty path.
    cairo_new_path(cr);
}

void paint_disc(cairo_t* cr, double cx, double cy, double r, ART_COLOR inner, ART_COLOR outer)
{
    cairo_arc(cr, cx, cy, r * 1.8, 0, 2 * M_PI);
    // The halo begins at radius r with alpha 0.35 and is clear at 1.8 r; for a disc of radius 48
    // it ends at 86.4. The part inside r gets covered by the disc itself.
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, r, cx, cy, r * 1.8);
    cairo_pattern_add_color_stop_rgba(halo, 0, inner.r, inner.g, inner.b, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, inner.r, inner.g, inner.b, 0);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The light centre is moved up and left by 0.3 r, which makes the disc look round. It has to
    // stay inside the outer circle for the gradient to cover the whole disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A petal-shaped leaf or feather from (x, y) along angle a.
void petal(cairo_t* cr, double x, double y, double a, double len, double width)
{
    // (dx, dy) points along the leaf and (nx, ny) across it; the two curves run out on one side
    // and back on the other. This only adds a closed shape to the path, so callers can collect
    // several before painting. The width is a control point offset, not the real half width: the
    // curve bulges to about 0.61 of it, so 15 gives a petal some 18 pixels across.
    const double dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dx * len * 0.3 + nx * width, y + dy * len * 0.3 + ny * width, x + dx * len * 0.8 + nx * width * 0.6,
                   y + dy * len * 0.8 + ny * width * 0.6, x + dx * len, y + dy * len);
    cairo_curve_to(cr, x + dx * len * 0.8 - nx * width * 0.6, y + dy * len * 0.8 - ny * width * 0.6, x + dx * len * 0.3 - nx * width,
                   y + dy * len * 0.3 - ny * width, x, y);
    cairo_close_path(cr);
}

void fill_stroke(cairo_t* cr, ART_COLOR fill, ART_COLOR line, double width)
{
    set_color(cr, fill);
    // Keeps the path for the outline; the stroke then clears it, so each call paints only what was
    // added since the last one.
    cairo_fill_preserve(cr);
    set_color(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void paint_lotus(cairo_t* cr)
{
    paint_sky(cr, rgb(0x1d4a5a), rgb(0x6fa8a0));
    paint_disc(cr, 230, 48, 20, rgb(0xfff6d8), rgb(0xf0d89a));
    // Water with ripples.
    cairo_rectangle(cr, 0, 118, PIC_W, 72);
    fill_vertical(cr, 118, 190, rgb(0x2c6a70), rgb(0x123a44));
    cairo_new_path(cr);
    // The dashes start 50 apart and cycle through y 134, 150 and 166. All six go into one path and
    // are stroked once.
    for (int k = 0; k < 6; ++k) {
        cairo_move_to(cr, 10 + k * 50, 134 + (k % 3) * 16);
        cairo_rel_line_to(cr, 30, 0);
    }
    set_color(cr, rgb(0xcfe8e0, 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Lily pads.
    const double pads[][3] = {{50, 150, 30}, {210, 165, 26}, {250, 132, 16}};
    for (const auto& pad : pads) {
        // The squash applies only while the path is built. Restoring before the stroke keeps the
        // outline equally thick all round: a pad of radius 30 becomes 60 wide and 22.8 high with
        // an even 1.2 line.
        cairo_save(cr);
        cairo_translate(cr, pad[0], pad[1]);
        cairo_scale(cr, 1, 0.38);
        // Leaving out 0.3 radians on either side of the x axis and closing through the centre cuts
        // the notch, which faces right.
        cairo_arc(cr, 0, 0, pad[2], 0.3, 2 * M_PI - 0.3);
        cairo_line_to(cr, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill_stroke(cr, rgb(0x3f8a3a), rgb(0x1c4a1c), 1.2);
    }
    // The flower: pink petals in two rings.
    const double fx = 130, fy = 118;
    for (int ring = 0; ring < 2; ++ring)
        for (int k = 0; k < 5; ++k) {
            // k - 2 spreads the petals evenly about straight up: the back ring reaches 1.0 radian
            // to each side, the shorter front ring 0.64. Each petal is painted on its own so that
            // later ones overlap earlier ones.
            const double a = -M_PI / 2 + (k - 2) * (ring ? 0.32 : 0.5);
            petal(cr, fx, fy, a, ring ? 48 : 58, ring ? 12 : 15);
            fill_stroke(cr, ring ? rgb(0xfbd0dc) : rgb(0xf09ab4), rgb(0x9a3a5a), 1.2);
        }
    // Covers the point where all the petals meet.
    cairo_arc(cr, fx, fy - 6, 7, 0, 2 * M_PI);
    fill_stroke(cr, rgb(0xffd85a), rgb(0x9a6a0a), 1);
}

void paint_crane(cairo_t* cr)
{
    paint_sky(cr, rgb(0xf2a25a), rgb(0xfbe3b0));
    paint_disc(cr, 110, 98, 48, rgb(0xffe8b0), rgb(0xe8502a));
    // Distant hills.
    cairo_move_to(cr, 0, 190);
    cairo_curve_to(cr, 60, 130, 120, 150, 170, 160);
    cairo_curve_to(cr, 230, 140, 280, 150, 320, 140);
    cairo_line_to(cr, 320, 190);
    cairo_close_path(cr);
    set_color(cr, rgb(0x8a4a3a, 0.6));
    cairo_fill(cr);
    // The crane: body, long neck and two wide wings, in white with black tips.
    cairo_save(cr);
    // From here on the bird is drawn relative to (150, 78), so this line moves it as a whole.
    cairo_translate(cr, 150, 78);
    cairo_move_to(cr, -70, -30);
    cairo_curve_to(cr, -40, -10, -10, -4, 0, 0);
    cairo_curve_to(cr, -12, -30, -2, -52, 22, -58);
    cairo_curve_to(cr, 10, -36, 14, -14, 10, 2);
    cairo_curve_to(cr, 40, -6, 70, -20, 96, -44);
    cairo_curve_to(cr, 76, -6, 40, 14, 12, 12);
    cairo_curve_to(cr, -10, 14, -40, 6, -70, -30);
    cairo_close_path(cr);
    fill_stroke(cr, rgb(0xfdfaf2), rgb(0x3a2a20), 1.5);
    // The first two curves repeat those of the body outline, so the dark patch follows the wing's
    // edge exactly. A change to one needs the same change to the other.
    cairo_move_to(cr, 22, -58);
    cairo_curve_to(cr, 10, -36, 14, -14, 10, 2);
    cairo_curve_to(cr, 40, -6, 70, -20, 96, -44);
    cairo_curve_to(cr, 80, -24, 60, -14, 40, -8);
    cairo_close_path(cr);
    set_color(cr, rgb(0x1a1410, 0.85));
    cairo_fill(cr);
    cairo_move_to(cr, 4, 6);
    cairo_curve_to(cr, 30, 20, 60, 30, 88, 34);
    set_color(cr, rgb(0x1a1410));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, -66, -30, 4, 0, 2 * M_PI);
    set_color(cr, rgb(0xd82020));
    cairo_fill(cr);
    cairo_restore(cr);
}

void paint_bamboo(cairo_t* cr)
{
    paint_sky(cr, rgb(0xdcefc8), rgb(0x6aa050));
    // Each entry holds the centre x, the width and a depth from 0 to 1 that sets colour and leaf
    // size.
    const double stalks[][3] = {{40, 16, 0.55}, {95, 20, 1.0}, {150, 14, 0.7}, {205, 22, 1.0}, {258, 12, 0.5}};
    for (const auto& s : stalks) {
        // The two terms add up to 0.25 * (1 - depth): a stalk at 1.0 keeps the base green, one at
        // 0.5 is shaded by 0.125 towards light and looks further away.
        const ART_COLOR green = shade(rgb(0x3f8a2a), -(1 - s[2]) * 0.1 + (1 - s[2]) * 0.35);
        cairo_rectangle(cr, s[0] - s[1] / 2, 0, s[1], PIC_H);
        cairo_pattern_t* p = cairo_pattern_create_linear(s[0] - s[1] / 2, 0, s[0] + s[1] / 2, 0);
        // Dark sides and a bright line at 0.4 of the width make the flat strip look like a round
        // stalk.
        cairo_pattern_add_color_stop_rgb(p, 0, green.r * 0.7, green.g * 0.7, green.b * 0.7);
        cairo_pattern_add_color_stop_rgb(p, 0.4, shade(green, 0.3).r, shade(green, 0.3).g, shade(green, 0.3).b);
        cairo_pattern_add_color_stop_rgb(p, 1, green.r * 0.6, green.g * 0.6, green.b * 0.6);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The start depends on x, so joints on neighbouring stalks do not line up. The stalk at 40
        // has them at 42, 94 and 146.
        for (double y = 30 + s[0] * 0.3; y < PIC_H; y += 52) {
            cairo_move_to(cr, s[0] - s[1] / 2 - 1, y);
            cairo_line_to(cr, s[0] + s[1] / 2 + 1, y);
            set_color(cr, rgb(0x1c4a12, 0.8));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            // The leaves spring from the right and left edges at each joint and are painted
            // together. The depth scales them: the right one is 44 long at 1.0 and 27 at 0.5.
            petal(cr, s[0] + s[1] / 2, y, -0.5 - s[2] * 0.2, 34 * s[2] + 10, 6);
            petal(cr, s[0] - s[1] / 2, y + 4, M_PI + 0.4, 28 * s[2] + 8, 5);
            fill_stroke(cr, shade(green, 0.1), rgb(0x1c4a12, 0.7), 1);
        }
    }
    // Morning mist along the ground.
    cairo_rectangle(cr, 0, 130, PIC_W, 60);
    fill_vertical(cr, 130, 190, rgb(0xffffff, 0), rgb(0xf4ffe8, 0.55));
    cairo_new_path(cr);
}

void paint_phoenix(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, PIC_W, PIC_H);
    // The right-hand corners lie about 206 from the centre, just past the outer radius; cairo
    // extends the last colour there by default.
    cairo_pattern_t* p = cairo_pattern_create_radial(140, 90, 10, 140, 90, 200);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.82, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.86, 0.3, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.35, 0.05, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Tail: long flame feathers sweeping down to the left.
    for (int k = 0; k < 5; ++k) {
        // With y pointing down these angles, from about 2.26 to 2.66 radians, point down and left.
        // The feathers shorten from 110 to 78, and their roots end up hidden under the body
        // painted later.
        const double a = M_PI * 0.72 + k * 0.1;
        petal(cr, 140, 100, a, 110 - k * 8, 13);
        fill_stroke(cr, k % 2 ? rgb(0xffb020) : rgb(0xe8401a), rgb(0x6a1404), 1.2);
    }
    // Wings raised.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k) {
            // side mirrors the wing about the vertical. Its feathers lean 0.35 to 1.01 radians
            // outwards and shorten from 74 to 50.
            const double a = -M_PI / 2 + side * (0.35 + k * 0.22);
            petal(cr, 142, 84, a, 74 - k * 8, 11);
            fill_stroke(cr, k % 2 ? rgb(0xffd24a) : rgb(0xf07a1a), rgb(0x6a1404), 1.2);
        }
    // Body and head with crest.
    cairo_save(cr);
    cairo_translate(cr, 142, 92);
    // Stretches the circle to 28 x 42; as the scale is undone before the stroke, the outline stays
    // even.
    cairo_scale(cr, 1, 1.5);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_stroke(cr, rgb(0xc8281a), rgb(0x5a0a04), 1.5);
    cairo_arc(cr, 150, 64, 10, 0, 2 * M_PI);
    fill_stroke(cr, rgb(0xd8321c), rgb(0x5a0a04), 1.5);
    cairo_move_to(cr, 158, 62);
    cairo_line_to(cr, 172, 66);
    cairo_line_to(cr, 158, 68);
    cairo_close_path(cr);
    fill_stroke(cr, rgb(0xffd24a), rgb(0x5a0a04), 1);
    for (int k = 0; k < 3; ++k) {
        // The plumes start inside the head and fan out to the left, away from the beak.
        petal(cr, 146, 56, -M_PI / 2 - 0.5 - k * 0.25, 20, 3.5);
        fill_stroke(cr, rgb(0xffd24a), rgb(0x5a0a04), 0.8);
    }
    cairo_arc(cr, 152, 62, 2, 0, 2 * M_PI);
    set_color(cr, rgb(0x1a0802));
    cairo_fill(cr);
}

void paint_cherry(cairo_t* cr)
{
    paint_sky(cr, rgb(0xf8dce4), rgb(0xfff4e8));
    paint_disc(cr, 70, 60, 26, rgb(0xfff0f0), rgb(0xf4a8b8));
    // A dark gnarled branch across the picture.
    cairo_move_to(cr, -10, 176);
    cairo_curve_to(cr, 60, 150, 90, 120, 150, 108);
    cairo_curve_to(cr, 200, 98, 230, 60, 262, 30);
    cairo_move_to(cr, 150, 108);
    cairo_curve_to(cr, 170, 130, 210, 140, 250, 150);
    cairo_move_to(cr, 92, 132);
    cairo_curve_to(cr, 96, 100, 80, 70, 110, 40);
    set_color(cr, rgb(0x3a2018));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Blossoms: five round petals each, in two pinks, along the branches.
    const double blossoms[][2] = {{60, 150}, {100, 122}, {128, 104}, {160, 112}, {188, 92}, {214, 70}, {240, 46},
                                  {196, 134}, {232, 148}, {98, 84}, {108, 52}, {146, 88}, {74, 140}, {250, 30}};
    int n = 0;
    for (const auto& b : blossoms) {
        // The running number n varies the blossoms without random values, so each run gives the
        // same picture: r cycles through 7, 8.5 and 10, the petals turn by n radians and the two
        // pinks alternate.
        const double r = 7 + (n % 3) * 1.5;
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + n;
            // Neighbouring petals overlap, being 0.94 r apart with a radius of 0.62 r. They leave
            // a gap of 0.18 r around the middle, which the dot of 0.3 r covers.
            cairo_arc(cr, b[0] + std::cos(a) * r * 0.8, b[1] + std::sin(a) * r * 0.8, r * 0.62, 0, 2 * M_PI);
            fill_stroke(cr, n % 2 ? rgb(0xffc0d0) : rgb(0xfbe0e8), rgb(0xc0607a), 0.8);
        }
        cairo_arc(cr, b[0], b[1], r * 0.3, 0, 2 * M_PI);
        set_color(cr, rgb(0xd0405a));
        cairo_fill(cr);
        ++n;
    }
    // A few falling petals.
    for (int k = 0; k < 7; ++k) {
        cairo_save(cr);
        // The remainder scatters the heights in a fixed pattern: 40, 93, 146, 79, 132, 65 and 118
        // for k from 0 to 6.
        cairo_translate(cr, 30 + k * 36, 40 + (k * 53) % 120);
        cairo_rotate(cr, k);
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, 0, 3.5, 0, 2 * M_PI);
        cairo_restore(cr);
        set_color(cr, rgb(0xf4a0b8, 0.85));
        cairo_fill(cr);
    }
}

void paint_dragon(cairo_t* cr)
{
    paint_sky(cr, rgb(0x101a3a), rgb(0x2a3a6a));
    // Clouds.
    for (int k = 0; k < 5; ++k) {
        const double x = 20 + k * 66, y = 150 + (k % 2) * 18;
        // The three arcs form one path and are filled once, so the translucent colour does not
        // build up where they overlap.
        for (int j = 0; j < 3; ++j)
            cairo_arc(cr, x + j * 16, y - (j == 1 ? 8 : 0), 14, 0, 2 * M_PI);
        set_color(cr, rgb(0x8a9ac8, 0.35));
        cairo_fill(cr);
    }
    // The body: a thick golden S with darker scales along it.
    cairo_move_to(cr, 20, 150);
    cairo_curve_to(cr, 70, 60, 120, 60, 150, 110);
    cairo_curve_to(cr, 180, 160, 230, 150, 250, 80);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, rgb(0x4a2a04));
    cairo_set_line_width(cr, 26);
    // The same curve is stroked four times, each time narrower, so the path must be preserved
    // until the last. Width 26 under 21 leaves a dark rim of 2.5 on each side.
    cairo_stroke_preserve(cr);
    set_color(cr, rgb(0xe8b030));
    cairo_set_line_width(cr, 21);
    cairo_stroke_preserve(cr);
    // The round caps add 6 pixels to both ends of each dash and so bridge the gaps of 7; the
    // result is a scalloped band, which depends on cap, width and dash lengths together.
    const double dashes[] = {4, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    set_color(cr, rgb(0xa86a10));
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    // Turns dashing off again, or the crest, horns and whisker would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A spiny red crest along the back.
    set_color(cr, rgb(0xd02a1a));
    cairo_set_line_width(cr, 3);
    // The plain stroke ends the use of the body's path, so the head starts with an empty one.
    cairo_stroke(cr);
    // Head with horns and whiskers, looking at the pearl.
    cairo_save(cr);
    // The body ends at (250, 80), which is (0, 10) here and lies on the lower edge of the head, so
    // moving one means moving the other.
    cairo_translate(cr, 250, 70);
    cairo_move_to(cr, -14, 10);
    cairo_curve_to(cr, -16, -10, 0, -20, 14, -16);
    cairo_line_to(cr, 30, -8);
    cairo_curve_to(cr, 26, 4, 14, 10, -14, 10);
    cairo_close_path(cr);
    fill_stroke(cr, rgb(0xf0c040), rgb(0x4a2a04), 2);
    cairo_move_to(cr, -4, -16);
    cairo_line_to(cr, -14, -34);
    cairo_move_to(cr, 4, -17);
    cairo_line_to(cr, 0, -36);
    set_color(cr, rgb(0xfff0c0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 26, -2);
    cairo_curve_to(cr, 40, 6, 30, 24, 44, 30);
    set_color(cr, rgb(0xfff0c0, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 8, -8, 2.5, 0, 2 * M_PI);
    set_color(cr, rgb(0xd02a1a));
    cairo_fill(cr);
    cairo_restore(cr);
    paint_disc(cr, 196, 40, 12, rgb(0xffffff), rgb(0x9ad0ff));
}

} // namespace

bool write_pack_pictures(const std::string& out_root)
{
    // The position in this array decides the file name: paint_lotus becomes 1_back.png and
    // paint_dragon 6_back.png. The array size and the loop bound below must change together.
    void (*scenes[6])(cairo_t*) = {paint_lotus, paint_crane, paint_bamboo, paint_phoenix, paint_cherry, paint_dragon};
    bool ok = true;
    for (int k = 0; k < 6; ++k) {
        // A new canvas for each scene means that caps, dashes and line widths set by one cannot
        // affect the next.
        ART_CANVAS c(PIC_W, PIC_H);
        cairo_t* cr = c.cr();
        rounded_rect(cr, 0, 0, PIC_W, PIC_H, 8);
        cairo_clip(cr);
        scenes[k](cr);
        // A soft inner shade at the edges, where the frame overlaps.
        cairo_reset_clip(cr);
        rounded_rect(cr, 0, 0, PIC_W, PIC_H, 8);
        set_color(cr, rgb(0x000000, 0.4));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        // Saving comes before the test of ok, so one failed picture does not stop the others.
        ok = c.save(out_root + "/data/surface/" + std::to_string(k + 1) + "_back.png") && ok;
    }
    return ok;
}
