/*
 * Keeps a textured quad and submits it to the renderer under a world matrix built from a
 * transform. The corners run top left, top right, bottom right, bottom left, an order that the
 * shared indices, set_uv and set_quad_size all rely on. set_texture resets size, colour and
 * texture coordinates, so these have to be set after it. The draw methods all end in submit, which
 * does nothing without a renderer.
 */
#include "engine/kit/sprite.h"

#include "engine/kit/transform.h"
#include "engine/render/render.h"

namespace KEL {

namespace {

// Two triangles, shared by every sprite.
const uint16_t g_quad_indices[6] = {0, 1, 2, 0, 2, 3};

KC_RENDER_STATE sprite_render_state()
{
    KC_RENDER_STATE state;
    // Filter and primitive are fields of several bits; without clearing them first, the new values
    // would mix with the defaults.
    state.m_flags &= ~static_cast<uint32_t>(RF_FILTER | RF_PRIMITIVE);
    state.m_flags |= RF_BLEND | RF_TEXTURED | (RF_FILTER_ANISOTROPIC << RF_FILTER_SHIFT)
        | (KC_PRIMITIVE_TRIANGLES << RF_PRIMITIVE_SHIFT);
    state.m_address_mode = KC_ADDRESS_CLAMP;
    return state;
}

} // namespace

KC_SPRITE::KC_SPRITE(KC_TEXTURE* texture, KC_TRANSFORM* shared_transform)
    : m_vertices(m_vertex_array), m_indices(g_quad_indices), m_render_state(sprite_render_state())
{
    // Must come first: own_centred_transform takes the pivot from the size stored here.
    set_texture(texture);
    if (shared_transform)
        m_transform = shared_transform;
    else
        own_centred_transform();
}

KC_SPRITE::KC_SPRITE(const char* path)
    : m_vertices(m_vertex_array), m_indices(g_quad_indices), m_render_state(sprite_render_state())
{
    // Without a renderer the sprite has no texture and a quad of size 0.
    set_texture(g_render ? g_render->load_texture_file(path) : nullptr);
    own_centred_transform();
}

KC_SPRITE::~KC_SPRITE()
{
    // A shared transform belongs to whoever passed it in.
    if (m_owns_transform)
        delete m_transform;
}

void KC_SPRITE::own_centred_transform()
{
    m_transform = new KC_TRANSFORM();
    m_owns_transform = true;
    m_transform->m_pivot_x = static_cast<float>(m_width) * 0.5f;
    m_transform->m_pivot_y = static_cast<float>(m_height) * 0.5f;
}

void KC_SPRITE::set_texture(KC_TEXTURE* texture)
{
    m_texture = texture;
    // Only a renderer without even a default texture hands out null.
    m_width = texture ? texture->m_width : 0;
    m_height = texture ? texture->m_height : 0;
    const float w = static_cast<float>(m_width);
    const float h = static_cast<float>(m_height);
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
        KC_VERTEX& v = m_vertices[i];
        // Puts the fields not set below back to their defaults.
        v = KC_VERTEX();
        v.m_x = corners[i][0];
        v.m_y = corners[i][1];
        v.m_color = 0xFFFFFFFFu;
    }
    set_uv(0.0f, 0.0f, 1.0f, 1.0f);
}

void KC_SPRITE::set_uv(float u_left, float v_top, float u_right, float v_bottom)
{
    m_vertices[0].m_u = u_left;
    m_vertices[0].m_v = v_top;
    m_vertices[1].m_u = u_right;
    m_vertices[1].m_v = v_top;
    m_vertices[2].m_u = u_right;
    m_vertices[2].m_v = v_bottom;
    m_vertices[3].m_u = u_left;
    m_vertices[3].m_v = v_bottom;
}

// Cell 5 of 4 columns and 2 rows is column 1, row 1: u 0.25 to 0.5, v 0.5 to 1. Columns and rows
// must not be 0. The quad keeps its size, so a sheet also needs set_quad_size to show a cell at
// its own size.
void KC_SPRITE::set_frame(int columns, int rows, int n)
{
    const float du = static_cast<float>(1.0 / columns);
    const float dv = static_cast<float>(1.0 / rows);
    const float u_left = static_cast<float>(n % columns) * du;
    const float v_top = static_cast<float>(n / columns) * dv;
    set_uv(u_left, v_top, u_left + du, v_top + dv);
}

void KC_SPRITE::set_uv_from_pixels()
{
    const int quad_w = static_cast<int>(quad_width());
    const int quad_h = static_cast<int>(quad_height());
    // A quad of 64 on a texture of 256 ends at u 0.25. A quad larger than the texture goes past 1,
    // where clamped addressing repeats the edge pixels. The zero test avoids a division by 0
    // without a texture.
    const float u_right = m_width ? static_cast<float>(quad_w) / static_cast<float>(m_width) : 0.0f;
    const float v_bottom = m_height ? static_cast<float>(quad_h) / static_cast<float>(m_height) : 0.0f;
    set_uv(0.0f, 0.0f, u_right, v_bottom);
}

