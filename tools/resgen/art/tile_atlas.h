#pragma once
#include <cairo.h>
#include <string>

#include "tools/resgen/art/art_text.h"
#include "tools/resgen/art/tile_style.h"

enum class TILE_BASE { NORMAL, BONUS, SPECIAL };

// The tile body in a CELL_W x CELL_H box at the context's origin: the top
// face in the top-right TILE_W x TILE_H, the thickness along left and bottom.
void paint_tile_body(cairo_t* cr, const TILE_STYLE& style, TILE_BASE kind);
// The dark translucent silhouette laid over blocked tiles.
void paint_tile_shade(cairo_t* cr);
// Face of code 0-41 (see tile_faces.h) centred in the cell at the origin.
void paint_tile_face(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int code);

// The 9 x 6 atlas of one tile set: faces 0-41, the three bases at (6..8, 4),
// the shade at (0, 5).
bool write_tile_atlas(const std::string& path, const TILE_STYLE& style, const ART_TEXT& text);
