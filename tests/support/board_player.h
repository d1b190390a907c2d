#pragma once
// A player's hand on the board of the running game: where to click a chip so
// that no chip drawn over it takes the click (which pair to take next is
// next_free_pair's answer).
#include <gtest/gtest.h>

#include <vector>

#include "game/board/chip.h"
#include "game/play/mahjong_board.h"
#include "game/rules/tile_geometry.h"
#include "tests/support/free_pairs.h"
#include "tests/support/shell_harness.h"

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
