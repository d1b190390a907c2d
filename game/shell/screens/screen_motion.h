#pragma once
#include "engine/kit/button.h"
#include "engine/kit/sprite.h"

// Vertical slides of the title's button group and of the player list.
inline float sprite_y_of(const KEL::KC_SPRITE* sprite)
{
    return sprite->get_position().m_y;
}

inline void move_sprite_y(KEL::KC_SPRITE* sprite, float dy)
{
    const KEL::KC_POINT at = sprite->get_position();
    sprite->set_position(at.m_x, at.m_y + dy, 0.0f);
}

// A missing button (the full list's add button) stays missing.
inline void move_button_y(KEL::KC_BUTTON* button, float dy)
{
    if (!button)
        return;
    const KEL::KC_POINT at = button->get_position();
    button->set_position_xy(at.m_x, at.m_y + dy);
}
