#pragma once

namespace KEL {

class KC_SPRITE;

// Fades a sprite's alpha in or out over a duration, advanced by g_frame_delta.
// Owners test m_active to know when it is over.
struct KC_ALPHA_FADE {
    bool m_active = false;
    bool m_fade_in = false;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    KC_SPRITE* m_sprite = nullptr; // not owned

    // Shows alpha 0 (fade in) or 255 (fade out) at once.
    void start(float duration, KC_SPRITE* sprite, bool fade_in);
    // Finishes once the elapsed time reaches the duration, however short it is.
    void update();
    // Inactive, with alpha 255 after a fade in and 0 after a fade out.
    void finish();

private:
    void set_alpha(unsigned alpha);
};

} // namespace KEL
