/*
 * Paints the tile faces from code 27 up: dragons, winds, flowers and seasons. paint_honor_face
 * picks a painter by code range and hands the grouped ones an index within their group; the
 * painters work around CX and CY, with y growing downwards. The small helpers draw through the
 * context's current path, so a shape must be stroked or filled before the next one begins. Line
 * width, caps and colour stay set on the context afterwards.
 */
#include "tools/resgen/art/tile_faces.h"

#include <cmath>
#include <string>

namespace {

const double CX = FACE_CX;
const double CY = FACE_CY;

// Strokes the path the caller has built and, as cairo_stroke does, clears it. Round caps and joins
// remain set for later strokes.
void brush(cairo_t* cr, ART_COLOR c, double width)
{
    set_color(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Red and green dragon: their characters, large and in their own colours.
void paint_dragon_sign(cairo_t* cr, const ART_TEXT& text, const char* sign, ART_COLOR color)
{
    text.draw_cjk_centered(cr, sign, CX, CY, 38, color, 1.3);
}

// White dragon: the traditional empty blue frame.
void paint_white_dragon(cairo_t* cr, const TILE_STYLE& style)
{
    rounded_rect(cr, CX - 16, CY - 22, 32, 44, 3);
    brush(cr, style.blue, 3.2);
    rounded_rect(cr, CX - 10, CY - 16, 20, 32, 2);
    brush(cr, style.blue, 1.6);
}

// The wind's character, with its letter in the corner for those who do
// not read it.
void paint_wind(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int wind)
{
    static const char* const letters[4] = {"E", "S", "W", "N"};
    static const char* const signs[4] = {"東", "南", "西", "北"};
    text.draw_cjk_centered(cr, signs[wind], CX + 2, CY + 5, 34, style.ink, 1.1);
    text.draw_centered(cr, letters[wind], CX - 14, CY - 21, 13, true, style.red, 1.0, shade(style.red, 0.85));
}

void corner_number(cairo_t* cr, const ART_TEXT& text, int n, ART_COLOR c)
{
    text.draw_centered(cr, std::to_string(n), CX - 14, CY - 20, 12, true, c);
}

void petal_ring(cairo_t* cr, double x, double y, int petals, double length, double width, double turn,
                ART_COLOR c)
{
    for (int k = 0; k < petals; ++k) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn + k * 2 * M_PI / petals);
        // The circle spans 0.05 to 1.05 before scaling. Length 13 and width 11 turn it into an
        // ellipse from 0.65 to 13.65 px off the centre and 11 px across.
        cairo_scale(cr, length, width);
        cairo_arc(cr, 0.55, 0, 0.5, 0, 2 * M_PI);
        // Restoring drops the scale but keeps the path, so the 0.6 px rim is not stretched with
        // the petal.
        cairo_restore(cr);
        set_color(cr, c);
        cairo_fill_preserve(cr);
        set_color(cr, shade(c, -0.35));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
}

// Called before the petals, which then cover the upper end at top.
void stem(cairo_t* cr, const TILE_STYLE& style, double top)
{
    cairo_move_to(cr, CX, top);
    cairo_curve_to(cr, CX + 3, CY + 8, CX - 3, CY + 16, CX + 1, CY + 25);
    brush(cr, style.green, 2.2);
    // side mirrors one leaf: from the stem at CY + 14 out to a tip 15 px away and back to the
    // start, which closes the shape for filling.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, CX, CY + 14);
        cairo_curve_to(cr, CX + side * 6, CY + 8, CX + side * 12, CY + 10, CX + side * 15, CY + 6);
        cairo_curve_to(cr, CX + side * 11, CY + 15, CX + side * 5, CY + 16, CX, CY + 14);
        set_color(cr, style.green);
        cairo_fill(cr);
    }
}

void flower_heart(cairo_t* cr, double x, double y, double r, ART_COLOR c)
{
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set_color(cr, c);
    cairo_fill(cr);
}

// Four flowers, told apart by shape and colour: plum, orchid, chrysanthemum, lotus.
void paint_flower(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int flower)
{
    const double fy = CY - 6;
    switch (flower) {
    case 0:
        stem(cr, style, fy);
        petal_ring(cr, CX, fy, 5, 13, 11, -M_PI / 2, rgb(0xe85a7a));
        flower_heart(cr, CX, fy, 3.5, rgb(0xffd54a));
        break;
    case 1:
        stem(cr, style, fy);
        petal_ring(cr, CX, fy, 3, 17, 8, -M_PI / 2, rgb(0x8e4cc4));
        // Half a turn against the outer ring: these petals stand at 90, 210 and 330 degrees,
        // midway between the outer ones at 30, 150 and 270.
        petal_ring(cr, CX, fy, 3, 9, 5, M_PI / 2, rgb(0xc79be8));
        flower_heart(cr, CX, fy, 2.5, rgb(0xfff3a0));
        break;
    case 2:
        stem(cr, style, fy);
        petal_ring(cr, CX, fy, 16, 15, 4, 0, rgb(0xf2a81d));
        petal_ring(cr, CX, fy, 10, 9, 4, 0.3, rgb(0xffd34d));
        flower_heart(cr, CX, fy, 3, rgb(0xb8560d));
        break;
    default:
        cairo_move_to(cr, CX - 18, CY + 18);
        cairo_curve_to(cr, CX - 8, CY + 24, CX + 8, CY + 24, CX + 18, CY + 18);
        brush(cr, style.blue, 2.2);
        cairo_save(cr);
        cairo_translate(cr, CX, CY + 14);
        // Five petals fan out from a common base, 0.42 rad or about 24 degrees apart, so the
        // outermost lean about 48 degrees. Drawn left to right, each overlaps the one before.
        for (int k = -2; k <= 2; ++k) {
            cairo_save(cr);
            cairo_rotate(cr, k * 0.42);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, -7, -10, -5, -22, 0, -28);
            cairo_curve_to(cr, 5, -22, 7, -10, 0, 0);
            cairo_restore(cr);
            set_color(cr, k == 0 ? rgb(0xf06292) : rgb(0xf8a5c2));
            cairo_fill_preserve(cr);
            set_color(cr, rgb(0xb0305a));
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        break;
    }
    corner_number(cr, text, flower + 1, style.red);
}

// Four seasons: blossom branch, sun, maple leaf, snowflake.
void paint_season(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int season)
{
    switch (season) {
    case 0: {
        // Branch and side twig are separate subpaths of one path, so one stroke paints both.
        cairo_move_to(cr, CX - 16, CY + 22);
        cairo_curve_to(cr, CX - 6, CY + 8, CX + 2, CY + 4, CX + 14, CY - 18);
        cairo_move_to(cr, CX - 4, CY + 6);
        cairo_curve_to(cr, CX + 4, CY + 6, CX + 10, CY + 10, CX + 16, CY + 8);
        brush(cr, rgb(0x6d4225), 2.4);
        const double blossoms[4][2] = {{CX + 13, CY - 16}, {CX - 2, CY - 4}, {CX + 14, CY + 8}, {CX - 12, CY + 12}};
        for (const auto& b : blossoms) {
            petal_ring(cr, b[0], b[1], 5, 7, 6, -M_PI / 2, rgb(0xf7a8c4));
            flower_heart(cr, b[0], b[1], 1.8, rgb(0xd81b60));
        }
        break;
    }
    case 1:
        // Twelve rays, 30 degrees apart, run from 13 to 20 px. The disc of radius 10 leaves a gap
        // even with the rays' 1.3 px round caps.
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            cairo_move_to(cr, CX + 13 * std::cos(a), CY + 2 + 13 * std::sin(a));
            cairo_line_to(cr, CX + 20 * std::cos(a), CY + 2 + 20 * std::sin(a));
        }
        brush(cr, rgb(0xf59b1b), 2.6);
        cairo_arc(cr, CX, CY + 2, 10, 0, 2 * M_PI);
        set_color(cr, style.red);
        cairo_fill(cr);
        cairo_arc(cr, CX - 3, CY - 1, 3.5, 0, 2 * M_PI);
        set_color(cr, rgb(0xffc2a0, 0.8));
        cairo_fill(cr);
        break;
    case 2: {
        cairo_save(cr);
        cairo_translate(cr, CX, CY + 2);
        // A five-lobed maple leaf: lobe tips every 72 degrees with toothed
        // edges and deep notches, the lower lobes shorter.
        for (int i = 0; i < 30; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 15;
            static const double profile[6] = {22, 15, 19, 6, 19, 15};
            // sin(a) is positive below the middle, as y grows downwards. At i = 12 the angle is 54
            // degrees, so the 22 px tip shrinks by 0.3 * 0.81 to about 16.7 px; tips in the upper
            // half keep 22.
            const double r = profile[i % 6] * (1 - 0.3 * std::fmax(0.0, std::sin(a)));
            if (i == 0)
                cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
            else
                cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        set_color(cr, rgb(0xe0561b));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        set_color(cr, rgb(0x8f2a08));
        cairo_stroke(cr);
        // Veins from the stalk to the three upper tips, and the stalk.
        for (int tip = -1; tip <= 1; ++tip) {
            const double a = -M_PI / 2 + tip * 2 * M_PI / 5;
            cairo_move_to(cr, 0, 4);
            cairo_line_to(cr, 15 * std::cos(a), 15 * std::sin(a) * (tip ? 0.9 : 1.0));
        }
        cairo_move_to(cr, 0, 4);
        cairo_line_to(cr, 1, 25);
        brush(cr, rgb(0x8f2a08), 1.4);
        cairo_restore(cr);
        break;
    }
    default:
        cairo_save(cr);
        cairo_translate(cr, CX, CY + 2);
        // Each arm has two barbs. All six arms gather in one path, which outlives each restore,
        // and brush strokes them once.
        for (int k = 0; k < 6; ++k) {
            cairo_save(cr);
            cairo_rotate(cr, k * M_PI / 3);
            cairo_move_to(cr, 0, 0); cairo_line_to(cr, 0, -20);
            cairo_move_to(cr, 0, -11); cairo_line_to(cr, -5, -16);
            cairo_move_to(cr, 0, -11); cairo_line_to(cr, 5, -16);
            cairo_restore(cr);
        }
        brush(cr, style.blue, 2.4);
        cairo_arc(cr, 0, 0, 3, 0, 2 * M_PI);
        set_color(cr, style.blue);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    }
    // Blue here and red on the flowers tells the two sets of 1 to 4 apart.
    corner_number(cr, text, season + 1, style.blue);
}

} // namespace

// Codes must start at 27, since a lower one would reach the wind tables with a negative index.
// Code 36, for instance, goes to paint_flower as 2 and shows the number 3. Codes from 38 up go to
// paint_season, where an index of 3 or more draws the snowflake.
void paint_honor_face(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int code)
{
    if (code == 27)
        paint_dragon_sign(cr, text, "中", style.red);
    else if (code == 28)
        paint_dragon_sign(cr, text, "發", style.green);
    else if (code == 29)
        paint_white_dragon(cr, style);
    else if (code < 34)
        paint_wind(cr, style, text, code - 30);
    else if (code < 38)
        paint_flower(cr, style, text, code - 34);
    else
        paint_season(cr, style, text, code - 38);
}
