// The start-up and the main loop on the real services (offscreen window,
// OpenGL on Mesa, the null OpenAL device) with the virtual clock, so the real
// loop runs with no sleeping.
#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/core/timer.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/message_box.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"
#include "engine/sound/sound_manager.h"
#include "engine/sound/sound_thread.h"
#include "engine/startup/engine.h"
#include "tests/engine/startup/test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace KEL;

namespace {

// One millisecond passes on every reading, so a sleep of 0 ms still moves on.
KC_VIRTUAL_CLOCK g_test_clock(5000, 1);
KC_RECORDING_MESSAGE_BOX g_boxes;

struct SEEN_AT_INIT {
    bool services = false;
    bool random_state_zero = false;
    bool slots = false;
    std::string folder;
};
SEEN_AT_INIT g_seen;

int init_app(intptr_t)
{
    g_seen.services = g_input && g_window && g_window->sdl_window() && g_render && g_frame_timer && g_sound_manager &&
                      g_resource_manager;
    g_seen.random_state_zero = g_random_state && *g_random_state == 0;
    g_seen.slots = g_release_resource && g_release_resource->m_function == release_resource && g_tick &&
                   g_tick->m_function;
    g_seen.folder = std::filesystem::current_path().filename().string();
    g_test_clock.advance(500); // a long init: the first update's delta covers it
    return 7;
}

KC_CALLBACK g_init_slot{0, "", init_app};

struct LOOP_LOG {
    int updates = 0;
    int frames = 0;
    int exits = 0;
    int stop_after = 0;
    std::vector<float> deltas;
    std::vector<int> frames_at_update;
    std::vector<uint8_t> key_a;
};
LOOP_LOG g_log;

int update_app(intptr_t)
{
    g_log.updates += 1;
    g_log.deltas.push_back(g_frame_delta);
    g_log.frames_at_update.push_back(g_log.frames);
    g_log.key_a.push_back(g_input->m_keys[KC_KEY_A]);
    if (g_log.updates == g_log.stop_after)
        g_app->m_running = 0;
    return 0;
}
int render_app(intptr_t) { return ++g_log.frames; }
int exit_app(intptr_t) { return ++g_log.exits; }

KC_CALLBACK g_update_slot{0, "", update_app};
KC_CALLBACK g_render_slot{0, "", render_app};
KC_CALLBACK g_exit_slot{0, "", exit_app};

class Engine : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        enter_test_folder("engine-start");
        g_clock = &g_test_clock;
        g_message_box = &g_boxes;
        static KC_APP_STATE app;
        g_app = &app;
        g_on_init = &g_init_slot;
        g_on_update = &g_update_slot;
        g_on_render = &g_render_slot;
        g_on_exit = &g_exit_slot;
        s_start_result = engine_start("");
    }
    void SetUp() override
    {
        ASSERT_FALSE(engine_start_failed()) << (g_boxes.m_shown.empty() ? "" : g_boxes.m_shown[0].m_text);
        g_log = LOOP_LOG();
    }
    static int s_start_result;
};

int Engine::s_start_result = 0;

TEST_F(Engine, StartBuildsEveryServiceBeforeTheGamesInit)
{
    EXPECT_EQ(s_start_result, 7);
    EXPECT_TRUE(g_seen.services);
    EXPECT_TRUE(g_seen.random_state_zero);
    EXPECT_TRUE(g_seen.slots);
    EXPECT_EQ(g_seen.folder, "Resources");
    EXPECT_EQ(g_app->m_title, "");
    EXPECT_EQ(g_app->m_desktop_width, g_desktop_width);
    EXPECT_EQ(g_app->m_desktop_height, g_desktop_height);
    EXPECT_EQ(g_window->m_width, 1024);
    EXPECT_TRUE(g_sound_manager->has_device());
    EXPECT_TRUE(g_boxes.m_shown.empty()); // no sound warning with the null device
}

