#pragma once
#include "game/rules/deal_sim.h"
#include "game/rules/pair_faces.h"

#include <cstddef>
#include <vector>

// One pair of the clearing order the deal found, in the order it can be taken.
struct DEAL_PAIR {
    TILE* m_first = nullptr;
    TILE* m_second = nullptr;
    bool m_kept = false;   // two fixed chips left out of the plan, faces as they are
};

struct DEAL_PLAN {
    std::vector<DEAL_PAIR> m_pairs;
    // Pairs up to and including the one that takes the last special chip.
    int m_special_pairs = 0;
    // The lone chip of an odd board, which leaves it.
    TILE* m_dropped = nullptr;
};

// Finds a clearing order of the chips to deal and gives them faces along it.
// The dealt chips pair among themselves; the kept chips (fixed chips left
// out of the plan) keep their faces but still stand on the simulated board,
// and their matching pairs are taken as soon as they are free.
class DEAL_PLANNER {
public:
    DEAL_PLANNER(const std::vector<TILE*>& dealt, const std::vector<TILE*>& kept, int tiles_distance,
                 SUIT_FLAGS& suits);

    // The greedy order of the level's own rules: specials dug free nearest
    // first, then sweeps over the rest. False at a dead end.
    bool plan_greedy(DEAL_PLAN& plan);
    // Depth-first search with randomised choices, stacks taken early and
    // specials first, within a budget of lifted pairs. False at the budget.
    bool plan_search(DEAL_PLAN& plan, int budget);

    // The simulated board full again; the caller restores faces.
    void reset();

private:
    float plane_distance(int a, int b) const;
    bool may_pair(int a, int b, int tiles_distance) const;
    bool has_pair_beyond(int tiles_distance) const;
    void remove_from_work(int index);
    void lift_pair(DEAL_PLAN& plan, int a, int b);
    void undo_pair(DEAL_PLAN& plan, size_t work_a, size_t work_b, int a, int b);
    size_t lift_free_kept_pairs(DEAL_PLAN& plan);
    void undo_kept_pairs(DEAL_PLAN& plan, size_t count);
    int assign(int a, int b) { return assign_pair_types(m_sim.chip(a), m_sim.chip(b), m_suits); }

    // Greedy steps.
    int nearest_free(int target, int excluded) const;
    bool dig_free(DEAL_PLAN& plan, int special);
    int partner_for(int chip, int tiles_distance);
    bool sweep_rest(DEAL_PLAN& plan);

    // Search steps.
    bool search_from(DEAL_PLAN& plan, int& budget);
    std::vector<std::pair<int, int>> search_choices();
    bool specials_left() const;

    DEAL_SIM m_sim;
    int m_dealt_count;          // sim indices below this are dealt, the rest kept
    std::vector<int> m_work;    // dealt chips still on the simulated board, in deal order
    std::vector<int> m_start_work;
    int m_tiles_distance;
    SUIT_FLAGS& m_suits;
};
