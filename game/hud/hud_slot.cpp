/*
 * Deletes, moves and tests the button and icon of one slot; either may be missing, in which case
 * place skips it and is_ready returns false.
 */
#include "game/hud/hud_slot.h"

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/hud/hud_screen.h"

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
    if (!m_icon || !m_button)
        return false;
    // Exact float equality works when place was given this same expression.
    return m_icon->get_position().m_x == hud_screen_width() - HUD_SLOT_INSET_X &&
           m_button->m_state != KEL::KC_BUTTON_DISABLED;
}
