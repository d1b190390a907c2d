#pragma once
#include "engine/kit/bot_base.h"

namespace KEL {

struct KC_CALLBACK;

// Waits, then writes a value to its target (when set) and calls its end slot.
class KC_BOT_SLEEP : public KC_BASE {
public:
    static KC_BOT_SLEEP* create(float* target, KC_CALLBACK* end_slot, float time, float value);

    int handle(int message, intptr_t reserved_1, intptr_t reserved_2, intptr_t reserved_3,
               void* argument) override;

    float* m_target = nullptr;
    float m_value = 0.0f;
    float m_time_left = 0.0f;
    KC_CALLBACK* m_end_slot = nullptr;

private:
    KC_BOT_SLEEP();
    int tick();
};

} // namespace KEL
