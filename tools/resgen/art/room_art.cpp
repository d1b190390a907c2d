/*
 * Paints six room backgrounds of 1024 x 768 and saves each as a JPEG. write_room_art walks THEMES
 * and ROOM_FILES in step, and write_room stacks the layers on one canvas: wall, frame, the theme's
 * motif, lanterns and a vignette, each over the one before. Most side decoration is written once
 * in left-hand coordinates and mirrored by both_sides. The helpers share the cairo context and its
 * current path: plain fills and strokes clear the path, while fill_vertical keeps it.
 */
#include "tools/resgen/art/room_art.h"

#include <cmath>
#include <cstdint>

#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/career_art.h"
#include "tools/resgen/art/panel_art.h"

namespace {

// The layers use these both as canvas size and as layout reference; the mirroring and the floor
// line at H - 60 depend on them.
const int W = 1024;
const int H = 768;

// A fixed little random sequence, so every run draws the same room.
struct SCATTER {
    uint32_t state;
    double next(double lo, double hi)
    {
        // The multiplication wraps at 32 bits, which unsigned arithmetic allows. The low 8 bits
        // are dropped because they repeat soonest in this kind of generator; the other 24 divided
        // by 2^24 give a fraction from 0 up to but not including 1, which is then stretched over
        // lo..hi. Each call moves the sequence on, so adding or removing one changes all later
        // values.
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * ((state >> 8) / 16777216.0);
    }
};

struct ROOM_THEME {
    ART_COLOR wall_top, wall_bottom; // the wall behind the board
    ART_COLOR wood;                  // pillars, beam and lattice
    ART_COLOR accent;                // lanterns and the motif's main colour
    // The painter receives its own theme when write_room calls it, so it can read the accent
    // colour without any global state.
    void (*motif)(cairo_t*, const ROOM_THEME&);
};

// Strokes the current path and clears it. Width, round caps and round joins stay set on the
// context, so later plain strokes use them too until a cairo_restore undoes them.
void stroke_round(cairo_t* cr, ART_COLOR c, double width)
{
    set_color(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Fills the path with a cylinder's sheen from x0 to x1: dark edges, the
// light at `peak` of the way across.
void fill_rounded_across(cairo_t* cr, double x0, double x1, ART_COLOR c, double light, double dark, double peak)
{
    // Both gradient points have y 0, so the colour changes with x alone and the shape may have any
    // height.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    const ART_COLOR lit = shade(c, light), low = shade(c, -dark);
    // The same dark tone sits at both ends and the light one at peak, which has to lie between 0
    // and 1. For a pillar 52 wide with peak 0.55 the brightest line is at about x 28.6.
    cairo_pattern_add_color_stop_rgb(p, 0, low.r, low.g, low.b);
    cairo_pattern_add_color_stop_rgb(p, peak, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Draws `paint` once as it is and once mirrored about the vertical middle,
// so a motif frames the board from both sides.
template <typename F> void both_sides(cairo_t* cr, F paint)
{
    // The callable runs twice, so it must produce the same drawing each time: anything it counts
    // or draws at random has to start afresh inside it. State set in this first pass stays on the
    // context, while the second pass is undone by the restore.
    paint();
    cairo_save(cr);
    cairo_translate(cr, W, 0);
    // Together with the translate this maps x to W - x, so something painted at 120 appears again
    // at 904.
    cairo_scale(cr, -1, 1);
    paint();
    cairo_restore(cr);
}

// Adds an ellipse to the path without painting it. The matrix is restored before the caller
// strokes, so the line keeps an even width instead of being stretched with the shape. The radii
// must not be zero, because cairo rejects a scale that cannot be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path the arc would be joined by a line to the previous point, for example
    // between the ripples in paint_lotus.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The wall: a warm gradient, faint paper fibres and a soft light in the
// middle where the board lies.
void paint_wall(cairo_t* cr, const ROOM_THEME& t)
{
    cairo_rectangle(cr, 0, 0, W, H);
    fill_vertical(cr, 0, H, t.wall_top, t.wall_bottom);
    // fill_vertical leaves the wall rectangle in the path; dropping it keeps its edge out of the
    // fibre stroke below.
    cairo_new_path(cr);
    SCATTER s{7};
    for (int k = 0; k < 220; ++k) {
        // Separate declarators are evaluated in order, so the draws are x, then y, then length.
        // The fibres run downwards and lean by less than about 6 px to either side.
        const double x = s.next(0, W), y = s.next(0, H), len = s.next(20, 90);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s.next(-6, 6), y + len);
    }
    set_color(cr, rgb(0xffffff, 0.035));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The light is strongest within 60 px of the centre and fades to alpha 0 at 520 px. Beyond
    // that cairo repeats the last stop, so painting the whole canvas adds nothing further out.
    cairo_pattern_t* glow = cairo_pattern_create_radial(W / 2, H * 0.47, 60, W / 2, H * 0.47, 520);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.82, 0.22);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.82, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

// A carved lattice window panel between x0 and x1, low in contrast.
void paint_lattice(cairo_t* cr, const ROOM_THEME& t, double x0, double x1, double y0, double y1)
{
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Cells are 36 px apart and may overhang the panel, which is why the clip is set first.
    // Between y 150 and 600 there are 12.5 rows, so the thirteenth is cut in half.
    for (double y = y0; y < y1; y += 36)
        for (double x = x0; x < x1; x += 36) {
            cairo_rectangle(cr, x + 6, y + 6, 24, 24);
            cairo_move_to(cr, x + 18, y + 6);
            cairo_line_to(cr, x + 18, y + 30);
            cairo_move_to(cr, x + 6, y + 18);
            cairo_line_to(cr, x + 30, y + 18);
        }
    set_color(cr, shade(t.wood, -0.2));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The clip has to end before the border is drawn, otherwise the outer half of its 4 px line
    // would be cut off.
    cairo_restore(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    set_color(cr, shade(t.wood, -0.35));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Pillars at both edges, the beam across the top with a valance, the
// lattice behind the motif and a dark floor strip for the page counter.
void paint_frame(cairo_t* cr, const ROOM_THEME& t)
{
    both_sides(cr, [&] {
        // Lattice window, mostly hidden behind the motif.
        cairo_save(cr);
        // The lattice is drawn opaque into a group and then blended once at 0.45. Making each
        // stroke translucent instead would let overlapping lines show as darker spots.
        cairo_push_group(cr);
        paint_lattice(cr, t, 58, 168, 150, 600);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.45);
        cairo_restore(cr);
        cairo_rectangle(cr, 0, 0, 52, H);
        // The pillar ends at x 52, the same value at which its shadow, the pine branch and the
        // hills begin; moving its edge means moving those too.
        fill_rounded_across(cr, 0, 52, t.wood, 0.2, 0.45, 0.55);
        cairo_move_to(cr, 50, 0);
        cairo_line_to(cr, 50, H);
        set_color(cr, PANEL_GOLD);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Shadow the pillar throws on the wall.
        cairo_rectangle(cr, 52, 0, 26, H);
        // The shadow fades from 0.3 at the pillar to nothing at x 78, exactly where its rectangle
        // ends, so no edge is visible.
        cairo_pattern_t* s = cairo_pattern_create_linear(52, 0, 78, 0);
        cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0, 0.3);
        cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        cairo_pattern_destroy(s);
    });
    // Beam and its carved valance.
    cairo_rectangle(cr, 0, 0, W, 46);
    fill_vertical(cr, 0, 46, shade(t.wood, 0.1), shade(t.wood, -0.4));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 46);
    // Sixteen scallops of 64 px fill the width, and the pass at x = W falls outside the canvas.
    // The control points lie 16 px below the beam, but a curve like this reaches three quarters of
    // that, so a scallop hangs down to y 58.
    for (int x = 0; x <= W; x += 64) {
        cairo_line_to(cr, x, 46);
        cairo_curve_to(cr, x + 12, 62, x + 52, 62, x + 64, 46);
    }
    // Closing the shape at y 40 lets the valance overlap the beam by 6 px, so no seam can show at
    // y 46.
    cairo_line_to(cr, W, 40);
    cairo_line_to(cr, 0, 40);
    cairo_close_path(cr);
    fill_vertical(cr, 40, 62, shade(t.wood, -0.2), shade(t.wood, -0.5));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 44);
    cairo_line_to(cr, W, 44);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Floor strip: dark and quiet.
    cairo_rectangle(cr, 0, H - 60, W, 60);
    fill_vertical(cr, H - 60, H, shade(t.wood, -0.35), shade(t.wood, -0.7));
    // Clearing the strip's rectangle leaves just its top edge for the gold line; otherwise the
    // outline at the sides and bottom would be stroked as well.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, H - 60);
    cairo_line_to(cr, W, H - 60);
    set_color(cr, rgb(0xe3b04a, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A red paper lantern hanging from the beam.
void paint_lantern(cairo_t* cr, const ROOM_THEME& t, double cx, double top)
{
    // The cord starts at y 40, inside the beam that ends at 46. As write_room paints lanterns
    // after the frame, its upper end shows on the beam.
    cairo_move_to(cr, cx, 40);
    cairo_line_to(cr, cx, top);
    stroke_round(cr, rgb(0x2a1a0a), 2);
    // With top 62 the centre is y 100: the body reaches from 66 to 134, and the upper cap begins
    // at 62, right where the cord ends.
    const double cy = top + 38;
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 90);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.8, 0.4, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.8, 0.4, 0);
    cairo_set_source(cr, halo);
    // The circle has the same 90 px radius at which the halo reaches alpha 0, so it fades out
    // without a rim.
    cairo_arc(cr, cx, cy, 90, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    ellipse(cr, cx, cy, 30, 34, 0);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 8, cy - 10, 4, cx, cy, 36);
    const ART_COLOR hi = shade(t.accent, 0.5), lo = shade(t.accent, -0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int k = -2; k <= 2; ++k) {
        // The half widths are 25, 13, 1, 13 and 25, all at the body's full height, which makes the
        // ribs look curved. The + 1 keeps the middle one from having a zero radius, which ellipse
        // cannot handle.
        ellipse(cr, cx, cy, std::fabs(k) * 12 + 1, 34, 0);
        set_color(cr, shade(t.accent, -0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (double y : {cy - 34, cy + 34}) {
        rounded_rect(cr, cx - 16, y - 4, 32, 8, 3);
        set_color(cr, PANEL_GOLD);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx, cy + 38);
    cairo_line_to(cr, cx, cy + 62);
    stroke_round(cr, PANEL_GOLD, 3);
}

void paint_lanterns(cairo_t* cr, const ROOM_THEME& t)
{
    both_sides(cr, [&] { paint_lantern(cr, t, 120, 62); });
}

// ---- motifs: each stays within about 200 px of the side edges ----

void paint_lotus_flower(cairo_t* cr, double cx, double cy, double size, ART_COLOR c)
{
    // Petals are painted from left to right, each overlapping the one before. The outermost lean
    // by 3 * 0.38 = 1.14 radians, about 65 degrees.
    for (int k = -3; k <= 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * 0.38);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -size * 0.35, -size * 0.4, -size * 0.25, -size * 0.85, 0, -size);
        cairo_curve_to(cr, size * 0.25, -size * 0.85, size * 0.35, -size * 0.4, 0, 0);
        // Only the path is built in the turned frame. Restoring first keeps the gradient vertical
        // on the canvas, so the petals share one light from above.
        cairo_restore(cr);
        // The blend is 0.25 for the middle petal, then 0.17 and 0.09 outwards, and the outermost
        // pair is darkened by 0.1.
        const ART_COLOR petal = std::abs(k) == 3 ? shade(c, -0.1) : shade(c, 0.25 - std::abs(k) * 0.08);
        fill_vertical(cr, cy - size, cy, shade(petal, 0.3), petal);
        set_color(cr, shade(c, -0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void paint_lily_pad(cairo_t* cr, double cx, double cy, double r)
{
    cairo_move_to(cr, cx, cy);
    // The arc stops 0.35 radians short of a full circle. Joined to the centre at both ends, that
    // gap becomes the notch in the leaf.
    cairo_arc(cr, cx, cy, r, 0.25, 2 * M_PI - 0.1);
    cairo_close_path(cr);
    set_color(cr, rgb(0x3d7a3a));
    cairo_fill(cr);
}

void paint_lotus(cairo_t* cr, const ROOM_THEME& t)
{
    both_sides(cr, [&] {
        // Pond water in the lower corner.
        ellipse(cr, 150, H - 70, 190, 70, 0);
        // The ellipse spans H - 140 to H, the same range as the gradient, and lies over the floor
        // strip because motifs come after the frame.
        fill_vertical(cr, H - 140, H, rgb(0x3f7f86, 0.85), rgb(0x1f4c55, 0.9));
        cairo_new_path(cr);
        for (int k = 0; k < 4; ++k) {
            // The four ripples grow from 40 x 10 to 142 x 34 in half widths and are collected in
            // one path, so the translucent stroke does not darken where they come close.
            ellipse(cr, 160, H - 80, 40 + k * 34, 10 + k * 8, 0);
        }
        set_color(cr, rgb(0xbfe8e0, 0.18));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, H - 90);
        // Squashing by 0.42 turns round pads into flat ovals. It also applies to positions, so the
        // second pad's y of 40 becomes about 17 px below H - 90.
        cairo_scale(cr, 1, 0.42);
        paint_lily_pad(cr, 120, 0, 52);
        paint_lily_pad(cr, 230, 40, 38);
        cairo_restore(cr);
        // Stems and flowers.
        cairo_move_to(cr, 110, H - 95);
        // The stems end at (112, H - 250) and (190, H - 185), the points passed to the two flowers
        // below; change them together.
        cairo_curve_to(cr, 104, H - 160, 118, H - 210, 112, H - 250);
        cairo_move_to(cr, 190, H - 88);
        cairo_curve_to(cr, 196, H - 130, 184, H - 160, 190, H - 185);
        stroke_round(cr, rgb(0x2f6a33), 4);
        paint_lotus_flower(cr, 112, H - 250, 56, t.accent);
        paint_lotus_flower(cr, 190, H - 185, 40, shade(t.accent, 0.15));
    });
}

// The bird is drawn around its own origin in units scaled by s. wing multiplies the height of the
// wing points only, so 1.0 is a high stroke and 0.7 a flatter one. s must not be zero, since line
// widths are divided by it.
void paint_crane_bird(cairo_t* cr, double cx, double cy, double s, double wing)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // Wings.
    cairo_move_to(cr, -4, 0);
    cairo_curve_to(cr, -30, -30 * wing, -70, -46 * wing, -96, -40 * wing);
    cairo_curve_to(cr, -70, -16 * wing, -40, 4, -4, 8);
    cairo_close_path(cr);
    cairo_move_to(cr, 4, 0);
    cairo_curve_to(cr, 20, -34 * wing, 50, -60 * wing, 76, -64 * wing);
    cairo_curve_to(cr, 56, -30 * wing, 34, 0, 4, 8);
    cairo_close_path(cr);
    set_color(cr, rgb(0xfbf7ee));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0x4a4038));
    // The pen is scaled along with the bird, so dividing by s cancels that: at s = 0.8 the width
    // is 1.75 units, which is 1.4 px on the canvas.
    cairo_set_line_width(cr, 1.4 / s);
    cairo_stroke(cr);
    // Black wing tips.
    cairo_move_to(cr, -96, -40 * wing);
    // These strokes begin and end on points of the wing outlines above, so the wing shape and its
    // tips have to be edited together.
    cairo_curve_to(cr, -84, -30 * wing, -76, -22 * wing, -70, -16 * wing);
    cairo_move_to(cr, 76, -64 * wing);
    cairo_curve_to(cr, 66, -48 * wing, 58, -38 * wing, 52, -30 * wing);
    stroke_round(cr, rgb(0x1a1410), 5 / s);
    // Body, neck and head with its red crown; legs trail behind.
    ellipse(cr, 0, 6, 22, 9, 0.15);
    set_color(cr, rgb(0xfbf7ee));
    cairo_fill(cr);
    cairo_move_to(cr, 18, 2);
    cairo_curve_to(cr, 34, -2, 44, -8, 56, -6);
    stroke_round(cr, rgb(0x1a1410), 3.5 / s);
    cairo_arc(cr, 58, -6, 4, 0, 2 * M_PI);
    set_color(cr, rgb(0xd8302a));
    cairo_fill(cr);
    cairo_move_to(cr, 61, -6);
    cairo_line_to(cr, 74, -3);
    stroke_round(cr, rgb(0x6a5a3a), 2 / s);
    cairo_move_to(cr, -20, 10);
    cairo_line_to(cr, -56, 22);
    cairo_move_to(cr, -20, 12);
    cairo_line_to(cr, -54, 27);
    stroke_round(cr, rgb(0x2a2420), 1.6 / s);
    cairo_restore(cr);
}

void paint_pine_branch(cairo_t* cr, double x, double y, double reach)
{
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + reach * 0.3, y - 20, x + reach * 0.6, y + 16, x + reach, y - 6);
    stroke_round(cr, rgb(0x4a2e18), 9);
    for (int k = 1; k <= 4; ++k) {
        // Four needle tufts sit along the branch; for reach 150 they are about 33 px apart. Odd
        // ones are 8 px lower than even ones, to follow the wave of the branch.
        const double px = x + reach * k / 4.5, py = y - 6 + (k % 2) * 8;
        for (int n = 0; n < 14; ++n) {
            // The angle runs from pi to 2 pi in 13 steps, which is the upper half because y grows
            // downwards, so the needles fan out above the branch.
            const double a = M_PI + n * M_PI / 13;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + 30 * std::cos(a), py + 16 * std::sin(a));
        }
        stroke_round(cr, rgb(0x2f5a32, 0.9), 2);
    }
}

void paint_crane(cairo_t* cr, const ROOM_THEME&)
{
    both_sides(cr, [&] {
        paint_pine_branch(cr, 52, 520, 150);
        // The moon behind the bird.
        cairo_arc(cr, 150, 190, 64, 0, 2 * M_PI);
        set_color(cr, rgb(0xfff0cc, 0.35));
        cairo_fill(cr);
    });
    // The two birds are painted singly instead of through both_sides, so that they differ: this
    // one is full size, while the one on the right is smaller, lower and flatter. Both come after
    // the moons to fly in front of them.
    paint_crane_bird(cr, 150, 220, 1.0, 1.0);
    cairo_save(cr);
    cairo_translate(cr, W, 0);
    cairo_scale(cr, -1, 1);
    // In the mirrored frame x 140 means 884 on the canvas, and the bird faces the other way.
    paint_crane_bird(cr, 140, 300, 0.8, 0.7);
    cairo_restore(cr);
    // Misty hills along the floor line.
    both_sides(cr, [&] {
        cairo_move_to(cr, 52, H - 60);
        cairo_curve_to(cr, 90, H - 150, 150, H - 170, 200, H - 120);
        cairo_curve_to(cr, 230, H - 90, 250, H - 70, 270, H - 60);
        cairo_close_path(cr);
        fill_vertical(cr, H - 170, H - 60, rgb(0x6c7d8a, 0.55), rgb(0x6c7d8a, 0.1));
    });
}

void paint_bamboo_stalk(cairo_t* cr, double x, double bottom, double top, double width, ART_COLOR c)
{
    const double segment = 74;
    for (double y = bottom; y > top; y -= segment) {
        // Segments are stacked upwards every 74 px with a 4 px gap under each joint line, and fmax
        // trims the last one at top. From 708 to 40 that takes ten segments, the last one just 2
        // px high.
        const double y1 = std::fmax(top, y - segment + 4);
        rounded_rect(cr, x - width / 2, y1, width, y - y1, 3);
        fill_rounded_across(cr, x - width / 2, x + width / 2, c, 0.3, 0.35, 0.4);
        cairo_move_to(cr, x - width / 2 - 2, y1);
        cairo_line_to(cr, x + width / 2 + 2, y1);
        stroke_round(cr, shade(c, -0.5), 3);
    }
}

void paint_bamboo_leaf(cairo_t* cr, double x, double y, double length, double turn, ART_COLOR c)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, 0);
    // One curve runs out to the tip and the other back along the underside. The shape lies along
    // the x axis and turn swings it around its stem end.
    cairo_curve_to(cr, length * 0.3, -length * 0.14, length * 0.7, -length * 0.1, length, 0);
    cairo_curve_to(cr, length * 0.7, length * 0.1, length * 0.3, length * 0.12, 0, 0);
    cairo_restore(cr);
    set_color(cr, c);
    cairo_fill(cr);
}

