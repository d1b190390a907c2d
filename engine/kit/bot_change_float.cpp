/*
 * Adds a steady rate to a float owned elsewhere, one step per tick message, first waiting out the
 * delay. The constructor settles duration and rate, and tick counts the duration down, then calls
 * the end slot and answers KC_RESULT_DONE.
 */
#include "engine/kit/bot_change_float.h"

#include <new>

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"

namespace KEL {

KC_BOT_CHANGE_FLOAT::KC_BOT_CHANGE_FLOAT(float* target, float total_change, float duration, float rate, float delay)
    : m_target(target), m_total_change(total_change), m_delay_left(delay)
{
    set_bot_identity("bot_blink_change_float");
    // A change of 10 with duration 2 gives rate 5, and with rate 5 gives duration 2. When both are
    // given they are used as they are, and the total change has no effect on the ramp.
    if (duration == 0.0f && rate == 0.0f) {
        duration = 1.0f;
        rate = total_change;
    } else if (duration == 0.0f) {
        duration = total_change / rate;
    } else if (rate == 0.0f) {
        rate = total_change / duration;
    }
    m_duration_left = duration;
    m_rate = rate;
}

KC_BOT_CHANGE_FLOAT* KC_BOT_CHANGE_FLOAT::create(float* target, float total_change, float duration, float rate,
                                                 float delay)
{
    return new (std::nothrow) KC_BOT_CHANGE_FLOAT(target, total_change, duration, rate, delay);
}

int KC_BOT_CHANGE_FLOAT::handle(int message, intptr_t, intptr_t, intptr_t, void* argument)
{
    if (message == KC_MSG_TICK)
        return tick();
    if (message == KC_MSG_SET_END_CALLBACK)
        m_end_slot = static_cast<KC_CALLBACK*>(argument);
    return 0;
}

int KC_BOT_CHANGE_FLOAT::tick()
{
    const float dt = g_frame_delta.load();
    if (m_delay_left > 0.0f) {
        // The tick that uses up the delay changes nothing; the ramp starts on the next one.
        m_delay_left -= dt;
        return 0;
    }
    if (m_duration_left > 0.0f) {
        m_duration_left -= dt;
        // The step that reaches the end adds nothing.
        if (m_duration_left > 0.0f) {
            *m_target += m_rate * dt;
            return 0;
        }
    }
    call_slot(m_end_slot);
    return KC_RESULT_DONE;
}

} // namespace KEL
