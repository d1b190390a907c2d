#pragma once
#include <cstdint>

namespace KEL {

// One triangle vertex, 36 bytes. The colour is 0xAARRGGBB.
struct KC_VERTEX {
    float m_x = 0, m_y = 0, m_z = 0;
    float m_nx = 0, m_ny = 0, m_nz = 0;
    uint32_t m_color = 0xFFFFFFFFu;
    float m_u = 0, m_v = 0;
};
static_assert(sizeof(KC_VERTEX) == 36, "the vertex layout is shared with the device");

// One point sprite, 20 bytes: position, size in pixels, colour 0xAARRGGBB.
struct KC_POINT_VERTEX {
    float m_x = 0, m_y = 0, m_z = 0;
    float m_size = 1;
    uint32_t m_color = 0xFFFFFFFFu;
};
static_assert(sizeof(KC_POINT_VERTEX) == 20, "the point layout is shared with the device");

} // namespace KEL
