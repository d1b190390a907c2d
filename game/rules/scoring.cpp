/*
 * Computes the money, multiplier and clock text of play from plain numbers; the progress counter
 * belongs to the caller and is updated in place.
 */
#include "game/rules/scoring.h"

#include <cmath>
#include <cstdio>

int pair_points(int score_factor, int score_pair, int score_pair_spec, bool both_special, int m)
{
    return score_factor * (both_special ? score_pair_spec : score_pair) * m;
}

int multiplier_after_pair(int& progress, int multi_pair, int step, int m)
{
    progress += multi_pair;
    return progress >= step * m ? m + 1 : m;
}

int multiplier_after_decay(int& progress, int step, int m)
{
    // With step 10 and m 3, progress falls from 25 to 20; the next interval answers 2 and leaves
    // the 20.
    if (progress > step * (m - 1)) {
        progress -= 1;
        return m;
    }
    return m > 1 ? m - 1 : m;
}

std::string clock_text(float elapsed)
{
    // Negative or absurd times cannot come from the clock; show them as zero
    // rather than printing garbage.
    const double seconds =
        std::isfinite(elapsed) && elapsed > 0.0f ? std::fmin(static_cast<double>(elapsed), 1e12) : 0.0;
    // The cap of 1e12 keeps this cast in range and the text within its buffer; 75 seconds gives
    // 01:15.
    const long long whole = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60.0), whole % 60);
    return text;
}
