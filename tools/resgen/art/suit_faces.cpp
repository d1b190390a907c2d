/*
 * Draws the faces of the three suits onto a cell whose origin the caller has already set. The
 * exported function splits the tile code into a suit and a rank from 1 to 9 and passes the rank
 * on. Characters are drawn as text, while dots and bamboo look up a table of positions by rank and
 * stamp one small shape per entry, except for their ones, which have a drawing of their own.
 * Colours come from the tile style, so the same layouts serve any set.
 */
#include "tools/resgen/art/tile_faces.h"

#include <cmath>
#include <string>

namespace {

// One entry of a layout table. Entries a row leaves out are zero, which would mean a red mark in
// the centre, so loops must stop at the rank.
struct SPOT {
    double x, y; // offsets from the face centre
    int ink;     // 0 red, 1 green, 2 blue
};

// Any value other than 0 or 1 gives blue.
ART_COLOR ink_color(const TILE_STYLE& style, int ink)
{
    return ink == 0 ? style.red : ink == 1 ? style.green : style.blue;
}

// The character suit: the number large on top for every player, the
// myriad sign in red below it as on a real tile.
void paint_digit(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int n)
{
    // The number and the sign are centred 13 units above and below the middle of the face. The
    // rank is 1 to 9, so the text is always one digit.
    text.draw_centered(cr, std::to_string(n), FACE_CX, FACE_CY - 13, 27, true, style.ink, 1.2,
                       shade(style.ink, 0.85));
    text.draw_cjk_centered(cr, "萬", FACE_CX, FACE_CY + 13, 25, style.red, 0.9);
}

// Builds a dot from three parts scaled by r: a disc, a pale ring and a darker core. For r = 9 the
// ring has radius 6.12 and width 1.8, and the core has radius 2.7. The ring never gets thinner
// than 0.9, so it would still show on a very small dot.
void paint_dot(cairo_t* cr, const TILE_STYLE& style, double x, double y, double r, int ink)
{
    const ART_COLOR c = ink_color(style, ink);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set_color(cr, c);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.68, 0, 2 * M_PI);
    set_color(cr, shade(style.face_light, 0));
    cairo_set_line_width(cr, std::fmax(0.9, r * 0.2));
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * M_PI);
    set_color(cr, shade(c, -0.2));
    cairo_fill(cr);
}

// Draws n dots, 1 to 9. Tables are indexed by n - 1.
void paint_dots(cairo_t* cr, const TILE_STYLE& style, int n)
{
    static const SPOT layouts[9][9] = {
        {{0, 0, 0}},
        {{0, -12, 2}, {0, 12, 1}},
        {{-12, -16, 2}, {0, 0, 0}, {12, 16, 1}},
        {{-10, -12, 2}, {10, -12, 1}, {-10, 12, 1}, {10, 12, 2}},
        {{-11, -15, 2}, {11, -15, 1}, {0, 0, 0}, {-11, 15, 1}, {11, 15, 2}},
        {{-9, -17, 1}, {9, -17, 1}, {-9, 2, 0}, {9, 2, 0}, {-9, 18, 0}, {9, 18, 0}},
        {{-12, -20, 1}, {0, -14, 1}, {12, -8, 1}, {-8, 6, 0}, {8, 6, 0}, {-8, 19, 0}, {8, 19, 0}},
        {{-8, -20, 2}, {8, -20, 2}, {-8, -7, 2}, {8, -7, 2}, {-8, 6, 2}, {8, 6, 2}, {-8, 19, 2}, {8, 19, 2}},
        {{-13, -17, 2}, {0, -17, 2}, {13, -17, 2}, {-13, 0, 0}, {0, 0, 0}, {13, 0, 0},
         {-13, 17, 1}, {0, 17, 1}, {13, 17, 1}},
    };
    // The radii shrink as the rows close up. The eight has rows 13 apart, so a radius of 5.6, or
    // 11.2 across, leaves 1.8 between dots.
    static const double radii[9] = {16, 9, 7.5, 8, 7, 6.5, 5.6, 5.6, 5.8};
    if (n == 1) {
        // The one of dots is a large ornamented disc.
        paint_dot(cr, style, FACE_CX, FACE_CY, radii[0], 1);
        // This red disc hides the core and part of the pale ring that paint_dot has just drawn, so
        // it has to come afterwards.
        cairo_arc(cr, FACE_CX, FACE_CY, 10, 0, 2 * M_PI);
        set_color(cr, style.red);
        cairo_fill(cr);
        for (int k = 0; k < 8; ++k) {
            // Eight pale beads, 45 degrees apart. At distance 6 with radius 1.6 they cover 4.4 to
            // 7.6, clear of the blue centre and inside the red disc.
            const double a = k * M_PI / 4;
            cairo_arc(cr, FACE_CX + 6 * std::cos(a), FACE_CY + 6 * std::sin(a), 1.6, 0, 2 * M_PI);
            set_color(cr, style.face_light);
            cairo_fill(cr);
        }
        cairo_arc(cr, FACE_CX, FACE_CY, 2.5, 0, 2 * M_PI);
        set_color(cr, style.blue);
        cairo_fill(cr);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const SPOT& s = layouts[n - 1][i];
        paint_dot(cr, style, FACE_CX + s.x, FACE_CY + s.y, radii[n - 1], s.ink);
    }
}

