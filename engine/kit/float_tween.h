#pragma once

namespace KEL {

// Moves one float linearly from a start to a target over a duration, advanced
// by g_frame_delta. It ends exactly on the target: screens compare with it.
struct KC_FLOAT_TWEEN {
    bool m_active = false;
    float m_elapsed = 0.0f;
    float m_duration = 0.0f;
    float m_target = 0.0f;
    float m_start = 0.0f;
    float m_current = 0.0f;

    // A duration that is not positive jumps to the target at once.
    void start(float from, float to, float duration);
    // One step; returns the current value (the target once inactive).
    float update();
};

} // namespace KEL
