#pragma once

// Slides a float it reaches through a pointer (not owned) linearly from its
// value at the start to an end value, one step per update with the frame
// delta.
struct FLOAT_POINTER_TWEEN {
    bool m_active = false;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    float m_to = 0.0f;
    float m_from = 0.0f;
    float* m_target = nullptr;

    // A duration that is not positive puts the target at the end at once, so
    // a zero fade time never leaves a slide running for ever.
    void start(float* target, float to, float duration);
    // A run ends one step after its time is used up; a delta at or above the
    // duration leaves the value where it is for that step.
    void update(float delta);
    void stop() { m_active = false; }
};
