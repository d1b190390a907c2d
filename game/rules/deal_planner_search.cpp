/*
 * Looks for a clearing order by depth-first search with random variation and a bounded number of
 * steps. search_from lifts a pair offered by search_choices, calls itself on the smaller board,
 * and on failure puts the board, m_work and the plan back before it tries the next. Dealt chips
 * get no new faces while it searches; plan_search hands them out once the whole order is known, so
 * backing up has no faces to undo.
 */
#include "game/rules/deal_planner.h"

#include "game/rules/tile.h"

#include <algorithm>
#include <limits>

namespace {

// Choices tried at each step before the search backs up further.
constexpr size_t MAX_CHOICES = 6;

struct RANKED {
    float m_key;
    int m_index;
};

// Smallest key first; equal keys keep the order of the work list.
void sort_by_key(std::vector<RANKED>& ranked)
{
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RANKED& a, const RANKED& b) { return a.m_key < b.m_key; });
}

float jitter()
{
    return static_cast<float>(next_random(1000)) / 1000.0f;
}

} // namespace

bool DEAL_PLANNER::specials_left() const
{
    return std::any_of(m_work.begin(), m_work.end(),
                       [this](int index) { return m_sim.chip(index).m_is_special; });
}

// The pairs worth trying now, best first. While specials are left: a free
// special with any partner, else free chips nearest to a buried special.
// Afterwards: chips on the tallest stacks first, so no stack is left for last.
std::vector<std::pair<int, int>> DEAL_PLANNER::search_choices()
{
    const int tiles_distance = has_pair_beyond(m_tiles_distance) ? m_tiles_distance : 0;
    std::vector<int> buried;
    std::vector<RANKED> ranked;
    const bool digging = specials_left();
    for (int index : m_work) {
        if (digging && m_sim.chip(index).m_is_special && !m_sim.is_free(index))
            buried.push_back(index);
    }
    for (int index : m_work) {
        if (!m_sim.is_free(index))
            continue;
        float key;
        if (!digging) {
            // Two chips below and a jitter of 0.5 give -10, three below give -14, so the taller
            // stack sorts first.
            key = -4.0f * static_cast<float>(m_sim.stack_depth(index)) - 4.0f * jitter();
        } else if (m_sim.chip(index).m_is_special) {
            // Negative, so free specials come before the distances below, which are 0 or more.
            key = -1.0f - jitter();
        } else {
            // With no buried special this maximum stays, as the jitter is lost in rounding, and
            // these chips follow the free specials in work order.
            key = std::numeric_limits<float>::max();
            for (int special : buried)
                key = std::min(key, plane_distance(index, special));
            // A distance of 100 with jitter 0.5 becomes 124 and falls behind 110 with jitter 0.25,
            // which becomes 122.
            key += 48.0f * jitter();
        }
        ranked.push_back({key, index});
    }
    sort_by_key(ranked);
    std::vector<std::pair<int, int>> choices;
    for (size_t i = 0; i < ranked.size() && choices.size() < MAX_CHOICES; ++i) {
        for (size_t j = i + 1; j < ranked.size() && choices.size() < MAX_CHOICES; ++j) {
            if (may_pair(ranked[i].m_index, ranked[j].m_index, tiles_distance))
                choices.push_back({ranked[i].m_index, ranked[j].m_index});
        }
    }
    return choices;
}

bool DEAL_PLANNER::search_from(DEAL_PLAN& plan, int& budget)
{
    // The budget is shared by the whole recursion and not given back on backing up. Ten dealt
    // chips need at least six calls: one per pair and one that finds the board empty.
    if (--budget < 0)
        return false;
    const size_t kept = lift_free_kept_pairs(plan);
    if (m_work.size() <= 1) {
        if (!m_work.empty())
            plan.m_dropped = &m_sim.chip(m_work.front());
        return true;
    }
    for (const auto& [a, b] : search_choices()) {
        // Places are noted before either chip is removed, as undo_pair expects.
        const size_t work_a = static_cast<size_t>(std::find(m_work.begin(), m_work.end(), a) - m_work.begin());
        const size_t work_b = static_cast<size_t>(std::find(m_work.begin(), m_work.end(), b) - m_work.begin());
        remove_from_work(a);
        remove_from_work(b);
        lift_pair(plan, a, b);
        if (search_from(plan, budget))
            return true;
        // The deeper call has undone its own kept pairs, so this pair is last in the plan again.
        undo_pair(plan, work_a, work_b, a, b);
        if (budget < 0)
            break;
    }
    undo_kept_pairs(plan, kept);
    return false;
}

bool DEAL_PLANNER::plan_search(DEAL_PLAN& plan, int budget)
{
    if (!search_from(plan, budget))
        return false;
    plan.m_special_pairs = 0;
    for (size_t i = 0; i < plan.m_pairs.size(); ++i) {
        const DEAL_PAIR& pair = plan.m_pairs[i];
        if (pair.m_first->m_is_special || pair.m_second->m_is_special)
            plan.m_special_pairs = static_cast<int>(i) + 1;
    }
    // Faces follow the order found, as the greedy order gives them on its way.
    for (DEAL_PAIR& pair : plan.m_pairs) {
        if (!pair.m_kept)
            assign_pair_types(*pair.m_first, *pair.m_second, m_suits);
    }
    return true;
}
