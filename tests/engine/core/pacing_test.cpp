// The paced update and capped frame decisions of the main loop, driven on the
// virtual clock one turn at a time, the way engine_update and engine_render use them.
#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/core/timer.h"
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KEL;

namespace {

// One pass of the loop: how far the clock moves first, then what the update and frame decisions
// must answer.
struct TURN {
    uint32_t advance_ms;  // clock movement before the turn
    bool updated;
    bool drawn;
    int slept_ms;         // -1: no sleep on this turn
};

struct PACING_CASE {
    const char* name;
    int ups_cap;
    int fps_cap;
    uint32_t start_ms;
    std::vector<TURN> turns;
    int ups;              // after the last turn
    int fps;
    float frame_delta;
};

class Pacing : public ::testing::TestWithParam<PACING_CASE> {
protected:
    void TearDown() override
    {
        // The test body points g_clock at a local clock that is gone by now, so the system clock
        // has to be put back before anything else reads the time.
        g_clock = &g_system_clock;
        g_frame_delta = 0.0f;
    }
};

TEST_P(Pacing, TurnsFollowTheCaps)
{
    const PACING_CASE& c = GetParam();
    KC_VIRTUAL_CLOCK clock(c.start_ms);
    // The clock is installed before the timer is built, because a timer takes its first stamps
    // from g_clock on construction.
    g_clock = &clock;
    g_frame_delta = 0.0f;
    KC_APP_STATE app;
    app.m_ups_cap = c.ups_cap;
    app.m_fps_cap = c.fps_cap;
    KC_TIMER frame_timer(&g_frame_delta);

    for (size_t i = 0; i < c.turns.size(); ++i) {
        const TURN& turn = c.turns[i];
        SCOPED_TRACE(testing::Message() << "turn " << i);
        clock.advance(turn.advance_ms);
        // The count tells whether this turn slept at all; the last sleep alone could not tell a
        // sleep of 0 ms from none.
        int sleeps = clock.m_sleeps;
        bool updated = app.update_due();
        if (updated) {
            app.count_update();
            frame_timer.tick();
        }
        // The frame decision comes after the tick, so on an updated turn it sees the new delta.
        // Without an update it gets the previous one again.
        bool drawn = app.frame_due(g_frame_delta);
        if (drawn)
            app.count_frame();
        EXPECT_EQ(updated, turn.updated);
        EXPECT_EQ(drawn, turn.drawn);
        EXPECT_EQ(clock.m_sleeps > sleeps ? int(clock.m_last_sleep) : -1, turn.slept_ms);
    }
    EXPECT_EQ(app.m_ups, c.ups);
    EXPECT_EQ(app.m_fps, c.fps);
    EXPECT_FLOAT_EQ(g_frame_delta, c.frame_delta);
}

// In the 120/60 case the sleep of 8 ms moves the virtual clock too, so 1 ms more makes a delta of
// 0.009. That is below the 0.0167 a 60 fps frame needs, but counted twice it is 0.018 and the
// frame is drawn. In the wrapped case the clock goes from 0xFFFFFFF0 to 0x10, and unsigned
// subtraction still gives 32 ms.
const PACING_CASE g_pacing_cases[] = {
    {"unpaced_every_turn_updates_and_draws", 0, 0, 1000,
     {{5, true, true, -1}, {5, true, true, -1}, {0, true, true, -1}}, 0, 0, 0.0f},
    // 1/120 s is 8.33 ms: sleep the whole milliseconds left; then due. The third
    // turn is not due but counts the last delta again and draws.
    {"capped_120_60_sleeps_and_draws_without_update", 120, 60, 1000,
     {{0, false, false, 8}, {1, true, false, -1}, {0, false, true, 7}}, 0, 0, 0.009f},
    {"sub_millisecond_remainder_sleeps_zero", 120, 60, 0,
     {{8, false, false, 0}, {1, true, false, -1}}, 0, 0, 0.009f},
    // Four quarter seconds reach one second: both counts roll over.
    {"roll_over_at_one_second", 0, 0, 0,
     {{250, true, true, -1}, {250, true, true, -1}, {250, true, true, -1}, {250, true, true, -1},
      {250, true, true, -1}},
     4, 4, 0.25f},
    {"stays_zero_during_the_first_second", 120, 60, 0,
     {{500, true, true, -1}, {400, true, true, -1}}, 0, 0, 0.4f},
    {"wrapped_millisecond_clock_gives_the_small_step", 0, 0, 0xFFFFFFF0u,
     {{32, true, true, -1}}, 0, 0, 0.032f},
};

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Loop, Pacing, ::testing::ValuesIn(g_pacing_cases),
                         [](const testing::TestParamInfo<PACING_CASE>& info) { return std::string(info.param.name); });

TEST(Timer, StampsStartAtTheClockAndTickWritesTheOutput)
{
    KC_VIRTUAL_CLOCK clock(100);
    g_clock = &clock;
    std::atomic<float> output{-1.0f};
    KC_TIMER timer(&output);
    EXPECT_EQ(timer.m_now, 100u);
    EXPECT_EQ(timer.m_last, 100u);
    clock.advance(1500);
    EXPECT_FLOAT_EQ(timer.tick(), 1.5f);
    EXPECT_FLOAT_EQ(output.load(), 1.5f);
    EXPECT_EQ(timer.m_last, 1600u);
    // A timer without an output only returns its delta. This one starts at 1600, so the 1500 ms
    // before it was built do not count.
    KC_TIMER silent;
    clock.advance(20);
    EXPECT_FLOAT_EQ(silent.tick(), 0.02f);
    // There is no fixture here to restore the clock, and the local one dies with this scope.
    g_clock = &g_system_clock;
}

TEST(AppState, DefaultsAreTheEngineSettings)
{
    KC_APP_STATE app;
    EXPECT_EQ(app.m_width, 1024);
    EXPECT_EQ(app.m_height, 768);
    EXPECT_EQ(app.m_fps_cap, 60);
    EXPECT_EQ(app.m_ups_cap, 0);
    EXPECT_EQ(app.m_running, 0);
    EXPECT_EQ(app.m_full_screen, 0);
    EXPECT_EQ(app.m_use_desktop_resolution, 0);
    EXPECT_EQ(app.m_title, "KelVANE Game");
    EXPECT_EQ(app.m_name, "KelVANE");
    EXPECT_EQ(app.m_thread, nullptr);
}

// The step writes the new state back into x and returns it too, so the second call continues from
// the first.
TEST(RandomState, StepsFromZeroTheSameWayEveryRun)
{
    uint32_t x = 0;
    EXPECT_EQ(next_random_state(x), 1013904223u);
    EXPECT_EQ(x, 1013904223u);
    EXPECT_EQ(next_random_state(x), 1196435762u);
}

} // namespace
