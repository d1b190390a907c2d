#pragma once
#include <cstdint>

#include "engine/render/matrix.h"
#include "engine/render/render_state.h"
#include "engine/render/vertex.h"

namespace KEL {

class KC_TEXTURE;

enum KC_FILTER {
    KC_FILTER_POINT,
    KC_FILTER_LINEAR,
    KC_FILTER_ANISOTROPIC,
};

enum KC_TRANSFORM_SLOT {
    KC_TRANSFORM_WORLD,
    KC_TRANSFORM_VIEW,
    KC_TRANSFORM_PROJECTION,
};

// One draw of the triangle batch. Positions are already in world space.
struct KC_BATCH_DRAW {
    int m_primitive = KC_PRIMITIVE_TRIANGLES; // KC_PRIMITIVE, 0 to 3
    int m_primitive_count = 0;
    const KC_VERTEX* m_vertices = nullptr;
    int m_vertex_count = 0;
    const uint16_t* m_indices = nullptr; // null for a plain draw
    int m_index_count = 0;
    KC_RENDER_STATE m_state;
};

// Blended without a depth test and at alpha 0 on every vertex: each fragment
// is the texel times the vertex colour, so the draw leaves the frame's colour
// and alpha as they were. A device may skip it (a software rasterizer would
// still shade every pixel of a faded-out mask).
inline bool changes_no_pixel(const KC_BATCH_DRAW& draw)
{
    if (!(draw.m_state.m_flags & RF_BLEND) || (draw.m_state.m_flags & RF_DEPTH) || !draw.m_vertices)
        return false;
    for (int i = 0; i < draw.m_vertex_count; ++i) {
        if (draw.m_vertices[i].m_color >> 24)
            return false;
    }
    return true;
}

// One window of the point-sprite ring: m_count points stored at m_first.
struct KC_POINT_DRAW {
    int m_primitive = KC_PRIMITIVE_POINT_SPRITES;
    const KC_POINT_VERTEX* m_points = nullptr;
    int m_first = 0;
    int m_count = 0;
    KC_RENDER_STATE m_state;
};

// The thin layer between the renderer and the machine: the OpenGL device, or
// a recording device in tests. The renderer decides what changes; a device
// only carries it out.
class KI_RENDER_DEVICE {
public:
    virtual ~KI_RENDER_DEVICE() = default;

    // Size of the surface drawn to, in pixels.
    virtual void drawable_size(int& width, int& height) = 0;
    virtual bool has_anisotropic_filter() const = 0;

    // Prepares the batch buffers and the states of the key 0x8002 with
    // address mode 0: normal alpha blending, depth test and lighting off,
    // point filter, clamped addressing, no point sprites, no texture;
    // texture x colour. 1 or -1.
    virtual int reset(int vertex_capacity, int index_capacity, int point_capacity) = 0;
    // Viewport over the whole surface, cleared to an ARGB colour. 1 or -1.
    virtual int clear(uint32_t clear_color) = 0;
    virtual void present() = 0;

    virtual void set_blend(bool on) = 0;
    virtual void set_additive(bool on) = 0;
    virtual void set_depth_test(bool on) = 0;
    virtual void set_lighting(bool on) = 0;
    virtual void set_filter(KC_FILTER magnification, KC_FILTER minification) = 0;
    virtual void set_point_sprites(bool on) = 0;
    virtual void set_address_mode(int mode) = 0;
    virtual void set_transform(KC_TRANSFORM_SLOT slot, const KC_MATRIX& matrix) = 0;
    // Null binds no texture.
    virtual void bind_texture(const KC_TEXTURE* texture) = 0;

    virtual void draw_batch(const KC_BATCH_DRAW& draw) = 0;
    virtual void draw_points(const KC_POINT_DRAW& draw) = 0;

    // RGBA bytes, row by row from the top. Answers the device's name, 0 on failure.
    virtual uint32_t create_texture(const unsigned char* rgba, int width, int height) = 0;
    virtual void destroy_texture(uint32_t name) = 0;
};

} // namespace KEL
