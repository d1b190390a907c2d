#pragma once
#include "game/rules/deal_planner.h"
#include "game/rules/pair_faces.h"

#include <vector>

struct TILE;

struct DEAL_SETTINGS {
    SUIT_FLAGS* m_suits = nullptr;
    int m_tiles_distance = 0;
    int m_specials = 0;       // the level's count of specials to keep; 0 keeps all flagged
    int m_screen_width = 1024;
    int m_screen_height = 768;
};

// Keeps `specials` of the chips flagged special (all when 0), chosen at
// random, and clears the flag on the others. False, changing nothing, when
// fewer are flagged.
bool choose_specials(const std::vector<TILE*>& chips, int specials);

// Gives faces to the chips along a clearing order found on a simulated board,
// specials first. A fresh deal also chooses the specials; a re-deal (and a
// board more than half fixed) keeps the fixed chips' faces out of the plan.
// Removed chips still flying take no part and stay in the list.
// On success `chips` holds the dealt chips in draw order (the lone chip of an
// odd board is taken out and named in plan.m_dropped for its owner to delete)
// and 1 is returned. When no order is found within the bounds, every chip
// keeps its face and place and -1 is returned.
int deal_chips(std::vector<TILE*>& chips, bool reshuffle, DEAL_SETTINGS& settings, DEAL_PLAN& plan);
