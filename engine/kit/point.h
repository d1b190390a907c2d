#pragma once

namespace KEL {

// A point in game pixels.
struct KC_POINT {
    float m_x = 0.0f;
    float m_y = 0.0f;
};

} // namespace KEL
