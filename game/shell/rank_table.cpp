/*
 * Works out ranks, bar fill, star averages and pack locks from values handed in, without keeping
 * state of its own. read_rank_table supplies the list, find_rank places the experience in it, and
 * xp_bar_fill needs that standing together with the same list, since it indexes into it.
 */
#include "game/shell/rank_table.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "game/profile/player.h"
#include "game/shell/screens/pack_item.h"

std::vector<RANK_ENTRY> read_rank_table(const pugi::xml_node& document)
{
    std::vector<RANK_ENTRY> ranks;
    for (pugi::xml_node rank : document.child("ranks").children()) {
        RANK_ENTRY entry;
        entry.title = rank.attribute("title").value();
        entry.xp = rank.attribute("xp").as_int();
        entry.xp_start = rank.attribute("xp").as_double();
        ranks.push_back(entry);
    }
    return ranks;
}

// The list must rise in experience, as the search stops at the first later rank that is out of
// reach. With ranks at 0, 100 and 300, an experience of 150 gives index 1 and next 300, while 300
// gives index 2 and next 0.
RANK_STANDING find_rank(const std::vector<RANK_ENTRY>& ranks, float xp)
{
    RANK_STANDING standing;
    if (ranks.empty())
        return standing;
    standing.index = 0;
    // The next rank begins once the experience reaches its "xp".
    while (standing.index + 1 < static_cast<int>(ranks.size())) {
        const int next = ranks[standing.index + 1].xp;
        if (static_cast<float>(next) > xp) {
            standing.next_rank_xp = next;
            break;
        }
        ++standing.index;
    }
    return standing;
}

int xp_bar_fill(const std::vector<RANK_ENTRY>& ranks, const RANK_STANDING& standing, float xp, float full_width)
{
    if (standing.index < 0 || standing.next_rank_xp == 0)
        return 0;
    const double start = ranks[standing.index].xp_start;
    const double span = standing.next_rank_xp - start;
    // Keeps a table out of order from causing a division by zero or a negative span.
    if (span <= 0)
        return 0;
    // From 100 to 300 with an experience of 150 and a width of 200, this gives 0.25 * 200 = 50
    // pixels.
    const double fill = (xp - start) / span * full_width;
    // A table that does not begin at 0 leaves the experience below the first
    // rank: an empty bar, never a negative one.
    if (fill <= 0)
        return 0;
    return static_cast<int>(std::fmin(fill, full_width));
}

int pack_star_average(const int* level_stars, int count)
{
    int sum = 0, open = 0;
    for (int i = 0; i < count; ++i)
        if (level_stars[i] >= 0) {
            sum += level_stars[i];
            ++open;
        }
    // The division drops the fraction: stars 3, 2, -1, 3 give 8 / 3 = 2.
    return open ? sum / open : 0;
}

int pack_to_unlock(const std::vector<PACK_ITEM>& packs, const int* all_level_stars, float xp)
{
    const int count = std::min(static_cast<int>(packs.size()), PLAYER_PACKS);
    for (int k = 1; k < count; ++k) {
        const PACK_ITEM& pack = packs[k];
        // level_stars_index counts packs from 1, so the zero-based k is already the number of the
        // previous pack.
        const int previous_last = all_level_stars[level_stars_index(k, PLAYER_LEVELS_PER_PACK)];
        if (pack.locked() && !pack.m_unlocked && static_cast<float>(pack.m_required_xp) <= xp && previous_last >= 1)
            return k;
    }
    return -1;
}

std::vector<int> pack_lock_reasons(const std::vector<PACK_ITEM>& packs, const std::wstring& player_rank_title)
{
    std::vector<int> reasons;
    bool reached = true;
    for (const PACK_ITEM& pack : packs) {
        reasons.push_back(!pack.locked() ? PACK_OPEN : reached ? PACK_LOCK_PREVIOUS_PACK : PACK_LOCK_RANK);
        // Updated after the push, so the pack bearing the player's title still counts as reached.
        // Locked packs titled A, B, C with the player at B give 1, 1, 2.
        reached = reached && pack.m_rank_title != player_rank_title;
    }
    return reasons;
}

