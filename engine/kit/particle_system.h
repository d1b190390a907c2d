#pragma once
#include <cstdint>

#include "engine/kit/particle.h"
#include "engine/render/render_state.h"

namespace pugi {
class xml_node;
}

namespace KEL {

class KC_TEXTURE;

// A point-sprite emitter: spawns particles from a template at a fixed
// frequency inside an area, ages them, blends their colour through three key
// colours and moves them under gravity. Random numbers come from g_random_state.
class KC_PARTICLE_SYSTEM {
public:
    explicit KC_PARTICLE_SYSTEM(KC_TEXTURE* texture);
    virtual ~KC_PARTICLE_SYSTEM();
    KC_PARTICLE_SYSTEM(const KC_PARTICLE_SYSTEM&) = delete;
    KC_PARTICLE_SYSTEM& operator=(const KC_PARTICLE_SYSTEM&) = delete;

    // update, then frees the particles that died in it; once per engine update.
    virtual void update_and_purge();
    virtual void on_spawn(KC_PARTICLE* /*particle*/) {}
    virtual void update_particle(KC_PARTICLE* /*particle*/) {}

    // Reads an emitter's "particles" element; false (nothing read) without a "texture".
    // The texture named there is taken from the repository and given back with the system.
    // Numbers are clamped as read: area sizes to 0..65536, the spread to a whole
    // turn either way, the maximum count to 0 or more.
    bool load(const pugi::xml_node& element);
    void update();
    // At most one particle, when emitting, below the maximum and the period is due.
    void spawn();
    // Live list to the front of the dead list.
    void recycle(KC_PARTICLE* particle);
    // Flushes the triangle batch and draws the live particles as point sprites
    // with an identity world, whatever matrix the last sprite left.
    void draw();

    int m_live_count = 0;
    int m_max_count = 8096;
    float m_gravity[3] = {0.0f, 140.0f, 0.0f};
    float m_velocity[3] = {0.0f, 150.0f, 0.0f};
    float m_spread_angle = 0.0f;
    float m_start_color[4] = {1.0f, 1.0f, 1.0f, 1.0f}; // red, green, blue, alpha
    float m_average_color[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    float m_end_color[4] = {1.0f, 247.0f / 255.0f, 0.0f, 136.0f / 255.0f};
    KC_RENDER_STATE m_render_state;
    KC_PARTICLE m_template;
    KC_PARTICLE* m_live = nullptr;
    KC_PARTICLE* m_dead = nullptr;
    bool m_emitting = false;
    float m_frequency = 1.0f;
    float m_spawn_period = 1.0f;
    float m_spawn_timer = 0.0f;
    KC_TEXTURE* m_texture = nullptr;
    int m_texture_height = 0;
    float m_area[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // x0, y0, x1, y1
    float m_area_radius = 0.0f;                 // a circle when x1 is exactly 0

private:
    void set_area(const char* text);
    void set_texture_from(const char* name);
    void purge_dead();
    void place(KC_PARTICLE& particle);
    void aim(KC_PARTICLE& particle);

    KC_TEXTURE* m_taken_texture = nullptr; // the repository's, given back at the end
};

} // namespace KEL
