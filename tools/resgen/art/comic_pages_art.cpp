/*
 * Paints the two full-page comic pictures, the scroll map of the journey and the night finale, and
 * saves both as JPEG. Small helpers draw the shadoof, phoenix, dragon, marker and cherry tree from
 * a position and a size, and the page functions place them between the shared scenery and the
 * figures. Both pages start with a sky over the full 1024 by 768 canvas, as JPEG has no
 * transparency to fall back on. Later calls cover earlier ones, so their order sets the depth.
 * Helpers that do not save the context leave line caps, widths and colours changed for what
 * follows.
 */
#include "tools/resgen/art/comic_art.h"

#include <cmath>

#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/career_art.h"
#include "tools/resgen/art/figure_art.h"
#include "tools/resgen/art/scenery_art.h"

namespace {

// A well sweep: a post, a long tilted beam with a bucket, over a golden field.
void paint_shadoof(cairo_t* cr, double x, double base_y, double size)
{
    // The origin moves to the foot of the post, so heights are negative and all measures are
    // shares of size. Restoring at the end also drops the round caps set here.
    cairo_save(cr);
    cairo_translate(cr, x, base_y);
    cairo_new_path(cr);
    // A unit circle under an uneven scale gives the field's ellipse. The scale is undone before
    // the fill so the gradient can use plain size units; for size 60 the field reaches 78 sideways
    // and 21 up and down.
    cairo_save(cr);
    cairo_scale(cr, size * 1.3, size * 0.35);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_vertical(cr, -size * 0.35, size * 0.35, rgb(0xf2cc5a), rgb(0xc8902a));
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -size * 0.9);
    set_color(cr, rgb(0x5a3a1a));
    cairo_set_line_width(cr, size * 0.08);
    cairo_stroke(cr);
    // The beam passes over the post at about 0.83 * size, just below the post's top at 0.9 * size,
    // so the two look joined.
    cairo_move_to(cr, -size * 0.8, -size * 0.5);
    cairo_line_to(cr, size * 0.9, -size * 1.2);
    cairo_set_line_width(cr, size * 0.06);
    cairo_stroke(cr);
    // The rope hangs straight down from the high end of the beam and stops at the bucket's upper
    // edge; the bucket is centred below it. Changing the beam's tip means moving both.
    cairo_move_to(cr, size * 0.9, -size * 1.2);
    cairo_line_to(cr, size * 0.9, -size * 0.5);
    cairo_set_line_width(cr, size * 0.02);
    cairo_stroke(cr);
    rounded_rect(cr, size * 0.8, -size * 0.5, size * 0.2, size * 0.18, size * 0.03);
    set_color(cr, rgb(0x8a5a2a));
    cairo_fill(cr);
    // The round weight sits on the low end of the beam, opposite the bucket.
    cairo_arc(cr, -size * 0.8, -size * 0.5, size * 0.1, 0, 2 * M_PI);
    set_color(cr, rgb(0x6a6a6a));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A phoenix rising with spread wings and a long curled tail.
void paint_phoenix(cairo_t* cr, double x, double y, double size)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The bird is drawn in a space of 100 units to one size, which scales line widths as well. At
    // size 70 a wing tip at 110 lands 77 from the centre and a line of 2 becomes 1.4.
    cairo_scale(cr, size / 100, size / 100);
    paint_glow(cr, 0, 0, 110, rgb(0xff8a3a, 0.35));
    // Multiplying x by side mirrors one wing outline to the other; the y values stay the same.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 40, -60, side * 90, -70, side * 110, -40);
        cairo_curve_to(cr, side * 90, -40, side * 90, -25, side * 100, -15);
        cairo_curve_to(cr, side * 75, -15, side * 70, 0, side * 80, 10);
        cairo_curve_to(cr, side * 50, 10, side * 30, 20, 0, 10);
        cairo_close_path(cr);
        fill_vertical(cr, -70, 20, rgb(0xffd050), rgb(0xd0301a));
        set_color(cr, rgb(0x6a1006));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // k spreads the feathers to -40, 0 and 40 at their ends. The extra 10 in the second control
    // point gives even the middle one, where k is 0, a slight bend.
    for (int k = -1; k <= 1; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 10);
        cairo_curve_to(cr, k * 20, 60, k * 60 + 10, 80, k * 40, 110);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set_color(cr, k ? rgb(0xe8502a) : rgb(0xffb030));
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        // The ball is placed on the feather's end point, so both must change together.
        cairo_arc(cr, k * 40, 110, 8, 0, 2 * M_PI);
        set_color(cr, rgb(0xffd050));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The scale narrows the circle to 13.2 sideways but leaves its height from -27 to 17, which is
    // the range of the gradient below.
    cairo_save(cr);
    cairo_scale(cr, 0.6, 1);
    cairo_arc(cr, 0, -5, 22, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_vertical(cr, -27, 17, rgb(0xffc040), rgb(0xc02a12));
    cairo_new_path(cr);
    // The head reaches down to -23 and so overlaps the top of the body at -27, leaving no gap for
    // a neck.
    cairo_arc(cr, 0, -34, 11, 0, 2 * M_PI);
    set_color(cr, rgb(0xe8402a));
    cairo_fill(cr);
    cairo_move_to(cr, 6, -36);
    cairo_line_to(cr, 18, -32);
    cairo_line_to(cr, 6, -30);
    set_color(cr, rgb(0xf2c040));
    cairo_fill(cr);
    cairo_arc(cr, 3, -36, 2, 0, 2 * M_PI);
    set_color(cr, rgb(0x1a0804));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The azure dragon: a long scaled body in waves, head and horns at its end.
void paint_dragon(cairo_t* cr, double x0, double y0, double length, double thick, double waves, double phase)
{
    // Builds the wave as 60 straight pieces. A stroke uses up the path, so the body is built again
    // for each of the three layers.
    auto body = [&] {
        cairo_new_path(cr);
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            // The wave swings 1.8 * thick to either side of y0, and that room is needed above and
            // below. A thickness of 14 gives about 25.
            const double px = x0 + t * length, py = y0 + std::sin(t * waves * 2 * M_PI + phase) * thick * 1.8;
            if (i == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    body();
    set_color(cr, rgb(0x0c2040));
    // The dark layer is 4 wider than the blue one on top, leaving an outline of 2 on each side.
    cairo_set_line_width(cr, thick + 4);
    cairo_stroke(cr);
    body();
    set_color(cr, rgb(0x2a72c8));
    cairo_set_line_width(cr, thick);
    cairo_stroke(cr);
    body();
    set_color(cr, rgb(0x8ac8ff, 0.7));
    cairo_set_line_width(cr, thick * 0.3);
    // The scale pattern follows the thickness, so a larger dragon gets larger scales rather than
    // more of them.
    const double scales[] = {thick * 0.35, thick * 0.25};
    cairo_set_dash(cr, scales, 2, 0);
    cairo_stroke(cr);
    // The dash pattern would otherwise stay on the context and break up the outline of the head
    // and later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    // This is the body's formula at t = 1, so the head sits exactly on the end of the wave; a
    // change to one has to be made in the other. On the map, 380 + 300 gives 680, and the wave
    // lifts the head from 150 to about 127.
    const double hx = x0 + length, hy = y0 + std::sin(waves * 2 * M_PI + phase) * thick * 1.8;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, 1.5, 1);
    cairo_arc(cr, 0, 0, thick * 0.9, 0, 2 * M_PI);
    // Undoing the scale before the stroke keeps the outline equally thick all round the flattened
    // head.
    cairo_restore(cr);
    set_color(cr, rgb(0x2a72c8));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0x0c2040));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Both horns grow from one point and sweep back; k lifts their tips to 1.3 and 1.9 times the
    // thickness above the head's centre.
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, hx - thick * 0.3, hy - thick * 0.6);
        cairo_line_to(cr, hx - thick * 1.4, hy - thick * (1.6 + 0.3 * k));
    }
    set_color(cr, rgb(0xf2d070));
    cairo_set_line_width(cr, thick * 0.2);
    cairo_stroke(cr);
    // The whisker begins at 1.2 * thick, inside the head's half width of 1.35 * thick, so it looks
    // attached.
    cairo_move_to(cr, hx + thick * 1.2, hy + thick * 0.3);
    cairo_curve_to(cr, hx + thick * 2, hy + thick, hx + thick * 2.4, hy, hx + thick * 2.8, hy + thick * 0.6);
    set_color(cr, rgb(0xf2d070));
    cairo_set_line_width(cr, thick * 0.12);
    cairo_stroke(cr);
    cairo_arc(cr, hx + thick * 0.4, hy - thick * 0.2, thick * 0.18, 0, 2 * M_PI);
    set_color(cr, rgb(0xfff4c0));
    cairo_fill(cr);
}

