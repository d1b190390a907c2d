/*
 * Paints the fixed pictures of the board and the editor, and the chooser picture of a tile set.
 * Each picture gets an ART_CANVAS of its own, is drawn by a local helper or a shared painter, and
 * is saved as PNG. write_board_art chooses its file names below the output root, while
 * write_tile_chooser writes where its caller says. Both report failure through their result.
 */
#include "tools/resgen/art/board_art.h"

#include <cmath>

#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/tile_atlas.h"

namespace {

// A glowing frame with a transparent middle: soft halo, a bright band
// edged in dark brown so it reads on ivory and on dark ground alike.
void paint_glow_frame(cairo_t* cr, double w, double h, double band, ART_COLOR color)
{
    // The inset is half of band + 3, the widest halo stroke below, so the glow just reaches the
    // picture's edge. For width 58 and band 6 the path runs from 4.5 to 53.5, and the 9 wide
    // stroke from 0 to 58.
    auto frame_path = [&] { rounded_rect(cr, band / 2 + 1.5, band / 2 + 1.5, w - band - 3, h - band - 3, 7); };
    // Widest first: the faint strokes overlap, so the halo grows denser towards the band.
    for (int k = 3; k >= 1; --k) {
        frame_path();
        set_color(cr, {color.r, color.g, color.b, 0.22});
        cairo_set_line_width(cr, band + k * 1.0);
        cairo_stroke(cr);
    }
    frame_path();
    set_color(cr, rgb(0x3a1a04, 0.9));
    cairo_set_line_width(cr, band);
    cairo_stroke(cr);
    frame_path();
    set_color(cr, color);
    // Two narrower than the brown stroke, which leaves a brown edge of 1 on each side.
    cairo_set_line_width(cr, band - 2);
    cairo_stroke(cr);
    frame_path();
    set_color(cr, rgb(0xffffff, 0.8));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

bool write_flat(const std::string& path, double alpha)
{
    // One even colour throughout, so a small picture is enough to carry it.
    ART_CANVAS c(16, 16);
    cairo_set_source_rgba(c.cr(), 0, 0, 0, alpha);
    cairo_paint(c.cr());
    return c.save(path);
}

// The editor shows free and blocked places as plain faces of the tile size.
bool write_editor_chip(const std::string& path, bool free)
{
    ART_CANVAS c(TILE_W, TILE_H);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 1, 1, TILE_W - 2, TILE_H - 2, 6);
    if (free)
        fill_vertical(cr, 0, TILE_H, rgb(0xfff8e6), rgb(0xe6d3a8));
    else
        fill_vertical(cr, 0, TILE_H, rgb(0x8a8478, 0.85), rgb(0x5c574e, 0.85));
    set_color(cr, free ? rgb(0x2e7d4f) : rgb(0x2a2620));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    if (free) {
        cairo_move_to(cr, 13, 32);
        cairo_line_to(cr, 21, 41);
        cairo_line_to(cr, 36, 21);
        set_color(cr, rgb(0x2e7d4f));
    } else {
        // Both bars go into one path, and the shared stroke after the branches draws them
        // together.
        cairo_move_to(cr, 15, 20); cairo_line_to(cr, 33, 42);
        cairo_move_to(cr, 33, 20); cairo_line_to(cr, 15, 42);
        set_color(cr, rgb(0xd8d2c4));
    }
    cairo_stroke(cr);
    return c.save(path);
}

} // namespace

bool write_tile_chooser(const std::string& path, const TILE_STYLE& style, const ART_TEXT& text)
{
    ART_CANVAS c(56, 80);
    cairo_t* cr = c.cr();
    const double scale = 56.0 / CELL_W;
    // The scale fits a cell to the 56 pixel width, and the height left over is split evenly above
    // and below. The shift comes before the scaling, so it counts in picture pixels.
    cairo_translate(cr, 0, (80 - CELL_H * scale) / 2);
    cairo_scale(cr, scale, scale);
    paint_tile_body(cr, style, TILE_BASE::NORMAL);
    // The face sits one layer above the base, as on the board.
    cairo_translate(cr, TILE_DEPTH / 2.0, -TILE_DEPTH / 2.0);
    paint_tile_face(cr, style, text, 27);
    return c.save(path);
}

bool write_board_art(const std::string& out_root)
{
    const std::string tiles = out_root + "/data/tiles/";
    const std::string surface = out_root + "/data/surface/";
    bool ok = true;
    {
        ART_CANVAS c(58, 62);
        paint_glow_frame(c.cr(), 58, 62, 6, rgb(0xffb81c));
        // The save stands before "&& ok" here and below, so one failed picture does not keep the
        // later ones from being written.
        ok = c.save(tiles + "Board.png") && ok;
    }
    {
        ART_CANVAS c(78, 82);
        paint_glow_frame(c.cr(), 78, 82, 6, rgb(0x4fe08a));
        ok = c.save(tiles + "board.png") && ok;
    }
    {
        ART_CANVAS c(48, 48);
        paint_coin(c.cr(), 24, 24, 21);
        ok = c.save(surface + "Money_icon.png") && ok;
    }
    // 150 / 255 is the opacity that an 8-bit alpha channel stores as 150.
    ok = write_flat(surface + "Dark_back.png", 150 / 255.0) && ok;
    ok = write_flat(surface + "black_mask.png", 1.0) && ok;
    ok = write_editor_chip(out_root + "/data/editor/free-chip.png", true) && ok;
    ok = write_editor_chip(out_root + "/data/editor/empty-chip.png", false) && ok;
    return ok;
}
