#pragma once
#include "engine/kit/particle_system.h"

namespace KEL {

// A particle system whose particles grow from a start to an end size and
// accelerate along (radial) and across (tangent) their motion.
class KC_PARTICLE_SYSTEM_EX : public KC_PARTICLE_SYSTEM {
public:
    using KC_PARTICLE_SYSTEM::KC_PARTICLE_SYSTEM;

    // The base format plus "tangent", "radial", "startSize" and "endSize".
    bool load(const pugi::xml_node& element);
    void on_spawn(KC_PARTICLE* particle) override;
    void update_particle(KC_PARTICLE* particle) override;

    float m_start_size = 4.0f;
    float m_end_size = 20.0f;
    float m_tangent = 0.0f;
    float m_radial = 0.0f;
};

} // namespace KEL
