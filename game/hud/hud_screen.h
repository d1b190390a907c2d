#pragma once
#include "engine/core/app_state.h"

// The game's screen size the panel is laid out on; the game's own size
// (1024 x 768) while no application state is published.
inline float hud_screen_width()
{
    return static_cast<float>(KEL::g_app ? KEL::g_app->m_width : 1024);
}

inline float hud_screen_height()
{
    return static_cast<float>(KEL::g_app ? KEL::g_app->m_height : 768);
}

// The bottom-corner slots stand this far in from the screen's sides; the
// bonus slot is ready only at its place.
constexpr float HUD_SLOT_INSET_X = 60.0f;
