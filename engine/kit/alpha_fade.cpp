/*
 * Drives a sprite's alpha linearly between 0 and 255: start sets the first value, each update adds
 * the frame time, and finish sets the last one.
 */
#include "engine/kit/alpha_fade.h"

#include "engine/core/globals.h"
#include "engine/kit/sprite.h"

namespace KEL {

void KC_ALPHA_FADE::start(float duration, KC_SPRITE* sprite, bool fade_in)
{
    m_active = true;
    m_elapsed = 0.0f;
    m_duration = duration;
    m_sprite = sprite;
    m_fade_in = fade_in;
    set_alpha(fade_in ? 0 : 255);
}

void KC_ALPHA_FADE::update()
{
    if (!m_active || !m_sprite)
        return;
    m_elapsed += g_frame_delta.load();
    // Written so that a NaN duration ends at once too, like a zero one.
    if (!(m_elapsed < m_duration)) {
        m_elapsed = m_duration + 1.0f;
        finish();
        return;
    }
    // The test above keeps t below 1. A fade in 0.5 s into 2 s has t = 0.25 and alpha 63,
    // truncated from 63.75.
    const float t = m_elapsed / m_duration;
    set_alpha(static_cast<unsigned>((m_fade_in ? t : 1.0f - t) * 255.0f));
}

void KC_ALPHA_FADE::finish()
{
    m_active = false;
    set_alpha(m_fade_in ? 255 : 0);
}

void KC_ALPHA_FADE::set_alpha(unsigned alpha)
{
    if (!m_sprite)
        return;
    // The colour bits come from the first vertex, so a tint survives the fade.
    const uint32_t rgb = m_sprite->m_vertices[0].m_color & 0x00FFFFFFu;
    m_sprite->set_color((static_cast<uint32_t>(alpha) << 24) | rgb);
}

} // namespace KEL
