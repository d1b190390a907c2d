/*
 * Paints reusable scenery such as skies, hills, buildings, plants and mahjong tiles onto a
 * caller's cairo context. Each painter draws at once, so later calls cover earlier ones, and the
 * caller sets the depth by its call order. Larger pieces are built from smaller ones: temple and
 * pagoda stack storeys and roofs, the pond places lotuses, and the tile layout repeats one scene
 * tile. Positions come from the arguments with y growing downward, so buildings rise by
 * subtracting from base_y. Painters that scatter or vary shapes take a seed and make their own
 * generator, so equal arguments give the same picture.
 */
#include "tools/resgen/art/scenery_art.h"

#include <cmath>

#include "tools/resgen/art/tile_atlas.h"

// A xorshift step: the three shifts must stay in this order to keep the sequence, and with it each
// seeded picture. A state of zero maps to itself, so the sequence only moves from a nonzero state.
double SCENE_RANDOM::next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The low 24 bits divided by 2^24 give a value from 0 up to but not including 1.
    return (m_state & 0xffffff) / double(0x1000000);
}

void paint_sky(cairo_t* cr, double w, double h, ART_COLOR top, ART_COLOR mid, ART_COLOR bottom)
{
    // The gradient runs only along y, with the middle colour at 55% of the height, so the lower
    // blend is a little shorter than the upper one.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, mid.r, mid.g, mid.b, mid.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so dropping this one after use
    // only prevents a leak.
    cairo_pattern_destroy(p);
}

void paint_stars(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed)
{
    // Stars are drawn from one sequence in turn, so raising count keeps the earlier stars in place
    // and adds new ones after them. Adding or reordering draws inside the loop moves the stars.
    SCENE_RANDOM random(seed);
    for (int i = 0; i < count; ++i) {
        const double sx = x + random.range(0, w), sy = y + random.range(0, h);
        const double r = random.range(0.5, 1.6);
        cairo_new_path(cr);
        cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
        set_color(cr, rgb(0xfff4d8, random.range(0.35, 0.9)));
        cairo_fill(cr);
    }
}

void paint_glow(cairo_t* cr, double cx, double cy, double r, ART_COLOR color)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, color.a);
    // The outer stop keeps the same colour at zero alpha, so the glow fades out at radius r
    // without a tint or a hard edge.
    cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paint_moon(cairo_t* cr, double cx, double cy, double r)
{
    // The halo goes first and reaches three radii, so the disc painted next covers its bright
    // centre.
    paint_glow(cr, cx, cy, r * 3, rgb(0xffe9b0, 0.35));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The inner circle sits 0.3 r up and to the left of the centre, which puts the highlight there
    // and makes the disc look round.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.98, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.98, 0.84, 0.58);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Faint maria keep it from reading as a flat disc.
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, cx + r * (0.2 * k - 0.25), cy + r * (0.15 * k - 0.1), r * (0.22 - 0.04 * k), 0, 2 * M_PI);
        set_color(cr, rgb(0xd8a860, 0.25));
        cairo_fill(cr);
    }
}

void paint_hills(cairo_t* cr, double x0, double x1, double base_y, double height, double bottom, ART_COLOR color,
                 uint32_t seed)
{
    SCENE_RANDOM random(seed);
    // Frequencies are in radians per unit of x: the first sine repeats about every 700 to 1570
    // units for broad hills, the second about every 315 to 525 for smaller bumps. The phases below
    // span nearly a full turn.
    const double f1 = random.range(0.004, 0.009), f2 = random.range(0.012, 0.02);
    const double p1 = random.range(0, 6), p2 = random.range(0, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, bottom);
    for (double x = x0; x <= x1 + 4; x += 4) {
        // The weights add up to 1, so ridge stays within -1 and 1 and the outline between base_y -
        // height and base_y. For base_y 400 and height 100, a ridge of 0 gives y 350.
        const double ridge = 0.65 * std::sin(x * f1 + p1) + 0.35 * std::sin(x * f2 + p2);
        cairo_line_to(cr, x, base_y - height * (0.5 + 0.5 * ridge));
    }
    // The outline is sampled every 4 units and may run past x1, so the shape closes at x1 + 4 to
    // leave no gap at the right edge.
    cairo_line_to(cr, x1 + 4, bottom);
    cairo_close_path(cr);
    fill_vertical(cr, base_y - height, bottom, color, shade(color, -0.35));
    cairo_new_path(cr);
}

