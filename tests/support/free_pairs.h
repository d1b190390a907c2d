#pragma once
// The pair a player takes next on a board in play, chosen by the board's own
// rules: the deal's clearing order where both chips stand free and still
// match (a shuffle deals new faces), else the pair the hint would show. A
// greedy player, who takes what the hint shows, can run out of moves.
#include <algorithm>
#include <vector>

#include "game/board/chip.h"
#include "game/play/mahjong_board.h"
#include "game/rules/board_pairs.h"
#include "game/rules/deal_planner.h"
#include "game/rules/free_rule.h"
#include "game/rules/tile_geometry.h"

// Where a player clicks the chip: its face, raised by its layer.
inline int chip_click_x(const CHIP& chip)
{
    return static_cast<int>(chip.m_x) + chip.m_layer * g_layer_offset_x;
}

inline int chip_click_y(const CHIP& chip)
{
    return static_cast<int>(chip.m_y) - chip.m_layer * g_layer_offset_y;
}

// False when the board offers no free pair at all.
inline bool next_free_pair(const MAHJONG_BOARD& board, CHIP*& first, CHIP*& second, bool follow_deal = true)
{
    const std::vector<TILE*> standing = tiles_of(board.m_chips);
    auto takeable = [&](TILE* t) {
        return std::find(standing.begin(), standing.end(), t) != standing.end() && !t->m_removed &&
               is_chip_free(*t, standing);
    };
    TILE* a = nullptr;
    TILE* b = nullptr;
    for (const DEAL_PAIR& pair : board.m_deal_plan.m_pairs)
        if (follow_deal && takeable(pair.m_first) && takeable(pair.m_second) && pair.m_first->matches(*pair.m_second)) {
            a = pair.m_first;
            b = pair.m_second;
            break;
        }
    if (!a)
        find_hint(standing, a, b);
    first = a ? chip_of(a) : nullptr;
    second = b ? chip_of(b) : nullptr;
    return first && second;
}
