/*
 * Keeps counts of what covers a chip and what stands on its left and right, so that lifting one
 * updates its neighbours without searching the board. The constructor works out once which chips
 * bear on which; reset, lift and put_back then add or subtract along those lists, keeping the
 * counts in step with m_present. The relations are not worked out again, so chips must not change
 * grid place or layer while the object is in use.
 */
#include "game/rules/deal_sim.h"

#include "game/rules/tile.h"

#include <algorithm>
#include <cmath>

DEAL_SIM::DEAL_SIM(std::vector<TILE*> chips)
    : m_chips(std::move(chips)), m_bears_on(m_chips.size()), m_cover(m_chips.size()),
      m_left(m_chips.size()), m_right(m_chips.size()), m_present(m_chips.size())
{
    // Only chips of one layer or the next one up, at most a tile and a bit
    // to either side, can bear on a chip: look there alone.
    std::vector<int> order(m_chips.size());
    for (int index = 0; index < size(); ++index)
        order[index] = index;
    // The binary search below relies on this order of layer, then grid x.
    auto before = [this](int a, int b) {
        const TILE& first = *m_chips[a];
        const TILE& second = *m_chips[b];
        return first.m_layer != second.m_layer ? first.m_layer < second.m_layer : first.m_grid_x < second.m_grid_x;
    };
    std::sort(order.begin(), order.end(), before);
    for (int chip : order) {
        const TILE& target = *m_chips[chip];
        for (int layer = target.m_layer; layer <= target.m_layer + 1; ++layer) {
            // For a chip at grid x 10 this starts at 7.5 and the loop stops past 12.5, which takes
            // in side neighbours at 8 and 12.
            auto from = std::lower_bound(order.begin(), order.end(), std::pair<int, float>(layer, target.m_grid_x - 2.5f),
                                         [this](int index, const std::pair<int, float>& key) {
                                             const TILE& other = *m_chips[index];
                                             return other.m_layer != key.first ? other.m_layer < key.first
                                                                               : other.m_grid_x < key.second;
                                         });
            for (auto it = from; it != order.end(); ++it) {
                const TILE& other = *m_chips[*it];
                if (other.m_layer != layer || other.m_grid_x > target.m_grid_x + 2.5f)
                    break;
                if (*it == chip)
                    continue;
                const CHIP_RELATION relation = chip_relation(target, other);
                // Filed under the chip that bears on the target, because lifting that chip is what
                // changes the target's counts.
                if (relation != RELATION_NONE)
                    m_bears_on[*it].push_back({chip, relation});
            }
        }
    }
    reset();
}

void DEAL_SIM::reset()
{
    // Cleared before counting, or chips still present would be counted twice.
    std::fill(m_cover.begin(), m_cover.end(), 0);
    std::fill(m_left.begin(), m_left.end(), 0);
    std::fill(m_right.begin(), m_right.end(), 0);
    std::fill(m_present.begin(), m_present.end(), 1);
    for (int index = 0; index < size(); ++index)
        count(index, 1);
}

void DEAL_SIM::count(int index, int step)
{
    // RELATION_NONE is not stored, so the last branch means RELATION_RIGHT.
    for (const auto& [target, relation] : m_bears_on[index]) {
        if (relation == RELATION_COVER)
            m_cover[target] += step;
        else if (relation == RELATION_LEFT)
            m_left[target] += step;
        else
            m_right[target] += step;
    }
}

void DEAL_SIM::lift(int index)
{
    // A second lift would subtract the chip twice and could make a neighbour look free while
    // another chip still covers it.
    if (!m_present[index])
        return;
    m_present[index] = 0;
    count(index, -1);
}

void DEAL_SIM::put_back(int index)
{
    if (m_present[index])
        return;
    m_present[index] = 1;
    count(index, 1);
}

int DEAL_SIM::stack_depth(int index) const
{
    const TILE& top = *m_chips[index];
    int depth = 0;
    for (int other = 0; other < size(); ++other) {
        const TILE& below = *m_chips[other];
        // Lower chips count on whatever layer when less than 2 away in both directions: for a top
        // at (10, 10), one at (11, 10) counts and one at (12, 10) does not.
        if (m_present[other] && below.m_layer < top.m_layer
            && std::fabs(below.m_grid_x - top.m_grid_x) < 2.0f
            && std::fabs(below.m_grid_y - top.m_grid_y) < 2.0f)
            ++depth;
    }
    return depth;
}
