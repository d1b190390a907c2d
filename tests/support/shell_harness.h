#pragma once
// The real game in the test's process: the engine started on the offscreen
// driver with the generated Resources, the game's slots filled, the virtual
// clock pacing the real loop, input pushed through SDL's event queue so the
// real message pump reads it, and frames read back from OpenGL.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/core/clock.h"
#include "engine/platform/message_box.h"
#include "engine/render/render.h"
#include "engine/startup/engine.h"
#include "game/shell/app_callbacks.h"
#include "game/shell/game_manager.h"
#include "tests/support/kept_global.h"

class SHELL_HARNESS {
public:
    // Starts the engine and the game's init in the build folder (where
    // "Resources" is). False when the start failed.
    bool start()
    {
        std::filesystem::current_path(std::filesystem::path(KEL_TEST_RESOURCES).parent_path());
        KEL::g_clock = &m_clock;
        KEL::g_message_box = &m_boxes;
        KEL::g_app = &m_app;
        fill_app_slots();
        s_inner_update = *KEL::g_on_update;
        KEL::g_on_update = &s_counting_update;
        KEL::engine_start("");
        if (KEL::engine_start_failed())
            return false;
        KEL::g_app->m_running = 1;
        return true;
    }

    // Runs the loader until loading ends (at most max_updates updates).
    bool load(int max_updates = 400)
    {
        for (int i = 0; i < max_updates && !g_loading_done; ++i)
            step(1);
        return g_loading_done;
    }

    // Runs exactly n paced updates of the real loop (frames drawn as due,
    // unless m_draw_frames is off).
    void step(int n = 1)
    {
        const int target = s_updates + n;
        while (s_updates < target && KEL::g_app->m_running) {
            if (m_draw_frames)
                KEL::engine_tick();
            else
                KEL::engine_update();
        }
    }

    // Seconds of play at 120 updates a second.
    void run_seconds(float seconds) { step(static_cast<int>(seconds * 120.0f + 0.5f)); }

    void move_mouse(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
        step(2);
    }

    // A left click as a player makes it: move, press, release, with updates between.
    void click(int x, int y)
    {
        move_mouse(x, y);
        push_button(SDL_MOUSEBUTTONDOWN, x, y);
        step(2);
        push_button(SDL_MOUSEBUTTONUP, x, y);
        step(2);
    }

    // Pressed at one point, moved to another with the button held, released there.
    void drag(int from_x, int from_y, int to_x, int to_y)
    {
        move_mouse(from_x, from_y);
        push_button(SDL_MOUSEBUTTONDOWN, from_x, from_y);
        step(2);
        move_mouse(to_x, to_y);
        push_button(SDL_MOUSEBUTTONUP, to_x, to_y);
        step(2);
    }

    // A key press and release (an SDL key code).
    void key(SDL_Keycode code)
    {
        push_key(SDL_KEYDOWN, code);
        step(2);
        push_key(SDL_KEYUP, code);
        step(2);
    }

    void type_text(const char* utf8)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
        SDL_PushEvent(&event);
        step(2);
    }

    // Draws one frame of the game and keeps it as <name>.png in the test's
    // build folder (KEL_LOOK_OUTPUT); the pixels, top row first.
    std::vector<unsigned char> screenshot(const std::string& name)
    {
        const std::string png_path = std::string(KEL_LOOK_OUTPUT) + "/" + name + ".png";
        KEL::g_render->begin_frame();
        KEL::call_slot(KEL::g_on_render);
        KEL::g_render->flush();
        const int w = 1024, h = 768;
        std::vector<unsigned char> flipped(size_t(w) * h * 4), rows(flipped.size());
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        for (int y = 0; y < h; ++y)
            std::copy_n(&flipped[size_t(h - 1 - y) * w * 4], w * 4, &rows[size_t(y) * w * 4]);
        KEL::g_render->end_frame();
        // The frame buffer keeps the blended alpha; a screenshot is what the
        // window shows, so every pixel is opaque.
        for (size_t i = 3; i < rows.size(); i += 4)
            rows[i] = 255;
        std::filesystem::create_directories(std::filesystem::path(png_path).parent_path());
        stbi_write_png(png_path.c_str(), w, h, 4, rows.data(), w * 4);
        return rows;
    }

    MAHJONG_GAME_MANAGER& manager() { return MAHJONG_GAME_MANAGER::instance(); }

    // The manager destroyed and made anew, loaded as the game's next run
    // loads it from the same profile folder: a restart of the game.
    MAHJONG_GAME_MANAGER& restart_manager()
    {
        destroy_game_manager();
        g_loading_percent = 10;
        MAHJONG_GAME_MANAGER& again = manager();
        while (g_loading_percent < 100)
            again.load_step();
        return again;
    }
    static int updates() { return s_updates; }

    // Fixtures point the game at a profile folder of their own before the
    // start; the folder the test was given comes back with the harness.
    KEPT_ENVIRONMENT m_kept_data_home{"XDG_DATA_HOME"};
    // One millisecond passes on every reading, so a sleep of 0 ms still moves on.
    KEL::KC_VIRTUAL_CLOCK m_clock{1000, 1};
    KEL::KC_RECORDING_MESSAGE_BOX m_boxes;
    KEL::KC_APP_STATE m_app;
    // Off: the loop only updates, for long runs; the test draws when it looks.
    bool m_draw_frames = true;

private:
    static int counting_update(intptr_t data)
    {
        ++s_updates;
        s_inner_update.m_user_data = data;
        return KEL::call_slot(&s_inner_update);
    }

    void push_button(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    void push_key(Uint32 type, SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    static inline int s_updates = 0;
    static inline KEL::KC_CALLBACK s_inner_update;
    static inline KEL::KC_CALLBACK s_counting_update{0, "", counting_update};
};
