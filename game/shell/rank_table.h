#pragma once
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}
struct PACK_ITEM;

// One rung of the rank ladder of "player.xml": its English title and the
// experience at which it begins.
struct RANK_ENTRY {
    std::string title;
    int xp = 0;            // as a whole number, for the next-rank threshold
    double xp_start = 0.0; // as a decimal number, for the bar's fill
};

// The children of the top-level "ranks" element, in file order; empty
// without one. A rank without "xp" begins at 0.
std::vector<RANK_ENTRY> read_rank_table(const pugi::xml_node& document);

// The rank held at `xp`: the index of the current rank (-1 for an empty
// table) and the experience at which the next one begins (0 at the last).
struct RANK_STANDING {
    int index = -1;
    int next_rank_xp = 0;
};
RANK_STANDING find_rank(const std::vector<RANK_ENTRY>& ranks, float xp);

// Pixels of the experience bar filled at `xp`, 0 .. full_width; 0 at the
// last rank.
int xp_bar_fill(const std::vector<RANK_ENTRY>& ranks, const RANK_STANDING& standing, float xp, float full_width);

// Whole-number average of the open levels' stars (-1 marks a locked level
// and does not count); 0 when no level is open.
int pack_star_average(const int* level_stars, int count);

// The pack that opens now, by index into `packs` (pack 1 never takes part),
// or -1: the first shown locked, not already opening, whose rank the player
// holds and whose previous pack's last level has a star.
int pack_to_unlock(const std::vector<PACK_ITEM>& packs, const int* all_level_stars, float xp);

// Why a locked pack is locked, seen from the packs in front of it.
enum PACK_LOCK_REASON {
    PACK_OPEN = 0,
    // The player holds the rank: the previous pack's last level is not won.
    PACK_LOCK_PREVIOUS_PACK = 1,
    // A higher rank is needed.
    PACK_LOCK_RANK = 2,
};
// For every pack in order: a pack after the one that needs the player's
// present rank asks for a higher rank, a locked pack up to it only for the
// previous pack to be finished.
std::vector<int> pack_lock_reasons(const std::vector<PACK_ITEM>& packs, const std::wstring& player_rank_title);
