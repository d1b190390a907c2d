#pragma once
#include <vector>

struct TILE;

// How one chip bears on another's freedom.
enum CHIP_RELATION {
    RELATION_NONE,
    RELATION_COVER,   // on the next layer up, within half a tile both ways
    RELATION_LEFT,    // same layer, one tile to the left, at most half a tile higher or lower
    RELATION_RIGHT,
};

// What `other` is to `chip`, decided on their grid places (half-tile units),
// so float rounding of pixel positions never hides a neighbour.
CHIP_RELATION chip_relation(const TILE& chip, const TILE& other);

// The free rule: no cover from the next layer up and an open left or right side.
// Removed chips and the chip itself do not count.
bool is_chip_free(const TILE& chip, const std::vector<TILE*>& chips);

// Orders chips for drawing: direction +1 layers ascending, -1 descending,
// anything else keeps the layer order; by_distance orders each layer by the
// distance from a point far to the lower left, farthest first. Stable.
void sort_chips(std::vector<TILE*>& chips, int direction, bool by_distance, int screen_width,
                int screen_height);
