#include "game/rules/free_rule.h"

#include "game/rules/tile.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Level files write whole half-tile steps; the tolerance only absorbs
// conversions through float, never a real half-tile difference.
constexpr float GRID_TOLERANCE = 1.0f / 64.0f;

bool within(float value, float limit)
{
    return std::fabs(value) <= limit + GRID_TOLERANCE;
}

bool about(float value, float target)
{
    return std::fabs(value - target) <= GRID_TOLERANCE;
}

} // namespace

CHIP_RELATION chip_relation(const TILE& chip, const TILE& other)
{
    const float dx = other.m_grid_x - chip.m_grid_x;
    const float dy = other.m_grid_y - chip.m_grid_y;
    if (other.m_layer == chip.m_layer + 1)
        return within(dx, 1.0f) && within(dy, 1.0f) ? RELATION_COVER : RELATION_NONE;
    if (other.m_layer != chip.m_layer || !within(dy, 1.0f))
        return RELATION_NONE;
    if (about(dx, 2.0f))
        return RELATION_RIGHT;
    if (about(dx, -2.0f))
        return RELATION_LEFT;
    return RELATION_NONE;
}

bool is_chip_free(const TILE& chip, const std::vector<TILE*>& chips)
{
    bool left = false;
    bool right = false;
    for (const TILE* other : chips) {
        if (other == &chip || other->m_removed)
            continue;
        switch (chip_relation(chip, *other)) {
        case RELATION_COVER:
            return false;
        case RELATION_LEFT:
            left = true;
            break;
        case RELATION_RIGHT:
            right = true;
            break;
        case RELATION_NONE:
            break;
        }
        if (left && right)
            return false;
    }
    return true;
}

void sort_chips(std::vector<TILE*>& chips, int direction, bool by_distance, int screen_width,
                int screen_height)
{
    if (chips.size() < 2 || (direction != 1 && direction != -1 && !by_distance))
        return;
    const double px = -1.5 * screen_width;
    const float py = 2.0f * static_cast<float>(screen_height);
    struct KEYED {
        TILE* m_chip;
        float m_distance;
    };
    std::vector<KEYED> keyed;
    keyed.reserve(chips.size());
    for (TILE* chip : chips) {
        const float dx = static_cast<float>(px - chip->m_x);
        const float dy = py - chip->m_y;
        keyed.push_back({chip, by_distance ? std::sqrt(dx * dx + dy * dy) : 0.0f});
    }
    // Farther first within a layer, so the chips nearer the lower left, whose
    // faces overlap their neighbours' sides, are drawn later.
    auto farther = [](const KEYED& a, const KEYED& b) { return a.m_distance > b.m_distance; };
    if (direction == 1 || direction == -1) {
        // Equal to repeated passes of adjacent swaps: a stable order of layers, then distances.
        std::stable_sort(keyed.begin(), keyed.end(), [direction, &farther](const KEYED& a, const KEYED& b) {
            if (a.m_chip->m_layer != b.m_chip->m_layer)
                return direction == 1 ? a.m_chip->m_layer < b.m_chip->m_layer : a.m_chip->m_layer > b.m_chip->m_layer;
            return farther(a, b);
        });
    } else {
        // Layers left as they are: only neighbours on one layer trade places.
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (size_t i = 1; i < keyed.size(); ++i) {
                if (keyed[i - 1].m_chip->m_layer == keyed[i].m_chip->m_layer && farther(keyed[i], keyed[i - 1])) {
                    std::swap(keyed[i - 1], keyed[i]);
                    swapped = true;
                }
            }
        }
    }
    for (size_t i = 0; i < chips.size(); ++i)
        chips[i] = keyed[i].m_chip;
}
