#pragma once
#include "game/rules/tile.h"

#include <array>

// Draws from the engine's shared random word: steps it and answers
// (state AND 0x7FFFFFFF) mod n. n must be positive.
int next_random(int n);

// How many pairs of each face were dealt since the last reset; process-wide,
// cleared only when every enabled face has been dealt twice.
extern std::array<int, CHIP_FACE_COUNT> g_pair_type_counts;

using SUIT_FLAGS = std::array<bool, SUIT_COUNT>;

// Gives two chips matching faces: a fixed chip lends its face to its partner,
// two free choices draw a face of an enabled suit that was dealt least.
// Flower and season pairs show two different faces of their group.
// Answers -1, changing nothing, when both are fixed and do not match.
int assign_pair_types(TILE& a, TILE& b, SUIT_FLAGS& suits);

// A fixed flower or season takes a random face of its group.
void redraw_group_face(TILE& chip);
