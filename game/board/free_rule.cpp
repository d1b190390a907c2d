/*
 * Decides which chips can be taken and puts chip lists in order. chip_relation classifies one chip
 * against another on the half-tile grid, and is_chip_free collects those answers until they rule
 * the chip out. sort_chips works in two stable steps, by layer and then by distance within a
 * layer.
 */
#include "game/board/free_rule.h"

#include "game/board/chip.h"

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

// Repeated full passes of adjacent swaps until one pass swaps nothing.
template <typename SWAP_TEST>
void bubble_sort(std::vector<CHIP*>& chips, SWAP_TEST should_swap)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 1; i < chips.size(); ++i) {
            if (should_swap(*chips[i - 1], *chips[i])) {
                std::swap(chips[i - 1], chips[i]);
                swapped = true;
            }
        }
    }
}

} // namespace

CHIP_RELATION chip_relation(const CHIP& chip, const CHIP& other)
{
    const float dx = other.m_grid_x - chip.m_grid_x;
    const float dy = other.m_grid_y - chip.m_grid_y;
    // Only the layer directly above can cover: one step off in either direction still overlaps,
    // two steps do not. A chip two layers up gives RELATION_NONE.
    if (other.m_layer == chip.m_layer + 1)
        return within(dx, 1.0f) && within(dy, 1.0f) ? RELATION_COVER : RELATION_NONE;
    // A side neighbour may sit half a tile higher or lower: dx 2 with dy 1 is still
    // RELATION_RIGHT, dx 2 with dy 2 is nothing.
    if (other.m_layer != chip.m_layer || !within(dy, 1.0f))
        return RELATION_NONE;
    if (about(dx, 2.0f))
        return RELATION_RIGHT;
    if (about(dx, -2.0f))
        return RELATION_LEFT;
    return RELATION_NONE;
}

bool is_chip_free(const CHIP& chip, const std::vector<CHIP*>& chips)
{
    bool left = false;
    bool right = false;
    for (const CHIP* other : chips) {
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
        // One open side is enough; neighbours block only when both sides are taken.
        if (left && right)
            return false;
    }
    return true;
}

void sort_chips(std::vector<CHIP*>& chips, int direction, bool by_distance, int screen_width,
                int screen_height)
{
    if (chips.size() < 2)
        return;
    if (direction == 1)
        bubble_sort(chips, [](const CHIP& a, const CHIP& b) { return a.m_layer > b.m_layer; });
    else if (direction == -1)
        bubble_sort(chips, [](const CHIP& a, const CHIP& b) { return a.m_layer < b.m_layer; });
    if (!by_distance)
        return;
    // The reference point lies outside the screen, for 1024 by 768 at (-1536, 1536).
    const double px = -1.5 * screen_width;
    const float py = 2.0f * static_cast<float>(screen_height);
    auto distance = [px, py](const CHIP& chip) {
        const float dx = static_cast<float>(px - chip.m_x);
        const float dy = py - chip.m_y;
        return std::sqrt(dx * dx + dy * dy);
    };
    bubble_sort(chips, [&distance](const CHIP& a, const CHIP& b) {
        // Farther chips come first. Swapping only within equal layers keeps the layer order made
        // above.
        return a.m_layer == b.m_layer && distance(b) > distance(a);
    });
}
