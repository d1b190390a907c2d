/*
 * Adds a changing size and two accelerations to the basic emitter through its hooks: spawn calls
 * on_spawn before linking a particle, and update calls update_particle after moving it. load is
 * not virtual, so a call through a base pointer reads only the base format.
 */
#include "engine/kit/particle_system_ex.h"

#include <cmath>
#include <pugixml.hpp>

#include "engine/core/attribute_reader.h"
#include "engine/core/globals.h"

namespace KEL {

namespace {

void read_child(const pugi::xml_node& element, const char* name, float& value)
{
    const pugi::xml_node child = element.child(name);
    if (!child)
        return;
    value = read_float(child.child_value());
}

} // namespace

bool KC_PARTICLE_SYSTEM_EX::load(const pugi::xml_node& element)
{
    if (!KC_PARTICLE_SYSTEM::load(element))
        return false;
    read_child(element, "tangent", m_tangent);
    read_child(element, "radial", m_radial);
    read_child(element, "startSize", m_start_size);
    read_child(element, "endSize", m_end_size);
    return true;
}

void KC_PARTICLE_SYSTEM_EX::on_spawn(KC_PARTICLE* particle)
{
    particle->m_point.m_size = m_start_size;
}

void KC_PARTICLE_SYSTEM_EX::update_particle(KC_PARTICLE* particle)
{
    const float dt = g_frame_delta.load();
    // Spreads the growth evenly over the lifetime: from 4 to 20 in 2 seconds adds 8 a second.
    if (particle->m_lifetime > 0.0f)
        particle->m_point.m_size += (m_end_size - m_start_size) * dt / particle->m_lifetime;

    float& vx = particle->m_velocity_x;
    float& vy = particle->m_velocity_y;
    float& vz = particle->m_velocity_z;
    const float speed = std::sqrt(vx * vx + vy * vy + vz * vz);
    if (speed == 0.0f)
        return; // no direction: neither accelerates
    const float nx = vx / speed;
    const float ny = vy / speed;
    const float nz = vz / speed;
    vx += nx * m_radial * dt;
    vy += ny * m_radial * dt;
    vz += nz * m_radial * dt;
    // (-ny, nx) is the direction turned by a quarter: motion along (1, 0) with a tangent of 10
    // gains 10 a second in y.
    vx += -ny * m_tangent * dt;
    vy += nx * m_tangent * dt;
    vz += nz * m_tangent * dt;
}

} // namespace KEL
