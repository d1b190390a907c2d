#pragma once
#include "tools/resgen/art/paint.h"

// Fixed tile geometry: a 48 x 62 top face, 5 px layer offsets, so every atlas
// cell is 58 x 72 and the body's thickness is a 10 px strip along the left
// and bottom edges.
constexpr int TILE_W = 48;
constexpr int TILE_H = 62;
constexpr int TILE_DEPTH = 10;
constexpr int CELL_W = TILE_W + TILE_DEPTH;
constexpr int CELL_H = TILE_H + TILE_DEPTH;
constexpr int ATLAS_COLUMNS = 9;
constexpr int ATLAS_ROWS = 6;
// Where a face symbol is centred in its cell: the top face's centre once the
// face is drawn one layer above its base.
constexpr double FACE_CX = CELL_W / 2.0;
constexpr double FACE_CY = CELL_H / 2.0;

// The colours of one tile set: the body and the three inks of the faces.
struct TILE_STYLE {
    ART_COLOR face_light;  // top of the ivory face
    ART_COLOR face_dark;   // bottom of the ivory face
    ART_COLOR side;        // the ivory layer seen from the side
    ART_COLOR back;        // the coloured back layer
    ART_COLOR red;
    ART_COLOR green;
    ART_COLOR blue;
    ART_COLOR ink;         // numerals and letters
};

// Set n (0-based) of the tile sets; sets past the drawn styles repeat them.
TILE_STYLE tile_style(int set_index);
