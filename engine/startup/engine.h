#pragma once
#include <string>

namespace KEL {

// Builds the engine services in their fixed order (paths, input, window,
// renderer, frame timer, random state, sound, resources, the engine's slots)
// and calls g_on_init, whose result it returns. g_app must be set. When the
// window or the graphics device cannot be made it shows why, skips the
// game's init and answers KC_RESULT_FAIL; engine_start_failed() then holds.
int engine_start(const std::string& title);
bool engine_start_failed();

// The main loop: starts the streaming thread, then one update and one frame
// per turn while g_app->m_running; g_on_exit once at the end.
void engine_run();

// One paced update; always 0.
int engine_update();
// One capped frame.
void engine_render();
// One turn for a host that drives the loop itself: KC_RESULT_STOP when the
// engine is not running or the update stopped it, else 1.
int engine_tick();

} // namespace KEL