void paint_bamboo(cairo_t* cr, const ROOM_THEME& t)
{
    both_sides(cr, [&] {
        paint_bamboo_stalk(cr, 88, H - 60, 40, 22, shade(t.accent, -0.15));
        paint_bamboo_stalk(cr, 150, H - 60, 40, 16, t.accent);
        paint_bamboo_stalk(cr, 196, H - 60, 240, 11, shade(t.accent, 0.15));
        // Seeding inside the callable restarts the sequence for the mirrored pass, so both sides
        // carry the same leaves.
        SCATTER s{31};
        for (int k = 0; k < 26; ++k) {
            const double y = s.next(90, 560);
            const double x = s.next(80, 200);
            paint_bamboo_leaf(cr, x, y, s.next(46, 78), s.next(-0.4, 0.9), rgb(0x2f6a2e, s.next(0.7, 0.95)));
        }
    });
}

// One long phoenix feather: a curving quill with eye-spot at its end.
void paint_feather(cairo_t* cr, double x, double y, double dx, double dy, double bend, const ROOM_THEME& t)
{
    // Both control points are shifted sideways by bend while the ends stay put, so a larger value
    // gives a wider sweep. The curve is written twice because the first stroke clears it: a broad
    // vane first, then the thin quill on top.
    const double ex = x + dx, ey = y + dy;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dx * 0.3 + bend, y + dy * 0.3, x + dx * 0.7 + bend, y + dy * 0.7, ex, ey);
    stroke_round(cr, shade(t.accent, -0.2), 10);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dx * 0.3 + bend, y + dy * 0.3, x + dx * 0.7 + bend, y + dy * 0.7, ex, ey);
    stroke_round(cr, rgb(0xf6b93b), 3);
    // atan2 turns the eye-spot along the line from root to tip; for dx -10 and dy 380 that is
    // about 1.6 radians, almost straight down.
    ellipse(cr, ex, ey, 16, 10, std::atan2(dy, dx));
    set_color(cr, rgb(0xf6b93b));
    cairo_fill(cr);
    ellipse(cr, ex, ey, 8, 5, std::atan2(dy, dx));
    set_color(cr, rgb(0x1f6f8b));
    cairo_fill(cr);
}

