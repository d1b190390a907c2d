/*
 * Draws a person from simple shapes scaled by one height, with the clothes and hat taken from a
 * FIGURE_LOOK and the arms from a FIGURE_POSE. paint_figure works from back to front: shadow,
 * backpack, robe, back arm, head and finally the front arm. It returns the front hand's position
 * so that a caller can put something there. Facing is meant to be 1 for right or -1 for left, and
 * multiplying by it mirrors the offsets. The path is built by one step and used up by the next, so
 * filled shapes keep it for outline.
 */
#include "tools/resgen/art/figure_art.h"

#include <cmath>

namespace {

const ART_COLOR SKIN = {0.96, 0.80, 0.64, 1.0};
const ART_COLOR INK = {0.16, 0.09, 0.05, 1.0};

// Strokes the current path and consumes it, so a caller that fills first has to preserve the path.
// The ink colour and round joins stay set afterwards.
void outline(cairo_t* cr, double width)
{
    set_color(cr, INK);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A sleeve from the shoulder to the hand, ending in a round hand.
void paint_arm(cairo_t* cr, double sx, double sy, double hx, double hy, double thick, const FIGURE_LOOK& look)
{
    // The same line is stroked twice, first 3 wider in ink, which leaves a rim of 1.5 around the
    // sleeve. Round caps close it at both ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    set_color(cr, INK);
    cairo_set_line_width(cr, thick + 3);
    cairo_stroke(cr);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    // A little darker than the robe, so an arm in front of the body still stands out.
    set_color(cr, shade(look.robe, -0.12));
    cairo_set_line_width(cr, thick);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The hand is slightly narrower than the sleeve, whose rounded end shows around it like a
    // cuff.
    cairo_arc(cr, hx, hy, thick * 0.42, 0, 2 * M_PI);
    set_color(cr, SKIN);
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
}

// Layers matter here: hair, face, fringe, features, beard and then the hat, which covers the top
// of the hair. All measures are shares of the radius r.
void paint_head(cairo_t* cr, double hx, double hy, double r, const FIGURE_LOOK& look, double facing)
{
    // Hair behind the head.
    cairo_new_path(cr);
    // The hair disc is a little larger than the face and shifted away from the facing side, so
    // more of it shows at the back of the head.
    cairo_arc(cr, hx - facing * r * 0.1, hy - r * 0.1, r * 1.02, 0, 2 * M_PI);
    set_color(cr, look.hair);
    cairo_fill(cr);
    cairo_arc(cr, hx, hy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(hx - r * 0.3, hy - r * 0.3, r * 0.1, hx, hy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.9, 0.78);
    cairo_pattern_add_color_stop_rgb(p, 1, SKIN.r * 0.92, SKIN.g * 0.88, SKIN.b * 0.85);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, std::fmax(1.2, r * 0.08));
    // Fringe.
    cairo_new_path(cr);
    // With y pointing down, this arc runs over the top of the head from left to right; the curve
    // then returns across the forehead to close the fringe.
    cairo_arc(cr, hx, hy, r, M_PI * 1.08, M_PI * 1.92);
    cairo_curve_to(cr, hx + r * 0.5, hy - r * 0.35, hx - r * 0.5, hy - r * 0.35, hx - r * 0.98, hy - r * 0.2);
    cairo_close_path(cr);
    set_color(cr, look.hair);
    cairo_fill(cr);
    // Eyes, closed and smiling when the figure bows.
    const double ex = hx + facing * r * 0.22;
    // Eyes and cheeks are placed around ex, which lies off centre towards the facing side, and
    // that makes the round head appear turned.
    for (int k = -1; k <= 1; k += 2) {
        cairo_new_path(cr);
        cairo_arc(cr, ex + k * r * 0.3, hy + r * 0.05, r * 0.1, 0, 2 * M_PI);
        set_color(cr, INK);
        cairo_fill(cr);
        cairo_arc(cr, ex + k * r * 0.38, hy + r * 0.35, r * 0.14, 0, 2 * M_PI);
        set_color(cr, rgb(0xf08a7a, 0.45));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // An arc from 0.2 pi to 0.8 pi is the lower part of a circle here, so the mouth smiles.
    cairo_arc(cr, ex, hy + r * 0.38, r * 0.2, 0.2 * M_PI, 0.8 * M_PI);
    set_color(cr, INK);
    cairo_set_line_width(cr, std::fmax(1.0, r * 0.07));
    cairo_stroke(cr);
    if (look.beard) {
        cairo_new_path(cr);
        cairo_move_to(cr, hx - r * 0.6, hy + r * 0.45);
        cairo_curve_to(cr, hx - r * 0.4, hy + r * 1.6, hx + facing * r * 0.2, hy + r * 1.9, hx + facing * r * 0.3,
                       hy + r * 2.0);
        cairo_curve_to(cr, hx + facing * r * 0.5, hy + r * 1.4, hx + r * 0.6, hy + r * 1.0, hx + r * 0.65, hy + r * 0.45);
        // The upper edge of the beard sags to about 0.64 * r below the centre, just under the
        // mouth's lowest point at 0.58 * r, so the smile stays visible.
        cairo_curve_to(cr, hx + r * 0.2, hy + r * 0.7, hx - r * 0.2, hy + r * 0.7, hx - r * 0.6, hy + r * 0.45);
        set_color(cr, rgb(0xf4f0e8));
        cairo_fill_preserve(cr);
        outline(cr, 1.2);
        // Brows.
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, ex + k * r * 0.45, hy - r * 0.15);
            cairo_line_to(cr, ex + k * r * 0.15, hy - r * 0.12);
        }
        set_color(cr, rgb(0xf4f0e8));
        cairo_set_line_width(cr, r * 0.12);
        cairo_stroke(cr);
    }
    switch (look.hat) {
    case FIGURE_HAT::STRAW_HAT:
        cairo_new_path(cr);
        cairo_move_to(cr, hx - r * 1.7, hy - r * 0.45);
        // The control points at 1.9 * r pull the crown up to about 1.54 * r above the centre,
        // close to where the gradient begins.
        cairo_curve_to(cr, hx - r * 0.6, hy - r * 1.9, hx + r * 0.6, hy - r * 1.9, hx + r * 1.7, hy - r * 0.45);
        cairo_curve_to(cr, hx + r * 0.6, hy - r * 0.75, hx - r * 0.6, hy - r * 0.75, hx - r * 1.7, hy - r * 0.45);
        fill_vertical(cr, hy - r * 1.6, hy - r * 0.5, rgb(0xf2d28a), rgb(0xb8903e));
        outline(cr, std::fmax(1.2, r * 0.08));
        cairo_move_to(cr, hx - r * 1.1, hy - r * 0.7);
        cairo_curve_to(cr, hx - r * 0.4, hy - r * 0.95, hx + r * 0.4, hy - r * 0.95, hx + r * 1.1, hy - r * 0.7);
        set_color(cr, rgb(0xb8321c));
        cairo_set_line_width(cr, r * 0.16);
        cairo_stroke(cr);
        break;
    case FIGURE_HAT::SCHOLAR_CAP:
        rounded_rect(cr, hx - r * 0.75, hy - r * 1.55, r * 1.5, r * 0.8, r * 0.25);
        fill_vertical(cr, hy - r * 1.55, hy - r * 0.75, rgb(0x3a2a22), rgb(0x140c08));
        outline(cr, 1.2);
        rounded_rect(cr, hx - r * 1.3, hy - r * 1.05, r * 2.6, r * 0.22, r * 0.1);
        set_color(cr, rgb(0x1c120c));
        cairo_fill(cr);
        cairo_arc(cr, hx, hy - r * 1.2, r * 0.16, 0, 2 * M_PI);
        set_color(cr, rgb(0x4fae7a));
        cairo_fill(cr);
        break;
    // Any other hat value leaves the head bare with a bun of hair, set towards the back.
    default:
        cairo_new_path(cr);
        cairo_arc(cr, hx - facing * r * 0.2, hy - r * 1.05, r * 0.38, 0, 2 * M_PI);
        set_color(cr, look.hair);
        cairo_fill_preserve(cr);
        outline(cr, 1.2);
        break;
    }
}

} // namespace

