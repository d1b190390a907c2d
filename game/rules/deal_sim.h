#pragma once
#include "game/rules/free_rule.h"

#include <utility>
#include <vector>

struct TILE;

// The simulated board the deal clears: chips by index, each with counters of
// the chips that cover it and that stand beside it, so lifting a chip and
// asking whether another is free are cheap. Lifting can be undone in any order.
class DEAL_SIM {
public:
    explicit DEAL_SIM(std::vector<TILE*> chips);

    int size() const { return static_cast<int>(m_chips.size()); }
    TILE& chip(int index) const { return *m_chips[index]; }
    bool is_free(int index) const
    {
        return m_present[index] && m_cover[index] == 0 && (m_left[index] == 0 || m_right[index] == 0);
    }
    // Present chips below this one that it stands over: how tall its stack is.
    int stack_depth(int index) const;

    void lift(int index);
    void put_back(int index);
    // Everyone back on the board.
    void reset();

private:
    void count(int index, int step);

    std::vector<TILE*> m_chips;
    // For each chip: the chips it bears on, and how.
    std::vector<std::vector<std::pair<int, CHIP_RELATION>>> m_bears_on;
    std::vector<int> m_cover;
    std::vector<int> m_left;
    std::vector<int> m_right;
    std::vector<char> m_present;
};
