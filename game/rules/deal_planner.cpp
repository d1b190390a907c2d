/*
 * Builds a clearing order by lifting pairs off a simulated board, and on the greedy path gives
 * them faces on the way. Chips are handled by index, and m_work lists the dealt ones still
 * standing. The greedy plan clears specials first, digging out buried ones, then sweeps the
 * remainder; after a lift it takes whatever kept pairs have come free. The board, m_work and the
 * plan must change together, and undoing runs in the reverse order of lifting. A failed greedy
 * plan is left as it stood at the dead end, so reset and a new plan are needed before another try.
 */
#include "game/rules/deal_planner.h"

#include "game/rules/tile.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds of the greedy order's loops.
constexpr int MAX_SPECIAL_CYCLES = 2500;
constexpr int MAX_DIG_TRIES = 2500;
constexpr int SWEEPS_PER_CHIP = 10;

// Dealt chips go first, so that an index alone tells the two groups apart.
std::vector<TILE*> joined(const std::vector<TILE*>& dealt, const std::vector<TILE*>& kept)
{
    std::vector<TILE*> all = dealt;
    all.insert(all.end(), kept.begin(), kept.end());
    return all;
}

} // namespace

// `suits` is held by reference and must outlive the planner.
DEAL_PLANNER::DEAL_PLANNER(const std::vector<TILE*>& dealt, const std::vector<TILE*>& kept,
                           int tiles_distance, SUIT_FLAGS& suits)
    : m_sim(joined(dealt, kept)), m_dealt_count(static_cast<int>(dealt.size())),
      m_tiles_distance(tiles_distance), m_suits(suits)
{
    for (int index = 0; index < m_dealt_count; ++index)
        m_start_work.push_back(index);
    m_work = m_start_work;
}

void DEAL_PLANNER::reset()
{
    m_sim.reset();
    m_work = m_start_work;
}

float DEAL_PLANNER::plane_distance(int a, int b) const
{
    const float dx = m_sim.chip(a).m_x - m_sim.chip(b).m_x;
    const float dy = m_sim.chip(a).m_y - m_sim.chip(b).m_y;
    return std::fabs(std::sqrt(dx * dx + dy * dy));
}

// Two free chips that may become a pair: apart by more than the distance
// (so never two chips at one place) and not two fixed faces that differ.
bool DEAL_PLANNER::may_pair(int a, int b, int tiles_distance) const
{
    if (a == b || !m_sim.is_free(a) || !m_sim.is_free(b))
        return false;
    if (!(plane_distance(a, b) > static_cast<float>(tiles_distance)))
        return false;
    const TILE& first = m_sim.chip(a);
    const TILE& second = m_sim.chip(b);
    return !(first.m_fixed && second.m_fixed) || first.matches(second);
}

bool DEAL_PLANNER::has_pair_beyond(int tiles_distance) const
{
    for (size_t i = 0; i < m_work.size(); ++i) {
        for (size_t j = i + 1; j < m_work.size(); ++j) {
            if (may_pair(m_work[i], m_work[j], tiles_distance))
                return true;
        }
    }
    return false;
}

// `index` must be in the list, since erasing at end() is undefined.
void DEAL_PLANNER::remove_from_work(int index)
{
    m_work.erase(std::find(m_work.begin(), m_work.end(), index));
}

// Takes both chips off the board and records them, but leaves m_work to the caller. Testing `a`
// alone is enough for the kept mark, because dealt and kept chips are not paired with one another.
void DEAL_PLANNER::lift_pair(DEAL_PLAN& plan, int a, int b)
{
    m_sim.lift(a);
    m_sim.lift(b);
    plan.m_pairs.push_back({&m_sim.chip(a), &m_sim.chip(b), a >= m_dealt_count});
}

