#pragma once
#include "engine/render/vertex.h"

namespace KEL {

// One particle; also the template of a system. It begins with its point, so
// the renderer draws a list of particles by following m_next.
struct KC_PARTICLE {
    KC_POINT_VERTEX m_point; // position, size, ARGB colour
    float m_life = 1.0f;     // fraction of life left; below 0 when dead
    float m_lifetime = 2.0f; // seconds
    float m_velocity_x = 0.0f, m_velocity_y = 0.0f, m_velocity_z = 0.0f;
    KC_PARTICLE* m_next = nullptr;
    KC_PARTICLE* m_previous = nullptr;
};

} // namespace KEL
