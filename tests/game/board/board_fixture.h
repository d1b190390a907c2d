#pragma once
// Small boards for the board tests: chips at half-tile places, laid out
// like the level reader lays them, and a checker that replays a deal.
#include "game/board/chip.h"
#include "game/rules/free_rule.h"
#include "game/play/mahjong_board.h"
#include "game/rules/tile_geometry.h"

#include "tests/support/level_text.h"
#include "tests/support/standard_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <pugixml.hpp>

inline void load_text(MAHJONG_BOARD& board, const std::string& text, const std::string& name = "pk1lv1.xml")
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    board.load_level_document(document, name);
}

// Replays the deal's clearing order on the real free rule: every pair free
// when taken and matching, and every chip of the board on the order.
inline ::testing::AssertionResult replays_cleanly(const MAHJONG_BOARD& board)
{
    std::vector<TILE*> standing = tiles_of(board.m_chips);
    size_t step = 0;
    for (const DEAL_PAIR& pair : board.m_deal_plan.m_pairs) {
        ++step;
        for (TILE* chip : {pair.m_first, pair.m_second}) {
            if (std::find(standing.begin(), standing.end(), chip) == standing.end())
                return ::testing::AssertionFailure() << "pair " << step << " takes a chip twice";
            if (!is_chip_free(*chip, standing))
                return ::testing::AssertionFailure() << "pair " << step << " is not free when taken";
            if (chip->m_type < 0 || chip->m_type > CHIP_TYPE_LAST_FACE)
                return ::testing::AssertionFailure() << "pair " << step << " has no face";
        }
        if (!pair.m_first->matches(*pair.m_second))
            return ::testing::AssertionFailure() << "pair " << step << " does not match";
        for (TILE* chip : {pair.m_first, pair.m_second})
            standing.erase(std::find(standing.begin(), standing.end(), chip));
    }
    if (!standing.empty())
        return ::testing::AssertionFailure() << standing.size() << " chips are never taken";
    return ::testing::AssertionSuccess();
}

// A random pyramid-like layout: rows of side-by-side tiles on layer 0, each
// upper layer on tiles of the one below, some half a tile out of line.
inline std::vector<GRID_TILE> generated_layout(uint32_t seed, int count)
{
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    std::vector<GRID_TILE> tiles;
    auto occupied = [&tiles](float x, float y, int layer) {
        for (const GRID_TILE& tile : tiles) {
            if (tile.layer == layer && std::abs(tile.posx - x) < 2 && std::abs(tile.posy - y) < 2)
                return true;
        }
        return false;
    };
    auto supported = [&tiles](float x, float y, int layer) {
        for (const GRID_TILE& tile : tiles) {
            if (tile.layer == layer - 1 && std::abs(tile.posx - x) <= 1 && std::abs(tile.posy - y) <= 1)
                return true;
        }
        return false;
    };
    const int rows = 3 + next(4);
    const int columns = 4 + next(8);
    for (int row = 0; row < rows && static_cast<int>(tiles.size()) < count; ++row) {
        for (int column = 0; column < columns && static_cast<int>(tiles.size()) < count; ++column)
            tiles.push_back({static_cast<float>(5 + 2 * column), static_cast<float>(3 + 2 * row), 0});
    }
    for (int guard = 0; static_cast<int>(tiles.size()) < count && guard < 20000; ++guard) {
        const int layer = 1 + next(4);
        const float x = static_cast<float>(5 + next(2 * columns));
        const float y = static_cast<float>(3 + next(2 * rows));
        if (!occupied(x, y, layer) && supported(x, y, layer))
            tiles.push_back({x, y, layer});
    }
    if (tiles.size() % 2)
        tiles.pop_back();
    return tiles;
}
