/*
 * Shows a message in an SDL box over the game window, and prints it to stderr when there is no
 * display or SDL cannot show the box.
 */
#include "engine/platform/message_box.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>

#include "engine/platform/window.h"

namespace KEL {

namespace {

KC_SYSTEM_MESSAGE_BOX g_system_message_box;

bool headless()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL reports no driver before video is initialised; the environment variable then tells which
    // one was asked for.
    if (!driver)
        driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

Uint32 sdl_flags(KC_MESSAGE_BOX_KIND kind)
{
    switch (kind) {
    case KC_MESSAGE_BOX_WARNING:
        return SDL_MESSAGEBOX_WARNING;
    case KC_MESSAGE_BOX_ERROR:
        return SDL_MESSAGEBOX_ERROR;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

} // namespace

KC_MESSAGE_BOX* g_message_box = &g_system_message_box;

int KC_SYSTEM_MESSAGE_BOX::show(KC_MESSAGE_BOX_KIND kind, const std::string& caption, const std::string& text)
{
    SDL_Window* parent = g_window ? g_window->sdl_window() : nullptr;
    // Without a display nobody could click the box: the message goes to stderr.
    if (headless() || SDL_ShowSimpleMessageBox(sdl_flags(kind), caption.c_str(), text.c_str(), parent) != 0)
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // A printed message counts as dismissed too, so callers carry on the same way.
    return 1;
}

} // namespace KEL
