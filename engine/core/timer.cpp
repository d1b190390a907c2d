#include "engine/core/timer.h"

#include "engine/core/clock.h"

namespace KEL {

KC_TIMER* g_frame_timer = nullptr;

KC_TIMER::KC_TIMER(std::atomic<float>* output)
    : m_output(output)
{
    m_now = g_clock->milliseconds();
    m_last = m_now;
}

float KC_TIMER::tick()
{
    uint32_t now = g_clock->milliseconds();
    // Unsigned difference: a wrap of the clock still gives the small real step.
    m_delta = static_cast<float>(now - m_last) / 1000.0f;
    m_now = now;
    m_last = now;
    if (m_output)
        m_output->store(m_delta);
    return m_delta;
}

} // namespace KEL
