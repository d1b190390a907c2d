#pragma once
#include "engine/kit/button_blink.h"

// A bottom-corner slot of the in-game panel: the ability or bonus it holds,
// and its button and icon with their blinking. The slot owns both objects.
struct HUD_SLOT : KEL::KC_BUTTON_BLINK {
    HUD_SLOT() = default;
    ~HUD_SLOT();
    HUD_SLOT(const HUD_SLOT&) = delete;
    HUD_SLOT& operator=(const HUD_SLOT&) = delete;

    bool has_objects() const { return m_button || m_icon; }
    // Button and icon (those that exist) at one point.
    void place(float x, float y);
    // The icon stands exactly at the bonus slot's place (screen width - 60)
    // and the button can be used. A slot without a button is never ready.
    bool is_ready() const;

    int m_id = 0; // ABILITY_ID or BONUS_ID
};
