#pragma once
// A player's hand on the board of the running game: which pair to take so
// the board can be cleared, and where to click a chip so that no chip drawn
// over it takes the click.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/board/chip.h"
#include "game/play/mahjong_board.h"
#include "game/rules/board_pairs.h"
#include "game/rules/deal_planner.h"
#include "game/rules/free_rule.h"
#include "game/rules/tile_geometry.h"
#include "tests/support/shell_harness.h"

// A chip still on the board (the plan keeps the places of chips gone since)
// that the board's free rule lets the player take.
inline bool chip_takeable(const TILE* tile, const std::vector<TILE*>& standing)
{
    return std::find(standing.begin(), standing.end(), tile) != standing.end() && !tile->m_removed &&
           is_chip_free(*tile, standing);
}

// The next pair of a player who means to clear the board: the deal's own
// clearing order where it stands free and matching (a greedy player alone
// could run out of moves; a shuffle changes the faces), else any free pair
// the hint offers. False (both null) when there is none.
inline bool next_pair_to_take(const MAHJONG_BOARD& board, CHIP*& first, CHIP*& second)
{
    const std::vector<TILE*> standing = tiles_of(board.m_chips);
    for (const DEAL_PAIR& pair : board.m_deal_plan.m_pairs)
        if (chip_takeable(pair.m_first, standing) && chip_takeable(pair.m_second, standing) &&
            pair.m_first->matches(*pair.m_second)) {
            first = chip_of(pair.m_first);
            second = chip_of(pair.m_second);
            return true;
        }
    TILE* a = nullptr;
    TILE* b = nullptr;
    find_hint(standing, a, b);
    first = a ? chip_of(a) : nullptr;
    second = b ? chip_of(b) : nullptr;
    return a && b;
}

class BOARD_PLAYER {
public:
    explicit BOARD_PLAYER(SHELL_HARNESS& game) : m_game(game) {}

    MAHJONG_BOARD& board() { return *m_game.manager().m_board; }

    // Clicks a point of the chip's face that no chip drawn after it covers.
    void click_chip(const CHIP& chip)
    {
        const std::vector<CHIP*>& chips = board().m_chips;
        size_t index = 0;
        while (index < chips.size() && chips[index] != &chip)
            ++index;
        const int cx = static_cast<int>(chip.m_x) + chip.m_layer * g_layer_offset_x;
        const int cy = static_cast<int>(chip.m_y) - chip.m_layer * g_layer_offset_y;
        for (int r = 0; r < 20; ++r)
            for (int dx : {-r, r})
                for (int dy : {-r, r}) {
                    const int x = cx + dx, y = cy + dy;
                    bool covered = false;
                    for (size_t k = index + 1; k < chips.size() && !covered; ++k)
                        covered = !chips[k]->m_removed && chips[k]->hit_test(x, y);
                    if (!covered && chip.hit_test(x, y)) {
                        m_game.click(x, y);
                        return;
                    }
                }
        ADD_FAILURE() << "no uncovered point on the chip";
    }

    // Both chips clicked, then a moment for the pair to go.
    void take_pair(const CHIP& first, const CHIP& second)
    {
        click_chip(first);
        click_chip(second);
        m_game.run_seconds(0.2f);
    }

    void click_point(float x, float y) { m_game.click(static_cast<int>(x), static_cast<int>(y)); }

protected:
    SHELL_HARNESS& m_game;
};