namespace {

// A sweeping roof with upturned eaves, from x - w/2 to x + w/2, its eave line at y.
void paint_roof(cairo_t* cr, double cx, double y, double w, double h)
{
    const double half = w / 2;
    cairo_new_path(cr);
    // The eave tips lie a quarter of h above y, and the curves dip towards y between them, which
    // gives the upturned look. The ridge is at y - h, 22% as wide as the roof.
    cairo_move_to(cr, cx - half, y - h * 0.25);
    cairo_curve_to(cr, cx - half * 0.7, y + h * 0.05, cx - half * 0.5, y, cx - half * 0.35, y - h * 0.45);
    cairo_line_to(cr, cx - half * 0.22, y - h);
    cairo_line_to(cr, cx + half * 0.22, y - h);
    cairo_line_to(cr, cx + half * 0.35, y - h * 0.45);
    cairo_curve_to(cr, cx + half * 0.5, y, cx + half * 0.7, y + h * 0.05, cx + half, y - h * 0.25);
    // The underside sags to about 0.125 h below y at the centre, so the roof overlaps the top of
    // the storey it rests on and hides the joint. Paint the storey first.
    cairo_curve_to(cr, cx + half * 0.6, y + h * 0.25, cx - half * 0.6, y + h * 0.25, cx - half, y - h * 0.25);
    cairo_close_path(cr);
    // The outline stroke below uses the same path, so the fill has to leave it in place.
    fill_vertical(cr, y - h, y + h * 0.2, shade(SCENE_ROOF, 0.25), shade(SCENE_ROOF, -0.3));
    set_color(cr, rgb(0x10180f));
    cairo_set_line_width(cr, std::fmax(1.0, w * 0.008));
    cairo_stroke(cr);
    // Gold ridge line and eave tips.
    cairo_move_to(cr, cx - half * 0.22, y - h);
    cairo_line_to(cr, cx + half * 0.22, y - h);
    set_color(cr, SCENE_GOLD);
    cairo_set_line_width(cr, std::fmax(1.5, h * 0.08));
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        // The gold set for the ridge is still the source here, so the tips need no colour of their
        // own.
        cairo_arc(cr, cx + side * half, y - h * 0.27, std::fmax(1.5, h * 0.07), 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A storey of red pillars with a lit interior between them.
void paint_storey(cairo_t* cr, double cx, double floor_y, double w, double h, double light)
{
    // The storey grows upward from floor_y. The light argument is the opacity of the interior, so
    // lower values let more of the background through.
    cairo_rectangle(cr, cx - w / 2, floor_y - h, w, h);
    fill_vertical(cr, floor_y - h, floor_y, rgb(0xffc86a, light), rgb(0xd8782a, light));
    // The interior rectangle must be off the path before the pillars are added, or the lacquer
    // fill would cover the lit space.
    cairo_new_path(cr);
    const int pillars = 4;
    for (int i = 0; i < pillars; ++i) {
        // The span is shortened by one pillar width so that the last pillar ends flush with the
        // right edge. For w 100 the pillars start at 0, 31.3, 62.7 and 94 and are 6 wide.
        const double px = cx - w / 2 + (w - w * 0.06) * i / (pillars - 1);
        cairo_rectangle(cr, px, floor_y - h, w * 0.06, h);
    }
    set_color(cr, SCENE_LACQUER);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - w / 2 - w * 0.03, floor_y - h * 0.08, w * 1.06, h * 0.08);
    set_color(cr, shade(SCENE_LACQUER, -0.4));
    cairo_fill(cr);
}

} // namespace

void paint_temple(cairo_t* cr, double cx, double base_y, double w)
{
    // Steps, hall, roof.
    for (int k = 0; k < 3; ++k) {
        // Each step is 0.03 w high and narrower than the one below: 1.1, 1.04 and 0.98 of w.
        // Together they lift the hall floor by 0.09 w.
        const double sw = w * (1.1 - 0.06 * k);
        cairo_rectangle(cr, cx - sw / 2, base_y - w * 0.03 * (k + 1), sw, w * 0.03);
        set_color(cr, shade(rgb(0xc9b08a), -0.1 * k));
        cairo_fill(cr);
    }
    const double floor_y = base_y - w * 0.09;
    paint_storey(cr, cx, floor_y, w * 0.86, w * 0.32, 0.95);
    paint_roof(cr, cx, floor_y - w * 0.32, w * 1.15, w * 0.26);
    // The upper storey starts 0.08 w below the lower roof's ridge, which is 0.58 w above the hall
    // floor, so it seems to rise out of the roof. It must be painted after that roof. With w 200
    // the whole temple stands 186 high.
    paint_storey(cr, cx, floor_y - w * 0.5, w * 0.5, w * 0.14, 0.9);
    paint_roof(cr, cx, floor_y - w * 0.64, w * 0.72, w * 0.2);
}

void paint_pagoda(cairo_t* cr, double cx, double base_y, double w, int storeys)
{
    // floor_y and sw carry the stacking from storey to storey. After the loop they describe the
    // next storey that would have followed, and the spire takes its place and size from them.
    double floor_y = base_y;
    double sw = w;
    for (int k = 0; k < storeys; ++k) {
        const double h = sw * 0.42;
        paint_storey(cr, cx, floor_y, sw * 0.7, h, 0.85);
        paint_roof(cr, cx, floor_y - h, sw * 1.05, sw * 0.3);
        // The rise is 0.64 sw while the roof ridge reaches 0.72 sw, so the next storey overlaps
        // the roof below. With w 100 the second floor is 64 up and its sw is 82.
        floor_y -= h + sw * 0.22;
        sw *= 0.82;
    }
    // Spire.
    cairo_move_to(cr, cx, floor_y + sw * 0.1);
    // The spire begins slightly below floor_y, inside the last roof, so no gap shows at its foot.
    cairo_line_to(cr, cx, floor_y - sw * 0.5);
    set_color(cr, SCENE_GOLD);
    cairo_set_line_width(cr, std::fmax(1.5, sw * 0.05));
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        // The three balls shrink upward, with radii of 0.08, 0.065 and 0.05 sw.
        cairo_arc(cr, cx, floor_y - sw * 0.1 * k, sw * (0.08 - 0.015 * k), 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void paint_gate(cairo_t* cr, double cx, double base_y, double w, double h)
{
    const double pillar = w * 0.08;
    for (int side = -1; side <= 1; side += 2) {
        const double px = cx + side * (w * 0.38) - pillar / 2;
        cairo_rectangle(cr, px, base_y - h, pillar, h);
        // Pattern coordinates are absolute here, so each pillar needs its own gradient from its
        // left edge to its right one.
        cairo_pattern_t* p = cairo_pattern_create_linear(px, 0, px + pillar, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.28, 0.15);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.42, 0.08, 0.04);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_rectangle(cr, px - pillar * 0.3, base_y - pillar * 0.6, pillar * 1.6, pillar * 0.6);
        set_color(cr, rgb(0x2a1a10));
        cairo_fill(cr);
    }
    // Lower beam, plaque, upper curved lintel.
    cairo_rectangle(cr, cx - w * 0.45, base_y - h * 0.78, w * 0.9, h * 0.07);
    set_color(cr, SCENE_LACQUER);
    cairo_fill(cr);
    // The plaque reaches slightly below the top of the beam, and the lintel painted afterwards
    // covers its upper edge, so the three parts look joined.
    rounded_rect(cr, cx - w * 0.1, base_y - h * 0.9, w * 0.2, h * 0.14, 3);
    set_color(cr, SCENE_GOLD);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The lintel ends reach 0.58 w to each side and 1.02 h up, so the gate takes more room than w
    // by h.
    cairo_move_to(cr, cx - w * 0.58, base_y - h * 1.02);
    cairo_curve_to(cr, cx - w * 0.3, base_y - h * 0.9, cx + w * 0.3, base_y - h * 0.9, cx + w * 0.58, base_y - h * 1.02);
    cairo_line_to(cr, cx + w * 0.52, base_y - h * 0.9);
    cairo_curve_to(cr, cx + w * 0.3, base_y - h * 0.82, cx - w * 0.3, base_y - h * 0.82, cx - w * 0.52, base_y - h * 0.9);
    cairo_close_path(cr);
    fill_vertical(cr, base_y - h * 1.05, base_y - h * 0.82, rgb(0x3a4a44), rgb(0x18201c));
    cairo_new_path(cr);
}

void paint_lantern(cairo_t* cr, double cx, double cy, double size)
{
    // (cx, cy) is the centre of the body. The cord reaches 1.2 size above it and the tassel 1.1
    // size below, while the glow spreads to 2.2 size all round.
    paint_glow(cr, cx, cy, size * 2.2, rgb(0xffa040, 0.45));
    cairo_move_to(cr, cx, cy - size * 1.2);
    cairo_line_to(cr, cx, cy - size * 0.6);
    set_color(cr, rgb(0x2a1a10));
    cairo_set_line_width(cr, std::fmax(1.0, size * 0.06));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.8);
    cairo_arc(cr, 0, 0, size * 0.7, 0, 2 * M_PI);
    // Restoring drops the scale but keeps the path, so the body stays an ellipse of 0.7 by 0.56
    // size while the gradient below works in unscaled coordinates.
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - size * 0.2, cy - size * 0.2, 0, cx, cy, size * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.85, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.93, 0.3, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.1, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int side = -1; side <= 1; side += 2) {
        // The caps are centred on the top and bottom of the ellipse, 0.56 size from the centre,
        // and hide where cord and tassel meet the body.
        cairo_rectangle(cr, cx - size * 0.3, cy + side * size * 0.56 - size * 0.08, size * 0.6, size * 0.16);
        set_color(cr, rgb(0x3a2010));
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx, cy + size * 0.64);
    cairo_line_to(cr, cx, cy + size * 1.1);
    set_color(cr, SCENE_GOLD);
    cairo_set_line_width(cr, std::fmax(1.0, size * 0.08));
    cairo_stroke(cr);
}

