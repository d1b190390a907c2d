#pragma once
#include <vector>

struct TILE;

// Questions about the pairs on the board, over its chip list in draw order.

// Counts matching free pairs the way the no-moves check always has: every
// free chip not yet counted pairs with each later free partner. Only the
// comparison with 0 matters to play.
int count_available_pairs(const std::vector<TILE*>& chips);

// A free pair to show the player, or both null. Special chips are offered
// first, each with a special partner when it has one.
void find_hint(const std::vector<TILE*>& chips, TILE*& first, TILE*& second);
