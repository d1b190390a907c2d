#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/matrix.h"
#include "engine/render/render_device.h"
#include "engine/render/render_state.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace KEL {

class KC_WINDOW;

// The engine's one renderer: the device, display modes, the frame bracket,
// textures, and the vertex batch that every drawn thing goes through.
class KC_RENDER {
public:
    // The defaults; publishes itself through g_render.
    KC_RENDER();
    ~KC_RENDER();
    KC_RENDER(const KC_RENDER&) = delete;
    KC_RENDER& operator=(const KC_RENDER&) = delete;

    // The OpenGL 3.3 core device on the window's SDL window. 1, or -1 with
    // the reason in g_engine_message when no device or default texture can
    // be made: the start must then stop.
    int init(float near_plane, float far_plane, KC_WINDOW* window);
    // The same on a device of the caller's (tests use the recording device).
    int init_with_device(float near_plane, float far_plane, std::unique_ptr<KI_RENDER_DEVICE> device);

    // Game size and display mode; the device is reset at once. 1, or -1 without a device.
    int set_mode(int width, int height, bool full_screen, bool use_desktop_resolution);

    // 1 when a frame has begun; -1 outside the bracket or without a device.
    int begin_frame();
    // Flushes, presents. 0, or -1 outside a frame.
    int end_frame();
    int clear();
    // Batch buffers, default states, letterbox and projection for the
    // current drawable. 1 or -1.
    int reset_device();
    void update_letterbox();

    KC_TEXTURE* create_default_texture();
    // The decoded picture at its own size, or m_default_texture when it
    // cannot be had (null only when there is no default texture either).
    KC_TEXTURE* load_texture_file(const char* path);
    KC_TEXTURE* load_texture_memory(const unsigned char* bytes, size_t size);
    // 1, or -1 for null, the default texture or a texture not made here.
    int destroy_texture(KC_TEXTURE* texture);

    // Appends one mesh to the batch, positions through m_world. 1; 0 for a
    // null key; -1 for a mesh the batch cannot hold (refused, nothing drawn).
    int submit_triangles(const KC_VERTEX* vertices, KC_TEXTURE* texture, const KC_RENDER_STATE* key,
                         int vertex_count, const uint16_t* indices, int index_count);
    // Points through the ring in windows of 512. The caller flushes the
    // triangle batch first.
    int draw_points(const KC_POINT_VERTEX* points, int count, KC_TEXTURE* texture, const KC_RENDER_STATE* key);
    // A linked list of particles whose records begin with a KC_POINT_VERTEX
    // and link on through m_next.
    template <class PARTICLE>
    int draw_point_list(const PARTICLE* first, KC_TEXTURE* texture, const KC_RENDER_STATE* key);

    void flush();
    // Sends what differs from m_state; false when nothing does.
    bool apply_state(const KC_RENDER_STATE& key);
    void use_camera_b();
    void update_projection();

    KI_RENDER_DEVICE* device() const { return m_device.get(); }

    int m_submit_count = 0;
    int m_flush_count = 0;
    int m_state_change_count = 0;
    KC_RENDER_STATE m_state;
    KC_TEXTURE* m_bound_texture = nullptr;
    int m_vertex_capacity = 8192;
    int m_point_capacity = 4096;
    KC_TEXTURE* m_default_texture = nullptr;
    int m_frame_state = 1; // 1 ready for a frame, 0 inside one
    KC_WINDOW* m_window = nullptr;
    uint32_t m_clear_color = 0xFF444444u;
    std::map<uint32_t, KC_TEXTURE*> m_textures;
    float m_near = 0.1f;
    float m_far = 0.0f;
    KC_MATRIX m_world;
    KC_MATRIX m_projection;
    KC_MATRIX m_letterbox;
    KC_CAMERA* m_camera = nullptr;
    KC_CAMERA* m_camera_a = nullptr;
    KC_CAMERA* m_camera_b = nullptr;
    int m_point_cursor = 0;
    int m_batch_vertices = 0;
    int m_batch_indices = 0;
    uint8_t m_full_screen = 0;
    uint8_t m_use_desktop_resolution = 0;
    int m_width = 0;
    int m_height = 0;
    int m_back_width = 0;
    int m_back_height = 0;

    static constexpr int POINT_WINDOW = 512;

private:
    int index_capacity() const { return (m_vertex_capacity - 2) * 3; }
    void bind_for(KC_TEXTURE* texture, const KC_RENDER_STATE& key);
    void begin_points(KC_TEXTURE* texture, const KC_RENDER_STATE& key);
    void add_point(const KC_POINT_VERTEX& point);
    void draw_point_window();
    void end_points();
    KC_TEXTURE* texture_from_pixels(unsigned char* rgba, int width, int height);
    KC_TEXTURE* texture_fallback();

    std::unique_ptr<KI_RENDER_DEVICE> m_device;
    std::vector<KC_VERTEX> m_vertex_data;
    std::vector<uint16_t> m_index_data;
    std::vector<KC_POINT_VERTEX> m_point_data;
    bool m_batch_indexed = false;
    bool m_device_ready = false; // the last reset succeeded
    int m_window_points = 0; // points written into the open window
    KC_RENDER_STATE m_point_state;
};

extern KC_RENDER* g_render;

template <class PARTICLE>
int KC_RENDER::draw_point_list(const PARTICLE* first, KC_TEXTURE* texture, const KC_RENDER_STATE* key)
{
    static_assert(std::is_standard_layout<PARTICLE>::value, "a particle must begin with its point");
    if (!key)
        return 0;
    begin_points(texture, *key);
    for (const PARTICLE* p = first; p; p = p->m_next)
        add_point(*reinterpret_cast<const KC_POINT_VERTEX*>(p));
    end_points();
    return 1;
}

} // namespace KEL