void paint_blossom(cairo_t* cr, double cx, double cy, double r, double turn)
{
    for (int k = 0; k < 5; ++k) {
        // Petals stand 72 degrees apart, with turn in radians rotating the whole flower. Their
        // circles reach 1.05 r from the centre and overlap, so no gaps show around the heart.
        const double a = turn + k * 2 * M_PI / 5;
        cairo_new_path(cr);
        cairo_arc(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.5, 0, 2 * M_PI);
        set_color(cr, k % 2 ? rgb(0xffc8d8) : rgb(0xffdce6));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.25, 0, 2 * M_PI);
    set_color(cr, rgb(0xd0405a));
    cairo_fill(cr);
}

void paint_sakura_branch(cairo_t* cr, double x0, double y0, double x1, double y1, double scale, uint32_t seed)
{
    SCENE_RANDOM random(seed);
    const double dx = x1 - x0, dy = y1 - y0;
    // The round cap stays set on the context after the return, so later strokes inherit it unless
    // the caller saves and restores.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + dx * 0.3, y0 + dy * 0.1 - 20 * scale, x0 + dx * 0.6, y0 + dy * 0.8, x1, y1);
    set_color(cr, rgb(0x3a2418));
    cairo_set_line_width(cr, 9 * scale);
    cairo_stroke(cr);
    // Twigs with clusters of blossoms.
    for (int i = 0; i < 7; ++i) {
        const double t = 0.25 + 0.11 * i;
        // Twig roots follow a simple parabola instead of the branch's own Bezier curve. With dy
        // 100 the first twig, at t 0.25, starts 6.25 below y0 and the last, at t 0.91, about 83
        // below.
        const double bx = x0 + dx * t, by = y0 + dy * t * t;
        // The vertical offset is positive, so twigs hang down whichever way the branch runs.
        const double tx = bx + random.range(-40, 40) * scale, ty = by + random.range(15, 50) * scale;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, tx, ty);
        set_color(cr, rgb(0x3a2418));
        cairo_set_line_width(cr, 3.5 * scale);
        cairo_stroke(cr);
        for (int b = 0; b < 4; ++b)
            paint_blossom(cr, tx + random.range(-14, 14) * scale, ty + random.range(-12, 12) * scale,
                          random.range(6, 10) * scale, random.range(0, 6));
    }
}

