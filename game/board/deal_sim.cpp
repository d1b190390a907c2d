/*
 * Simulates lifting chips off a board and laying them back without touching the chips themselves.
 * The constructor asks chip_relation about each ordered pair once and keeps, for each chip, the
 * chips it lies on or beside. After that, lift and put_back only adjust the cover, left and right
 * counters of those targets.
 */
#include "game/board/deal_sim.h"

#include "game/board/chip.h"

#include <algorithm>
#include <cmath>

DEAL_SIM::DEAL_SIM(std::vector<CHIP*> chips)
    : m_chips(std::move(chips)), m_bears_on(m_chips.size()), m_cover(m_chips.size()),
      m_left(m_chips.size()), m_right(m_chips.size()), m_present(m_chips.size())
{
    for (int chip = 0; chip < size(); ++chip) {
        for (int other = 0; other < size(); ++other) {
            if (other == chip)
                continue;
            // The relation says where other lies as seen from chip, so it is stored under other:
            // lifting other is what changes chip's counters.
            const CHIP_RELATION relation = chip_relation(*m_chips[chip], *m_chips[other]);
            if (relation != RELATION_NONE)
                m_bears_on[other].push_back({chip, relation});
        }
    }
    reset();
}

void DEAL_SIM::reset()
{
    std::fill(m_cover.begin(), m_cover.end(), 0);
    std::fill(m_left.begin(), m_left.end(), 0);
    std::fill(m_right.begin(), m_right.end(), 0);
    std::fill(m_present.begin(), m_present.end(), 1);
    for (int index = 0; index < size(); ++index)
        count(index, 1);
}

void DEAL_SIM::count(int index, int step)
{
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
    // A second lift of the same chip must do nothing, or its targets would be counted down twice.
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
    const CHIP& top = *m_chips[index];
    int depth = 0;
    for (int other = 0; other < size(); ++other) {
        const CHIP& below = *m_chips[other];
        // Chips are two grid units wide, so at a distance of exactly 2 they only touch edges and
        // do not count.
        if (m_present[other] && below.m_layer < top.m_layer
            && std::fabs(below.m_grid_x - top.m_grid_x) < 2.0f
            && std::fabs(below.m_grid_y - top.m_grid_y) < 2.0f)
            ++depth;
    }
    return depth;
}
