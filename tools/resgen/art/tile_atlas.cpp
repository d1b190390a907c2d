#include "tools/resgen/art/tile_atlas.h"

#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/tile_faces.h"

namespace {

// The silhouette of the whole body: the face box swept down-left by the
// depth. All boxes turn the same way, so the non-zero fill rule gives their
// union.
void body_outline(cairo_t* cr)
{
    cairo_new_path(cr);
    for (int i = TILE_DEPTH; i >= 0; --i)
        rounded_rect(cr, TILE_DEPTH - i, i, TILE_W, TILE_H, 6);
}

} // namespace

void paint_tile_body(cairo_t* cr, const TILE_STYLE& style, TILE_BASE kind)
{
    const double r = 6;
    // A dark rim around the silhouette keeps tiles apart on any ground.
    body_outline(cr);
    set_color(cr, rgb(0x2a1a0a, 0.75));
    cairo_fill(cr);
    // Sweep the face box from the back layer up to the face: the colour of
    // each slice gives the two layers of a real tile.
    for (int i = TILE_DEPTH; i >= 1; --i) {
        rounded_rect(cr, TILE_DEPTH - i + 0.8, i - 0.8, TILE_W - 1.6, TILE_H - 1.6, r);
        const ART_COLOR slice = i > 5 ? shade(style.back, -0.05 * (i - 6)) : shade(style.side, -0.04 * (5 - i));
        set_color(cr, slice);
        cairo_fill(cr);
    }

    ART_COLOR light = style.face_light, dark = style.face_dark, rim = shade(style.face_dark, -0.2);
    if (kind == TILE_BASE::BONUS) {
        light = rgb(0xfff4c4);
        dark = rgb(0xf0c85a);
        rim = rgb(0xc98a10);
    } else if (kind == TILE_BASE::SPECIAL) {
        light = rgb(0xffe6e2);
        dark = rgb(0xf0a8a2);
        rim = rgb(0xc0282e);
    }
    rounded_rect(cr, TILE_DEPTH + 0.5, 0.5, TILE_W - 1, TILE_H - 1, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(TILE_DEPTH, 0, CELL_W, TILE_H);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_color(cr, shade(rim, -0.2));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Bevel: a bright line along the top and left of the face.
    cairo_move_to(cr, TILE_DEPTH + 2, TILE_H - 8);
    cairo_line_to(cr, TILE_DEPTH + 2, 6);
    cairo_curve_to(cr, TILE_DEPTH + 2, 3, TILE_DEPTH + 3, 2, TILE_DEPTH + 6, 2);
    cairo_line_to(cr, CELL_W - 8, 2);
    set_color(cr, rgb(0xffffff, 0.8));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    if (kind != TILE_BASE::NORMAL) {
        // Bonus and special tiles wear a coloured frame inside the face.
        rounded_rect(cr, TILE_DEPTH + 3.5, 3.5, TILE_W - 7, TILE_H - 7, 4);
        set_color(cr, rim);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        for (int corner = 0; corner < 4; ++corner) {
            const double x = TILE_DEPTH + (corner % 2 ? TILE_W - 7 : 7);
            const double y = corner / 2 ? TILE_H - 7 : 7;
            cairo_arc(cr, x, y, 2.2, 0, 6.2832);
            cairo_fill(cr);
        }
    }
}

void paint_tile_shade(cairo_t* cr)
{
    body_outline(cr);
    set_color(cr, rgb(0x120a04, 0.55));
    cairo_fill(cr);
}

void paint_tile_face(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int code)
{
    if (code < 27)
        paint_suit_face(cr, style, text, code);
    else
        paint_honor_face(cr, style, text, code);
}

bool write_tile_atlas(const std::string& path, const TILE_STYLE& style, const ART_TEXT& text)
{
    ART_CANVAS atlas(ATLAS_COLUMNS * CELL_W, ATLAS_ROWS * CELL_H);
    cairo_t* cr = atlas.cr();
    auto at = [cr](int column, int row) {
        cairo_save(cr);
        cairo_translate(cr, column * CELL_W, row * CELL_H);
        cairo_rectangle(cr, 0, 0, CELL_W, CELL_H);
        cairo_clip(cr);
    };
    for (int code = 0; code < 42; ++code) {
        at(code % ATLAS_COLUMNS, code / ATLAS_COLUMNS);
        paint_tile_face(cr, style, text, code);
        cairo_restore(cr);
    }
    const TILE_BASE bases[3] = {TILE_BASE::NORMAL, TILE_BASE::BONUS, TILE_BASE::SPECIAL};
    for (int i = 0; i < 3; ++i) {
        at(6 + i, 4);
        paint_tile_body(cr, style, bases[i]);
        cairo_restore(cr);
    }
    at(0, 5);
    paint_tile_shade(cr);
    cairo_restore(cr);
    return atlas.save(path);
}
