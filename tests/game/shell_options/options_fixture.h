#pragma once
// The game shell started for real on the offscreen driver with the generated
// Resources, loaded to the title screen, and driven through the input state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/resources/resource_manager.h"
#include "engine/sound/sound_manager.h"
#include "engine/core/globals.h"
#include "tests/support/kept_global.h"

class MAHJONG_GAME_MANAGER;

class OPTIONS_SHELL : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Manager update, then the input ages, as the engine's paced update does.
    void step(int updates = 1);
    // Long enough for any slide or fade of the shell to end.
    void settle();
    void move_to(float x, float y);
    // Enter, press and release over the point, one update each.
    void click(float x, float y);
    // Presses on the point, moves to x and releases there.
    void drag(float from_x, float y, float to_x);
    void release_key(int code);
    // One frame drawn as the engine draws it; presented, or left for reading.
    void render_frame(bool present = true);
    // The frame as the player sees it, top row first, RGBA.
    std::vector<unsigned char> draw_frame();
    // Draws a frame and keeps it as a PNG in this test's build folder.
    void keep_screenshot(const std::string& name);

    // Set before SetUp: frames go to the recording device instead of OpenGL.
    bool m_recording = false;
    MAHJONG_GAME_MANAGER* m_manager = nullptr;
    std::unique_ptr<KEL::KC_INPUT> m_input;

private:
    // The profile folder and the frame delta this fixture sets go back afterwards.
    KEPT_ENVIRONMENT m_kept_data_home{"XDG_DATA_HOME"};
    KEPT_GLOBAL<std::atomic<float>> m_kept_delta{KEL::g_frame_delta};
    std::string m_data_home;
    KEL::KC_APP_STATE m_app;
    uint32_t m_random = 0;
    std::unique_ptr<KEL::KC_WINDOW> m_window;
    std::unique_ptr<KEL::KC_RENDER> m_render;
    std::unique_ptr<KEL::KC_SOUND_MANAGER> m_sound;
    std::unique_ptr<KEL::KC_RESOURCE_MANAGER> m_resources;
};
