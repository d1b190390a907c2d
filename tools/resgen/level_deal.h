#pragma once
#include "tools/resgen/level_tile.h"

#include <string>

// The game's own deal on a layout without fixed tiles: the tiles placed by
// the tile geometry of tiles.xml and ordered as the board loads them, then
// the rules' greedy order (specials dug free nearest first, then sweeps over
// the rest). A layout passes when that order clears the whole board, every
// pair free when taken.
class LEVEL_DEAL {
public:
    // Reads the tile geometry the game reads; false, with a message, when the
    // file is missing or refused.
    static bool load_geometry(const std::string& tiles_xml);

    bool run(const LEVEL_LAYOUT& tiles, int tiles_distance);
    // Pairs lifted up to the last special: the shortest way to the win, and
    // the target of a moves task written as 0.
    int solution_pairs() const { return m_solution_pairs; }

private:
    int m_solution_pairs = 0;
};
