#pragma once

namespace KEL {

class KC_BUTTON;
class KC_SPRITE;

// The blinking of a button that its owner animates; the owner owns icon and button.
struct KC_BUTTON_BLINK {
    KC_SPRITE* m_icon = nullptr;
    KC_BUTTON* m_button = nullptr;
    bool m_blinking = false;
    float m_blink_time = 0.0f;
    int m_blinks = 0;

    // Blinking from the start, and the button back to normal at frame 0.
    void restart();
};

} // namespace KEL
