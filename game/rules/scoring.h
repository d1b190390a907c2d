#pragma once
#include <string>

// Scoring rules of the play loop as plain functions, so they can be checked
// without a board. m is the multiplier shown by the panel (1 or more); the
// progress and step values are the tenfold ones of the balance table.

// Money of a pair taken at multiplier m.
int pair_points(int score_factor, int score_pair, int score_pair_spec, bool both_special, int m);

// Adds a pair's progress and answers the multiplier after it: m + 1 once the
// progress reaches step x m, else m. It never climbs more than one step.
int multiplier_after_pair(int& progress, int multi_pair, int step, int m);

// One decay interval: the progress loses 1 while above the lower step's full
// bar; at that bar the multiplier falls by one and the progress stays, so the
// lower step starts full. Answers the multiplier after it (never below 1).
int multiplier_after_decay(int& progress, int step, int m);

// "mm:ss" of elapsed seconds; minutes beyond 99 take the digits they need.
std::string clock_text(float elapsed);