void paint_bamboo(cairo_t* cr, double x, double base_y, double h, double thick, uint32_t seed)
{
    SCENE_RANDOM random(seed);
    // The lean is a sideways shift per unit of height, at most 6 units per 100. Both ends of a
    // segment use it, so the joints line up along one slanted stalk.
    const double lean = random.range(-0.06, 0.06);
    const int joints = 6;
    for (int j = 0; j < joints; ++j) {
        // Each segment stops 2 units short of the next one's start, leaving a thin seam at the
        // joint where the dark ring is drawn.
        const double y_a = base_y - h * j / joints, y_b = base_y - h * (j + 1) / joints + 2;
        const double xa = x + lean * (base_y - y_a), xb = x + lean * (base_y - y_b);
        cairo_new_path(cr);
        cairo_move_to(cr, xa - thick / 2, y_a);
        cairo_line_to(cr, xb - thick / 2, y_b);
        cairo_line_to(cr, xb + thick / 2, y_b);
        cairo_line_to(cr, xa + thick / 2, y_a);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(xa - thick / 2, 0, xa + thick / 2, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.25, 0.5, 0.22);
        cairo_pattern_add_color_stop_rgb(p, 0.4, 0.55, 0.78, 0.38);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.36, 0.16);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_rectangle(cr, xb - thick * 0.65, y_b - 1, thick * 1.3, 3);
        set_color(cr, rgb(0x1f4a1c));
        cairo_fill(cr);
        // The two lowest joints stay bare. The test short-circuits, so no number is drawn for
        // them, and changing the limit shifts the later choices of the same seed.
        if (j >= 2 && random.next() < 0.6) {
            // A spray of leaves at the joint.
            const double side = random.next() < 0.5 ? -1 : 1;
            for (int l = 0; l < 3; ++l) {
                const double a = side * (0.3 + 0.35 * l);
                cairo_save(cr);
                cairo_translate(cr, xb, y_b);
                // Both sides droop: on the right the leaves point 0.3, 0.65 and 1 radian below the
                // horizontal, and on the left the half turn mirrors them.
                cairo_rotate(cr, a + (side > 0 ? 0 : M_PI));
                cairo_scale(cr, thick * 2.6, thick * 0.5);
                cairo_new_path(cr);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 0.3, -1, 0.8, -0.6, 1, 0);
                cairo_curve_to(cr, 0.8, 0.6, 0.3, 1, 0, 0);
                // The leaf was traced in a unit box one long, and restoring before the fill keeps
                // that stretched outline on the path.
                cairo_restore(cr);
                set_color(cr, rgb(l % 2 ? 0x3f7a34 : 0x5c9a44));
                cairo_fill(cr);
            }
        }
    }
}

