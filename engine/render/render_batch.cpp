// The inner half of the renderer: the vertex batch, the point ring, the
// render-state key, the projection and the cameras.
#include <cmath>

#include "engine/render/render.h"

namespace KEL {

namespace {

const float PI = 3.14159265358979323846f;

// Counts the whole primitives in a list of n vertices or indices. Leftovers are dropped: 7
// vertices make 2 triangles. The field values 4 to 7 give 0, which makes flush discard the batch.
int primitive_count(int primitive, int n)
{
    switch (primitive) {
    case KC_PRIMITIVE_POINTS:
    case KC_PRIMITIVE_POINT_SPRITES:
        return n;
    case KC_PRIMITIVE_LINES:
        return n / 2;
    case KC_PRIMITIVE_TRIANGLES:
        return n / 3;
    default:
        return 0;
    }
}

} // namespace

// Copies the mesh to the end of the batch, so the caller's arrays are free again on return.
// m_world is applied here and not at the draw, which lets meshes with different world matrices
// share one draw.
int KC_RENDER::submit_triangles(const KC_VERTEX* vertices, KC_TEXTURE* texture, const KC_RENDER_STATE* key,
                                int vertex_count, const uint16_t* indices, int index_count)
{
    if (!key)
        return 0;
    ++m_submit_count;
    if (!indices)
        index_count = 0;
    // A mesh the whole batch cannot hold would overrun the buffers.
    if (vertex_count < 0 || index_count < 0 || vertex_count > m_vertex_capacity || index_count > index_capacity() ||
        (vertex_count > 0 && !vertices) || !m_device_ready)
        return -1;

    const bool indexed = index_count > 0;
    KC_TEXTURE* bound = (key->m_flags & RF_TEXTURED) ? texture : nullptr;
    // One draw is either indexed or plain, never both.
    const bool kind_changes = m_batch_vertices > 0 && indexed != m_batch_indexed;
    // A batch can go on only under one key, one texture and one kind of draw, and within both
    // buffers. Otherwise it is drawn first; the size test above guarantees that the mesh fits the
    // emptied buffers.
    if (kind_changes || key->differs(m_state) || bound != m_bound_texture ||
        m_batch_vertices + vertex_count > m_vertex_capacity || m_batch_indices + index_count > index_capacity()) {
        flush();
        bind_for(bound, *key);
    }
    if (m_batch_vertices == 0)
        m_batch_indexed = indexed;

    KC_VERTEX* out = &m_vertex_data[size_t(m_batch_vertices)];
    for (int i = 0; i < vertex_count; ++i) {
        out[i] = vertices[i];
        m_world.transform_point(out[i].m_x, out[i].m_y, out[i].m_z);
    }
    uint16_t* out_indices = &m_index_data[size_t(m_batch_indices)];
    // Indices count from the mesh's own first vertex and are moved to its place in the batch: with
    // 4 vertices already there, 0, 1, 2 become 4, 5, 6. With the default capacity of 8192 vertices
    // the sums fit 16 bits.
    for (int i = 0; i < index_count; ++i)
        out_indices[i] = uint16_t(indices[i] + m_batch_vertices);
    m_batch_indices += index_count;
    m_batch_vertices += vertex_count;
    return 1;
}

// Expects an empty batch, because the texture is switched before apply_state could flush.
void KC_RENDER::bind_for(KC_TEXTURE* texture, const KC_RENDER_STATE& key)
{
    m_device->bind_texture(texture);
    m_bound_texture = texture;
    apply_state(key);
}

// Draws the batch under m_state, so it has to run before m_state, the bound texture or m_camera
// changes. The counters are cleared even when nothing can be drawn: a batch without a camera or a
// whole primitive is dropped, not kept for later.
void KC_RENDER::flush()
{
    if (m_batch_vertices == 0 && m_batch_indices == 0)
        return;
    ++m_flush_count;
    KC_BATCH_DRAW draw;
    draw.m_primitive = m_state.primitive();
    draw.m_primitive_count = primitive_count(draw.m_primitive, m_batch_indexed ? m_batch_indices : m_batch_vertices);
    draw.m_vertices = m_vertex_data.data();
    draw.m_vertex_count = m_batch_vertices;
    if (m_batch_indexed) {
        draw.m_indices = m_index_data.data();
        draw.m_index_count = m_batch_indices;
    }
    draw.m_state = m_state;
    m_batch_vertices = 0;
    m_batch_indices = 0;
    if (draw.m_primitive_count == 0 || !m_camera)
        return;
    // The vertices are already in world space, so the world slot carries the camera's view. The
    // view slot keeps the fixed flip set by reset_device.
    m_device->set_transform(KC_TRANSFORM_WORLD, m_camera->m_view);
    m_device->draw_batch(draw);
}

bool KC_RENDER::apply_state(const KC_RENDER_STATE& key)
{
    if (key.equal(m_state) || !m_device)
        return false;
    // What is pending was submitted under the old key.
    flush();
    ++m_state_change_count;
    const uint32_t changed = key.m_flags ^ m_state.m_flags;
    if (changed & RF_BLEND)
        m_device->set_blend(key.m_flags & RF_BLEND);
    if (changed & RF_ADDITIVE)
        m_device->set_additive(key.m_flags & RF_ADDITIVE);
    if (changed & RF_DEPTH)
        m_device->set_depth_test(key.m_flags & RF_DEPTH);
    if (changed & RF_LIGHTING)
        m_device->set_lighting(key.m_flags & RF_LIGHTING);

    const int old_filter = m_state.filter();
    const int filter = key.filter();
    // The values 0 and 1 both mean point filtering, so a move between them sends nothing. Values
    // above 3 are recorded in m_state but leave the device's filter alone.
    if (filter != old_filter && filter <= RF_FILTER_ANISOTROPIC) {
        if (filter <= RF_FILTER_POINT && old_filter >= RF_FILTER_LINEAR) {
            m_device->set_filter(KC_FILTER_POINT, KC_FILTER_POINT);
        } else if (filter == RF_FILTER_LINEAR) {
            m_device->set_filter(KC_FILTER_LINEAR, KC_FILTER_LINEAR);
        } else if (filter == RF_FILTER_ANISOTROPIC) {
            const KC_FILTER best = m_device->has_anisotropic_filter() ? KC_FILTER_ANISOTROPIC : KC_FILTER_LINEAR;
            m_device->set_filter(best, best);
        }
    }
    if (changed & RF_PRIMITIVE)
        m_device->set_point_sprites(key.primitive() == KC_PRIMITIVE_POINT_SPRITES);

    const bool camera_changed = changed & RF_CAMERA_B;
    m_device->set_address_mode(key.m_address_mode);
    m_state = key;
    if (camera_changed) {
        m_camera = (key.m_flags & RF_CAMERA_B) ? m_camera_b : m_camera_a;
        m_device->set_transform(KC_TRANSFORM_PROJECTION, m_projection);
    }
    return true;
}

void KC_RENDER::use_camera_b()
{
    flush();
    m_camera = m_camera_b;
    if (m_device)
        m_device->set_transform(KC_TRANSFORM_PROJECTION, m_projection);
}

void KC_RENDER::update_projection()
{
    const float width = float(m_width);
    const float height = float(m_height);
    const float aspect = (width + 1.0f) / (height + 1.0f);
    // A far plane of 0 asks for a derived one: twice the distance at which a 45 degree view spans
    // height + 1 units. A height of 768 gives 769 * 0.5 / tan(22.5 degrees) * 2, about 1857. The
    // result is stored, so later calls keep it.
    if (m_far == 0.0f)
        m_far = (height + 1.0f) * 0.5f / std::tan(PI / 8.0f) * 2.0f;
    m_projection = KC_MATRIX::perspective_lh(PI / 4.0f, aspect, 0.1f, m_far);
    m_projection = KC_MATRIX::product(m_projection, m_letterbox);
    if (m_camera_b)
        m_camera_b->setup(m_width, m_height);
    else
        m_camera_b = new KC_CAMERA(m_width, m_height);
    if (m_camera_a)
        m_camera_a->setup(m_width, m_height);
    else
        m_camera_a = new KC_CAMERA(m_width, m_height);
    if (!m_camera)
        m_camera = (m_state.m_flags & RF_CAMERA_B) ? m_camera_b : m_camera_a;
    if (m_device)
        m_device->set_transform(KC_TRANSFORM_PROJECTION, m_projection);
}

int KC_RENDER::draw_points(const KC_POINT_VERTEX* points, int count, KC_TEXTURE* texture,
                           const KC_RENDER_STATE* key)
{
    if (!key || count < 0 || (count > 0 && !points))
        return key ? -1 : 0;
    begin_points(texture, *key);
    for (int i = 0; i < count; ++i)
        add_point(points[i]);
    end_points();
    return 1;
}

void KC_RENDER::begin_points(KC_TEXTURE* texture, const KC_RENDER_STATE& key)
{
    // When the key equals m_state this returns without flushing, and triangles still pending would
    // then be drawn with the points' texture. That is why the caller has to flush first.
    apply_state(key);
    KC_TEXTURE* bound = (key.m_flags & RF_TEXTURED) ? texture : nullptr;
    if (m_device)
        m_device->bind_texture(bound);
    // The batch compares against what the device really has bound.
    m_bound_texture = bound;
    m_point_state = key;
    if (m_point_cursor >= m_point_capacity)
        m_point_cursor = 0;
    m_window_points = 0;
}

// Fills the window at m_point_cursor and draws it once it holds 512 points. 600 points from cursor
// 0 give a draw of 512 at 0 and, from end_points, one of 88 at 512. m_point_capacity has to be a
// multiple of 512, or the last window would run past the buffer.
void KC_RENDER::add_point(const KC_POINT_VERTEX& point)
{
    // The buffer is empty until a reset has succeeded. Returning here keeps m_window_points at 0,
    // so draw_point_window stops before it uses m_device.
    if (m_point_data.empty())
        return;
    KC_POINT_VERTEX& out = m_point_data[size_t(m_point_cursor + m_window_points)];
    out = point;
    m_world.transform_point(out.m_x, out.m_y, out.m_z);
    if (++m_window_points < POINT_WINDOW)
        return;
    draw_point_window();
    m_point_cursor += POINT_WINDOW;
    if (m_point_cursor >= m_point_capacity)
        m_point_cursor = 0;
    m_window_points = 0;
}

void KC_RENDER::draw_point_window()
{
    if (m_window_points == 0 || !m_camera)
        return;
    KC_POINT_DRAW draw;
    draw.m_primitive = m_point_state.primitive();
    draw.m_points = m_point_data.data();
    draw.m_first = m_point_cursor;
    draw.m_count = m_window_points;
    draw.m_state = m_point_state;
    m_device->set_transform(KC_TRANSFORM_WORLD, m_camera->m_view);
    m_device->draw_points(draw);
}

void KC_RENDER::end_points()
{
    draw_point_window();
    // Every call starts at a fresh window.
    m_point_cursor += POINT_WINDOW;
    m_window_points = 0;
}

} // namespace KEL