// Reverses the latest lift_pair, so kept pairs lifted after it must be undone first. `work_a` and
// `work_b` are the places in m_work before either chip was removed.
void DEAL_PLANNER::undo_pair(DEAL_PLAN& plan, size_t work_a, size_t work_b, int a, int b)
{
    plan.m_pairs.pop_back();
    m_sim.put_back(a);
    m_sim.put_back(b);
    // Back into their old places, the lower one first.
    if (work_a > work_b) {
        std::swap(work_a, work_b);
        std::swap(a, b);
    }
    // With [5, 7, 8, 9] and the pair 7 and 9 lifted, [5, 8] is left: 7 goes in at 1, then 9 at 3.
    // The other way round, place 3 would lie past the end.
    m_work.insert(m_work.begin() + static_cast<long>(work_a), a);
    m_work.insert(m_work.begin() + static_cast<long>(work_b), b);
}

// Kept chips are taken by the player like any other pair once two matching
// ones are free; taking them early only frees more.
size_t DEAL_PLANNER::lift_free_kept_pairs(DEAL_PLAN& plan)
{
    size_t lifted = 0;
    bool found = true;
    // The scan starts again after a lift, since a chip passed over earlier may now be free. The
    // count returned is what undo_kept_pairs needs to take the same pairs back.
    while (found) {
        found = false;
        for (int a = m_dealt_count; a < m_sim.size() && !found; ++a) {
            if (!m_sim.is_free(a))
                continue;
            for (int b = a + 1; b < m_sim.size(); ++b) {
                if (m_sim.is_free(b) && m_sim.chip(a).matches(m_sim.chip(b))) {
                    lift_pair(plan, a, b);
                    ++lifted;
                    found = true;
                    break;
                }
            }
        }
    }
    return lifted;
}

void DEAL_PLANNER::undo_kept_pairs(DEAL_PLAN& plan, size_t count)
{
    for (; count > 0; --count) {
        const DEAL_PAIR pair = plan.m_pairs.back();
        plan.m_pairs.pop_back();
        // The plan holds pointers, not indices, so the chips are found again by address.
        for (int index = m_dealt_count; index < m_sim.size(); ++index) {
            if (&m_sim.chip(index) == pair.m_first || &m_sim.chip(index) == pair.m_second)
                m_sim.put_back(index);
        }
    }
}

// The free chip other than `excluded` nearest to `target`, layers counted as
// pixels; a later chip wins only when strictly nearer.
int DEAL_PLANNER::nearest_free(int target, int excluded) const
{
    const TILE& to = m_sim.chip(target);
    // Stays -1 when there is no free chip to choose, which dig_free takes as a dead end.
    int best = -1;
    float best_distance = 0.0f;
    for (int index : m_work) {
        if (index == excluded || !m_sim.is_free(index))
            continue;
        const TILE& chip = m_sim.chip(index);
        const float dx = to.m_x - chip.m_x;
        const float dy = to.m_y - chip.m_y;
        const float dl = static_cast<float>(chip.m_layer - to.m_layer);
        const float distance = std::sqrt(dx * dx + dy * dy + dl * dl);
        if (best < 0 || distance < best_distance) {
            best = index;
            best_distance = distance;
        }
    }
    return best;
}

// Takes pairs of the free chips nearest to a buried special until it is free.
bool DEAL_PLANNER::dig_free(DEAL_PLAN& plan, int special)
{
    int excluded = -1;
    for (int tries = 0; !m_sim.is_free(special); ++tries) {
        if (tries > MAX_DIG_TRIES)
            return false;
        const int nearest = nearest_free(special, excluded);
        if (nearest < 0)
            return false;
        for (int partner : m_work) {
            // A result of 0 means the two now have faces; otherwise the next partner is tried. The
            // distance is not checked here, so chips close together may pair.
            if (partner != nearest && m_sim.is_free(partner) && assign(partner, nearest) == 0) {
                // These calls change the list being looped over, so the loop must be left before
                // it moves on.
                remove_from_work(partner);
                remove_from_work(nearest);
                lift_pair(plan, partner, nearest);
                lift_free_kept_pairs(plan);
                break;
            }
        }
        // If this chip found no partner, the next try passes over it and the second nearest gets a
        // turn.
        excluded = nearest;
    }
    return true;
}