void paint_phoenix(cairo_t* cr, const ROOM_THEME& t)
{
    both_sides(cr, [&] {
        // Tail feathers sweeping down the side.
        paint_feather(cr, 150, 190, -60, 330, 60, t);
        // The three feathers share the root (150, 190), so they spread from one point.
        paint_feather(cr, 150, 190, -10, 380, 90, t);
        paint_feather(cr, 150, 190, 40, 300, 70, t);
        // Body and raised wing.
        ellipse(cr, 150, 180, 36, 20, -0.5);
        fill_vertical(cr, 160, 200, shade(t.accent, 0.2), shade(t.accent, -0.3));
        cairo_move_to(cr, 140, 170);
        cairo_curve_to(cr, 120, 110, 160, 80, 200, 70);
        cairo_curve_to(cr, 186, 110, 180, 150, 160, 176);
        cairo_close_path(cr);
        fill_vertical(cr, 70, 176, rgb(0xf6b93b), shade(t.accent, -0.1));
        // Neck and head with its crest.
        cairo_move_to(cr, 170, 168);
        cairo_curve_to(cr, 200, 150, 196, 120, 214, 110);
        stroke_round(cr, shade(t.accent, 0.1), 9);
        cairo_arc(cr, 216, 108, 8, 0, 2 * M_PI);
        set_color(cr, shade(t.accent, 0.1));
        cairo_fill(cr);
        cairo_move_to(cr, 214, 101);
        cairo_curve_to(cr, 206, 86, 214, 78, 226, 76);
        stroke_round(cr, rgb(0xf6b93b), 3);
        // Clouds under the bird.
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, 90 + k * 34, 470 + (k % 2) * 14, 22, M_PI, 2 * M_PI);
            // Stroking inside the loop clears the path each time, which keeps cairo from joining
            // one cloud arc to the next.
            stroke_round(cr, rgb(0xf3dcae, 0.55), 3);
        }
    });
}

