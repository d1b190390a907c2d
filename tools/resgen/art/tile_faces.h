#pragma once
#include <cairo.h>

#include "tools/resgen/art/art_text.h"
#include "tools/resgen/art/tile_style.h"

// Face symbols of the tile codes, each centred at (FACE_CX, FACE_CY) of the
// cell the context is translated to, on a transparent ground.
// Codes 0-26: the three numbered suits (digits, dots, bamboo).
void paint_suit_face(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int code);
// Codes 27-41: dragons, winds, flowers and seasons.
void paint_honor_face(cairo_t* cr, const TILE_STYLE& style, const ART_TEXT& text, int code);
