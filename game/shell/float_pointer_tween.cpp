/*
 * Moves a caller's float between two end points: start records them, and update computes each
 * value from them and the elapsed time.
 */
#include "game/shell/float_pointer_tween.h"

void FLOAT_POINTER_TWEEN::start(float* target, float to, float duration)
{
    m_target = target;
    m_to = to;
    m_duration = duration;
    m_elapsed = 0.0f;
    if (!target) {
        m_active = false;
        return;
    }
    m_from = *target;
    m_active = duration > 0.0f;
    if (!m_active)
        *target = to;
}

void FLOAT_POINTER_TWEEN::update(float delta)
{
    // The negated comparison also skips a NaN delta.
    if (!m_active || !m_target || !(delta < m_duration))
        return;
    // With duration 1 and delta 0.4, elapsed runs 0.4, 0.8, 1.2 (share capped at 1); the fourth
    // update ends the run.
    if (m_elapsed < m_duration) {
        m_elapsed += delta;
    } else {
        m_elapsed = m_duration;
        m_active = false;
    }
    const float share = m_elapsed / m_duration < 1.0f ? m_elapsed / m_duration : 1.0f;
    // The end is the end value exactly: callers compare with it.
    *m_target = m_active ? m_from + (m_to - m_from) * share : m_to;
}
