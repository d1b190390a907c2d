#pragma once
#include <vector>

// One tile of a level layout, in the level file's units: half tiles from the
// layout origin and the layer, 0 at the bottom.
struct LEVEL_TILE {
    int posx = 0;
    int posy = 0;
    int layer = 0;
    bool special = false;
    bool bonus = false;
};

using LEVEL_LAYOUT = std::vector<LEVEL_TILE>;
