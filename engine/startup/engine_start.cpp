#include "engine/startup/engine.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/core/timer.h"
#include "engine/platform/input.h"
#include "engine/platform/message_box.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/resources/paths.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"
#include "engine/sound/sound_manager.h"

namespace KEL {

namespace {

bool g_start_failed = false;

int stop_start(const std::string& text)
{
    g_start_failed = true;
    show_message_box(KC_MESSAGE_BOX_ERROR, "Error", text);
    return KC_RESULT_FAIL;
}

int tick_slot(intptr_t)
{
    return engine_tick();
}

// The renderer draws on the window; without either the game cannot run.
int start_display()
{
    g_window = new KC_WINDOW();
    g_window->m_width = g_app->m_width;
    g_window->m_height = g_app->m_height;
    if (g_window->create(g_app->m_title) != 1)
        return stop_start(std::string("The game window could not be created: ") + SDL_GetError());
    g_app->m_desktop_width = g_desktop_width;
    g_app->m_desktop_height = g_desktop_height;

    new KC_RENDER();
    if (g_render->init(0.1f, 0.0f, g_window) != 1)
        return stop_start("The graphics device could not be started: " + g_engine_message);
    g_render->set_mode(g_app->m_width, g_app->m_height, g_app->m_full_screen, g_app->m_use_desktop_resolution);
    return KC_RESULT_OK;
}

void close_sound_device()
{
    if (g_sound_manager)
        g_sound_manager->close_device();
}

void start_sound()
{
    new KC_SOUND_MANAGER();
    if (g_sound_manager->open_device() != 1) {
        show_message_box(KC_MESSAGE_BOX_WARNING, "Warning",
                         "No sound device has been detected. The game will continue without audio.");
        return;
    }
    // Registered before anything the game builds on first use, so it runs
    // after their exit-time destructors have given their streams back.
    std::atexit(close_sound_device);
}

} // namespace

bool engine_start_failed()
{
    return g_start_failed;
}

int engine_start(const std::string& title)
{
    if (!g_app)
        return stop_start("The application state is missing.");
    // Resources becomes the current folder before anything is loaded.
    KC_PATHS::instance();
    g_app->m_title = title;
    new KC_INPUT();
    if (start_display() != KC_RESULT_OK)
        return KC_RESULT_FAIL;
    g_frame_timer = new KC_TIMER(&g_frame_delta);
    g_random_state = new uint32_t(0);
    start_sound();
    // The media cache makes textures and streams from the repository's
    // entries through the renderer and the sound manager started above.
    g_resource_manager = new KC_RESOURCE_MANAGER();
    g_release_resource = new KC_CALLBACK{0, std::string(), release_resource};
    g_tick = new KC_CALLBACK{0, std::string(), tick_slot};

    if (!g_on_init)
        return KC_RESULT_ABORT;
    if (!g_on_init->m_function)
        return 0;
    return g_on_init->m_function(g_on_init->m_user_data);
}

} // namespace KEL