// The first free chip that may pair with `chip` beyond the distance, faces given.
int DEAL_PLANNER::partner_for(int chip, int tiles_distance)
{
    for (int partner : m_work) {
        if (partner == chip || !m_sim.is_free(partner))
            continue;
        if (!(plane_distance(partner, chip) > static_cast<float>(tiles_distance)))
            continue;
        // Success has already put faces on both chips, so the caller goes on to lift them.
        if (assign(partner, chip) == 0)
            return partner;
    }
    return -1;
}

bool DEAL_PLANNER::plan_greedy(DEAL_PLAN& plan)
{
    lift_free_kept_pairs(plan);
    for (int cycle = 1; cycle <= MAX_SPECIAL_CYCLES; ++cycle) {
        int special = -1;
        // A free special wins over a buried one: with 3 buried and 7 free, 3 is noted first and
        // then replaced by 7.
        for (int index : m_work) {
            if (m_sim.chip(index).m_is_special && (special < 0 || m_sim.is_free(index))) {
                special = index;
                if (m_sim.is_free(index))
                    break;
            }
        }
        if (special < 0)
            break;
        if (!dig_free(plan, special))
            return false;
        int partner = partner_for(special, m_tiles_distance);
        // The distance is given up for this one special when nothing beyond it can pair.
        if (partner < 0)
            partner = partner_for(special, 0);
        if (partner < 0)
            return false;
        remove_from_work(partner);
        remove_from_work(special);
        lift_pair(plan, partner, special);
        lift_free_kept_pairs(plan);
    }
    plan.m_special_pairs = static_cast<int>(plan.m_pairs.size());
    return sweep_rest(plan);
}

// Sweeps pair free chips in deal order; the chip that moves into a paired
// chip's index waits for the next sweep. A sweep that pairs nothing would
// repeat itself exactly, so the distance drops to 0 at once.
bool DEAL_PLANNER::sweep_rest(DEAL_PLAN& plan)
{
    int tiles_distance = m_tiles_distance;
    // With 20 chips the limit is 200. With none it is 0, and the loop ends without pairing, which
    // counts as success.
    const int limit = SWEEPS_PER_CHIP * static_cast<int>(m_work.size());
    int counter = 0;
    for (;;) {
        if (++counter > limit) {
            if (tiles_distance == 0)
                break;
            tiles_distance = 0;
            counter = 0;
        }
        int seen = 0;
        bool paired = false;
        for (size_t i = 0; i < m_work.size(); ++i) {
            const int chip = m_work[i];
            if (!m_sim.is_free(chip))
                continue;
            ++seen;
            for (size_t j = i; j < m_work.size(); ++j) {
                const int other = m_work[j];
                if (other == chip || !m_sim.is_free(other)
                    || !(plane_distance(chip, other) > static_cast<float>(tiles_distance)))
                    continue;
                ++seen;
                if (assign(chip, other) == 0) {
                    // `j` is the higher place here, so erasing it first leaves `i` valid.
                    m_work.erase(m_work.begin() + static_cast<long>(j));
                    m_work.erase(m_work.begin() + static_cast<long>(i));
                    lift_pair(plan, chip, other);
                    lift_free_kept_pairs(plan);
                    paired = true;
                    break;
                }
            }
        }
        // The last chip of an odd count can have no partner. Taking it off the work list lets the
        // plan succeed, whether or not the chip is free.
        if (m_work.size() == 1) {
            plan.m_dropped = &m_sim.chip(m_work.front());
            m_work.clear();
        }
        if (m_work.empty())
            return true;
        // Below 2, the sweep met at most one free chip, so a shorter distance could not help
        // either.
        if (seen < 2)
            return false;
        // Makes the next count pass the limit: the distance drops to 0 or, if it is 0 already, the
        // sweeps end in failure.
        if (!paired)
            counter = limit;
    }
    return m_work.empty();
}
