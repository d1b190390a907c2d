/*
 * Keeps a queue of past positions and draws every trail sprite at each of them. Points enter at
 * the front and leave at the back, so the place in the queue alone decides how faint and small a
 * copy is. The sprites are borrowed, and start drops them, so they must be added after it.
 */
#include "game/view/chip_trail.h"

#include "engine/kit/sprite.h"
#include "engine/render/render_state.h"

#include <cstdint>

void CHIP_TRAIL::start(float length, float interval, unsigned int max_points, bool additive)
{
    m_additive = additive;
    m_since_sample = 0.0f;
    m_total = 0.0f;
    m_interval = interval;
    m_max_points = max_points;
    m_length = length;
    clear();
}

void CHIP_TRAIL::clear()
{
    m_points.clear();
    m_sprites.clear();
}

void CHIP_TRAIL::update(float delta, KEL::KC_POINT position)
{
    if (m_sprites.empty())
        return;
    // The call that takes a sample does not add its own delta. With an interval of 0.05 and deltas
    // of 0.02, three calls reach 0.06 and the fourth samples, adding 0.06 to the total.
    if (m_interval > m_since_sample) {
        m_since_sample += delta;
        return;
    }
    m_total += m_since_sample;
    m_since_sample = 0.0f;
    if (m_total < m_length)
        m_points.push_front(position);
    // With a maximum of 4 the fourth point pushes out the oldest at once, leaving 3. Once the
    // total reaches the length nothing is added, and each sample removes one point until the trail
    // is empty.
    if (!m_points.empty() && (m_points.size() >= m_max_points || m_total >= m_length))
        m_points.pop_back();
}

void CHIP_TRAIL::draw() const
{
    if (m_max_points == 0)
        return;
    const float max_points = static_cast<float>(m_max_points);
    unsigned int k = 0;
    for (const KEL::KC_POINT& point : m_points) {
        ++k;
        const float fraction = static_cast<float>(k) / max_points;
        // For a maximum of 4, the newest point (k = 1) gets alpha 191 and scale 0.9, the third
        // alpha 63 and scale 0.7.
        const float alpha = (1.0f - fraction) * 255.0f;
        const uint32_t argb = (static_cast<uint32_t>(alpha > 0.0f ? alpha : 0.0f) << 24) | 0x00FFFFFFu;
        const float scale = 1.0f - static_cast<float>(k) / (max_points * 2.5f);
        for (const TRAIL_SPRITE& copy : m_sprites) {
            KEL::KC_SPRITE* sprite = copy.m_sprite;
            if (!sprite)
                continue;
            // The sprites are shared with other drawing, so the flags are put back after each
            // copy.
            const uint32_t flags = sprite->m_render_state.m_flags;
            if (m_additive)
                sprite->m_render_state.m_flags |= KEL::RF_ADDITIVE;
            sprite->set_color(argb);
            sprite->draw_at(point.m_x + copy.m_dx, point.m_y + copy.m_dy, 0.0f, scale);
            sprite->set_color(0xFFFFFFFFu);
            sprite->m_render_state.m_flags = flags;
        }
    }
}
