/*
 * Runs a point-sprite emitter on two doubly linked lists, one of live and one of dead particles.
 * load fills the settings from XML; update then recycles the particles that ran out in the
 * previous call, ages, recolours and moves the others, and lets spawn add at most one. Dead
 * particles are freed only by purge_dead or the destructor, so calling update alone lets the dead
 * list grow. Time comes from g_frame_delta and chance from g_random_state, without which nothing
 * spawns.
 */
#include "engine/kit/particle_system.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/attribute_reader.h"
#include "engine/core/globals.h"
#include "engine/core/text_utils.h"
#include "engine/render/render.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"

namespace KEL {

namespace {

constexpr float TWO_PI = 6.2831855f;

// Drops the low 16 bits of the draw and scales the rest: 0 gives 0, 32768 about 0.5 and 65535
// about 1, so the upper end can come up too. g_random_state must be set; spawn checks it before
// any draw.
float fraction_draw()
{
    return static_cast<float>(next_random_state(*g_random_state) >> 16) * (1.0f / 65535.0f);
}

// Result in 0..n-1: a masked draw of 57 with n = 10 gives 7. n must be above 0, as it is the
// divisor.
int integer_draw(int n)
{
    return static_cast<int>((next_random_state(*g_random_state) & 0x7FFFFFFFu) % static_cast<uint32_t>(n));
}

// Sizes of an emission area: 0 to 64 screens wide, so that its sides stay
// whole pixels an int can hold wherever the owner moves it.
constexpr float MAX_AREA_SIZE = 65536.0f;
// Where the owner's moves could still take a side too far.
constexpr float MAX_AREA_SIDE = 1.0e9f;

// A side's integer part for the placement; the span between two sides of
// at most MAX_AREA_SIDE stays below the largest int.
int area_side(float value)
{
    // Clamping comes before the cast because converting a float beyond int's range is undefined.
    // The cast cuts toward zero, so -3.7 becomes -3.
    return static_cast<int>(std::clamp(value, -MAX_AREA_SIDE, MAX_AREA_SIDE));
}

// x0 + a draw over [x0, x1), or x0 when that range is empty.
int side_position(float from, float to)
{
    const int x0 = area_side(from);
    const int x1 = area_side(to);
    const long long span = static_cast<long long>(x1) - x0;
    // Equal or reversed sides return before the draw, which would otherwise divide by a span of 0.
    // Sides 412 and 612 give a span of 200 and positions 412 to 611.
    if (span <= 0)
        return x0;
    return x0 + integer_draw(static_cast<int>(span));
}

// "x y" as a vector; fewer than two numbers give (0, 0).
void read_vec2(const char* text, float* vector)
{
    vector[0] = 0.0f;
    vector[1] = 0.0f;
    parse_vec2(vector[0], vector[1], text);
    // The third element is written as well, so the array must hold three floats, and a vector read
    // from the file has no z part.
    vector[2] = 0.0f;
}

// Reorders ARGB into red, green, blue, alpha: the value 0x80FF0000 becomes (1, 0, 0, 128/255).
void read_color(const char* text, float* color)
{
    const uint32_t argb = hex_to_int(text);
    color[0] = static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
    color[1] = static_cast<float>((argb >> 8) & 0xFF) / 255.0f;
    color[2] = static_cast<float>(argb & 0xFF) / 255.0f;
    color[3] = static_cast<float>(argb >> 24) / 255.0f;
}

uint32_t pack(const float* color)
{
    return pack_argb(color[0], color[1], color[2], color[3]);
}

// Rotates by an angle in radians without changing the length: (0, 150) turned by a quarter turn
// becomes (-150, 0). The new x waits in turned_x because the y line still needs the old one.
void turn(float& x, float& y, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float turned_x = x * c - y * s;
    y = x * s + y * c;
    x = turned_x;
}

void delete_list(KC_PARTICLE* particle)
{
    while (particle) {
        // Read before the delete, since the link is gone with the particle.
        KC_PARTICLE* next = particle->m_next;
        delete particle;
        particle = next;
    }
}

} // namespace

// The texture passed in is not recorded in m_taken_texture, so the destructor leaves it to its
// owner. A null texture gives points of size 0.
KC_PARTICLE_SYSTEM::KC_PARTICLE_SYSTEM(KC_TEXTURE* texture)
    : m_texture(texture), m_texture_height(texture ? texture->m_height : 0)
{
    m_render_state.m_flags = RF_BLEND | RF_ADDITIVE | RF_TEXTURED | (RF_FILTER_POINT << RF_FILTER_SHIFT)
        | (KC_PRIMITIVE_POINT_SPRITES << RF_PRIMITIVE_SHIFT);
    m_render_state.m_address_mode = KC_ADDRESS_CLAMP;
    m_template.m_point.m_size = static_cast<float>(m_texture_height);
    m_template.m_point.m_color = pack(m_start_color);
    m_template.m_velocity_y = 150.0f;
}

KC_PARTICLE_SYSTEM::~KC_PARTICLE_SYSTEM()
{
    delete_list(m_live);
    delete_list(m_dead);
    if (m_taken_texture && g_resource_manager)
        release_texture(*g_resource_manager, m_taken_texture);
}

void KC_PARTICLE_SYSTEM::set_texture_from(const char* name)
{
    if (!g_resource_manager)
        return;
    // The new texture is taken before the old one is given back, so naming the same one again
    // never lets go of it in between.
    KC_TEXTURE* texture = get_texture(*g_resource_manager, name);
    if (m_taken_texture)
        release_texture(*g_resource_manager, m_taken_texture);
    m_taken_texture = texture;
    m_texture = texture;
    m_texture_height = texture ? texture->m_height : 0;
}

// Centres the area on the screen: "200 100" on 1024 x 768 gives the sides 412, 334, 612 and 434.
void KC_PARTICLE_SYSTEM::set_area(const char* text)
{
    const std::vector<std::string> numbers = split_string(true, text, ' ');
    const int width = g_app ? g_app->m_width : 1024;
    const int height = g_app ? g_app->m_height : 768;
    const float cx = static_cast<float>(width / 2);
    const float cy = static_cast<float>(height / 2);
    if (numbers.size() >= 2) {
        const float w = std::clamp(read_float(numbers[0].c_str()), 0.0f, MAX_AREA_SIZE);
        const float h = std::clamp(read_float(numbers[1].c_str()), 0.0f, MAX_AREA_SIZE);
        m_area[0] = cx - w / 2.0f;
        m_area[1] = cy - h / 2.0f;
        m_area[2] = cx + w / 2.0f;
        m_area[3] = cy + h / 2.0f;
        m_area_radius = 0.0f;
        return;
    }
    // One number is a circle; no number at all an empty one.
    m_area[0] = cx;
    m_area[1] = cy;
    // An x1 of exactly 0 is the mark by which place chooses the circle.
    m_area[2] = 0.0f;
    m_area[3] = 0.0f;
    m_area_radius = numbers.empty() ? 0.0f : std::clamp(read_float(numbers[0].c_str()), 0.0f, MAX_AREA_SIZE);
}

// Whatever the element leaves out keeps its current value, so on a new system the class defaults
// apply.
bool KC_PARTICLE_SYSTEM::load(const pugi::xml_node& element)
{
    const pugi::xml_attribute texture = element.attribute("texture");
    if (!texture)
        return false;
    set_texture_from(texture.value());

    if (const pugi::xml_attribute a = element.attribute("multiply")) {
        if (read_flag(a.value()))
            m_render_state.m_flags |= RF_ADDITIVE;
        else
            m_render_state.m_flags &= ~static_cast<uint32_t>(RF_ADDITIVE);
    }
    if (const pugi::xml_attribute a = element.attribute("maxCount"))
        m_max_count = std::max(0, read_int(a.value()));
    // A whole turn either way already covers every direction.
    if (const pugi::xml_attribute a = element.attribute("spreadAngle"))
        m_spread_angle = std::clamp(read_float(a.value()), -TWO_PI, TWO_PI);
    if (const pugi::xml_attribute a = element.attribute("frequency")) {
        // In particles per second: 20 gives a period of 0.05 seconds. The infinite period for 0 is
        // one the timer never reaches.
        m_frequency = read_float(a.value());
        // A frequency of 0 never spawns.
        m_spawn_period = m_frequency != 0.0f ? 1.0f / m_frequency : INFINITY;
    }
    if (const pugi::xml_attribute a = element.attribute("gravity"))
        read_vec2(a.value(), m_gravity);
    if (const pugi::xml_attribute a = element.attribute("area"))
        set_area(a.value());

    if (const pugi::xml_node n = element.child("lifetime"))
        m_template.m_lifetime = read_float(n.child_value());
    // Goes to the system and not to the template, because aim turns it afresh for each particle.
    if (const pugi::xml_node n = element.child("velocity"))
        read_vec2(n.child_value(), m_velocity);
    if (const pugi::xml_node n = element.child("startColor"))
        read_color(n.child_value(), m_start_color);
    if (const pugi::xml_node n = element.child("averColor"))
        read_color(n.child_value(), m_average_color);
    if (const pugi::xml_node n = element.child("endColor"))
        read_color(n.child_value(), m_end_color);
    return true;
}

void KC_PARTICLE_SYSTEM::update()
{
    const float dt = g_frame_delta.load();
    for (KC_PARTICLE* p = m_live; p;) {
        // Taken first because recycle points m_next into the dead list.
        KC_PARTICLE* next = p->m_next;
        // A life that fell below 0 in the last update is noticed only here, so the particle could
        // still be drawn once in between.
        if (p->m_life < 0.0f) {
            recycle(p);
            p = next;
            continue;
        }
        // Without a positive lifetime the particle ends now: dividing by it
        // would leave a life that never runs out.
        if (p->m_lifetime > 0.0f)
            p->m_life -= dt / p->m_lifetime;
        else
            p->m_life = -1.0f;
        float color[4];
        // Life runs from 1 down to 0 and the average colour sits at 0.5: 0.75 is halfway from
        // start to average, 0.25 halfway from average to end.
        for (int i = 0; i < 4; ++i) {
            if (p->m_life > 0.5f)
                color[i] = m_start_color[i] + (m_average_color[i] - m_start_color[i]) * ((1.0f - p->m_life) * 2.0f);
            else
                color[i] = m_average_color[i] + (m_end_color[i] - m_average_color[i]) * (1.0f - 2.0f * p->m_life);
        }
        p->m_point.m_color = pack(color);
        // Velocity changes before position, so the move uses the new speed: 150 under gravity 140
        // with a step of 0.1 becomes 164 and moves 16.4 pixels.
        p->m_velocity_x += m_gravity[0] * dt;
        p->m_velocity_y += m_gravity[1] * dt;
        p->m_velocity_z += m_gravity[2] * dt;
        p->m_point.m_x += p->m_velocity_x * dt;
        p->m_point.m_y += p->m_velocity_y * dt;
        p->m_point.m_z += p->m_velocity_z * dt;
        // Runs after the move, so a velocity changed in the hook takes effect in the next update.
        update_particle(p);
        p = next;
    }
    m_spawn_timer += dt;
    // Spawning after the loop leaves a new particle at full life and in its starting place for its
    // first frame.
    spawn();
}

void KC_PARTICLE_SYSTEM::place(KC_PARTICLE& particle)
{
    if (m_area[2] == 0.0f) {
        // Distance and angle are drawn evenly, so particles gather toward the centre; a radius of
        // 0 puts them all on it.
        const float distance = fraction_draw() * m_area_radius;
        const float angle = fraction_draw() * TWO_PI;
        particle.m_point.m_x = m_area[0] + std::cos(angle) * distance;
        particle.m_point.m_y = m_area[1] + std::sin(angle) * distance;
        return;
    }
    particle.m_point.m_x = static_cast<float>(side_position(m_area[0], m_area[2]));
    particle.m_point.m_y = static_cast<float>(side_position(m_area[1], m_area[3]));
}

// The direction lies within half the spread on either side of the velocity.
void KC_PARTICLE_SYSTEM::aim(KC_PARTICLE& particle)
{
    float x = m_velocity[0];
    float y = m_velocity[1];
    // First to one edge of the spread, then back by up to the whole of it: with a spread of 1
    // radian, draws of 0, 0.5 and 1 end at +0.5, 0 and -0.5.
    turn(x, y, m_spread_angle / 2.0f);
    turn(x, y, -(fraction_draw() * m_spread_angle));
    particle.m_velocity_x = x;
    particle.m_velocity_y = y;
}

void KC_PARTICLE_SYSTEM::spawn()
{
    if (!m_emitting || m_live_count >= m_max_count || m_spawn_timer < m_spawn_period || !g_random_state)
        return;
    KC_PARTICLE* particle = new KC_PARTICLE(m_template);
    particle->m_point.m_color = pack(m_start_color);
    place(*particle);
    aim(*particle);
    // The hook sees the particle placed and aimed and may change both; the links are set after it.
    on_spawn(particle);
    particle->m_previous = nullptr;
    particle->m_next = m_live;
    if (m_live)
        m_live->m_previous = particle;
    m_live = particle;
    ++m_live_count;
    // The overshoot is dropped: with a period of 0.05 and frames of 0.04 seconds, a particle
    // appears every second frame.
    m_spawn_timer = 0.0f;
}

// The particle must be in the live list. One without a predecessor is taken for its head, so
// m_live moves on to the next.
void KC_PARTICLE_SYSTEM::recycle(KC_PARTICLE* particle)
{
    if (particle->m_previous)
        particle->m_previous->m_next = particle->m_next;
    else
        m_live = particle->m_next;
    if (particle->m_next)
        particle->m_next->m_previous = particle->m_previous;
    particle->m_previous = nullptr;
    particle->m_next = m_dead;
    if (m_dead)
        m_dead->m_previous = particle;
    m_dead = particle;
    --m_live_count;
}

void KC_PARTICLE_SYSTEM::purge_dead()
{
    delete_list(m_dead);
    m_dead = nullptr;
}

void KC_PARTICLE_SYSTEM::update_and_purge()
{
    update();
    purge_dead();
}

void KC_PARTICLE_SYSTEM::draw()
{
    // With nothing alive this returns before the flush, so an idle system does not break up the
    // triangle batch.
    if (!g_render || !m_live)
        return;
    g_render->flush();
    g_render->m_world.set_identity();
    g_render->draw_point_list(m_live, m_texture, &m_render_state);
}

} // namespace KEL
