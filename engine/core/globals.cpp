/*
 * Defines the state the engine shares: frame delta, random word, last message and callback slots.
 * The slots start null, which call_slot() and call_slot_with() accept by returning their if_empty
 * value, so an unfilled slot is passed over.
 */
#include "engine/core/globals.h"

namespace KEL {

std::atomic<float> g_frame_delta{0.0f};
uint32_t* g_random_state = nullptr;
std::string g_engine_message = "Created with Kelvane2 30.07.12";

KC_CALLBACK* g_app_main = nullptr;
KC_CALLBACK* g_on_init = nullptr;
KC_CALLBACK* g_on_update = nullptr;
KC_CALLBACK* g_on_render = nullptr;
KC_CALLBACK* g_on_exit = nullptr;
KC_CALLBACK* g_on_close = nullptr;
KC_CALLBACK* g_on_loop_start = nullptr;
KC_CALLBACK* g_on_focus_lost = nullptr;
KC_CALLBACK* g_on_focus_gained = nullptr;
KC_CALLBACK* g_on_key_down = nullptr;
KC_CALLBACK* g_on_key_up = nullptr;
KC_CALLBACK* g_on_mouse_move = nullptr;
KC_CALLBACK* g_on_engine_message = nullptr;
KC_CALLBACK* g_release_resource = nullptr;
KC_CALLBACK* g_tick = nullptr;

} // namespace KEL
