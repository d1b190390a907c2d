/*
 * Deals faces to the chips along an order in which the board can be cleared, and puts faces and
 * flags back when none is found. deal_chips chooses the specials, splits the list into kept, dealt
 * and flying chips, and hands the first two groups to a planner, which writes faces into the chips
 * as it works. Because of that, and because the pair counts are global, snapshots are taken first.
 */
#include "game/rules/deal.h"

#include "game/rules/tile.h"
#include "game/rules/free_rule.h"

#include <algorithm>

namespace {

// Fresh random orders tried after the greedy order meets a dead end, and the
// pairs each may lift (backing up included) relative to the board's size.
constexpr int SEARCH_ATTEMPTS = 16;
constexpr int SEARCH_BUDGET_PER_CHIP = 2;
constexpr int SEARCH_BUDGET_BASE = 50;

// Holds the chips' faces and the global pair counts together, so that both go back to the same
// moment.
struct TYPE_SNAPSHOT {
    std::vector<int> m_types;
    std::array<int, CHIP_FACE_COUNT> m_pair_counts{};

    explicit TYPE_SNAPSHOT(const std::vector<TILE*>& chips) : m_pair_counts(g_pair_type_counts)
    {
        for (const TILE* chip : chips)
            m_types.push_back(chip->m_type);
    }
    // `chips` must be the list given at construction, in the same order, since faces are matched
    // by position.
    void restore(const std::vector<TILE*>& chips) const
    {
        for (size_t i = 0; i < chips.size(); ++i)
            chips[i]->m_type = m_types[i];
        g_pair_type_counts = m_pair_counts;
    }
};

bool find_plan(DEAL_PLANNER& planner, const std::vector<TILE*>& dealt, DEAL_PLAN& plan)
{
    const TYPE_SNAPSHOT start(dealt);
    if (planner.plan_greedy(plan))
        return true;
    // A deal of 100 chips gets 50 + 2 * 100 = 250 steps in each attempt.
    const int budget = SEARCH_BUDGET_BASE + SEARCH_BUDGET_PER_CHIP * static_cast<int>(dealt.size());
    for (int attempt = 0; attempt < SEARCH_ATTEMPTS; ++attempt) {
        // A failed try may leave faces on the chips, and the planner's reset does not undo those.
        start.restore(dealt);
        planner.reset();
        plan = DEAL_PLAN();
        if (planner.plan_search(plan, budget))
            return true;
    }
    start.restore(dealt);
    plan = DEAL_PLAN();
    return false;
}

} // namespace

bool choose_specials(const std::vector<TILE*>& chips, int specials)
{
    std::vector<TILE*> flagged;
    for (TILE* chip : chips) {
        if (chip->m_is_special)
            flagged.push_back(chip);
    }
    // With nothing flagged this succeeds whatever count was asked for.
    if (flagged.empty())
        return true;
    const int keep = specials == 0 ? static_cast<int>(flagged.size()) : specials;
    if (static_cast<int>(flagged.size()) < keep)
        return false;
    // Chips drawn here leave the list and keep their flag: with 5 flagged and 2 to keep, the 3
    // left over lose theirs.
    for (int kept = 0; kept < keep; ++kept) {
        const int n = static_cast<int>(flagged.size());
        // The divisor n - 1 never picks the last while others remain: the
        // level's own order of choice.
        const int index = n == 1 ? 0 : next_random(n - 1);
        flagged.erase(flagged.begin() + index);
    }
    for (TILE* chip : flagged)
        chip->m_is_special = false;
    return true;
}

int deal_chips(std::vector<TILE*>& chips, bool reshuffle, DEAL_SETTINGS& settings, DEAL_PLAN& plan)
{
    plan = DEAL_PLAN();
    // Taken before the specials are chosen and the fixed faces redrawn, so a failed deal can undo
    // both.
    const TYPE_SNAPSHOT before(chips);
    std::vector<bool> specials_before;
    for (const TILE* chip : chips)
        specials_before.push_back(chip->m_is_special);
    if (!reshuffle && !choose_specials(chips, settings.m_specials))
        return -1;

    std::vector<TILE*> standing;
    std::vector<TILE*> flying;
    for (TILE* chip : chips)
        (chip->m_removed ? flying : standing).push_back(chip);
    size_t fixed_count = 0;
    for (TILE* chip : standing) {
        if (chip->m_fixed) {
            redraw_group_face(*chip);
            ++fixed_count;
        }
    }
    std::vector<TILE*> result;
    std::vector<TILE*> dealt;
    // The half is strict: 5 fixed chips of 10 are dealt with the rest, 6 of 10 are kept. The empty
    // test avoids dividing by zero.
    const bool keep_fixed = reshuffle
        || (!standing.empty()
            && static_cast<float>(fixed_count) / static_cast<float>(standing.size()) > 0.5f);
    for (TILE* chip : standing)
        (keep_fixed && chip->m_fixed ? result : dealt).push_back(chip);
    if (dealt.empty()) {
        result.insert(result.end(), flying.begin(), flying.end());
        chips = result;
        return 1;
    }
    // Top layer first; this sets the order in which the planner tries chips.
    sort_chips(dealt, -1, false, settings.m_screen_width, settings.m_screen_height);

    DEAL_PLANNER planner(dealt, result, settings.m_tiles_distance, *settings.m_suits);
    if (!find_plan(planner, dealt, plan)) {
        // `chips` has not been reassigned yet, so positions still match both records.
        before.restore(chips);
        for (size_t i = 0; i < chips.size(); ++i)
            chips[i]->m_is_special = specials_before[i];
        return -1;
    }
    for (const DEAL_PAIR& pair : plan.m_pairs) {
        // Kept pairs are in `result` already and would be listed twice.
        if (!pair.m_kept) {
            result.push_back(pair.m_first);
            result.push_back(pair.m_second);
        }
    }
    result.insert(result.end(), flying.begin(), flying.end());
    chips = result;
    sort_chips(chips, 1, true, settings.m_screen_width, settings.m_screen_height);
    return 1;
}
