/*
 * Tests a point against a circle or rectangle placed by its transform's world values. Without a
 * transform, or with type KC_HIT_NONE, no point is inside.
 */
#include "engine/kit/hit_shape.h"

#include <algorithm>

#include "engine/kit/transform.h"

namespace KEL {

namespace {

bool circle_contains(const KC_TRANSFORM& world, float radius, float x, float y)
{
    const float cx = world.m_position_x;
    const float cy = world.m_position_y;
    if (x > cx + radius || x < cx - radius || y > cy + radius || y < cy - radius)
        return false;
    const float dx = x - cx;
    const float dy = y - cy;
    // Comparing squares avoids a square root. With radius 5, a point 3 and 4 away gives 25 < 25
    // and is outside.
    return dx * dx + dy * dy < radius * radius;
}

// The pivot is the shape's own; position, scale and angle are the world's.
bool rectangle_contains(const KC_TRANSFORM& own, const KC_TRANSFORM& world, float width, float height,
                        float x, float y)
{
    const float cx = world.m_position_x;
    const float cy = world.m_position_y;
    const float w = width * world.m_scale_x;
    const float h = height * world.m_scale_y;
    const float half = std::max(w, h) * 0.5f;
    if (!(cx - half < x && x < cx + half && cy - half < y && y < cy + half))
        return false;
    // Turning the point by the opposite angle keeps the test below axis-aligned.
    const float angle = -world.m_rotation_z;
    if (angle != 0.0f)
        rotate_point_about(x, y, cx, cy, angle);
    // Measured from the point towards the centre, so u falls as x grows: at scale 1 with pivot 50
    // and width 100, x 20 past the centre gives u 30.
    const float u = (cx - x + own.m_pivot_x) * world.m_scale_x;
    const float v = (cy - y + own.m_pivot_y) * world.m_scale_y;
    return 0.0f < u && u < w && 0.0f < v && v < h;
}

} // namespace

bool KC_HIT_SHAPE::contains(float x, float y) const
{
    if (!m_transform)
        return false;
    switch (m_type) {
    case KC_HIT_CIRCLE:
        return circle_contains(m_transform->get_world(), m_size_a, x, y);
    case KC_HIT_RECTANGLE:
        return rectangle_contains(*m_transform, m_transform->get_world(), m_size_a, m_size_b, x, y);
    default:
        return false;
    }
}

} // namespace KEL
