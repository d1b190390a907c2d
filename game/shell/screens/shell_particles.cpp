/*
 * Loads, updates and draws the particle systems named in one section of "particles.xml". The
 * vector holds owning raw pointers: load and the destructor both go through clear, which deletes
 * the systems, so a pointer taken from m_systems is dead after either.
 */
#include "game/shell/screens/shell_particles.h"

#include <pugixml.hpp>

#include "engine/kit/particle_system_ex.h"
#include "game/profile/taken_document.h"
#include "engine/core/attribute_reader.h"

using namespace KEL;

namespace {

// A rectangle keeps its size and is centred on (x, y); a circle (or an
// empty area) is centred there.
void place(KC_PARTICLE_SYSTEM_EX& system, float x, float y)
{
    float* area = system.m_area;
    // The area holds two opposite corners: (0, 0, 40, 20) placed at (100, 50) has halves 20 and 10
    // and becomes (80, 40, 120, 60).
    if (area[2] != 0.0f && area[3] != 0.0f) {
        const float half_w = (area[2] - area[0]) * 0.5f, half_h = (area[3] - area[1]) * 0.5f;
        area[0] = x - half_w;
        area[1] = y - half_h;
        area[2] = x + half_w;
        area[3] = y + half_h;
        return;
    }
    area[0] = x;
    area[1] = y;
}

} // namespace

SHELL_PARTICLES::~SHELL_PARTICLES()
{
    clear();
}

void SHELL_PARTICLES::clear()
{
    for (KC_PARTICLE_SYSTEM_EX* system : m_systems)
        delete system;
    m_systems.clear();
}

void SHELL_PARTICLES::load(const char* section)
{
    clear();
    const TAKEN_DOCUMENT particles("particles.xml");
    if (!particles.get())
        return;
    // A missing section yields a null node without children, so the loop does not run.
    for (pugi::xml_node child : particles.get()->child(section).children()) {
        const TAKEN_DOCUMENT emitter(child.attribute("file").value());
        if (!emitter.get())
            continue;
        auto* system = new KC_PARTICLE_SYSTEM_EX(nullptr);
        if (!system->load(emitter.get()->child("particles"))) {
            // Not yet in m_systems, so clear would never free it.
            delete system;
            continue;
        }
        // Placed before the spawn below, so the first particle already meets the moved area.
        place(*system, read_float(child, "x"), read_float(child, "y"));
        // Due at once, so the first particle is out on the first frame.
        system->m_emitting = true;
        system->m_spawn_timer = system->m_spawn_period;
        system->spawn();
        m_systems.push_back(system);
    }
}

void SHELL_PARTICLES::update()
{
    for (KC_PARTICLE_SYSTEM_EX* system : m_systems)
        system->update_and_purge();
}

void SHELL_PARTICLES::draw()
{
    for (KC_PARTICLE_SYSTEM_EX* system : m_systems)
        system->draw();
}
