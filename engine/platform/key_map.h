#pragma once
#include <SDL.h>

namespace KEL {

// The counter code (virtual-key numbering, 1..255) of an SDL key, or 0 for a
// key the engine does not track. SDL key codes run far past 255, so they never
// index the counters directly.
int key_code_from_sdl(SDL_Keycode key);

// 1 (left), 2 (right) or 4 (middle) for an SDL mouse button, else 0.
int button_code_from_sdl(Uint8 button);

} // namespace KEL