FIGURE_LOOK traveller_look()
{
    // The values are positional and must follow the field order of FIGURE_LOOK. The last two are
    // both bool, so swapping them would still compile.
    return {rgb(0x2f7a5a), rgb(0xe8c26a), rgb(0x2a1a12), FIGURE_HAT::STRAW_HAT, false, true};
}

FIGURE_LOOK master_look()
{
    return {rgb(0xa8321c), rgb(0xf0c860), rgb(0xe8e4dc), FIGURE_HAT::SCHOLAR_CAP, true, false};
}

FIGURE_POINT paint_figure(cairo_t* cr, double cx, double feet_y, double height, const FIGURE_LOOK& look,
                          double facing, FIGURE_POSE pose)
{
    const double h = height;
    const bool sitting = pose == FIGURE_POSE::SITTING;
    // A seated figure keeps the same head and shoulders but gets a shorter, wider robe. For a
    // height of 200 the shoulders are 84 above the ground instead of 132.
    const double body_h = sitting ? h * 0.42 : h * 0.66;
    const double shoulder_y = feet_y - body_h;
    const double half_top = h * 0.12, half_bottom = sitting ? h * 0.3 : h * 0.2;
    const double head_r = h * 0.14;
    const bool bowing = pose == FIGURE_POSE::BOWING;

    // Soft shadow on the ground.
    cairo_save(cr);
    cairo_translate(cr, cx, feet_y);
    // The unit circle becomes a flat ellipse under this scale; the path keeps its shape when the
    // scale is undone before the fill.
    cairo_scale(cr, half_bottom * 1.4, h * 0.04);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set_color(cr, rgb(0x000000, 0.3));
    cairo_fill(cr);

    // Drawn before the robe so that the body covers its near edge. Its centre lies 2.1 * half_top
    // behind cx, for either facing.
    if (look.backpack) {
        rounded_rect(cr, cx - facing * half_top * 2.1 - half_top * 0.8, shoulder_y + h * 0.02, half_top * 1.6, h * 0.3,
                     h * 0.05);
        fill_vertical(cr, shoulder_y, shoulder_y + h * 0.32, rgb(0xb07a3a), rgb(0x6a4420));
        outline(cr, 1.5);
    }
    // Robe.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half_top, shoulder_y);
    cairo_curve_to(cr, cx - half_top * 1.6, shoulder_y + body_h * 0.5, cx - half_bottom, feet_y - body_h * 0.1,
                   cx - half_bottom, feet_y);
    cairo_line_to(cr, cx + half_bottom, feet_y);
    cairo_curve_to(cr, cx + half_bottom, feet_y - body_h * 0.1, cx + half_top * 1.6, shoulder_y + body_h * 0.5,
                   cx + half_top, shoulder_y);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - half_bottom, 0, cx + half_bottom, 0);
    const ART_COLOR lit = shade(look.robe, 0.2), dark = shade(look.robe, -0.3);
    // The lighter shade goes to the side the figure faces. Swapping the stop positions mirrors the
    // gradient without changing its end points.
    cairo_pattern_add_color_stop_rgb(p, facing > 0 ? 1 : 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, facing > 0 ? 0 : 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, std::fmax(1.5, h * 0.012));
    // Collar and sash in the trim colour.
    cairo_move_to(cr, cx - half_top * 0.8, shoulder_y);
    // The collar's point leans towards the facing side, which turns the chest along with the face.
    cairo_line_to(cr, cx + facing * half_top * 0.3, shoulder_y + body_h * 0.3);
    cairo_line_to(cr, cx + half_top * 0.8, shoulder_y);
    set_color(cr, look.trim);
    cairo_set_line_width(cr, h * 0.025);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - half_top * 1.35, shoulder_y + body_h * 0.38);
    cairo_line_to(cr, cx + half_top * 1.35, shoulder_y + body_h * 0.38);
    set_color(cr, look.trim);
    cairo_set_line_width(cr, h * 0.04);
    cairo_stroke(cr);
    // Hem band.
    cairo_move_to(cr, cx - half_bottom + 2, feet_y - h * 0.03);
    cairo_line_to(cr, cx + half_bottom - 2, feet_y - h * 0.03);
    set_color(cr, shade(look.trim, -0.1));
    cairo_set_line_width(cr, h * 0.025);
    cairo_stroke(cr);

    const double sleeve = h * 0.085;
    const double sx = cx + facing * half_top * 0.7, sy = shoulder_y + h * 0.04;
    // The resting position near the waist, kept by any pose that has no case below.
    FIGURE_POINT hand{cx + facing * h * 0.18, shoulder_y + body_h * 0.45};
    switch (pose) {
    case FIGURE_POSE::OFFERING:
        hand = {cx + facing * h * 0.3, shoulder_y + h * 0.02};
        break;
    case FIGURE_POSE::WAVING:
        // For the traveller at 160, 384 with height 150 the shoulders are at 285, so the raised
        // hand comes to 199, 261.
        hand = {cx + facing * h * 0.26, shoulder_y - h * 0.16};
        break;
    case FIGURE_POSE::SITTING:
        hand = {cx + facing * h * 0.3, shoulder_y + body_h * 0.4};
        break;
    case FIGURE_POSE::BOWING:
        // Hands folded before the chest.
        hand = {cx + facing * h * 0.1, shoulder_y + body_h * 0.3};
        break;
    default:
        break;
    }
    // The back arm rests at the side, the front arm does the pose.
    paint_arm(cr, cx - facing * half_top * 0.7, sy, cx - facing * h * 0.12, shoulder_y + body_h * 0.48, sleeve, look);
    // A bow lowers the head forward over the folded hands.
    const double head_x = cx + facing * h * (bowing ? 0.1 : 0.02);
    // A bow brings the head closer to the shoulders: for a height of 170 its centre is about 11
    // above them instead of 20.
    const double head_y = shoulder_y - head_r * (bowing ? 0.45 : 0.85);
    paint_head(cr, head_x, head_y, head_r, look, facing);
    // The front arm comes last so that a sleeve raised or folded near the face lies over the head
    // and beard.
    paint_arm(cr, sx, sy, hand.x, hand.y, sleeve, look);
    return hand;
}
