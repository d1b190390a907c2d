#include "tests/game/shell_options/options_fixture.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/globals.h"
#include "engine/render/recording_device.h"
#include "engine/resources/repository_password.h"
#include "game/audio/music_player.h"
#include "game/audio/sound_effects.h"
#include "game/shell/app_callbacks.h"
#include "game/shell/game_manager.h"

using namespace KEL;

void OPTIONS_SHELL::SetUp()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // ctest runs the tests side by side: a profile folder of their own each.
    const char* data_home = std::getenv("XDG_DATA_HOME");
    m_data_home = std::string(data_home ? data_home : "/tmp") + "/options-" + std::to_string(getpid());
    setenv("XDG_DATA_HOME", m_data_home.c_str(), 1);
    g_app = &m_app;
    g_random_state = &m_random;
    g_frame_delta = 1.0f / 60.0f;
    m_input = std::make_unique<KC_INPUT>();
    m_window = std::make_unique<KC_WINDOW>();
    ASSERT_EQ(m_window->create("options"), 1) << SDL_GetError();
    g_window = m_window.get();
    m_render = std::make_unique<KC_RENDER>();
    if (m_recording)
        ASSERT_EQ(m_render->init_with_device(0.1f, 0.0f, std::make_unique<KC_RECORDING_DEVICE>()), 1);
    else
        ASSERT_EQ(m_render->init(0.1f, 0.0f, m_window.get()), 1) << g_engine_message;
    ASSERT_EQ(m_render->set_mode(1024, 768, false, false), 1);
    m_sound = std::make_unique<KC_SOUND_MANAGER>();
    m_sound->open_device();
    m_resources = std::make_unique<KC_RESOURCE_MANAGER>(KEL_TEST_RESOURCES);
    g_resource_manager = m_resources.get();
    for (const char* folder : {"XML/config", "XML/levels", "data/tiles", "data/trophies", "data/fonts", "data/btns",
                               "data/surface", "data/particles", "data/logos", "data/audio",
                               "data/localization/english"})
        m_resources->register_repository(folder, KC_REPOSITORY_PASSWORD);
    m_resources->register_repository("", "");
    m_resources->register_repository("data", "");
    g_sound_effects = new SOUND_EFFECTS(true);
    g_music_player = new MUSIC_PLAYER();

    m_manager = &MAHJONG_GAME_MANAGER::instance();
    g_loading_percent = 0;
    for (int stage = 0; stage < 20 && g_loading_percent < 100; ++stage)
        m_manager->load_step();
    ASSERT_EQ(g_loading_percent, 100);
    g_loading_done = true;
    // The panels open over a menu screen, as a player opens them from the bar.
    m_manager->m_current_screen = SCREEN_PACKS;
}

void OPTIONS_SHELL::TearDown()
{
    destroy_game_manager();
    m_manager = nullptr;
    delete g_music_player;
    g_music_player = nullptr;
    delete g_sound_effects;
    g_sound_effects = nullptr;
    g_resource_manager = nullptr;
    m_resources.reset();
    m_sound.reset();
    m_render.reset();
    if (m_window && m_window->m_handle)
        SDL_DestroyWindow(m_window->m_handle);
    g_window = nullptr;
    m_window.reset();
    m_input.reset();
    g_input = nullptr;
    g_mouse_position = nullptr;
    g_random_state = nullptr;
    g_app = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(m_data_home, ignored);
}

void OPTIONS_SHELL::step(int updates)
{
    for (int i = 0; i < updates; ++i) {
        m_manager->update();
        m_input->update_frame();
    }
}

void OPTIONS_SHELL::settle()
{
    step(static_cast<int>(g_fade_in_out_time * 60.0f) + 5);
}

void OPTIONS_SHELL::move_to(float x, float y)
{
    m_input->move_mouse(static_cast<int>(x), static_cast<int>(y));
}

void OPTIONS_SHELL::click(float x, float y)
{
    move_to(x, y);
    step();
    m_input->on_key_down(KC_MOUSE_LEFT);
    step();
    m_input->on_key_up(KC_MOUSE_LEFT);
    step();
}

void OPTIONS_SHELL::drag(float from_x, float y, float to_x)
{
    move_to(from_x, y);
    m_input->on_key_down(KC_MOUSE_LEFT);
    step();
    move_to(to_x, y);
    step();
    m_input->on_key_up(KC_MOUSE_LEFT);
    step();
}

void OPTIONS_SHELL::release_key(int code)
{
    m_input->on_key_down(code);
    step();
    m_input->on_key_up(code);
    step();
}

void OPTIONS_SHELL::render_frame(bool present)
{
    m_render->begin_frame();
    m_render->clear();
    m_manager->draw();
    m_manager->draw_overlay();
    if (!present) {
        m_render->flush();
        return;
    }
    m_render->end_frame();
    if (m_recording) {
        // Only the frame just drawn is of interest.
        auto* device = static_cast<KC_RECORDING_DEVICE*>(m_render->device());
        device->m_draws.clear();
        device->m_calls.clear();
    } else {
        // The offscreen driver's swap never waits for the frame, so without
        // this the queued frames pile up in memory.
        glFinish();
    }
}

std::vector<unsigned char> OPTIONS_SHELL::draw_frame()
{
    render_frame(false);
    const int w = 1024, h = 768;
    std::vector<unsigned char> flipped(size_t(w) * h * 4), rows(flipped.size());
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    m_render->end_frame();
    for (int y = 0; y < h; ++y)
        std::copy_n(&flipped[size_t(h - 1 - y) * w * 4], size_t(w) * 4, &rows[size_t(y) * w * 4]);
    return rows;
}

void OPTIONS_SHELL::keep_screenshot(const std::string& name)
{
    const std::vector<unsigned char> rows = draw_frame();
    // Written in the build folder; the copies kept beside the tests are
    // refreshed by hand after a look.
    const std::string path = std::string(KEL_LOOK_OUTPUT) + "/" + name;
    ASSERT_NE(stbi_write_png(path.c_str(), 1024, 768, 4, rows.data(), 1024 * 4), 0) << path;
}
