/*
 * Turns a percentage into a clamped fraction and a value, then lets the derived refresh redraw;
 * completion calls its slot once and is armed again when the bar is below full.
 */
#include "engine/kit/base_progress.h"

#include <algorithm>

#include "engine/core/callback.h"

namespace KEL {

void KC_BASEPROGRESS::set_percent(float percent)
{
    m_fraction = std::clamp(percent / 100.0f, 0.0f, 1.0f);
    m_complete = m_fraction >= 1.0f;
    m_value = m_minimum + (m_maximum - m_minimum) * m_fraction;
    refresh();
}

void KC_BASEPROGRESS::check_completion()
{
    if (!m_complete) {
        m_armed = true;
        return;
    }
    if (m_armed) {
        call_slot_with(m_on_complete, reinterpret_cast<intptr_t>(this));
        m_armed = false;
    }
}

} // namespace KEL
