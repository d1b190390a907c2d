#pragma once
#include <cstdint>

#include "engine/kit/point.h"
#include "engine/render/render_state.h"
#include "engine/render/vertex.h"

namespace KEL {

class KC_TEXTURE;
struct KC_TRANSFORM;

// One textured quad with a pixel size, a vertex colour and a transform: the
// unit of all drawing. The sprite never takes or releases its texture.
class KC_SPRITE {
public:
    // With a transform given the sprite shares it and leaves its pivot alone;
    // without, it owns a new one pivoted at the texture's centre.
    explicit KC_SPRITE(KC_TEXTURE* texture, KC_TRANSFORM* shared_transform = nullptr);
    // The picture read from a file on disk through the renderer (not the repository).
    explicit KC_SPRITE(const char* path);
    ~KC_SPRITE();
    KC_SPRITE(const KC_SPRITE&) = delete;
    KC_SPRITE& operator=(const KC_SPRITE&) = delete;

    // Stores the texture and rewrites the whole quad: opaque white, uv 0..1,
    // the texture's size. The pivot stays.
    void set_texture(KC_TEXTURE* texture);
    // Cell n of a sheet of columns x rows cells, left to right, top to bottom.
    void set_frame(int columns, int rows, int n);
    // Maps the texture one to one onto the quad's current size from its top-left corner.
    void set_uv_from_pixels();
    // The four texture coordinates of a rectangle, laid out like set_frame.
    void set_uv(float u_left, float v_top, float u_right, float v_bottom);
    // Moves the right corners to left + width and the bottom ones to top + height.
    void set_quad_size(float width, float height);
    float quad_width() const;
    float quad_height() const;
    // Pivot = the anchor (KC_ALIGN) of width x height plus (dx, dy); an
    // anchor outside 0..8 counts as the centre.
    void set_pivot_anchor(int anchor, float dx, float dy);
    void set_position(float x, float y, float z);
    KC_POINT get_position() const;
    // One ARGB colour in every vertex.
    void set_color(uint32_t argb);

    // With the sprite's own transform only; the parent is ignored.
    void draw();
    // Once at a temporary placement; afterwards position z is 0 and scale z 1.
    void draw_at(float x, float y, float angle, float scale_x, float scale_y = 0.0f);
    // With the transform composed with its parent chain.
    void draw_with_parents();

    KC_VERTEX* m_vertices;
    int m_vertex_count = 4;
    const uint16_t* m_indices;
    int m_index_count = 6;
    KC_TEXTURE* m_texture = nullptr;
    KC_RENDER_STATE m_render_state;
    KC_TRANSFORM* m_transform = nullptr;
    int m_width = 0;
    int m_height = 0;
    KC_VERTEX m_vertex_array[4];
    bool m_owns_transform = false;

private:
    void own_centred_transform();
    void submit(const KC_TRANSFORM& placement);
};

} // namespace KEL
