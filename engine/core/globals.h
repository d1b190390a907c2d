#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/callback.h"

namespace KEL {

// Seconds between the last two paced updates. The sound thread reads it too.
extern std::atomic<float> g_frame_delta;

// The engine's one random word: 0 at start of every run, stepped by next_random_state.
extern uint32_t* g_random_state;

inline uint32_t next_random_state(uint32_t& x)
{
    x = x * 1664525u + 1013904223u;
    return x;
}

// The engine's last message.
extern std::string g_engine_message;

// Callback slots the engine calls and the game fills.
extern KC_CALLBACK* g_app_main;
extern KC_CALLBACK* g_on_init;
extern KC_CALLBACK* g_on_update;
extern KC_CALLBACK* g_on_render;
extern KC_CALLBACK* g_on_exit;
extern KC_CALLBACK* g_on_close;
extern KC_CALLBACK* g_on_loop_start;
extern KC_CALLBACK* g_on_focus_lost;
extern KC_CALLBACK* g_on_focus_gained;
extern KC_CALLBACK* g_on_key_down;
extern KC_CALLBACK* g_on_key_up;
extern KC_CALLBACK* g_on_mouse_move;
extern KC_CALLBACK* g_on_engine_message;
extern KC_CALLBACK* g_release_resource;
extern KC_CALLBACK* g_tick;

} // namespace KEL
