#include "game/rules/scoring.h"

#include <gtest/gtest.h>

namespace {

// Three pairs per step: progress 10 per pair, step 30.
constexpr int PAIR = 10;
constexpr int STEP = 30;

struct STEP_CASE {
    int progress;
    int m;
    int progress_after;
    int m_after;
};

TEST(Multiplier, GrowsAtMostOneStepPerPair)
{
    const STEP_CASE cases[] = {
        {0, 1, 10, 1},   // first pair
        {19, 1, 29, 1},  // just short of the step
        {20, 1, 30, 2},  // reaches step x 1
        {50, 2, 60, 3},  // reaches step x 2
        {200, 1, 210, 2}, // far past several steps: still one
    };
    for (const STEP_CASE& c : cases) {
        int progress = c.progress;
        EXPECT_EQ(multiplier_after_pair(progress, PAIR, STEP, c.m), c.m_after) << c.progress << " at x" << c.m;
        EXPECT_EQ(progress, c.progress_after);
    }
}

TEST(Multiplier, ZeroStepRisesOnEveryPair)
{
    int progress = 0;
    EXPECT_EQ(multiplier_after_pair(progress, PAIR, 0, 4), 5);
}

TEST(Multiplier, DecaysToTheFullBarOfTheLowerStep)
{
    const STEP_CASE cases[] = {
        {35, 2, 34, 2}, // inside step 2: loses one
        {31, 2, 30, 2}, // down to the top of step 1's bar
        {30, 2, 30, 1}, // at it: the multiplier falls, progress stays (bar full)
        {1, 1, 0, 1},
        {0, 1, 0, 1},   // never below 1
    };
    for (const STEP_CASE& c : cases) {
        int progress = c.progress;
        EXPECT_EQ(multiplier_after_decay(progress, STEP, c.m), c.m_after) << c.progress << " at x" << c.m;
        EXPECT_EQ(progress, c.progress_after);
    }
}

TEST(PairPoints, SpecialOnlyWhenBothAre)
{
    EXPECT_EQ(pair_points(1, 60, 180, true, 1), 180);
    EXPECT_EQ(pair_points(1, 60, 180, false, 1), 60);
    EXPECT_EQ(pair_points(2, 60, 180, false, 3), 360);
}

TEST(ClockText, MinutesAndSeconds)
{
    struct CASE {
        float elapsed;
        const char* text;
    };
    const CASE cases[] = {
        {0.0f, "00:00"},     {0.99f, "00:00"},       {59.9f, "00:59"},   {60.0f, "01:00"},
        {605.0f, "10:05"},   {5999.0f, "99:59"},     {6000.0f, "100:00"}, {-3.0f, "00:00"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(clock_text(c.elapsed), c.text) << c.elapsed;
}

} // namespace
