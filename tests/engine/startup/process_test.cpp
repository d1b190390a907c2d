// The process entry and the exit status, each run in a child process of its
// own so the engine starts there from nothing.
#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/core/clock.h"
#include "engine/platform/message_box.h"
#include "engine/resources/resource_manager.h"
#include "engine/startup/app_entry.h"
#include "engine/startup/engine.h"
#include "tests/engine/startup/test_folder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

using namespace KEL;

namespace {

int g_updates = 0;
KC_VIRTUAL_CLOCK g_child_clock(0);

// Clears m_running on the third update, so engine_run comes back and the child can go on to its
// exit status.
int stop_after_three(intptr_t)
{
    if (++g_updates == 3)
        g_app->m_running = 0;
    return 0;
}
// The 1 is what engine_start hands back; the test without a sound device checks for it.
int no_init(intptr_t) { return 1; }

// What a game's entry does, in small.
int test_app_main(intptr_t)
{
    static KC_APP_STATE app;
    g_app = &app;
    g_on_update = new KC_CALLBACK{0, "", stop_after_three};
    g_on_init = new KC_CALLBACK{0, "", no_init};
    // The result is dropped and the entry returns KC_EXIT_CODE, which maps to status 0. A failed
    // start therefore has to reach the exit status by another way than this return value.
    engine_start("");
    engine_run();
    return KC_EXIT_CODE;
}

// Called inside the death-test statements, so only the child changes its working directory and
// clock.
void enter_fresh_folder()
{
    enter_test_folder("process");
    g_clock = &g_child_clock;
}

// EXPECT_EXIT needs a statement that ends the process itself; one that returns counts as a failed
// test.
[[noreturn]] void run_process()
{
    register_app_main(test_app_main);
    std::exit(process_exit_status(run_app_main()));
}

class Process : public ::testing::Test {
protected:
    // The threadsafe style runs the test program anew for each child instead of only forking, so
    // no threads or engine state come over from the parent.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Process, ANormalEndExitsZero)
{
    // The parentheses make the two calls one macro argument, evaluated from left to right: the
    // folder is entered before the engine starts.
    EXPECT_EXIT((enter_fresh_folder(), run_process()), ::testing::ExitedWithCode(0), "");
}

// The variable is set in the child only, before SDL starts. The message is searched for in what
// the child prints to stderr.
TEST_F(Process, AWindowThatCannotBeMadeStopsTheStartWithAMessageAndFailure)
{
    // The dummy video driver has no OpenGL: no window can be made.
    EXPECT_EXIT((enter_fresh_folder(), setenv("SDL_VIDEODRIVER", "dummy", 1), run_process()),
                ::testing::ExitedWithCode(EXIT_FAILURE), "Error: The game window could not be created");
}

TEST_F(Process, AGraphicsDeviceThatCannotBeMadeStopsTheStartWithAMessageAndFailure)
{
    // Mesa capped below 3.3: the window is made, its OpenGL 3.3 core context is not.
    EXPECT_EXIT((enter_fresh_folder(), setenv("MESA_GL_VERSION_OVERRIDE", "3.0", 1), run_process()),
                ::testing::ExitedWithCode(EXIT_FAILURE), "Error: The graphics device could not be started");
}

TEST_F(Process, TheDefaultCloseHandlerEndsTheProcessAsANormalEnd)
{
    EXPECT_EXIT(default_close_handler(0), ::testing::ExitedWithCode(0), "");
}

TEST_F(Process, NoSoundDeviceWarnsAndStartGoesOn)
{
    auto start_without_sound = [] {
        enter_fresh_folder();
        setenv("ALSOFT_DRIVERS", "nonexistent", 1);
        // std::exit does not unwind the stack, so this local box outlives the start and
        // g_message_box stays valid during the exit.
        KC_RECORDING_MESSAGE_BOX boxes;
        g_message_box = &boxes;
        static KC_APP_STATE app;
        g_app = &app;
        g_on_init = new KC_CALLBACK{0, "", no_init};
        int result = engine_start("");
        bool warned = boxes.m_shown.size() == 1 && boxes.m_shown[0].m_caption == "Warning" &&
                      boxes.m_shown[0].m_text ==
                          "No sound device has been detected. The game will continue without audio.";
        // Status 3 marks a failed check and stays apart from the EXIT_FAILURE of a start that
        // broke off.
        std::exit(result == 1 && warned && g_resource_manager ? 0 : 3);
    };
    EXPECT_EXIT(start_without_sound(), ::testing::ExitedWithCode(0), "");
}

// Nothing is put into g_on_init. The abort result then does not mean a failed start: the services
// and the tick slot are there and engine_start_failed stays false.
TEST_F(Process, WithoutAnInitSlotTheStartBuildsEverythingAndAborts)
{
    auto start_without_init = [] {
        enter_fresh_folder();
        static KC_APP_STATE app;
        g_app = &app;
        int result = engine_start("");
        std::exit(result == KC_RESULT_ABORT && g_resource_manager && g_tick && !engine_start_failed() ? 0 : 3);
    };
    EXPECT_EXIT(start_without_init(), ::testing::ExitedWithCode(0), "");
}

int answer(intptr_t value) { return static_cast<int>(value); }

// Runs in the test process itself, so both global slots are put back at the end. An empty
// g_app_main aborts, a slot without a function gives 0, and otherwise the slot's user data reaches
// the function: 42 goes in and comes back.
TEST(AppEntry, MainRunsTheRegisteredEntry)
{
    KC_CALLBACK* saved_main = g_app_main;
    KC_CALLBACK* saved_close = g_on_close;
    g_app_main = nullptr;
    EXPECT_EQ(run_app_main(), KC_RESULT_ABORT);
    KC_CALLBACK no_function;
    g_app_main = &no_function;
    EXPECT_EQ(run_app_main(), 0);
    register_app_main(answer);
    g_app_main->m_user_data = 42;
    EXPECT_EQ(run_app_main(), 42);
    EXPECT_EQ(g_on_close->m_function, default_close_handler);
    g_app_main = saved_main;
    g_on_close = saved_close;
}

TEST(AppEntry, ExitStatusOfEngineResults)
{
    // Results an exit status can hold pass through, as 3 does. Negative ones become 1, and so does
    // 256, whose low eight bits are 0 and would read as success.
    struct CASE {
        int result, status;
    } cases[] = {{KC_EXIT_CODE, 0}, {0, 0}, {3, 3}, {-1, 1}, {KC_RESULT_ABORT, 1}, {256, 1}};
    for (const CASE& c : cases)
        EXPECT_EQ(process_exit_status(c.result), c.status) << c.result;
}

} // namespace