// Five circles sit on a ring around the centre, 72 degrees apart and starting at the top. Ring and
// circles both measure 0.55 r, so a blossom reaches 1.1 r from its centre. Each petal is filled
// separately, so translucent ones look denser where they overlap.
void paint_blossom(cairo_t* cr, double cx, double cy, double r, double alpha)
{
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        cairo_arc(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.55, 0, 2 * M_PI);
        set_color(cr, rgb(0xf7b6c8, alpha));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
    set_color(cr, rgb(0xd8406a, alpha));
    cairo_fill(cr);
}

void paint_cherry(cairo_t* cr, const ROOM_THEME&)
{
    both_sides(cr, [&] {
        // Trunk up the side, branches over the top corner.
        cairo_move_to(cr, 60, H - 60);
        cairo_curve_to(cr, 100, 560, 70, 380, 110, 250);
        cairo_curve_to(cr, 130, 180, 190, 150, 250, 110);
        // The trunk is stroked first and by itself because one stroke has one width; the branches
        // follow at 8 px in a second path.
        stroke_round(cr, rgb(0x4a2c1c), 20);
        cairo_move_to(cr, 100, 300);
        cairo_curve_to(cr, 150, 260, 200, 250, 230, 200);
        cairo_move_to(cr, 150, 160);
        cairo_curve_to(cr, 180, 100, 240, 84, 300, 80);
        stroke_round(cr, rgb(0x4a2c1c), 8);
        // The seed is set again for each side, which gives the mirrored tree the same blossoms.
        SCATTER s{53};
        for (int k = 0; k < 34; ++k) {
            // t places a blossom on the line from (110, 250) to (300, 80), roughly along the
            // branches, and the later draws scatter it around that point. For t = 0.5 the point is
            // (205, 165).
            const double t = s.next(0, 1);
            const double x = 110 + t * 190 + s.next(-26, 26);
            const double y = 250 - t * 170 + s.next(-30, 30);
            paint_blossom(cr, x, y, s.next(8, 14), s.next(0.75, 1.0));
        }
        // A few petals falling, sparse near the middle.
        for (int k = 0; k < 10; ++k)
            paint_blossom(cr, s.next(70, 240), s.next(300, 680), 4, 0.6);
    });
}

