/*
 * Scans the board's chip list for matching chips that can be taken now. Both queries share one
 * test of what is open, so a removed chip or one not marked free counts for neither. They read
 * m_free as it stands, so it must be up to date before the call.
 */
#include "game/rules/board_pairs.h"

#include "game/rules/tile.h"

#include <algorithm>

namespace {

bool is_open(const TILE* chip)
{
    return chip->m_free && !chip->m_removed;
}

// The partner of `chip`: the first special one, else the first at all.
TILE* find_partner(const std::vector<TILE*>& chips, const TILE& chip)
{
    TILE* any = nullptr;
    for (TILE* other : chips) {
        if (other == &chip || !is_open(other) || !chip.matches(*other))
            continue;
        if (other->m_is_special)
            return other;
        if (!any)
            any = other;
    }
    return any;
}

} // namespace

int count_available_pairs(const std::vector<TILE*>& chips)
{
    std::vector<const TILE*> counted;
    for (size_t i = 0; i < chips.size(); ++i) {
        const TILE* chip = chips[i];
        if (!is_open(chip) || std::find(counted.begin(), counted.end(), chip) != counted.end())
            continue;
        for (size_t j = i + 1; j < chips.size(); ++j) {
            const TILE* partner = chips[j];
            if (is_open(partner) && partner->matches(*chip)) {
                // Three matching free chips A, B and C give A-B and A-C, four entries, so 2 is
                // returned; B and C are then skipped as already counted.
                counted.push_back(chip);
                counted.push_back(partner);
            }
        }
    }
    return static_cast<int>(counted.size() / 2);
}

void find_hint(const std::vector<TILE*>& chips, TILE*& first, TILE*& second)
{
    first = nullptr;
    second = nullptr;
    // The second pass is reached only when no open special chip has a partner.
    for (bool specials_only : {true, false}) {
        for (TILE* chip : chips) {
            if (!is_open(chip) || (specials_only && !chip->m_is_special))
                continue;
            if (TILE* partner = find_partner(chips, *chip)) {
                first = chip;
                second = partner;
                return;
            }
        }
    }
}
