#pragma once
#include "tools/resgen/level_tile.h"

// Replays the board's deal on a layout without fixed tiles, where face choice
// never fails and so the order of the lifted pairs is fully determined: chips
// in the board's draw order, specials dug free first (nearest free chips
// paired away), then the rest paired free chip by free chip. A layout passes
// when every pair was truly free, so the dealt board can always be cleared.
class DEAL_SIMULATION {
public:
    // Tile geometry of tiles.xml and the layout origin it gives.
    static constexpr int k_tile_width = 48;
    static constexpr int k_tile_height = 62;
    static constexpr int k_origin_x = 78;
    static constexpr int k_origin_y = 80;

    bool run(const LEVEL_LAYOUT& tiles, int tiles_distance);
    // Pairs lifted for the specials: the shortest way to the win, and the
    // target of a moves task written as 0.
    int solution_pairs() const { return m_solution_pairs; }

private:
    int m_solution_pairs = 0;
};
