#pragma once
#include "engine/kit/bot_base.h"

namespace KEL {

struct KC_CALLBACK;

// Ramps a float at a constant rate for a duration, after a delay.
class KC_BOT_CHANGE_FLOAT : public KC_BASE {
public:
    // Of duration and rate, a missing one (0) follows from the total change;
    // with both missing the change happens over one second.
    static KC_BOT_CHANGE_FLOAT* create(float* target, float total_change, float duration, float rate, float delay);
    KC_BOT_CHANGE_FLOAT(float* target, float total_change, float duration, float rate, float delay);

    int handle(int message, intptr_t reserved_1, intptr_t reserved_2, intptr_t reserved_3,
               void* argument) override;

    float* m_target = nullptr;
    float m_rate = 0.0f;
    float m_duration_left = 0.0f;
    float m_total_change = 0.0f;
    float m_delay_left = 0.0f;
    KC_CALLBACK* m_end_slot = nullptr;

private:
    int tick();
};

} // namespace KEL
