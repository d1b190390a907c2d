#pragma once
#include "engine/kit/bot_base.h"

namespace KEL {

struct KC_CALLBACK;
struct KC_TRANSFORM;

// Pulses a transform's scale with a damped sine: a ramp from the start scale to
// the base scale, then base + A sin(2 pi f u) / exp(2 pi k u) over the duration.
class KC_BOT_BLOB : public KC_BASE {
public:
    KC_BOT_BLOB(float duration, float amplitude, KC_TRANSFORM* transform, float frequency, float decay,
                float start_scale, float base_scale, float pause);

    int handle(int message, intptr_t reserved_1, intptr_t reserved_2, intptr_t reserved_3,
               void* argument) override;
    // One step; KC_RESULT_DONE once the pulse is over.
    int tick();
    // Starts the same pulse again on another transform (the swinging flag stays).
    void restart(KC_TRANSFORM* transform);

    float m_duration = 0.0f;
    float m_frequency = 0.0f;
    float m_amplitude = 0.0f;
    float m_decay = 0.0f;
    float m_start_scale = 0.0f;
    float m_base_scale = 0.0f;
    float m_pause = 0.0f;
    bool m_swinging = false;
    KC_CALLBACK* m_end_slot = nullptr;
    KC_TRANSFORM* m_target = nullptr;
    float m_elapsed = 0.0f;
    float m_delay_left = 0.0f;

private:
    void set_scale(float scale);
};

} // namespace KEL