void paint_dragon_body(cairo_t* cr, const ROOM_THEME& t)
{
    // The body winds down the side as a chain of scaled segments.
    const int n = 28;
    // Counting down paints the tail first, so each thicker segment nearer the head overlaps the
    // one below it.
    for (int k = n; k >= 0; --k) {
        const double u = k / static_cast<double>(n);
        const double y = 150 + u * 470;
        // The sine makes one and a half waves between x 80 and 180. Over the same length y goes
        // from 150 to 620 and the radius shrinks from 26 to 14; centres are about 17 px apart in
        // height, close enough for the circles to overlap.
        const double x = 130 + 50 * std::sin(u * 3 * M_PI);
        const double r = 26 - u * 12;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 1, x, y, r);
        const ART_COLOR hi = shade(t.accent, 0.35), lo = shade(t.accent, -0.4);
        cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // With y growing downwards these angles give the lower part of the circle, which reads as
        // the edge of a scale.
        cairo_arc(cr, x, y, r * 0.7, M_PI * 0.15, M_PI * 0.85);
        stroke_round(cr, rgb(0xf6c453, 0.8), 2);
        if (k % 4 == 0) {
            // Spines along the back.
            cairo_move_to(cr, x - r, y);
            // The spine is left open on purpose of cairo_fill, which closes a sub-path by itself.
            cairo_line_to(cr, x - r - 12, y - 8);
            cairo_line_to(cr, x - r + 2, y - 10);
            set_color(cr, rgb(0xf6c453));
            cairo_fill(cr);
        }
    }
    // The head at the top, looking towards the board.
    ellipse(cr, 150, 128, 34, 22, 0.2);
    fill_vertical(cr, 106, 150, shade(t.accent, 0.3), shade(t.accent, -0.3));
    cairo_arc(cr, 162, 120, 5, 0, 2 * M_PI);
    set_color(cr, rgb(0xfff0a0));
    cairo_fill(cr);
    cairo_move_to(cr, 180, 136);
    cairo_curve_to(cr, 220, 150, 240, 130, 260, 150);
    cairo_move_to(cr, 176, 140);
    cairo_curve_to(cr, 210, 170, 230, 160, 250, 180);
    stroke_round(cr, rgb(0xf6c453), 2.5);
    cairo_move_to(cr, 132, 110);
    cairo_curve_to(cr, 110, 80, 96, 84, 84, 70);
    stroke_round(cr, rgb(0xf6c453), 4);
}

