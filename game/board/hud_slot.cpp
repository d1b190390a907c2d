/*
 * Owns a panel slot's icon and button, moves them together and tells whether the slot can be used.
 */
#include "game/board/hud_slot.h"

#include "engine/core/app_state.h"
#include "engine/kit/button.h"
#include "engine/kit/sprite.h"

HUD_SLOT::~HUD_SLOT()
{
    delete m_icon;
    delete m_button;
}

void HUD_SLOT::place(float x, float y)
{
    if (m_button)
        m_button->set_position_xy(x, y);
    if (m_icon)
        m_icon->set_position(x, y, 0.0f);
}

bool HUD_SLOT::is_ready() const
{
    if (!m_icon || !m_button || !KEL::g_app)
        return false;
    // The comparison is exact: at width 1024 the icon must stand at x 964.
    const float bonus_place = static_cast<float>(KEL::g_app->m_width - 60);
    return m_icon->get_position().m_x == bonus_place && m_button->m_state != KEL::KC_BUTTON_DISABLED;
}
