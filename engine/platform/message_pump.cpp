#include "engine/platform/message_pump.h"

#include <SDL.h>

#include "engine/core/globals.h"
#include "engine/platform/input.h"
#include "engine/platform/key_map.h"
#include "engine/platform/window.h"

namespace KEL {

namespace {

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
    case SDL_MOUSEBUTTONDOWN:
        input.on_key_down(button_code_from_sdl(event.button.button));
        break;
    case SDL_MOUSEBUTTONUP:
        input.on_key_up(button_code_from_sdl(event.button.button));
        break;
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
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (g_input)
            handle_event(*g_input, event);
    }
    return 0;
}

} // namespace KEL
