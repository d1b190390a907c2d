/*
 * Searches the chips for pairs that can be taken now: both free, neither removed, and matching.
 * The free flags are read, not computed, so they must be refreshed after the board changes and
 * before either search.
 */
#include "game/board/board_pairs.h"

#include "game/board/chip.h"

#include <algorithm>

namespace {

bool is_open(const CHIP* chip)
{
    return chip->m_free && !chip->m_removed;
}

// The partner of `chip`: the first special one, else the first at all.
CHIP* find_partner(const std::vector<CHIP*>& chips, const CHIP& chip)
{
    CHIP* any = nullptr;
    for (CHIP* other : chips) {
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

int count_available_pairs(const std::vector<CHIP*>& chips)
{
    std::vector<const CHIP*> counted;
    for (size_t i = 0; i < chips.size(); ++i) {
        const CHIP* chip = chips[i];
        if (!is_open(chip) || std::find(counted.begin(), counted.end(), chip) != counted.end())
            continue;
        // The search goes on after a match, so four open chips that all match one another give 3:
        // the first meets the other three, and those are then skipped as starting chips.
        for (size_t j = i + 1; j < chips.size(); ++j) {
            const CHIP* partner = chips[j];
            if (is_open(partner) && partner->matches(*chip)) {
                counted.push_back(chip);
                counted.push_back(partner);
            }
        }
    }
    return static_cast<int>(counted.size() / 2);
}

void find_hint(const std::vector<CHIP*>& chips, CHIP*& first, CHIP*& second)
{
    first = nullptr;
    second = nullptr;
    // The first pass starts from special chips alone and the second from any open chip, so a plain
    // pair is offered only when no special chip has a partner.
    for (bool specials_only : {true, false}) {
        for (CHIP* chip : chips) {
            if (!is_open(chip) || (specials_only && !chip->m_is_special))
                continue;
            if (CHIP* partner = find_partner(chips, *chip)) {
                first = chip;
                second = partner;
                return;
            }
        }
    }
}
