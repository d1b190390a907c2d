/*
 * Animates a transform's scale, one step per tick message. After the pause, tick ramps the scale
 * up to the base, then switches to a damped sine around it. Once the elapsed time passes the
 * duration, it calls the end slot and answers KC_RESULT_DONE.
 */
#include "engine/kit/bot_blob.h"

#include <cmath>

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/transform.h"

namespace KEL {

namespace {
constexpr float TWO_PI = 6.2831855f;
}

KC_BOT_BLOB::KC_BOT_BLOB(float duration, float amplitude, KC_TRANSFORM* transform, float frequency, float decay,
                         float start_scale, float base_scale, float pause)
    : m_duration(duration), m_frequency(frequency), m_amplitude(amplitude), m_decay(decay),
      m_start_scale(start_scale), m_base_scale(base_scale), m_pause(pause), m_target(transform),
      m_delay_left(pause)
{
    set_bot_identity("bot_blob");
    set_scale(m_start_scale);
}

int KC_BOT_BLOB::handle(int message, intptr_t, intptr_t, intptr_t, void* argument)
{
    if (message == KC_MSG_TICK)
        return tick();
    if (message == KC_MSG_SET_END_CALLBACK)
        m_end_slot = static_cast<KC_CALLBACK*>(argument);
    return 0;
}

// The pause is not repeated, and if the swing had already begun, the ramp is skipped as well.
void KC_BOT_BLOB::restart(KC_TRANSFORM* transform)
{
    m_target = transform;
    m_elapsed = 0.0f;
    m_delay_left = 0.0f;
}

void KC_BOT_BLOB::set_scale(float scale)
{
    if (!m_target)
        return;
    m_target->m_scale_x = scale;
    m_target->m_scale_y = scale;
    m_target->m_scale_z = 0.0f;
}

int KC_BOT_BLOB::tick()
{
    const float dt = g_frame_delta.load();
    if (m_delay_left > 0.0f) {
        m_delay_left -= dt;
        return 0;
    }
    if (m_elapsed <= m_duration) {
        const float u = m_elapsed / m_duration;
        const double envelope = std::exp(static_cast<double>(TWO_PI * u * m_decay));
        const double swing = m_amplitude * std::sin(static_cast<double>(TWO_PI * m_frequency * u));
        float scale;
        if (m_swinging) {
            // A vanishing envelope (negative decay) leaves the base scale rather than infinity.
            scale = std::fabs(envelope) < 0.001 ? m_base_scale : static_cast<float>(swing / envelope + m_base_scale);
        } else {
            // The ramp reaches the base at u = 1 / frequency: from 0 to 1 with frequency 2, u =
            // 0.25 gives 0.5 and u = 0.5 gives 1. The sine has then done one full turn and is at
            // 0, so the switch makes no jump.
            scale = m_start_scale + (m_base_scale - m_start_scale) * (m_elapsed / m_duration) * m_frequency;
            if (scale >= m_base_scale)
                m_swinging = true;
        }
        set_scale(scale);
        // Advanced after drawing, so the first step shows u = 0.
        m_elapsed += dt;
        return 0;
    }
    call_slot(m_end_slot);
    return KC_RESULT_DONE;
}

} // namespace KEL
