#include "tools/resgen/deal_simulation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct SIM_CHIP {
    float x;
    float y;
    int layer;
    bool special;
    bool free;
};

using LIST = std::vector<SIM_CHIP*>;

// The board's free rule, in the board's single-precision arithmetic.
bool is_free(const SIM_CHIP& c, const LIST& list)
{
    const float w = static_cast<float>(DEAL_SIMULATION::k_tile_width);
    const float h = static_cast<float>(DEAL_SIMULATION::k_tile_height);
    const long half_w2 = static_cast<long>((w * 0.5f) * (w * 0.5f));
    const long half_h2 = static_cast<long>((h * 0.5f) * (h * 0.5f));
    int left = 0, right = 0;
    for (const SIM_CHIP* q : list) {
        if (q == &c)
            continue;
        const float dx = q->x - c.x, dy = q->y - c.y;
        if (q->layer == c.layer + 1 && static_cast<long>(dx * dx) <= half_w2 && static_cast<long>(dy * dy) <= half_h2)
            return false;
        if (q->layer == c.layer && static_cast<long>(dy * dy) <= half_h2) {
            if (dx == w) ++right;
            else if (dx == -w) ++left;
            if (left > 0 && right > 0)
                return false;
        }
    }
    return true;
}

void update_free(LIST& list)
{
    for (SIM_CHIP* c : list)
        c->free = is_free(*c, list);
}

// After a pair leaves, only chips beside or below the two can change.
void update_free_near(LIST& list, const SIM_CHIP& a, const SIM_CHIP& b)
{
    const float reach_x = static_cast<float>(DEAL_SIMULATION::k_tile_width) + 1;
    const float reach_y = static_cast<float>(DEAL_SIMULATION::k_tile_height);
    for (SIM_CHIP* c : list)
        for (const SIM_CHIP* gone : {&a, &b})
            if ((c->layer == gone->layer || c->layer + 1 == gone->layer) && std::fabs(c->x - gone->x) <= reach_x &&
                std::fabs(c->y - gone->y) <= reach_y) {
                c->free = is_free(*c, list);
                break;
            }
}

// Lifts a pair off the simulated board.
void lift(LIST& list, SIM_CHIP* first, SIM_CHIP* second)
{
    list.erase(std::find(list.begin(), list.end(), first));
    list.erase(std::find(list.begin(), list.end(), second));
    update_free_near(list, *first, *second);
}

float plane_distance(const SIM_CHIP& a, const SIM_CHIP& b)
{
    return std::fabs(std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)));
}

} // namespace

bool DEAL_SIMULATION::run(const LEVEL_LAYOUT& tiles, int tiles_distance)
{
    m_solution_pairs = 0;
    const float hw = static_cast<float>(k_tile_width / 2), hh = static_cast<float>(k_tile_height / 2);
    std::vector<SIM_CHIP> chips;
    for (const LEVEL_TILE& t : tiles)
        chips.push_back(SIM_CHIP{(k_origin_x / hw + static_cast<float>(t.posx)) * hw,
                                 (k_origin_y / hh + static_cast<float>(t.posy)) * hh, t.layer, t.special, true});

    // Draw order after loading: layer upwards, within a layer farthest from the
    // point left of and below the screen first. The deal then takes the top
    // layer first, keeping that order within each layer.
    LIST w;
    for (SIM_CHIP& c : chips)
        w.push_back(&c);
    const float px = static_cast<float>(-1.5 * 1024), py = 2.0f * 768;
    auto distance = [px, py](const SIM_CHIP* c) { return std::sqrt((px - c->x) * (px - c->x) + (py - c->y) * (py - c->y)); };
    std::stable_sort(w.begin(), w.end(), [&](const SIM_CHIP* a, const SIM_CHIP* b) {
        return a->layer != b->layer ? a->layer < b->layer : distance(a) > distance(b);
    });
    std::stable_sort(w.begin(), w.end(), [](const SIM_CHIP* a, const SIM_CHIP* b) { return a->layer > b->layer; });
    update_free(w);

    // Specials: dig each free by pairing the free chips nearest to it.
    for (;;) {
        SIM_CHIP* u = nullptr;
        for (SIM_CHIP* c : w)
            if (c->special && c->free) { u = c; break; }
        if (!u)
            for (SIM_CHIP* c : w)
                if (c->special) { u = c; break; }
        if (!u)
            break;
        const SIM_CHIP* excluded = nullptr;
        for (int tries = 0; !u->free && tries <= 2500; ++tries) {
            SIM_CHIP* nearest = nullptr;
            float best = 0;
            for (SIM_CHIP* c : w) {
                if (!c->free || c == excluded)
                    continue;
                const float d = std::sqrt((u->x - c->x) * (u->x - c->x) + (u->y - c->y) * (u->y - c->y) +
                                          static_cast<float>((c->layer - u->layer) * (c->layer - u->layer)));
                if (!nearest || d < best) { nearest = c; best = d; }
            }
            if (!nearest)
                return false;  // nothing free while a special is buried
            SIM_CHIP* partner = nullptr;
            for (SIM_CHIP* c : w)
                if (c->free && c != nearest) { partner = c; break; }
            if (partner) {
                lift(w, partner, nearest);
                ++m_solution_pairs;
            }
            excluded = nearest;
        }
        if (!u->free)
            return false;  // the special cannot be dug free
        SIM_CHIP* partner = nullptr;
        for (int limit : {tiles_distance, 0}) {
            for (SIM_CHIP* c : w)
                if (c != u && c->free && plane_distance(*u, *c) > static_cast<float>(limit)) { partner = c; break; }
            if (partner)
                break;
        }
        if (!partner)
            return false;  // no free partner for the special
        lift(w, partner, u);
        ++m_solution_pairs;
    }

    // The rest: sweeps pairing free chips, the distance rule dropped when it
    // stalls; a sweep with fewer than two free chips would force blocked pairs.
    int limit_distance = tiles_distance;
    const size_t limit = 10 * w.size();
    size_t counter = 0;
    while (!w.empty()) {
        if (++counter > limit) {
            if (limit_distance == 0)
                return false;  // the sweeps ran out
            limit_distance = 0;
            counter = 0;
        }
        int n = 0;
        for (size_t i = 0; i < w.size(); ++i) {
            SIM_CHIP* c = w[i];
            if (!c->free)
                continue;
            ++n;
            for (size_t j = i; j < w.size(); ++j) {
                SIM_CHIP* d = w[j];
                if (!d->free || d == c || plane_distance(*c, *d) <= static_cast<float>(limit_distance))
                    continue;
                ++n;
                lift(w, d, c);
                break;
            }
        }
        if (n < 2 && !w.empty())
            return false;  // the deal would have to pair blocked chips
    }
    return true;
}