void paint_dragon(cairo_t* cr, const ROOM_THEME& t)
{
    both_sides(cr, [&] {
        for (int k = 0; k < 4; ++k) {
            const double cy = 220 + k * 130;
            for (int j = 0; j < 3; ++j) {
                // The clouds are upper half circles, with the middle one of each three 10 px
                // lower. They are painted before the body so that the dragon passes in front.
                cairo_arc(cr, 80 + j * 30, cy + (j % 2) * 10, 18, M_PI, 2 * M_PI);
                stroke_round(cr, rgb(0xf3d49a, 0.35), 3);
            }
        }
    });
    // The body is drawn once, on the left. The mirrored frame that follows holds the pearl alone
    // and puts it at x 874 on the opposite side.
    paint_dragon_body(cr, t);
    cairo_save(cr);
    cairo_translate(cr, W, 0);
    cairo_scale(cr, -1, 1);
    // The flaming pearl the dragon reaches for.
    cairo_pattern_t* p = cairo_pattern_create_radial(150, 180, 4, 150, 180, 60);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.6, 0.2, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, p);
    // Radius 60 matches the last gradient stop, where alpha is 0, so the glow has no hard edge.
    cairo_arc(cr, 150, 180, 60, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The fields follow the order of ROOM_THEME: wall top, wall bottom, wood, accent, motif. The table
// stands after the motif functions because it stores their addresses.
const ROOM_THEME THEMES[6] = {
    {rgb(0x7a3a2a), rgb(0x4a2018), rgb(0x6a3418), rgb(0xf0849c), paint_lotus},
    {rgb(0x5e4a3a), rgb(0x36281e), rgb(0x5a3a22), rgb(0xd8402a), paint_crane},
    {rgb(0x5a5a30), rgb(0x30321a), rgb(0x5e4420), rgb(0x7aa83a), paint_bamboo},
    {rgb(0x7a2a22), rgb(0x42140e), rgb(0x5a2414), rgb(0xd84a1e), paint_phoenix},
    {rgb(0x6e4050), rgb(0x3a2028), rgb(0x5e3828), rgb(0xe8607c), paint_cherry},
    {rgb(0x3a4a52), rgb(0x1e262c), rgb(0x4a3424), rgb(0x2e8a5a), paint_dragon},
};

// Names are matched to THEMES by index, so both lists need the same order: entry 2 pairs
// paint_bamboo with Bamboo_room3.jpg.
const char* const ROOM_FILES[6] = {"Lotus_room.jpg",      "Crane_room2.jpg",     "Bamboo_room3.jpg",
                                   "Phoenix_room.jpg",    "CherryTree_room.jpg", "Dragon_room6.jpg"};

bool write_room(const std::string& path, const ROOM_THEME& t)
{
    ART_CANVAS c(W, H);
    cairo_t* cr = c.cr();
    // The wall comes first because it covers the whole canvas and would hide anything painted
    // earlier.
    paint_wall(cr, t);
    paint_frame(cr, t);
    t.motif(cr, t);
    paint_lanterns(cr, t);
    // A soft vignette settles the edges.
    cairo_pattern_t* v = cairo_pattern_create_radial(W / 2, H / 2, 300, W / 2, H / 2, 720);
    // The middle stays clear up to 300 px, then darkens towards 720 px. A corner is 640 px away,
    // so it gets about 0.28 black.
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    return save_jpeg(c, path);
}

} // namespace

bool write_room_art(const std::string& out_root)
{
    bool ok = true;
    // write_room is evaluated before ok, so a room that cannot be saved does not stop the others.
    for (int k = 0; k < 6; ++k)
        ok = write_room(out_root + "/data/surface/" + ROOM_FILES[k], THEMES[k]) && ok;
    return ok;
}