TEST_F(Engine, RunPacesUpdatesAndFramesAndEndsBeforeTheFrameOfTheStoppingTurn)
{
    g_app->m_ups_cap = 120;
    g_app->m_fps_cap = 60;
    g_log.stop_after = 360; // three seconds
    engine_run();
    EXPECT_EQ(g_log.updates, 360);
    EXPECT_EQ(g_log.exits, 1);
    // The streaming thread ran and was stopped before the loop returned.
    ASSERT_NE(g_app->m_thread, nullptr);
    EXPECT_FALSE(g_app->m_thread->m_handle.joinable());
    ASSERT_FALSE(g_log.deltas.empty());
    // Everything since the frame timer was made, the whole init included:
    // the init's 500 ms and 1 ms for each of two readings, the timer's own
    // and the pacing timer's just before this update.
    EXPECT_EQ(g_log.deltas[0], 502.0f / 1000.0f);
    EXPECT_EQ(g_app->m_ups, 120);
    // Every turn counts the last delta, the turn that only sleeps too, so the
    // accumulator reaches a second after about 60 updates, each with a frame.
    EXPECT_EQ(g_app->m_fps, 60);
    // The stopping update drew no frame afterwards.
    EXPECT_EQ(g_log.frames, g_log.frames_at_update.back());
}

TEST_F(Engine, TickStopsWhenNotRunningAndWhenTheUpdateStopsTheEngine)
{
    g_app->m_running = 0;
    EXPECT_EQ(engine_tick(), KC_RESULT_STOP);
    EXPECT_EQ(g_log.updates, 0);

    g_app->m_ups_cap = 0;
    g_app->m_fps_cap = 0;
    g_app->m_running = 1;
    g_log.stop_after = 2;
    EXPECT_EQ(engine_tick(), 1);
    EXPECT_EQ(g_log.frames, 1);
    EXPECT_EQ(engine_tick(), KC_RESULT_STOP);
    EXPECT_EQ(g_log.updates, 2);
    EXPECT_EQ(g_log.frames, 1);
    // The slot a host would call is the same tick.
    EXPECT_EQ(call_slot(g_tick), KC_RESULT_STOP);
}

TEST_F(Engine, InputPushedDuringAnUpdateIsSeenByTheNextOne)
{
    g_app->m_ups_cap = 0;
    g_app->m_running = 1;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_a;
    ASSERT_EQ(engine_tick(), 1); // drains what SDL queued itself
    SDL_PushEvent(&event);
    engine_tick();
    engine_tick();
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
    engine_tick();
    engine_tick();
    EXPECT_EQ(g_log.key_a, (std::vector<uint8_t>{0, 0, 1, 2, 255}));
    g_app->m_running = 0;
}

TEST_F(Engine, ATurnThatIsNotDueRunsNoUpdateButStillCountsTheDelta)
{
    g_app->m_ups_cap = 120;
    g_app->m_fps_cap = 0;
    g_app->m_running = 1;
    // Past the catch-up after the long init, updates come at the cap's pace.
    for (int turn = 0; turn < 1000 && g_test_clock.m_sleeps == 0; ++turn)
        engine_tick();
    int updates = g_log.updates;
    for (int turn = 0; turn < 1000 && g_log.updates == updates; ++turn)
        engine_tick();
    ASSERT_EQ(g_log.updates, updates + 1);
    // Just after an update the next one is not due: the update sleeps instead.
    int sleeps = g_test_clock.m_sleeps;
    engine_update();
    EXPECT_EQ(g_log.updates, updates + 1);
    EXPECT_EQ(g_test_clock.m_sleeps, sleeps + 1);
    // The frame still counts the last update's delta again, and draws.
    g_app->m_render_accumulator = 0.0f;
    int frames = g_log.frames;
    engine_render();
    EXPECT_EQ(g_app->m_render_accumulator, g_frame_delta.load());
    EXPECT_EQ(g_log.frames, frames + 1);
    g_app->m_running = 0;
}

} // namespace
