#include "engine/platform/message_pump.h"

#include <SDL.h>

#include "engine/core/globals.h"
#include "engine/platform/input.h"
#include "engine/platform/key_map.h"
#include "engine/platform/window.h"

namespace KEL {

namespace {

// Mouse buttons pressed in the current pump, and releases held back for the
// next one: a tap that presses and releases within one update (a touchpad's
// tap-to-click) is then seen as a press, then a release, so buttons that act
// on a press followed by a release still answer it.
uint32_t g_pressed_this_pump = 0;
uint32_t g_held_releases = 0;

uint32_t button_bit(int code)
{
    return code > 0 && code < 32 ? 1u << code : 0u;
}

void handle_window_event(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        call_slot(g_on_focus_gained);
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        call_slot(g_on_focus_lost);
}

void handle_event(KC_INPUT& input, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        input.on_key_down(key_code_from_sdl(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        input.on_key_up(key_code_from_sdl(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        input.set_text(event.text.text);
        break;
    case SDL_MOUSEMOTION: {
        int x = event.motion.x;
        int y = event.motion.y;
        if (g_window)
            g_window->to_game_pixels(event.motion.x, event.motion.y, x, y);
        input.move_mouse(x, y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        const int code = button_code_from_sdl(event.button.button);
        g_pressed_this_pump |= button_bit(code);
        input.on_key_down(code);
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        const int code = button_code_from_sdl(event.button.button);
        if (g_pressed_this_pump & button_bit(code))
            g_held_releases |= button_bit(code);
        else
            input.on_key_up(code);
        break;
    }
    case SDL_WINDOWEVENT:
        handle_window_event(event.window);
        break;
    case SDL_QUIT:
        // Closing the window (and a terminal's interrupt) arrive here; the
        // slot decides, the window stays.
        call_slot(g_on_close);
        break;
    default:
        break;
    }
}

} // namespace

int pump_messages()
{
    if (g_input) {
        for (int code = 1; code < 32; ++code)
            if (g_held_releases & button_bit(code))
                g_input->on_key_up(code);
    }
    g_held_releases = 0;
    g_pressed_this_pump = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (g_input)
            handle_event(*g_input, event);
    }
    return 0;
}

} // namespace KEL
