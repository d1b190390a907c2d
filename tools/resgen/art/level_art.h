#pragma once
#include <string>

// The level-start tasks panel, the special-tile, moves and time icons and
// the two-cell star of the level screens.
bool write_level_art(const std::string& out_root);