void paint_lotus(cairo_t* cr, double cx, double cy, double size)
{
    for (int layer = 0; layer < 2; ++layer) {
        // Five longer petals form the back and three shorter ones cover them in front, so the
        // layer order matters.
        const int petals = layer ? 3 : 5;
        for (int k = 0; k < petals; ++k) {
            // The offset centres the fan on straight up. Five petals spread from -1 to 1 radian,
            // three from -0.45 to 0.45. The half turn taken off here is added back in the rotation
            // because the petal is already drawn pointing up.
            const double a = -M_PI / 2 + (k - (petals - 1) / 2.0) * (layer ? 0.45 : 0.5);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a + M_PI / 2);
            cairo_scale(cr, size * (layer ? 0.3 : 0.34), size * (layer ? 0.8 : 0.9));
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, -1, -0.3, -0.6, -0.9, 0, -1);
            cairo_curve_to(cr, 0.6, -0.9, 1, -0.3, 0, 0);
            cairo_restore(cr);
            // This gradient is set after the restore, so it runs straight down the whole flower
            // instead of turning with each petal.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size, 0, cy);
            cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.72, 0.82);
            cairo_pattern_add_color_stop_rgb(p, 1, layer ? 1.0 : 0.92, layer ? 0.92 : 0.5, layer ? 0.95 : 0.64);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            set_color(cr, rgb(0xa03058, 0.6));
            cairo_set_line_width(cr, std::fmax(0.6, size * 0.03));
            cairo_stroke(cr);
        }
    }
}

