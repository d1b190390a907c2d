/*
 * Deals matching faces to chips two at a time. A fixed chip decides the face of its pair;
 * otherwise a face is drawn at random and steered by process-wide counts, so that faces are spread
 * over the enabled suits. Each random choice steps the same state word, so the order of calls
 * decides the board.
 */
#include "game/rules/pair_faces.h"

#include "engine/core/globals.h"

#include <algorithm>

std::array<int, CHIP_FACE_COUNT> g_pair_type_counts{};

namespace {

// Before the engine publishes its random word the board still draws
// deterministically, from a word of its own.
uint32_t g_board_random_state = 0;

bool suit_enabled(const SUIT_FLAGS& suits, int type)
{
    return suits[suit_of_type(type)];
}

int draw_pair_type(const SUIT_FLAGS& suits)
{
    const bool all_enabled = std::all_of(suits.begin(), suits.end(), [](bool on) { return on; });
    for (;;) {
        int type = next_random(CHIP_TYPE_LAST_FACE);
        if (!all_enabled) {
            // This ends only if some suit is enabled, which assign_pair_types ensures before it
            // draws.
            while (!suit_enabled(suits, type))
                type = next_random(CHIP_TYPE_LAST_FACE);
        }
        if (g_pair_type_counts[type] < 2)
            return type;
        // The drawn face was already dealt twice, so the lowest enabled code still under two
        // replaces it.
        for (int code = 0; code < CHIP_FACE_COUNT; ++code) {
            if (g_pair_type_counts[code] < 2 && suit_enabled(suits, code))
                return code;
        }
        // Reached when the enabled faces are used up: with dragons alone (27 to 29) and counts
        // starting at zero, after six pairs. The loop then draws afresh.
        g_pair_type_counts.fill(0);
    }
}

// The partner's face of a flower or season pair: another face of the group.
int partner_face(int type)
{
    const int first = type >= CHIP_TYPE_FIRST_SEASON ? CHIP_TYPE_FIRST_SEASON : CHIP_TYPE_FIRST_FLOWER;
    int face = first + next_random(4);
    while (face == type)
        face = first + next_random(4);
    return face;
}

} // namespace

int next_random(int n)
{
    uint32_t& state = KEL::g_random_state ? *KEL::g_random_state : g_board_random_state;
    KEL::next_random_state(state);
    return static_cast<int>((state & 0x7FFFFFFFu) % static_cast<uint32_t>(n));
}

void redraw_group_face(TILE& chip)
{
    if (chip.is_flower())
        chip.m_type = CHIP_TYPE_FIRST_FLOWER + next_random(4);
    if (chip.is_season())
        chip.m_type = CHIP_TYPE_FIRST_SEASON + next_random(4);
}

int assign_pair_types(TILE& a, TILE& b, SUIT_FLAGS& suits)
{
    if (std::none_of(suits.begin(), suits.end(), [](bool on) { return on; }))
        suits[SUIT_BAMBOO] = true;
    int type;
    if (a.m_fixed && b.m_fixed) {
        if (!a.matches(b))
            return -1;
        type = a.m_type;
    } else if (a.m_fixed) {
        type = a.m_type;
    } else if (b.m_fixed) {
        type = b.m_type;
    } else {
        type = draw_pair_type(suits);
        // Pairs with a fixed chip are not counted, so they do not influence later draws.
        ++g_pair_type_counts[type];
    }
    int first_face = type;
    // Flowers and seasons pair by group, so the first chip takes another face, even when it is
    // fixed: a fixed 35 passes 35 to its partner and becomes 34, 36 or 37.
    if (type >= CHIP_TYPE_FIRST_FLOWER && type <= CHIP_TYPE_LAST_FACE)
        first_face = partner_face(type);
    a.m_type = first_face;
    b.m_type = type;
    return 0;
}
