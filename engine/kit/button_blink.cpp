/*
 * Rewinds the blink's flag, timer and count together, with or without a button.
 */
#include "engine/kit/button_blink.h"

#include "engine/kit/button.h"

namespace KEL {

void KC_BUTTON_BLINK::restart()
{
    m_blinking = true;
    m_blink_time = 0.0f;
    m_blinks = 0;
    if (m_button)
        m_button->set_normal();
}

} // namespace KEL
