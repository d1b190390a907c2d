/*
 * Stands in for a real device by storing draws and most state calls in lists and counting resets,
 * clears and presents. Draws and state calls go to separate lists, so their order relative to each
 * other is not kept; each draw carries its own render state and the texture bound at the time.
 */
#include "engine/render/recording_device.h"

#include <cstring>

namespace KEL {

void KC_RECORDING_DEVICE::drawable_size(int& width, int& height)
{
    width = m_width;
    height = m_height;
}

int KC_RECORDING_DEVICE::reset(int, int, int)
{
    // Counted even when the reset is set to fail.
    ++m_resets;
    return m_fail_reset ? -1 : 1;
}

int KC_RECORDING_DEVICE::clear(uint32_t clear_color)
{
    ++m_clears;
    m_clear_color = clear_color;
    return 1;
}

void KC_RECORDING_DEVICE::set_filter(KC_FILTER magnification, KC_FILTER minification)
{
    m_calls.push_back({"filter", magnification, minification});
}

void KC_RECORDING_DEVICE::set_transform(KC_TRANSFORM_SLOT slot, const KC_MATRIX& matrix)
{
    m_transforms[slot] = matrix;
    m_calls.push_back({"transform", slot});
}

void KC_RECORDING_DEVICE::draw_batch(const KC_BATCH_DRAW& draw)
{
    DRAW d;
    d.m_primitive = draw.m_primitive;
    d.m_count = draw.m_primitive_count;
    d.m_state = draw.m_state;
    d.m_texture = m_texture;
    // Without geometry the record still holds its counts, state and texture.
    if (!m_keep_geometry) {
        m_draws.push_back(std::move(d));
        return;
    }
    // Copied, so the record does not depend on the caller's arrays afterwards.
    d.m_vertices.assign(draw.m_vertices, draw.m_vertices + draw.m_vertex_count);
    if (draw.m_indices)
        d.m_indices.assign(draw.m_indices, draw.m_indices + draw.m_index_count);
    m_draws.push_back(std::move(d));
}

void KC_RECORDING_DEVICE::draw_points(const KC_POINT_DRAW& draw)
{
    DRAW d;
    d.m_primitive = draw.m_primitive;
    d.m_count = draw.m_count;
    d.m_points = true;
    d.m_first = draw.m_first;
    d.m_state = draw.m_state;
    d.m_texture = m_texture;
    if (m_keep_geometry)
        d.m_point_list.assign(draw.m_points + draw.m_first, draw.m_points + draw.m_first + draw.m_count);
    m_draws.push_back(std::move(d));
}

uint32_t KC_RECORDING_DEVICE::create_texture(const unsigned char* rgba, int width, int height)
{
    if (m_fail_textures || width <= 0 || height <= 0)
        return 0;
    uint32_t first = 0;
    // Needs at least four readable bytes, even for a 1 x 1 texture.
    std::memcpy(&first, rgba, sizeof first);
    m_first_pixels.push_back(first);
    // Names start at 1, so the first pixel of name n is m_first_pixels[n - 1]. Failed calls use up
    // neither.
    return m_next_name++;
}

} // namespace KEL