// Corner 0 stays where it is and the others are measured from it; the transform's pivot does not
// follow the new size.
void KC_SPRITE::set_quad_size(float width, float height)
{
    const float right = m_vertices[0].m_x + width;
    const float bottom = m_vertices[0].m_y + height;
    m_vertices[1].m_x = right;
    m_vertices[2].m_x = right;
    m_vertices[2].m_y = bottom;
    m_vertices[3].m_y = bottom;
}

float KC_SPRITE::quad_width() const
{
    return m_vertices[1].m_x - m_vertices[0].m_x;
}

float KC_SPRITE::quad_height() const
{
    return m_vertices[3].m_y - m_vertices[0].m_y;
}

// Anchors count row by row, so 5 is the middle of the right edge. They are measured on the
// texture's size, not the quad's, with halves in whole pixels: a width of 65 gives 32. On a shared
// transform this moves the pivot for all its users.
void KC_SPRITE::set_pivot_anchor(int anchor, float dx, float dy)
{
    if (anchor < 0 || anchor > 8)
        anchor = 4;
    const int column = anchor % 3;
    const int row = anchor / 3;
    const int x = column == 0 ? 0 : column == 1 ? m_width / 2 : m_width;
    const int y = row == 0 ? 0 : row == 1 ? m_height / 2 : m_height;
    m_transform->m_pivot_x = static_cast<float>(x) + dx;
    m_transform->m_pivot_y = static_cast<float>(y) + dy;
}

void KC_SPRITE::set_position(float x, float y, float z)
{
    m_transform->set_position(x, y, z);
}

KC_POINT KC_SPRITE::get_position() const
{
    return {m_transform->m_position_x, m_transform->m_position_y};
}

void KC_SPRITE::set_color(uint32_t argb)
{
    for (int i = 0; i < 4; ++i)
        m_vertices[i].m_color = argb;
}

void KC_SPRITE::draw()
{
    submit(*m_transform);
}

void KC_SPRITE::draw_with_parents()
{
    submit(m_transform->get_world());
}

// Swaps the values in the transform itself because submit reads them from there, then puts the old
// ones back. The pivot is kept, so it is the pivot that lands on (x, y).
void KC_SPRITE::draw_at(float x, float y, float angle, float scale_x, float scale_y)
{
    KC_TRANSFORM& t = *m_transform;
    const float old_x = t.m_position_x;
    const float old_y = t.m_position_y;
    const float old_rx = t.m_rotation_x;
    const float old_ry = t.m_rotation_y;
    const float old_rz = t.m_rotation_z;
    const float old_sx = t.m_scale_x;
    const float old_sy = t.m_scale_y;

    t.set_position(x, y, 0.0f);
    t.m_rotation_x = 0.0f;
    t.m_rotation_y = 0.0f;
    t.m_rotation_z = angle;
    t.m_scale_x = scale_x;
    // 0, the default argument, means the same scale both ways.
    t.m_scale_y = scale_y == 0.0f ? scale_x : scale_y;
    t.m_scale_z = 1.0f;
    draw();

    t.set_position(old_x, old_y, 0.0f);
    t.m_rotation_x = old_rx;
    t.m_rotation_y = old_ry;
    t.m_rotation_z = old_rz;
    t.m_scale_x = old_sx;
    t.m_scale_y = old_sy == 0.0f ? old_sx : old_sy;
    t.m_scale_z = 1.0f;
}

void KC_SPRITE::submit(const KC_TRANSFORM& placement)
{
    if (!g_render)
        return;
    KC_MATRIX& world = g_render->m_world;
    world.set_identity();
    // Depth comes from the sprite's own transform even when the rest of the placement is composed
    // with parents.
    world.translate(placement.m_position_x, placement.m_position_y, m_transform->m_position_z);
    world.rotate(placement.m_rotation_x, placement.m_rotation_y, placement.m_rotation_z);
    world.scale(placement.m_scale_x, placement.m_scale_y, placement.m_scale_z);
    // Makes the pivot the point that lands on the position: a 64 x 64 quad pivoted at (32, 32) and
    // placed at (100, 100), unscaled and unturned, covers 68 to 132 both ways.
    world.translate(-placement.m_pivot_x, -placement.m_pivot_y, 0.0f);
    g_render->submit_triangles(m_vertices, m_texture, &m_render_state, m_vertex_count, m_indices, m_index_count);
}

} // namespace KEL