// A red seal circle marking a garden on the map.
void paint_marker(cairo_t* cr, double x, double y, int number, const ART_TEXT& text)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 16, 0, 2 * M_PI);
    set_color(cr, rgb(0xb8321c));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0xf2d070));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    text.draw_centered(cr, std::to_string(number), x, y, 17, true, rgb(0xfff1c8));
}

// The trunk begins without clearing the path, so the path must be empty on entry or the leftovers
// are stroked along with it. Blossoms follow and cover the top of the trunk.
void paint_cherry_tree(cairo_t* cr, double x, double base_y, double size, uint32_t seed)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, base_y);
    cairo_curve_to(cr, x - size * 0.1, base_y - size * 0.4, x + size * 0.1, base_y - size * 0.6, x, base_y - size * 0.8);
    set_color(cr, rgb(0x4a2a18));
    cairo_set_line_width(cr, size * 0.1);
    cairo_stroke(cr);
    SCENE_RANDOM random(seed);
    for (int i = 0; i < 26; ++i) {
        // Drawing the distance evenly, not by area, crowds the blossoms towards the middle of the
        // crown. For size 130 they spread up to about 70 sideways and 41 up or down.
        const double a = random.range(0, 2 * M_PI), r = random.range(0, size * 0.45);
        paint_blossom(cr, x + std::cos(a) * r * 1.2, base_y - size * 0.85 + std::sin(a) * r * 0.7, size * 0.1,
                      random.range(0, 6));
    }
}

} // namespace

