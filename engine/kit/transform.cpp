/*
 * Composes placements along a chain of parent links. get_world recurses to the root, then on the
 * way back folds each finished parent into a copy of its child, so the stored local values stay as
 * they were. Within one step the order is scale, translate, rotate.
 */
#include "engine/kit/transform.h"

#include <cmath>

namespace KEL {

void KC_TRANSFORM::init()
{
    *this = KC_TRANSFORM();
}

void KC_TRANSFORM::copy(const KC_TRANSFORM& other)
{
    *this = other;
}

void KC_TRANSFORM::set_position(float x, float y, float z)
{
    m_position_x = x;
    m_position_y = y;
    m_position_z = z;
}

KC_TRANSFORM KC_TRANSFORM::get_world() const
{
    // The copy keeps its parent link, so calling get_world on the result would apply the parents
    // again.
    KC_TRANSFORM world = *this;
    if (m_parent)
        world.apply_parent(false, false, false, m_parent->get_world());
    return world;
}

void KC_TRANSFORM::apply_parent(bool no_translate, bool no_rotate, bool no_scale, const KC_TRANSFORM& parent)
{
    // With x 10 and a parent at x 100 scaled by 2, x becomes 20, then 120; a quarter turn about
    // the parent then gives (100, 20) if both y are 0.
    if (!no_scale) {
        m_scale_x *= parent.m_scale_x;
        m_scale_y *= parent.m_scale_y;
        m_scale_z *= parent.m_scale_z;
        m_position_x *= parent.m_scale_x;
        m_position_y *= parent.m_scale_y;
    }
    if (!no_translate) {
        m_position_x += parent.m_position_x;
        m_position_y += parent.m_position_y;
    }
    if (!no_rotate) {
        if (parent.m_rotation_z != 0.0f)
            rotate_point_about(m_position_x, m_position_y, parent.m_position_x, parent.m_position_y, parent.m_rotation_z);
        m_rotation_x += parent.m_rotation_x;
        m_rotation_y += parent.m_rotation_y;
        m_rotation_z += parent.m_rotation_z;
    }
}

void rotate_point_about(float& x, float& y, float cx, float cy, float angle)
{
    const double c = std::cos(static_cast<double>(angle));
    const double s = std::sin(static_cast<double>(angle));
    // Both offsets are taken before x is overwritten, since y needs the old x.
    const double dx = static_cast<double>(x) - cx;
    const double dy = static_cast<double>(y) - cy;
    x = static_cast<float>(cx + dx * c - dy * s);
    y = static_cast<float>(cy + dy * c + dx * s);
}

} // namespace KEL