// One bamboo stick: a rounded stalk with two nodes, centred on (x, y).
void paint_stick(cairo_t* cr, const TILE_STYLE& style, double x, double y, double length, int ink)
{
    const ART_COLOR c = ink_color(style, ink);
    const double w = 6.4;
    // A corner radius of half the width makes the ends fully round.
    rounded_rect(cr, x - w / 2, y - length / 2, w, length, w / 2);
    // The gradient runs across the stick, with its highlight slightly left of the middle, which
    // makes the stalk look round.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, shade(c, -0.3).r, shade(c, -0.3).g, shade(c, -0.3).b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, shade(c, 0.35).r, shade(c, 0.35).g, shade(c, 0.35).b);
    cairo_pattern_add_color_stop_rgb(p, 1, shade(c, -0.2).r, shade(c, -0.2).g, shade(c, -0.2).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    set_color(cr, shade(c, -0.45));
    cairo_set_line_width(cr, 1.1);
    for (double t : {-0.5, 0.0, 0.5}) {
        // For a length of 22 the marks fall at y - 4.75, y and y + 4.75; each juts out 0.6 on both
        // sides.
        const double ny = y + t * (length / 2 - 1.5);
        cairo_move_to(cr, x - w / 2 - 0.6, ny);
        cairo_line_to(cr, x + w / 2 + 0.6, ny);
    }
    cairo_stroke(cr);
}

// Draws n sticks, 1 to 9. It is local to this namespace and takes other parameters than the garden
// scene's paint_bamboo.
void paint_bamboo(cairo_t* cr, const TILE_STYLE& style, int n)
{
    if (n == 1) {
        // The one of bamboo: a tall stalk with leaves and a red bud on top.
        paint_stick(cr, style, FACE_CX, FACE_CY + 4, 44, 1);
        set_color(cr, style.green);
        // The side factor mirrors one leaf to the left and right. The green set above survives
        // both fills, because filling clears the path but not the source.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, FACE_CX, FACE_CY - 4);
            cairo_curve_to(cr, FACE_CX + side * 8, FACE_CY - 14, FACE_CX + side * 16, FACE_CY - 10, FACE_CX + side * 18, FACE_CY - 18);
            cairo_curve_to(cr, FACE_CX + side * 12, FACE_CY - 4, FACE_CX + side * 6, FACE_CY - 2, FACE_CX, FACE_CY - 4);
            cairo_fill(cr);
        }
        // The stalk's top is at FACE_CY - 18, exactly where the bud of radius 4 ends, so the bud
        // rests on it.
        cairo_arc(cr, FACE_CX, FACE_CY - 22, 4, 0, 2 * M_PI);
        set_color(cr, style.red);
        cairo_fill(cr);
        return;
    }
    // The empty first row is never read, as the one returns earlier; it keeps n - 1 as the index.
    static const SPOT layouts[9][9] = {
        {},
        {{0, -13, 1}, {0, 13, 2}},
        {{0, -13, 2}, {-9, 13, 1}, {9, 13, 1}},
        {{-9, -13, 2}, {9, -13, 1}, {-9, 13, 1}, {9, 13, 2}},
        {{-12, -13, 1}, {12, -13, 2}, {0, 0, 0}, {-12, 13, 2}, {12, 13, 1}},
        {{-12, -13, 1}, {0, -13, 1}, {12, -13, 1}, {-12, 13, 2}, {0, 13, 2}, {12, 13, 2}},
        {{0, -19, 0}, {-12, -1, 1}, {0, -1, 2}, {12, -1, 1}, {-12, 18, 1}, {0, 18, 2}, {12, 18, 1}},
        {{-15, -13, 1}, {-5, -13, 2}, {5, -13, 2}, {15, -13, 1}, {-15, 13, 2}, {-5, 13, 1}, {5, 13, 1}, {15, 13, 2}},
        {{-12, -19, 0}, {0, -19, 2}, {12, -19, 1}, {-12, 0, 0}, {0, 0, 2}, {12, 0, 1},
         {-12, 19, 0}, {0, 19, 2}, {12, 19, 1}},
    };
    // Seven and nine stand in three rows up to 19 apart, so 16 leaves a gap between them. The
    // others have rows 26 apart and room for 22; the five's middle stick passes between its side
    // columns.
    const double length = n == 7 || n == 9 ? 16 : 22;
    for (int i = 0; i < n; ++i) {
        const SPOT& s = layouts[n - 1][i];
        paint_stick(cr, style, FACE_CX + s.x, FACE_CY + s.y, length, s.ink);
    }
}

} // namespace

// Expects a code from 0 to 26: 0-8 characters, 9-17 dots, 18-26 bamboo. Code 13 gives 13 % 9 + 1 =
// 5, the five of dots. Larger codes would be drawn as bamboo, so paint_tile_face sends only those
// below 27 here.
void paint_suit_face(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int code)
{
    const int n = code % 9 + 1;
    if (code < 9)
        paint_digit(cr, style, text, n);
    else if (code < 18)
        paint_dots(cr, style, n);
    else
        paint_bamboo(cr, style, n);
}
