/*
 * Steps the sleep, change-float and blob bots by setting the global frame delta and ticking them
 * by hand. Each tick answers 0 while the bot is running and KC_RESULT_DONE at its end. The fixture
 * keeps and restores the delta, so a test may set it freely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/bot_blob.h"
#include "engine/kit/bot_change_float.h"
#include "engine/kit/bot_sleep.h"
#include "engine/kit/transform.h"
#include "tests/support/kept_global.h"

using namespace KEL;

namespace {

// The user data carries the address of the test's counter, which must stay alive as long as the
// slot can be called.
int count_call(intptr_t user_data)
{
    ++*reinterpret_cast<int*>(user_data);
    return 0;
}

int tick(KC_BASE& bot)
{
    return bot.handle(KC_MSG_TICK, 0, 0, 0, nullptr);
}

// The frame delta a test sets is put back afterwards.
class Bots : public ::testing::Test {
    KEPT_GLOBAL<std::atomic<float>> m_kept_delta{g_frame_delta};
};

} // namespace

TEST_F(Bots, IdentityOfEachKind)
{
    float target = 0;
    KC_TRANSFORM t;
    std::unique_ptr<KC_BASE> sleep(KC_BOT_SLEEP::create(&target, nullptr, 1, 1));
    std::unique_ptr<KC_BASE> change(KC_BOT_CHANGE_FLOAT::create(&target, 1, 1, 0, 0));
    KC_BOT_BLOB blob(1, 0.3f, &t, 2, 0.5f, 1, 1, 0);
    const struct {
        const KC_BASE* bot;
        const char* name;
    } cases[] = {{sleep.get(), "bot_sleep"}, {change.get(), "bot_blink_change_float"}, {&blob, "bot_blob"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.bot->m_name, c.name);
        EXPECT_EQ(c.bot->m_last_name, "nolastname");
        EXPECT_EQ(c.bot->m_id, 0x64696F6E);
        EXPECT_EQ(c.bot->m_level, 1);
        EXPECT_EQ(c.bot->m_second_flag, 0);
        EXPECT_EQ(c.bot->m_priority, 3.4e38f);
    }
}

// Three ticks of 0.03 make 0.09, still short of 0.1; the fourth passes it, writes 42 and calls the
// slot once.
TEST_F(Bots, SleepWritesItsValueAndCallsTheEndSlotAtTheFourthTick)
{
    g_frame_delta = 0.03f;
    float target = 1;
    int calls = 0;
    KC_CALLBACK slot{reinterpret_cast<intptr_t>(&calls), "end", count_call};
    std::unique_ptr<KC_BASE> bot(KC_BOT_SLEEP::create(&target, nullptr, 0.1f, 42));
    EXPECT_EQ(bot->handle(KC_MSG_SET_END_CALLBACK, 0, 0, 0, &slot), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tick(*bot), 0);
    EXPECT_EQ(target, 1.0f);
    EXPECT_EQ(tick(*bot), KC_RESULT_DONE);
    EXPECT_EQ(target, 42.0f);
    EXPECT_EQ(calls, 1);
}

// The slot is given at creation here rather than by message, and one tick of 0.5 is already past
// the 0.1 wait.
TEST_F(Bots, SleepWithoutTargetOnlyCallsItsSlot)
{
    g_frame_delta = 0.5f;
    int calls = 0;
    KC_CALLBACK slot{reinterpret_cast<intptr_t>(&calls), "end", count_call};
    std::unique_ptr<KC_BASE> bot(KC_BOT_SLEEP::create(nullptr, &slot, 0.1f, 1));
    EXPECT_EQ(bot->handle(77, 0, 0, 0, nullptr), 0); // unknown message
    EXPECT_EQ(tick(*bot), KC_RESULT_DONE);
    EXPECT_EQ(calls, 1);
}

TEST_F(Bots, ChangeFloatRateAndDurationRules)
{
    float target = 0;
    const struct {
        // A rate of 0 is worked out as total / duration, 1 / 0.01 = 100. With only a rate, the
        // duration is total / rate, 6 / 2 = 3. With neither, the duration is 1. When both are
        // given they are kept, even if they do not multiply to the total.
        float total, duration, rate, want_duration, want_rate;
    } cases[] = {
        {1, 0.01f, 0, 0.01f, 100}, {3, 0, 0, 1, 3}, {6, 0, 2, 3, 2}, {6, 4, 5, 4, 5},
    };
    for (const auto& c : cases) {
        KC_BOT_CHANGE_FLOAT bot(&target, c.total, c.duration, c.rate, 0);
        EXPECT_FLOAT_EQ(bot.m_duration_left, c.want_duration);
        EXPECT_FLOAT_EQ(bot.m_rate, c.want_rate);
    }
}

TEST_F(Bots, ChangeFloatWaitsItsDelayAndSkipsTheLastPartialStep)
{
    float target = 0;
    KC_BOT_CHANGE_FLOAT bot(&target, 1, 0.01f, 0, 0.02f);
    g_frame_delta = 0.01f;
    EXPECT_EQ(tick(bot), 0);
    EXPECT_EQ(tick(bot), 0);
    EXPECT_EQ(target, 0.0f);

    // The rate is 100, so this step adds 0.8 and leaves 0.002 of the duration. The next step of
    // 0.008 is longer than that, so the bot ends without adding anything and the target stays at
    // 0.8, not 1.
    g_frame_delta = 0.008f;
    EXPECT_EQ(tick(bot), 0);
    EXPECT_FLOAT_EQ(target, 0.8f);
    EXPECT_EQ(tick(bot), KC_RESULT_DONE);
    EXPECT_FLOAT_EQ(target, 0.8f);
}

TEST_F(Bots, BlobPulsesWithADampedSine)
{
    KC_TRANSFORM t;
    KC_BOT_BLOB blob(1, 0.3f, &t, 2, 0.5f, 1, 1, 0);
    EXPECT_EQ(t.m_scale_z, 0.0f);
    // An eighth is exact in binary, so the steps add up to 1.0 without rounding error.
    g_frame_delta = 0.125f;
    // u = 0, 1/8 .. 5/8: the sine's peaks and zeros over the envelope e^(pi u).
    const double pi = 3.14159265358979;
    // The scale is 1 + 0.3 * sin(4 pi u) / e^(pi u). At u = 1/8 the sine is 1, which gives about
    // 1.203.
    const double want[] = {1.0, 1.0 + 0.3 / std::exp(pi / 8), 1.0, 1.0 - 0.3 / std::exp(pi * 3 / 8),
                           1.0, 1.0 + 0.3 / std::exp(pi * 5 / 8)};
    for (double w : want) {
        // A tick uses the current time and then moves on, so the first one shows u = 0.
        EXPECT_EQ(blob.tick(), 0);
        EXPECT_NEAR(t.m_scale_x, w, 1e-6);
        EXPECT_EQ(t.m_scale_x, t.m_scale_y);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(blob.tick(), 0); // t = 0.75 .. 1.0
    EXPECT_EQ(blob.tick(), KC_RESULT_DONE);
}

TEST_F(Bots, BlobWaitsItsPauseAndRestartsOnAnotherTransform)
{
    KC_TRANSFORM first;
    KC_TRANSFORM second;
    // The first 0.5 is the scale held during the pause and the last 0.2 is the pause itself, used
    // up by two ticks of 0.1.
    KC_BOT_BLOB blob(0.5f, 0.3f, &first, 1, 0, 0.5f, 1, 0.2f);
    EXPECT_EQ(first.m_scale_x, 0.5f);
    g_frame_delta = 0.1f;
    EXPECT_EQ(blob.tick(), 0);
    EXPECT_EQ(blob.tick(), 0);
    EXPECT_EQ(first.m_scale_x, 0.5f); // still pausing
    // Runs the first pulse to its end, so that the restart begins from a finished bot.
    while (blob.tick() == 0) {
    }
    const float last = first.m_scale_x;
    blob.restart(&second);
    EXPECT_EQ(blob.tick(), 0); // t = 0, no pause this time
    EXPECT_EQ(blob.tick(), 0); // t = 0.1
    EXPECT_EQ(first.m_scale_x, last);
    // The 0.2 here is 0.1 of the 0.5 duration, not the pause. The damping is 0, so no envelope
    // divides the sine.
    EXPECT_NEAR(second.m_scale_x, 1.0 + 0.3 * std::sin(2 * 3.14159265358979 * 0.2), 1e-6);
}

TEST_F(Bots, BlobWithVanishingEnvelopeKeepsAFiniteScale)
{
    KC_TRANSFORM t;
    // A damping of -2 makes the envelope shrink to about 3.5e-6 at the end, so dividing by it
    // enlarges the swing instead of calming it.
    KC_BOT_BLOB blob(1, 0.3f, &t, 1, -2, 1, 1, 0);
    g_frame_delta = 0.05f;
    while (blob.tick() == 0)
        ASSERT_TRUE(std::isfinite(t.m_scale_x));
}
