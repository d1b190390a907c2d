#pragma once
#include <cstdint>

namespace KEL {

// Bits of the render-state key.
enum KC_RENDER_FLAG : uint32_t {
    RF_BLEND = 0x0002,     // alpha blending, source factor source alpha
    RF_ADDITIVE = 0x0004,  // destination factor one instead of one minus source alpha
    RF_FILTER = 0x00F0,    // sampler filter, KC_FILTER_FIELD
    RF_DEPTH = 0x0200,     // depth test
    RF_TEXTURED = 0x0400,  // the submitted texture is bound
    RF_LIGHTING = 0x0800,  // fixed-function lighting
    RF_PRIMITIVE = 0x7000, // primitive mode, KC_PRIMITIVE
    RF_CAMERA_B = 0x8000,  // draw through camera B instead of camera A
};

constexpr int RF_FILTER_SHIFT = 4;
constexpr int RF_PRIMITIVE_SHIFT = 12;

// Values of the RF_FILTER field; 0 is point filtering too.
enum KC_FILTER_FIELD {
    RF_FILTER_POINT = 1,
    RF_FILTER_LINEAR = 2,
    RF_FILTER_ANISOTROPIC = 3,
};

// Values of the RF_PRIMITIVE field; 4 to 7 draw nothing.
enum KC_PRIMITIVE {
    KC_PRIMITIVE_POINTS = 0,
    KC_PRIMITIVE_LINES = 1,
    KC_PRIMITIVE_TRIANGLES = 2,
    KC_PRIMITIVE_POINT_SPRITES = 3,
};

// Sampler addressing (U, V and W); other values change nothing.
enum KC_ADDRESS_MODE {
    KC_ADDRESS_CLAMP = 0,
    KC_ADDRESS_WRAP_U = 1, // wrap U and W, clamp V
    KC_ADDRESS_WRAP_V = 2, // clamp U, wrap V and W
    KC_ADDRESS_WRAP = 3,
};

// The key every drawn thing carries. Only the low 16 flag bits and the
// address mode take part in comparisons.
struct KC_RENDER_STATE {
    uint32_t m_flags = 0;
    int m_address_mode = 0;

    bool equal(const KC_RENDER_STATE& other) const
    {
        return ((m_flags ^ other.m_flags) & 0xFFFFu) == 0 && m_address_mode == other.m_address_mode;
    }
    bool differs(const KC_RENDER_STATE& other) const { return !equal(other); }
    void clear()
    {
        m_flags = 0;
        m_address_mode = 0;
    }
    void reset() { clear(); }

    int filter() const { return int((m_flags & RF_FILTER) >> RF_FILTER_SHIFT); }
    int primitive() const { return int((m_flags & RF_PRIMITIVE) >> RF_PRIMITIVE_SHIFT); }
};

} // namespace KEL