bool write_journey_map(const std::string& path, const ART_TEXT& text)
{
    ART_CANVAS c(1024, 768);
    cairo_t* cr = c.cr();
    // A dark lacquer table under the scroll.
    paint_sky(cr, 1024, 768, rgb(0x2a0e06), rgb(0x1c0904), rgb(0x100402));
    // The shadow has the size of the paper but lies 6 to the right and 8 lower.
    rounded_rect(cr, 76, 66, 872, 624, 6);
    set_color(cr, rgb(0x000000, 0.5));
    cairo_fill(cr);
    cairo_rectangle(cr, 70, 58, 872, 624);
    cairo_pattern_t* paper = cairo_pattern_create_radial(500, 360, 80, 500, 360, 600);
    cairo_pattern_add_color_stop_rgb(paper, 0, 0.99, 0.95, 0.84);
    cairo_pattern_add_color_stop_rgb(paper, 1, 0.86, 0.74, 0.52);
    cairo_set_source(cr, paper);
    cairo_fill(cr);
    cairo_pattern_destroy(paper);
    // Ink-wash mountains and a river across the paper.
    cairo_save(cr);
    // Everything up to the matching restore is clipped to the paper, so hills and river can run
    // past its edges without staining the table.
    cairo_rectangle(cr, 70, 58, 872, 624);
    cairo_clip(cr);
    paint_hills(cr, 60, 960, 260, 150, 700, rgb(0xb8b098, 0.5), 71);
    paint_hills(cr, 60, 960, 420, 90, 700, rgb(0x98a888, 0.45), 73);
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 470);
    cairo_curve_to(cr, 300, 420, 500, 520, 942, 440);
    set_color(cr, rgb(0x6aa0b0, 0.5));
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    // The path through the six gardens.
    static const double stops[6][2] = {{210, 590}, {440, 600}, {720, 560}, {790, 380}, {430, 350}, {560, 190}};
    cairo_new_path(cr);
    cairo_move_to(cr, 110, 650);
    // Each piece starts at the previous stop, or at 110, 650 for the first. It leaves to the lower
    // right and arrives from the lower left, which makes the path wind. From 720, 560 to 790, 380
    // the control points are 780, 580 and 730, 410.
    for (int i = 0; i < 6; ++i) {
        const double px = i ? stops[i - 1][0] : 110, py = i ? stops[i - 1][1] : 650;
        cairo_curve_to(cr, px + 60, py + 20, stops[i][0] - 60, stops[i][1] + 30, stops[i][0], stops[i][1]);
    }
    set_color(cr, rgb(0xb8321c, 0.85));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Round caps add half the line width at both ends, so a dash of 2 in a line of 5 shows as a
    // bead 7 long, with a gap of 9.
    const double dots[] = {2, 14};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // 1 the lotus pond, 2 the golden shadoof, 3 the bamboo coppice,
    // 4 the red phoenix, 5 the sakura, 6 the azure dragon's temple.
    paint_pond(cr, 210, 560, 90, 34, 81);
    paint_shadoof(cr, 440, 590, 60);
    // The remainder gives heights 120, 144 and 168 and then repeats them, so the grove's top is
    // uneven.
    for (int i = 0; i < 6; ++i)
        paint_bamboo(cr, 680 + i * 16, 590, 120 + (i % 3) * 24, 8, 90 + i);
    paint_phoenix(cr, 790, 330, 70);
    paint_cherry_tree(cr, 430, 360, 130, 95);
    // The dragon's mountain, washed in ink and fading into the paper.
    cairo_new_path(cr);
    cairo_move_to(cr, 420, 320);
    cairo_curve_to(cr, 480, 260, 520, 200, 560, 196);
    cairo_curve_to(cr, 610, 200, 650, 270, 720, 320);
    cairo_close_path(cr);
    fill_vertical(cr, 196, 320, rgb(0x7a8a78, 0.85), rgb(0x9aa890, 0.0));
    cairo_new_path(cr);
    // The dragon goes before the temple so that its body passes behind the building.
    paint_dragon(cr, 380, 150, 300, 14, 1.6, 0.5);
    paint_temple(cr, 560, 196, 120);
    cairo_restore(cr);
    // The markers wait until the clip is gone and the pictures are finished, so nothing covers the
    // numbers. They stand beside their stops: the first at 266, 620, and the last, moved further
    // to clear the temple, at 650, 196.
    for (int i = 0; i < 6; ++i)
        paint_marker(cr, stops[i][0] + (i == 5 ? 90 : 56), stops[i][1] + (i == 5 ? 6 : 30), i + 1, text);
    // The rollers of the scroll.
    for (int k = 0; k < 2; ++k) {
        // The upper roller covers the paper's first 8 units, from 58 to 66, and the lower one
        // begins where the paper ends at 682.
        const double y = k ? 682 : 44;
        rounded_rect(cr, 52, y, 908, 22, 11);
        fill_vertical(cr, y, y + 22, rgb(0xc04a22), rgb(0x5a1608));
        set_color(cr, rgb(0x2a0804));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int side = 0; side < 2; ++side) {
            // The caps overlap the roller's ends and stand 3 above and below it.
            rounded_rect(cr, side ? 950 : 40, y - 3, 24, 28, 6);
            fill_vertical(cr, y - 3, y + 25, rgb(0xffe090), rgb(0xb07a1a));
        }
    }
    // The traveller and the master look at the map from the lower left.
    paint_figure(cr, 120, 760, 150, master_look(), 1, FIGURE_POSE::OFFERING);
    paint_figure(cr, 230, 768, 130, traveller_look(), -1, FIGURE_POSE::STANDING);
    return save_jpeg(c, path);
}