void paint_pond(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed)
{
    SCENE_RANDOM random(seed);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the stroke keeps the rim equally thick all round; under the rx by ry scale
    // it would be stretched.
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.36, 0.40);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.16, 0.20);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, rgb(0x8a7a5a));
    cairo_set_line_width(cr, std::fmax(2.0, ry * 0.06));
    cairo_stroke(cr);
    // Ripples.
    for (int i = 0; i < 6; ++i) {
        // The ranges keep even the ends of a ripple within the ellipse: at the extreme, 0.78
        // squared plus 0.6 squared is about 0.97, below 1.
        const double x = cx + random.range(-0.7, 0.7) * rx, y = cy + random.range(-0.5, 0.6) * ry;
        cairo_move_to(cr, x - rx * 0.08, y);
        cairo_line_to(cr, x + rx * 0.08, y);
        set_color(cr, rgb(0xbfe8e0, 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Pads with a notch, and a few flowers.
    for (int i = 0; i < 7; ++i) {
        const double x = cx + random.range(-0.72, 0.72) * rx, y = cy + random.range(-0.45, 0.55) * ry;
        const double r = ry * random.range(0.14, 0.22);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.6, 0.7);
        const double notch = random.range(0, 6);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        // The arc leaves out 0.7 radian around the notch angle, and starting from and closing to
        // the centre turns that gap into a wedge.
        cairo_arc(cr, 0, 0, r, notch + 0.35, notch + 2 * M_PI - 0.35);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill_vertical(cr, y - r, y + r, rgb(0x6fae4c), rgb(0x2f6a2a));
        cairo_new_path(cr);
        // Pads 0, 3 and 6 carry a flower. It is painted right after its pad, so a later pad may
        // cover part of it.
        if (i % 3 == 0)
            paint_lotus(cr, x, y - r * 0.1, r * 1.3);
    }
}

void paint_scene_tile(cairo_t* cr, const ART_TEXT& text, double x, double y, double scale, int code)
{
    const TILE_STYLE style = tile_style(0);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    paint_tile_body(cr, style, TILE_BASE::NORMAL);
    // The face moves half the depth right and up, in unscaled tile units, because the visible
    // sides take up the left and bottom of the body.
    cairo_translate(cr, TILE_DEPTH / 2.0, -TILE_DEPTH / 2.0);
    paint_tile_face(cr, style, text, code);
    cairo_restore(cr);
}

void paint_caption_band(cairo_t* cr, double x, double y, double w, double h, double alpha)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.03, 0.02, 0);
    // The band is at full alpha from 12% to 88% of its width and fades to nothing at both ends,
    // with the colour kept the same so that only the opacity changes.
    cairo_pattern_add_color_stop_rgba(p, 0.12, 0.08, 0.03, 0.02, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.88, 0.08, 0.03, 0.02, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.03, 0.02, 0);
    rounded_rect(cr, x, y, w, h, h / 2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paint_panel_frame(cairo_t* cr, double w, double h)
{
    // Paper gutter outside, ink line inside: the page look of a comic.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    rounded_rect(cr, 6, 6, w - 12, h - 12, 6);
    // Under the even-odd rule the area inside both shapes counts as outside, so only a 6 unit
    // border is filled and the picture stays visible. Both shapes must be in one path for this.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_color(cr, rgb(0xf4e6c8));
    cairo_fill(cr);
    // The fill rule is context state, so it goes back to cairo's default before anything else is
    // filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    rounded_rect(cr, 6, 6, w - 12, h - 12, 6);
    set_color(cr, rgb(0x2a1408));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paint_tile_layout(cairo_t* cr, const ART_TEXT& text, double x, double y, double scale)
{
    // The layers hold 12, 8 and 2 tiles, 22 in all against 20 codes, so the index wraps and the
    // two top tiles repeat codes 3 and 12.
    static const int codes[] = {3, 12, 20, 27, 34, 9, 22, 5, 30, 28, 14, 37, 18, 7, 29, 40, 2, 25, 33, 11};
    int next = 0;
    const double tw = TILE_W * scale, th = TILE_H * scale;
    // Back rows first and right to left in a row: the tiles' sides face the
    // viewer on the left and at the bottom, so nearer tiles are drawn later.
    for (int layer = 0; layer < 3; ++layer) {
        const int cols = 6 - 2 * layer, rows = layer < 2 ? 2 : 1;
        for (int row = 0; row < rows; ++row)
            for (int col = cols - 1; col >= 0; --col) {
                // Adding layer to the column centres each narrower layer on the one below: columns
                // 0 to 5, then 1 to 4, then 2 and 3. The depth term shifts each layer right, and
                // the next line lifts it by the same amount.
                const double tx = x + (col + layer) * tw + layer * TILE_DEPTH * 0.5 * scale;
                // The single top row is moved down half a tile so that it straddles the two rows
                // beneath it.
                const double ty = y + (row + (layer == 2 ? 0.5 : 0.0)) * th - layer * TILE_DEPTH * 0.5 * scale;
                paint_scene_tile(cr, text, tx, ty, scale, codes[next++ % 20]);
            }
    }
}
