#pragma once
#include <vector>

namespace KEL {
class KC_PARTICLE_SYSTEM_EX;
}

// The particle systems of one section of "particles.xml" (the title's or the
// finale's), each placed where the section says and emitting from the start.
class SHELL_PARTICLES {
public:
    SHELL_PARTICLES() = default;
    ~SHELL_PARTICLES();
    SHELL_PARTICLES(const SHELL_PARTICLES&) = delete;
    SHELL_PARTICLES& operator=(const SHELL_PARTICLES&) = delete;

    // Replaces the systems by those of the named top-level section; a missing
    // file, section or emitter document gives fewer systems or none.
    void load(const char* section);
    void clear();
    void update();
    void draw();

    std::vector<KEL::KC_PARTICLE_SYSTEM_EX*> m_systems;
};
