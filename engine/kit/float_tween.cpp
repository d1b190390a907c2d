/*
 * Interpolates one float by elapsed time over duration; start() resets the state that update()
 * then advances.
 */
#include "engine/kit/float_tween.h"

#include "engine/core/globals.h"

namespace KEL {

void KC_FLOAT_TWEEN::start(float from, float to, float duration)
{
    m_elapsed = 0.0f;
    m_duration = duration;
    m_start = from;
    m_target = to;
    if (duration > 0.0f) {
        m_active = true;
        m_current = from;
    } else {
        m_active = false;
        m_current = to;
    }
}

float KC_FLOAT_TWEEN::update()
{
    if (!m_active)
        return m_target;
    // Stays active for the update after the one that reached the target.
    if (m_elapsed > m_duration) {
        m_active = false;
        m_current = m_target;
        return m_current;
    }
    // Time is added before the value is computed, so the first step already moves: 10 to 20 over 2
    // gives 12.5 once 0.5 has elapsed.
    m_elapsed += g_frame_delta.load();
    if (m_duration <= 0.0f || m_elapsed >= m_duration)
        m_current = m_target;
    else
        m_current = m_start + (m_target - m_start) * (m_elapsed / m_duration);
    return m_current;
}

} // namespace KEL