bool write_finale_picture(const std::string& path, const ART_TEXT& text)
{
    ART_CANVAS c(1024, 768);
    cairo_t* cr = c.cr();
    paint_sky(cr, 1024, 768, rgb(0x0a0620), rgb(0x2a1842), rgb(0x0a0608));
    paint_stars(cr, 0, 0, 1024, 360, 120, 101);
    paint_moon(cr, 860, 100, 34);
    // Two painted bursts beside the particle fireworks of the middle.
    for (int b = 0; b < 2; ++b) {
        const double bx = b ? 790 : 210, by = b ? 210 : 150;
        const ART_COLOR color = b ? rgb(0xff7a5a) : rgb(0xffd070);
        // The 18 rays are 20 degrees apart and run from 16 to 58 out from the centre. They are
        // collected in one path and stroked together.
        for (int k = 0; k < 18; ++k) {
            const double a = k * 2 * M_PI / 18;
            cairo_move_to(cr, bx + std::cos(a) * 16, by + std::sin(a) * 16);
            cairo_line_to(cr, bx + std::cos(a) * 58, by + std::sin(a) * 58);
        }
        set_color(cr, color);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The glow reuses the burst's colour at a lower alpha, laid over the rays to soften them.
        paint_glow(cr, bx, by, 70, {color.r, color.g, color.b, 0.35});
    }
    paint_hills(cr, -10, 1034, 470, 150, 768, rgb(0x3a2648), 103);
    // The peak with the temple, the dragon circling above it.
    cairo_new_path(cr);
    cairo_move_to(cr, 250, 560);
    cairo_curve_to(cr, 380, 470, 420, 440, 512, 430);
    cairo_curve_to(cr, 604, 440, 644, 470, 774, 560);
    cairo_close_path(cr);
    fill_vertical(cr, 430, 560, rgb(0x4a3450), rgb(0x1a1020));
    cairo_new_path(cr);
    paint_glow(cr, 512, 360, 240, rgb(0xffb060, 0.35));
    paint_temple(cr, 512, 440, 250);
    // Painted after the temple, the dragon passes in front of it here, unlike on the map.
    paint_dragon(cr, 250, 300, 420, 16, 1.3, 3.6);
    // The terrace where the two bow to each other over the finished layout.
    cairo_rectangle(cr, 0, 540, 1024, 70);
    fill_vertical(cr, 540, 610, rgb(0x6a5a50), rgb(0x3a2c26));
    cairo_new_path(cr);
    // The joints between the slabs start every 64 units along the back edge and lean 30 to the
    // left towards the front.
    for (int x = 0; x < 1024; x += 64) {
        cairo_move_to(cr, x, 540);
        cairo_line_to(cr, x - 30, 610);
    }
    set_color(cr, rgb(0x000000, 0.2));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        const double x = 512 + side * 330;
        cairo_rectangle(cr, x - 4, 470, 8, 110);
        set_color(cr, rgb(0x2a1a10));
        cairo_fill(cr);
        paint_lantern(cr, x, 462, 22);
    }
    // The layout is placed first so the bowing figures, whose feet are at 600 on the terrace, can
    // overlap it.
    paint_tile_layout(cr, text, 438, 506, 0.5);
    paint_figure(cr, 400, 600, 170, traveller_look(), 1, FIGURE_POSE::BOWING);
    paint_figure(cr, 630, 600, 180, master_look(), -1, FIGURE_POSE::BOWING);
    // The calm dark water under the caption, then the dark steps.
    cairo_rectangle(cr, 0, 610, 1024, 158);
    fill_vertical(cr, 610, 768, rgb(0x100a14), rgb(0x060308));
    cairo_new_path(cr);
    // Short ripples 60 long alternate between heights 720 and 734, from x = 180 to 880.
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, 180 + k * 160, 720 + (k % 2) * 14);
        cairo_line_to(cr, 240 + k * 160, 720 + (k % 2) * 14);
    }
    set_color(cr, rgb(0xffc070, 0.15));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return save_jpeg(c, path);
}
