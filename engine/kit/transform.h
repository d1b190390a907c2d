#pragma once

namespace KEL {

// Placement of anything drawn: pivot, rotation, scale and position, optionally
// expressed in a parent transform (a plain link, never owned).
struct KC_TRANSFORM {
    float m_pivot_x = 0.0f, m_pivot_y = 0.0f;
    float m_rotation_x = 0.0f, m_rotation_y = 0.0f, m_rotation_z = 0.0f;
    float m_scale_x = 1.0f, m_scale_y = 1.0f, m_scale_z = 1.0f;
    float m_position_x = 0.0f, m_position_y = 0.0f, m_position_z = 0.0f;
    KC_TRANSFORM* m_parent = nullptr;

    // Pivot, rotation and position 0, scale 1, no parent.
    void init();
    // Copies every value and the parent link.
    void copy(const KC_TRANSFORM& other);
    void set_position(float x, float y, float z);

    // This transform composed with its whole parent chain, from the root down.
    KC_TRANSFORM get_world() const;
    // Composes this transform in place with an already composed parent.
    void apply_parent(bool no_translate, bool no_rotate, bool no_scale, const KC_TRANSFORM& parent_world);
};

// Turns (x, y) about (cx, cy) by angle radians; the sine and cosine are taken in double.
void rotate_point_about(float& x, float& y, float cx, float cy, float angle);

} // namespace KEL
