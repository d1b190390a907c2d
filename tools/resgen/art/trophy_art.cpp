/*
 * Paints the trophy pictures, the picture for a concealed family, the shelf, the heading plate and
 * the tutorial arrow. write_trophy_art counts through the ids; write_trophy turns an id into a
 * family and a level from 0, and calls that family's painter with a metal chosen by
 * metal_of_level. The painters share helpers that finish the current cairo path: build the path
 * first, then call fill_metal, fill_struck_metal or stroke_rod, which fill or stroke it and leave
 * it empty. Figures are built around the centre line CX, and later parts cover the joints of
 * earlier ones.
 */
#include "tools/resgen/art/trophy_art.h"

#include <cmath>
#include <cstdio>

#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/panel_art.h"

namespace {

// Trophy pictures are 120 x 150 and stand on their bottom centre.
constexpr int TROPHY_W = 120;
constexpr int TROPHY_H = 150;
constexpr double CX = TROPHY_W / 2.0;

// Light, body and shadow of a metal; a turned surface shows all three.
struct METAL {
    ART_COLOR hi, mid, lo;
};

const METAL BRONZE = {rgb(0xffd2a0), rgb(0xc07a3a), rgb(0x5e2c0c)};
const METAL SILVER = {rgb(0xffffff), rgb(0xb8c2cc), rgb(0x4c5660)};
const METAL GOLD = {rgb(0xfff4b8), rgb(0xe6aa22), rgb(0x74460a)};
// The two ranks above gold: icy platinum and imperial red gold.
const METAL PLATINUM = {rgb(0xf4fcff), rgb(0x8cc8e0), rgb(0x24506a)};
const METAL IMPERIAL = {rgb(0xffd8b0), rgb(0xd8402a), rgb(0x5c0c06)};

// Works on its own copy of the colour, so a constant passed in keeps its alpha.
ART_COLOR faded(ART_COLOR c, double alpha)
{
    c.a = alpha;
    return c;
}

const METAL& metal_of_level(int level)
{
    static const METAL* const LEVELS[] = {&BRONZE, &SILVER, &GOLD, &PLATINUM, &IMPERIAL};
    // Levels outside 0 to 4 are clamped to bronze or imperial. Only the medals, ids 4 to 8, have
    // five levels of their own; cups, stacks, gems and torches use 0 to 2 and stop at gold.
    return *LEVELS[level < 0 ? 0 : level > 4 ? 4 : level];
}

// A turned sheen across the box: dark rims, a bright band left of centre.
void fill_metal(cairo_t* cr, double x0, double x1, const METAL& m)
{
    // Both ends have the same y, so the colour changes only sideways. x0 and x1 should be the
    // shape's left and right edges: for the cup's bowl, 18 to 102, the bright band falls at 18 +
    // 0.3 * 84, about x 43.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgb(p, 0.0, m.lo.r, m.lo.g, m.lo.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, m.hi.r, m.hi.g, m.hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.62, m.mid.r, m.mid.g, m.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, m.lo.r, m.lo.g, m.lo.b);
    cairo_set_source(cr, p);
    // Preserved so the same path can be outlined; the stroke at the end then clears it, and the
    // caller starts afresh.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, shade(m.lo, -0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A tapered stem or foot from a bottom half-width to a top one.
void paint_stem(cairo_t* cr, double bottom, double bottom_half, double top, double top_half, const METAL& m)
{
    cairo_new_path(cr);
    cairo_move_to(cr, CX - bottom_half, bottom);
    cairo_line_to(cr, CX + bottom_half, bottom);
    cairo_line_to(cr, CX + top_half, top);
    cairo_line_to(cr, CX - top_half, top);
    cairo_close_path(cr);
    // The sheen has to span the wider end, whichever that is: the cup's foot narrows upwards from
    // 26 to 18, while the torch widens from 8 to 20.
    const double half = bottom_half > top_half ? bottom_half : top_half;
    fill_metal(cr, CX - half, CX + half, m);
}

// Strokes the current path as a metal rod: a dark edge under a lit core.
void stroke_rod(cairo_t* cr, const METAL& m, double width)
{
    // The core is 0.6 of the width, so a rod of 8 keeps a dark edge of (8 - 4.8) / 2 = 1.6 px on
    // both sides. The wide stroke must come first or it would bury the core.
    set_color(cr, shade(m.lo, -0.3));
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    set_color(cr, m.mid);
    cairo_set_line_width(cr, width * 0.6);
    cairo_stroke(cr);
}

// A disc or star path filled as struck metal, lit from the upper left.
void fill_struck_metal(cairo_t* cr, double cy, double r, const METAL& m)
{
    // The small inner circle is moved up and left for the highlight. It must lie wholly inside the
    // outer one, or the gradient turns into a cone that leaves part of the shape unpainted. Its
    // far edge is about 18.4 + 4 = 22.4 from the centre, well within the radii used, 36 and 48.
    cairo_pattern_t* p = cairo_pattern_create_radial(CX - 12, cy - 14, 4, CX, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, m.hi.r, m.hi.g, m.hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.62, m.mid.r, m.mid.g, m.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, m.lo.r, m.lo.g, m.lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, shade(m.lo, -0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The lacquered base every trophy stands on, with a small plate in the metal.
void paint_plinth(cairo_t* cr, double top, const METAL& m)
{
    // Reaches 2 px below the lacquer, which ends at TROPHY_H - 3, so a thin shadow shows at the
    // foot.
    rounded_rect(cr, CX - 40, TROPHY_H - 8, 80, 7, 3);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    paint_plate(cr, CX - 38, top, 76, TROPHY_H - 3 - top, 4, PANEL_LACQUER);
    // The metal plate shrinks as top moves down: top 118 gives y 124 to 140, and top 122 a height
    // of only 12. The torch's label and the small stars of the star statuette are placed on it at
    // y 133.
    rounded_rect(cr, CX - 20, top + 6, 40, TROPHY_H - 16 - top, 2);
    fill_metal(cr, CX - 20, CX + 20, m);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner)
{
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, starting at -90 degrees, which is straight up since y
        // grows downwards. Even corners take the outer radius and odd ones the inner.
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 ? inner : outer;
        // On an empty path the first cairo_line_to acts as a move, so no separate start is needed.
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void paint_small_stars(cairo_t* cr, int count, double cy, double radius, ART_COLOR ink)
{
    // A star is about 1.9 radii wide, so a step of 2.3 leaves a small gap.
    const double step = radius * 2.3;
    for (int k = 0; k < count; ++k) {
        // Centres the row on CX for odd and even counts alike: three stars sit at -1, 0 and 1
        // steps, two at -0.5 and 0.5.
        star_path(cr, CX + (k - (count - 1) / 2.0) * step, cy, radius, radius * 0.45);
        set_color(cr, ink);
        cairo_fill_preserve(cr);
        set_color(cr, rgb(0x3a1206, 0.8));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Score: a two-handled cup with a cash coin on its bowl.
void paint_cup(cairo_t* cr, const METAL& m, int level)
{
    paint_plinth(cr, 116, m);
    paint_stem(cr, 112, 26, 102, 18, m);
    // Runs from 80 to 103, past the bowl's bottom at 82 and the foot's top at 102, so no gap shows
    // at either joint.
    cairo_rectangle(cr, CX - 6, 80, 12, 23);
    fill_metal(cr, CX - 6, CX + 6, m);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // The handles are full rings centred near the bowl's sides; the bowl, painted afterwards,
        // hides their inner halves.
        cairo_arc(cr, CX + side * 40, 42, 14, 0, 2 * M_PI);
        stroke_rod(cr, m, 8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, CX - 42, 14);
    cairo_line_to(cr, CX + 42, 14);
    cairo_curve_to(cr, CX + 42, 58, CX + 26, 80, CX, 82);
    cairo_curve_to(cr, CX - 26, 80, CX - 42, 58, CX - 42, 14);
    cairo_close_path(cr);
    fill_metal(cr, CX - 42, CX + 42, m);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, CX, 14);
    // A unit circle under this scale becomes the mouth's ellipse, 84 wide and 12 high, centred on
    // the bowl's upper edge. The path keeps that shape after the restore.
    cairo_scale(cr, 42, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, shade(m.lo, -0.2));
    cairo_fill(cr);
    // The coin grows with the level, from radius 16 to 20 over levels 0 to 2.
    paint_coin(cr, CX, 42, 16 + level * 2);
}

// Rank: a medal on its ribbon, one star per rank on the medal.
void paint_medal(cairo_t* cr, const METAL& m, int level)
{
    paint_plinth(cr, 122, m);
    // The post ends at 124, just under the plinth's top at 122, and starts at 104, behind the disc
    // that reaches down to 112.
    cairo_rectangle(cr, CX - 5, 104, 10, 20);
    fill_metal(cr, CX - 5, CX + 5, m);
    const ART_COLOR ribbon[] = {rgb(0xb0241a), rgb(0x1f5fa8)};
    for (int side = 0; side < 2; ++side) {
        // Mirrors the strip. Each one starts on its own side at the top and slants over the centre
        // line, so the two cross and the blue one, drawn second, lies in front.
        const double dir = side ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, CX + dir * 30, 4);
        cairo_line_to(cr, CX + dir * 8, 4);
        cairo_line_to(cr, CX - dir * 12, 60);
        cairo_line_to(cr, CX + dir * 10, 60);
        cairo_close_path(cr);
        fill_vertical(cr, 4, 60, shade(ribbon[side], 0.25), shade(ribbon[side], -0.3));
        set_color(cr, rgb(0x2a0a04));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // The disc begins at y 40, so it covers the ribbon ends at 60 and the medal seems to hang from
    // them.
    cairo_arc(cr, CX, 76, 36, 0, 2 * M_PI);
    fill_struck_metal(cr, 76, 36, m);
    cairo_arc(cr, CX, 76, 29, 0, 2 * M_PI);
    set_color(cr, faded(shade(m.hi, 0.2), 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Up to three stars fit in one row. Four or five are split into two above and the rest below:
    // level 4 gives 2 + 3.
    const int stars = level + 1;
    if (stars <= 3) {
        paint_small_stars(cr, stars, 76, 9, rgb(0xfff6d0));
    } else {
        paint_small_stars(cr, 2, 66, 8, rgb(0xfff6d0));
        cairo_save(cr);
        // Moves the second row from y 66 to 86, which puts the pair of rows evenly about the
        // medal's centre at 76.
        cairo_translate(cr, 0, 20);
        paint_small_stars(cr, stars - 2, 66, 8, rgb(0xfff6d0));
        cairo_restore(cr);
    }
}

// The emblems of the six packs, drawn in a disc of radius r about (cx, cy).
void paint_pack_emblem(cairo_t* cr, int pack, double cx, double cy, double r)
{
    // From here on the emblem's centre is the origin and shapes are fractions of r, with negative
    // y upwards. The restore at the end also brings back the line cap. cairo_save doesn't cover
    // the path, so each case has to finish its own.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (pack) {
    case 0: // lotus: pink petals over water
        for (int k = -2; k <= 2; ++k) {
            cairo_save(cr);
            // Five petals fan out from about -48 to 48 degrees, 24 degrees apart. Drawn from left
            // to right, each overlaps the one before.
            cairo_rotate(cr, k * 0.42);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, r * 0.45);
            cairo_curve_to(cr, -r * 0.35, 0, -r * 0.2, -r * 0.5, 0, -r * 0.7);
            cairo_curve_to(cr, r * 0.2, -r * 0.5, r * 0.35, 0, 0, r * 0.45);
            fill_vertical(cr, -r * 0.7, r * 0.45, rgb(0xffe0ee), rgb(0xe0508a));
            set_color(cr, rgb(0x7a1840));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        break;
    case 1: // shadoof: the well sweep over a drop of water
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -r * 0.75);
        cairo_curve_to(cr, r * 0.5, -r * 0.05, r * 0.45, r * 0.55, 0, r * 0.6);
        cairo_curve_to(cr, -r * 0.45, r * 0.55, -r * 0.5, -r * 0.05, 0, -r * 0.75);
        fill_vertical(cr, -r * 0.75, r * 0.6, rgb(0xd8f4ff), rgb(0x2a7ed0));
        set_color(cr, rgb(0x0c2c5a));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The beam is stroked after the drop and so crosses in front of it.
        cairo_move_to(cr, -r * 0.8, -r * 0.55);
        cairo_line_to(cr, r * 0.8, -r * 0.15);
        set_color(cr, rgb(0x6b3f0a));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    case 2: // bamboo: three jointed stalks
        for (int k = -1; k <= 1; ++k) {
            const double x = k * r * 0.38;
            cairo_move_to(cr, x, r * 0.7);
            // The outer stalks stop 0.2 r short of the middle one. The line is built twice because
            // the dark stroke clears it; 9 px under 6 px leaves a rim of 1.5 px.
            cairo_line_to(cr, x, -r * 0.7 + (k == 0 ? 0 : r * 0.2));
            set_color(cr, rgb(0x1e5a14));
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            cairo_move_to(cr, x, r * 0.7);
            cairo_line_to(cr, x, -r * 0.7 + (k == 0 ? 0 : r * 0.2));
            set_color(cr, rgb(0x7ed84a));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            for (int j = 0; j < 3; ++j) {
                // Joints fall at 0.4 r, -0.02 r and -0.44 r on every stalk.
                cairo_move_to(cr, x - 4, r * (0.4 - j * 0.42));
                cairo_line_to(cr, x + 4, r * (0.4 - j * 0.42));
            }
            set_color(cr, rgb(0x1e5a14));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    case 3: // phoenix: a rising flame feather
        for (int k = 0; k < 3; ++k) {
            // The scale goes 1, 0.72, 0.44 about the centre, nesting three flames. The largest and
            // darkest has to come first, or it would cover the brighter ones.
            const double s = 1.0 - k * 0.28;
            cairo_new_path(cr);
            cairo_move_to(cr, 0, r * 0.7 * s);
            cairo_curve_to(cr, -r * 0.75 * s, r * 0.2 * s, -r * 0.1 * s, -r * 0.35 * s, r * 0.1 * s, -r * 0.8 * s);
            cairo_curve_to(cr, r * 0.3 * s, -r * 0.3 * s, r * 0.7 * s, r * 0.2 * s, 0, r * 0.7 * s);
            const ART_COLOR flame[] = {rgb(0xc81e0a), rgb(0xff8a1a), rgb(0xffe860)};
            set_color(cr, flame[k]);
            cairo_fill(cr);
        }
        break;
    case 4: // sakura: a five-petal blossom
        for (int k = 0; k < 5; ++k) {
            cairo_save(cr);
            cairo_rotate(cr, k * 2 * M_PI / 5);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, -r * 0.45, -r * 0.25, -r * 0.3, -r * 0.75, -r * 0.06, -r * 0.72);
            // The dip to 0.62 r between two points at 0.72 r makes the notch in the petal's tip.
            cairo_line_to(cr, 0, -r * 0.62);
            cairo_line_to(cr, r * 0.06, -r * 0.72);
            cairo_curve_to(cr, r * 0.3, -r * 0.75, r * 0.45, -r * 0.25, 0, 0);
            fill_vertical(cr, -r * 0.75, 0, rgb(0xfff2f6), rgb(0xf59ab8));
            set_color(cr, rgb(0x9a3050));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // Painted after the petals to cover the point where they all meet.
        cairo_arc(cr, 0, 0, r * 0.14, 0, 2 * M_PI);
        set_color(cr, rgb(0xffd040));
        cairo_fill(cr);
        break;
    // Pack 5 lands here, as would a number outside the listed cases.
    default: // dragon: a coiled body round its pearl
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 0.7, r * 0.5);
        cairo_curve_to(cr, -r * 0.9, -r * 0.3, -r * 0.1, -r * 0.9, r * 0.4, -r * 0.5);
        cairo_curve_to(cr, r * 0.9, -r * 0.1, r * 0.3, r * 0.6, r * 0.65, r * 0.55);
        set_color(cr, rgb(0x0a2a5a));
        cairo_set_line_width(cr, 10);
        // One curve stroked twice: 10 px dark, then 6 px light, leaving a 2 px outline.
        cairo_stroke_preserve(cr);
        set_color(cr, rgb(0x38b0e8));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_arc(cr, -r * 0.05, r * 0.05, r * 0.22, 0, 2 * M_PI);
        set_color(cr, rgb(0xfff0c0));
        cairo_fill_preserve(cr);
        set_color(cr, rgb(0xb07a10));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

// Pack finished: a statuette bearing the pack's emblem on a disc of its colour.
void paint_pack_statuette(cairo_t* cr, int pack)
{
    // One ground per pack, in the order of the emblem cases. pack must be 0 to 5, which ids 9 to
    // 14 give after subtracting 9; a new pack needs an entry here and an emblem.
    static const uint32_t GROUNDS[] = {0x167a72, 0x0e3f7a, 0xe8f0c0, 0x3a0a08, 0x5a1438, 0x0a1a3a};
    paint_plinth(cr, 118, GOLD);
    paint_stem(cr, 118, 16, 92, 7, GOLD);
    cairo_new_path(cr);
    cairo_arc(cr, CX, 52, 46, 0, 2 * M_PI);
    fill_metal(cr, CX - 46, CX + 46, GOLD);
    cairo_new_path(cr);
    // Radius 38 on a gold disc of 46 leaves an 8 px ring; the emblem is given 36 to stay within
    // the ground.
    cairo_arc(cr, CX, 52, 38, 0, 2 * M_PI);
    const ART_COLOR ground = rgb(GROUNDS[pack]);
    cairo_pattern_t* p = cairo_pattern_create_radial(CX - 10, 40, 4, CX, 52, 38);
    cairo_pattern_add_color_stop_rgb(p, 0, shade(ground, 0.35).r, shade(ground, 0.35).g, shade(ground, 0.35).b);
    cairo_pattern_add_color_stop_rgb(p, 1, shade(ground, -0.35).r, shade(ground, -0.35).g, shade(ground, -0.35).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    paint_pack_emblem(cr, pack, CX, 52, 36);
}

// Tiles removed: a stack of ivory tiles on metal sides, one more tile a level.
void paint_tile_stack(cairo_t* cr, const METAL& m, int level)
{
    paint_plinth(cr, 118, m);
    const int tiles = level + 1;
    for (int k = 0; k < tiles; ++k) {
        // Only the third of three tiles goes up a row.
        const int row = tiles == 3 && k == 2 ? 1 : 0;
        // One tile stands on the centre line. Two stand at x 43 and 77 and, being 34 wide, touch
        // at 60. Three put two at 42 and 78 and the last at 60 above them.
        const double x = tiles == 1 ? CX : tiles == 2 ? CX - 17 + 34 * k : row ? CX : CX - 18 + 36 * k;
        const double bottom = 116 - row * 50 - (tiles == 1 ? 0 : 0);
        const double w = tiles == 1 ? 52 : 34, h = tiles == 1 ? 72 : 48;
        // The metal body is the same shape moved 4 px right and up. Painted before the ivory, it
        // shows only along the top and right edges.
        rounded_rect(cr, x - w / 2 + 4, bottom - h - 4, w, h, 6);
        fill_metal(cr, x - w / 2 + 4, x + w / 2 + 4, m);
        rounded_rect(cr, x - w / 2, bottom - h, w, h, 6);
        fill_vertical(cr, bottom - h, bottom, rgb(0xfffbee), rgb(0xe6d6b0));
        set_color(cr, rgb(0x5a4020));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // Ring and dot are sized from w, so the large single tile and the small ones carry the
        // same pattern in proportion.
        cairo_arc(cr, x, bottom - h / 2, w * 0.24, 0, 2 * M_PI);
        set_color(cr, rgb(0xc8281a));
        cairo_set_line_width(cr, w * 0.09);
        cairo_stroke(cr);
        cairo_arc(cr, x, bottom - h / 2, w * 0.09, 0, 2 * M_PI);
        set_color(cr, rgb(0x1a6a30));
        cairo_fill(cr);
    }
}

// Shuffles: a cut emerald held in metal claws, the shuffle's arrows round it.
void paint_gem(cairo_t* cr, const METAL& m, int level)
{
    paint_plinth(cr, 118, m);
    paint_stem(cr, 118, 14, 90, 6, m);
    // The gem grows from 30 to 36 with the level; facets, claws and arcs are all measured from r
    // and grow with it.
    const double r = 30 + level * 3;
    const double cy = 56;
    // Facets: the crown and the pavilion, lit from the top left.
    const double pts[][2] = {{-1, -0.2}, {-0.55, -0.75}, {0.55, -0.75}, {1, -0.2}, {0, 1}};
    cairo_new_path(cr);
    for (const auto& pt : pts)
        cairo_line_to(cr, CX + pt[0] * r, cy + pt[1] * r);
    cairo_close_path(cr);
    fill_vertical(cr, cy - r, cy + r, rgb(0xb8ffd8), rgb(0x0a6a3a));
    set_color(cr, rgb(0x03301a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, CX - r, cy - 0.2 * r);
    cairo_line_to(cr, CX + r, cy - 0.2 * r);
    cairo_move_to(cr, CX - 0.3 * r, cy - 0.75 * r);
    cairo_line_to(cr, CX - 0.45 * r, cy - 0.2 * r);
    cairo_line_to(cr, CX, cy + r);
    cairo_line_to(cr, CX + 0.45 * r, cy - 0.2 * r);
    cairo_line_to(cr, CX + 0.3 * r, cy - 0.75 * r);
    set_color(cr, rgb(0xe0fff0, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        // Claws start beside the stem at y 92 and bend round the gem's sides. They are drawn after
        // it so that they seem to grip it.
        cairo_move_to(cr, CX + side * 6, 92);
        cairo_curve_to(cr, CX + side * r * 0.8, cy + r * 0.9, CX + side * r * 1.15, cy + r * 0.2, CX + side * r * 0.95,
                       cy - r * 0.3);
        stroke_rod(cr, m, 6);
    }
    // The shuffle's two chasing arrows above the gem.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // Two arcs 12 px outside the gem, mirrored about straight up at 1.5 pi: each ends or
        // starts 0.12 pi away from it and spans 0.26 pi, about 47 degrees.
        cairo_arc(cr, CX, cy, r + 12, side < 0 ? M_PI * 1.12 : M_PI * 1.62, side < 0 ? M_PI * 1.38 : M_PI * 1.88);
        set_color(cr, rgb(0xffd45a));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// Multiplier: a torch whose flame grows with the level, its factor on the plate.
void paint_torch(cairo_t* cr, const ART_TEXT& text, const METAL& m, int level)
{
    paint_plinth(cr, 118, m);
    static const char* const LABELS[] = {"x5", "x10", "x15"};
    // level indexes the three labels and so must be 0 to 2, as ids 21 to 23 give. The text comes
    // after the plinth, whose metal plate would otherwise cover it.
    text.draw_centered(cr, LABELS[level], CX, 133, 12, true, rgb(0x2a1a0a));
    paint_stem(cr, 118, 8, 72, 20, m);
    rounded_rect(cr, CX - 28, 64, 56, 12, 4);
    fill_metal(cr, CX - 28, CX + 28, m);
    // At level 2 this is 1.05, and the tip reaches 66 - 62 * 1.05 = 0.9, just below the canvas
    // top. A larger scale would cut the flame off.
    const double s = 0.75 + level * 0.15;
    const ART_COLOR flame[] = {rgb(0xd8200a), rgb(0xff8a1a), rgb(0xfff080)};
    for (int k = 0; k < 3; ++k) {
        // The layers shrink to 1, 0.7 and 0.4 of the flame but share the base at y 66, so the
        // bright core rises from the bowl.
        const double f = s * (1.0 - k * 0.3);
        cairo_new_path(cr);
        cairo_move_to(cr, CX, 66);
        cairo_curve_to(cr, CX - 34 * f, 60, CX - 20 * f, 66 - 40 * f, CX + 2, 66 - 62 * f);
        cairo_curve_to(cr, CX + 4 * f, 66 - 36 * f, CX + 34 * f, 66 - 30 * f, CX, 66);
        set_color(cr, flame[k]);
        cairo_fill(cr);
    }
}

// Three-star levels: a great star on a stem, with one to three stars below.
void paint_star_statuette(cairo_t* cr, const METAL& m, int level)
{
    paint_plinth(cr, 118, m);
    paint_small_stars(cr, level + 1, 133, 5, rgb(0xfff6d0));
    cairo_rectangle(cr, CX - 5, 88, 10, 31);
    fill_metal(cr, CX - 5, CX + 5, m);
    // The star spans up to y 4 and covers the top of the post, which starts at 88 between its
    // lower points.
    star_path(cr, CX, 52, 48, 21);
    fill_struck_metal(cr, 52, 48, m);
    star_path(cr, CX, 52, 30, 13);
    set_color(cr, faded(shade(m.hi, 0.3), 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

bool write_trophy(const std::string& folder, int id, const ART_TEXT& text)
{
    ART_CANVAS c(TROPHY_W, TROPHY_H);
    cairo_t* cr = c.cr();
    // The tests run in ascending order, so each needs only its family's last id; moving one would
    // send ids to the wrong painter. Subtracting the family's first id gives a level from 0: id 12
    // passes the first two tests and becomes pack 12 - 9 = 3, the phoenix. Ids from 24 on are star
    // statuettes.
    if (id <= 3)
        paint_cup(cr, metal_of_level(id - 1), id - 1);
    else if (id <= 8)
        paint_medal(cr, metal_of_level(id - 4), id - 4);
    else if (id <= 14)
        paint_pack_statuette(cr, id - 9);
    else if (id <= 17)
        paint_tile_stack(cr, metal_of_level(id - 15), id - 15);
    else if (id <= 20)
        paint_gem(cr, metal_of_level(id - 18), id - 18);
    else if (id <= 23)
        paint_torch(cr, text, metal_of_level(id - 21), id - 21);
    else
        paint_star_statuette(cr, metal_of_level(id - 24), id - 24);
    char name[32];
    // Pads the id to two digits: id 7 becomes trophy07.png. The name is appended directly, so
    // folder must end with a slash.
    std::snprintf(name, sizeof name, "trophy%02d.png", id);
    return c.save(folder + name);
}

// A family not yet earned: a veiled silhouette with a question mark.
bool write_concealed(const std::string& path, const ART_TEXT& text)
{
    // A grey metal lets the usual plinth and fill helpers draw the hidden trophy without showing
    // its rank.
    const METAL veil = {rgb(0x6a6470), rgb(0x3c3844), rgb(0x1a181e)};
    ART_CANVAS c(TROPHY_W, TROPHY_H);
    cairo_t* cr = c.cr();
    paint_plinth(cr, 118, veil);
    cairo_new_path(cr);
    cairo_move_to(cr, CX, 6);
    cairo_curve_to(cr, CX + 30, 6, CX + 44, 40, CX + 46, 116);
    cairo_line_to(cr, CX - 46, 116);
    cairo_curve_to(cr, CX - 44, 40, CX - 30, 6, CX, 6);
    cairo_close_path(cr);
    fill_metal(cr, CX - 46, CX + 46, veil);
    for (int k = -1; k <= 1; ++k) {
        // Three folds start at x 44, 60 and 76 and spread to 26, 60 and 94 at the hem. They are
        // gathered in one path and stroked together.
        cairo_move_to(cr, CX + k * 16, 30 + std::abs(k) * 10);
        cairo_curve_to(cr, CX + k * 22, 60, CX + k * 30, 90, CX + k * 34, 114);
    }
    set_color(cr, rgb(0x000000, 0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    text.draw_centered(cr, "?", CX, 62, 44, true, rgb(0xe8d8b0), 2, rgb(0x1a1014));
    return c.save(path);
}

// The shelf board: a lit top, a darker front and a soft shadow under it. Its
// grain runs lengthwise only, since the game stretches it sideways.
bool write_shelf(const std::string& path)
{
    const int w = 1448;
    ART_CANVAS c(w, 48);
    cairo_t* cr = c.cr();
    // Lies at 40 to 48 and is painted first; the front, which ends at 42, covers its upper part.
    rounded_rect(cr, 2, 40, w - 4, 8, 4);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    rounded_rect(cr, 0, 2, w, 18, 4);
    fill_vertical(cr, 2, 20, rgb(0xd89a58), rgb(0xa8652c));
    cairo_new_path(cr);
    // Begins at 16, above the top board's end at 20, and so hides that board's rounded lower
    // corners.
    rounded_rect(cr, 0, 16, w, 26, 4);
    fill_vertical(cr, 16, 42, rgb(0x7a3c16), rgb(0x40180a));
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        // Adding k % 2 makes the gaps alternate between 3.3 and 1.3 px, which looks less regular:
        // 5, 8.3, 9.6, 12.9, 14.2, 17.5. The last line vanishes under the gold edge.
        const double y = 5 + k * 2.3 + (k % 2);
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, w - 6, y);
    }
    set_color(cr, rgb(0x6a3410, 0.25));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 2, 17.5);
    cairo_line_to(cr, w - 2, 17.5);
    set_color(cr, PANEL_GOLD);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 2, 40.5);
    cairo_line_to(cr, w - 2, 40.5);
    set_color(cr, rgb(0x1a0804));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c.save(path);
}

// The dark lacquer plate the screen's heading stands on.
bool write_header(const std::string& path)
{
    ART_CANVAS c(480, 76);
    cairo_t* cr = c.cr();
    // Shares the plate's right edge at 474 but ends 6 px lower, so the shadow shows below.
    rounded_rect(cr, 10, 8, 464, 66, 20);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_fill(cr);
    paint_plate(cr, 6, 4, 468, 64, 20, shade(PANEL_LACQUER, -0.3));
    rounded_rect(cr, 40, 14, 400, 44, 12);
    set_color(cr, PANEL_FIELD);
    cairo_fill(cr);
    // The coins sit in the margins beside the text field, which spans x 40 to 440, at mirrored
    // positions 24 and 480 - 24 = 456.
    paint_coin(cr, 24, 36, 11);
    paint_coin(cr, 456, 36, 11);
    return c.save(path);
}

// An arrow pointing to the upper left, its tip on the very first pixel: the
// game turns it about that corner to aim it.
bool write_tutorial_arrow(const std::string& path)
{
    ART_CANVAS c(64, 64);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    // The outline is symmetric about the diagonal: (30, 0), (22, 10) and (62, 50) come back as (0,
    // 30), (10, 22) and (50, 62). Change such points in pairs to keep the aim at 45 degrees.
    cairo_line_to(cr, 30, 0);
    cairo_line_to(cr, 22, 10);
    cairo_line_to(cr, 62, 50);
    cairo_line_to(cr, 50, 62);
    cairo_line_to(cr, 10, 22);
    cairo_line_to(cr, 0, 30);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 64, 64);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.96, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.95, 0.68, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.36, 0.06);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, rgb(0x5a1e06));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The stroke's mitre is clipped by the corner; the tip pixel keeps the fill.
    cairo_rectangle(cr, 0, 0, 2, 2);
    set_color(cr, rgb(0x5a1e06));
    cairo_fill(cr);
    return c.save(path);
}

} // namespace

bool write_trophy_art(const std::string& out_root, const ART_TEXT& text)
{
    const std::string folder = out_root + "/data/trophies/";
    bool ok = true;
    // Ids start at 1, as write_trophy expects. The call stands before && ok so that a failed
    // picture doesn't keep the others from being written.
    for (int id = 1; id <= TROPHY_PICTURES; ++id)
        ok = write_trophy(folder, id, text) && ok;
    ok = write_concealed(folder + "concealed.png", text) && ok;
    ok = write_shelf(folder + "shelf.png") && ok;
    ok = write_header(folder + "header.png") && ok;
    // Unlike the others, this picture goes to the surface folder.
    ok = write_tutorial_arrow(out_root + "/data/surface/arrow_tutorial.png") && ok;
    return ok;
}
