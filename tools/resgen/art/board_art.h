#pragma once
#include <string>

#include "tools/resgen/art/art_text.h"
#include "tools/resgen/art/tile_style.h"

// Chooser picture of one tile set for the options panel: a tile of the set.
bool write_tile_chooser(const std::string& path, const TILE_STYLE& style, const ART_TEXT& text);
// The board's own pictures: selection and hint frames, the coin, the dim and
// black layers, and the editor's two tile pictures.
bool write_board_art(const std::string& out_root);
