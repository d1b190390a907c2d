#include <gtest/gtest.h>

#include "engine/core/globals.h"
#include "engine/kit/float_tween.h"
#include "tests/support/kept_global.h"

using namespace KEL;

namespace {

// The frame delta a test sets is put back afterwards.
class FloatTween : public ::testing::Test {
    KEPT_GLOBAL<std::atomic<float>> m_kept_delta{g_frame_delta};
};

} // namespace

TEST_F(FloatTween, StartsZeroedAndInactive)
{
    KC_FLOAT_TWEEN tween;
    EXPECT_FALSE(tween.m_active);
    EXPECT_EQ(tween.m_current, 0.0f);
    EXPECT_EQ(tween.m_target, 0.0f);
    EXPECT_EQ(tween.update(), 0.0f);
}

TEST_F(FloatTween, ReachesTheTargetAndThenTurnsInactive)
{
    g_frame_delta = 0.25f;
    KC_FLOAT_TWEEN tween;
    tween.start(10, 20, 1);
    EXPECT_EQ(tween.update(), 12.5f);
    EXPECT_EQ(tween.update(), 15.0f);
    EXPECT_EQ(tween.update(), 17.5f);
    EXPECT_EQ(tween.update(), 20.0f); // elapsed reaches 1
    EXPECT_TRUE(tween.m_active);
    EXPECT_EQ(tween.update(), 20.0f); // begins at exactly 1: still active
    EXPECT_TRUE(tween.m_active);
    EXPECT_EQ(tween.update(), 20.0f); // begins beyond 1
    EXPECT_FALSE(tween.m_active);
    EXPECT_EQ(tween.m_current, 20.0f);
}

TEST_F(FloatTween, EndsExactlyOnAnAwkwardTarget)
{
    // Steps that do not add up exactly to the duration must still land on the target.
    g_frame_delta = 1.0f / 120.0f;
    KC_FLOAT_TWEEN tween;
    tween.start(-300.0f, 0.1f, 0.3f);
    float value = 0;
    for (int i = 0; i < 100 && tween.m_active; ++i)
        value = tween.update();
    EXPECT_FALSE(tween.m_active);
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(tween.m_current, 0.1f);
}

TEST_F(FloatTween, NonPositiveDurationJumpsToTheTarget)
{
    g_frame_delta = 0.01f;
    for (float duration : {0.0f, -1.0f}) {
        KC_FLOAT_TWEEN tween;
        tween.start(5, 9, duration);
        EXPECT_EQ(tween.m_current, 9.0f);
        EXPECT_FALSE(tween.m_active);
        EXPECT_EQ(tween.update(), 9.0f);
    }
}
