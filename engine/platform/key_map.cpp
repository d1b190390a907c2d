/*
 * Translates SDL keys and mouse buttons into the codes that index the input counters. Runs that
 * SDL numbers in sequence are shifted by arithmetic, and the rest go through a switch. Anything
 * unknown becomes 0, which KC_INPUT ignores, so the result can be passed on without a test.
 */
#include "engine/platform/key_map.h"

#include "engine/platform/input.h"

namespace KEL {

int key_code_from_sdl(SDL_Keycode key)
{
    // SDLK_c is two past SDLK_a, so it gives 65 + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z)
        return KC_KEY_A + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return KC_KEY_0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return KC_KEY_F1 + (key - SDLK_F1);
    // SDL numbers keypad 0 after keypad 9, so it is outside this run and handled in the switch.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return 97 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE: return KC_KEY_BACKSPACE;
    case SDLK_TAB: return KC_KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KC_KEY_ENTER;
    // Both sides share one code, so letting go of one marks the key released even while the other
    // is held.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KC_KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KC_KEY_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_ESCAPE: return KC_KEY_ESCAPE;
    case SDLK_SPACE: return KC_KEY_SPACE;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return KC_KEY_END;
    case SDLK_HOME: return KC_KEY_HOME;
    case SDLK_LEFT: return KC_KEY_LEFT;
    case SDLK_UP: return KC_KEY_UP;
    case SDLK_RIGHT: return KC_KEY_RIGHT;
    case SDLK_DOWN: return KC_KEY_DOWN;
    case SDLK_INSERT: return KC_KEY_INSERT;
    case SDLK_DELETE: return KC_KEY_DELETE;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return KC_KEY_ADD;
    case SDLK_KP_MINUS: return KC_KEY_SUBTRACT;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    default: return 0;
    }
}

int button_code_from_sdl(Uint8 button)
{
    switch (button) {
    // SDL numbers middle 2 and right 3, so its values cannot be used as they are.
    case SDL_BUTTON_LEFT: return KC_MOUSE_LEFT;
    case SDL_BUTTON_RIGHT: return KC_MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE: return KC_MOUSE_MIDDLE;
    default: return 0;
    }
}

} // namespace KEL
