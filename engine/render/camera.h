#pragma once
#include "engine/render/matrix.h"

namespace KEL {

struct KC_VECTOR3 {
    float m_x = 0, m_y = 0, m_z = 0;
};

// Looks at the game picture from where its field of view spans exactly the
// game height, so (x, y, 0) lands on game pixel (x, y).
class KC_CAMERA {
public:
    KC_CAMERA(int width, int height);

    void setup(int width, int height);
    // Orthonormalises look, right and up and builds m_view from them and the eye.
    void rebuild_view();

    KC_MATRIX m_view;
    KC_VECTOR3 m_eye;
    KC_VECTOR3 m_look;
    KC_VECTOR3 m_up;
    KC_VECTOR3 m_right;
};

} // namespace KEL
