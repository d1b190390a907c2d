/*
 * Draws a board tile from sprites and runs its highlight fade and removal trail. Drawing, hit
 * testing and trail sampling shift the tile by the same offsets per layer, added to x and taken
 * from y, and have to stay in step. A face sprite can be shared by many chips, so the chip's own
 * cell is selected just before drawing.
 */
#include "game/board/chip.h"

#include "engine/core/globals.h"
#include "engine/kit/sprite.h"
#include "engine/render/render_state.h"
#include "game/rules/tile_geometry.h"

CHIP::CHIP(KEL::KC_SPRITE* face, float x, float y, int layer, bool is_bonus, bool is_special)
    : TILE(x, y, layer, is_bonus, is_special), m_face(face)
{
}

std::vector<TILE*> tiles_of(const std::vector<CHIP*>& chips)
{
    return std::vector<TILE*>(chips.begin(), chips.end());
}

void CHIP_FADE::start(int* target, int from, int to, float duration)
{
    m_target = target;
    m_start = from;
    m_end = to;
    m_duration = duration;
    m_elapsed = 0.0f;
    m_active = true;
}

// With a duration of 1 and steps of 0.25, a fade from 0 to 200 gives 50, 100, 150 and 200; the
// fifth call then clears m_active. The target is written through a raw pointer and must outlive
// the fade.
void CHIP_FADE::update(float delta)
{
    if (!m_active || !(delta < m_duration))
        return;
    if (m_duration > m_elapsed) {
        m_elapsed += delta;
    } else {
        m_elapsed = m_duration;
        m_active = false;
        *m_target = m_end;
        return;
    }
    if (m_elapsed > m_duration)
        m_elapsed = m_duration;
    *m_target = static_cast<int>(static_cast<float>(m_end - m_start) * m_elapsed / m_duration
                                 + static_cast<float>(m_start));
}

bool is_mouse_in_rect(float x, float y, float w, float h, int mouse_x, int mouse_y)
{
    const float mx = static_cast<float>(mouse_x);
    const float my = static_cast<float>(mouse_y);
    return mx >= x && my >= y && x + w >= mx && y + h >= my;
}

bool CHIP::hit_test(int mouse_x, int mouse_y) const
{
    // m_x and m_y are the tile's centre. For a 60 by 80 tile at 100, 100 on layer 2 with offsets
    // of 5, the corner is 100 + 10 - 30 = 80 and 100 - (10 + 40) = 50.
    const float left = m_x + static_cast<float>(m_layer * g_layer_offset_x - g_tile_size_x / 2);
    const float top = m_y - static_cast<float>(m_layer * g_layer_offset_y + g_tile_size_y / 2);
    return is_mouse_in_rect(left, top, static_cast<float>(g_tile_size_x), static_cast<float>(g_tile_size_y),
                            mouse_x, mouse_y);
}

void CHIP::update()
{
    m_highlight_fade.update(KEL::g_frame_delta.load());
}

void CHIP::draw(KEL::KC_SPRITE* base, bool highlight, KEL::KC_SPRITE* overlay)
{
    if (!m_base)
        m_base = base;
    const float base_x = m_x + static_cast<float>(m_layer * g_layer_offset_x);
    const float base_y = m_y - static_cast<float>(m_layer * g_layer_offset_y);
    if (base)
        base->draw_at(base_x, base_y, 0.0f, 1.0f);
    if (m_face) {
        select_face();
        m_face->draw_at(base_x + static_cast<float>(g_layer_offset_x), base_y - static_cast<float>(g_layer_offset_y),
                        0.0f, 1.0f);
    }
    if (base && (highlight || m_highlight_fade.m_active)) {
        base->m_render_state.m_flags |= KEL::RF_ADDITIVE;
        base->set_color((static_cast<uint32_t>(m_highlight_alpha & 0xFF) << 24) | 0x00FFFFFFu);
        base->draw_at(base_x, base_y, 0.0f, 1.0f);
        // The flag and colour are put back because the same base sprite is drawn for other chips,
        // which would otherwise appear additive or faded.
        base->m_render_state.m_flags &= ~static_cast<uint32_t>(KEL::RF_ADDITIVE);
        base->set_color(0xFFFFFFFFu);
    }
    if (overlay)
        overlay->draw_at(base_x, base_y, 0.0f, 1.0f);
}

void CHIP::select_face()
{
    constexpr float CELL_U = 1.0f / 9.0f;
    constexpr float CELL_V = 1.0f / 6.0f;
    // The atlas has 9 columns and 6 rows: type 22 lies in column 4, row 2, so its cell starts at u
    // = 4/9, v = 2/6.
    const float u = static_cast<float>(m_type % 9) * CELL_U;
    const float v = static_cast<float>(m_type / 9) * CELL_V;
    m_face->set_uv(u, v, u + CELL_U, v + CELL_V);
}

void CHIP::start_removal(KEL::KC_SPRITE* base, float trail_length, float trail_interval, unsigned int trail_points,
                         bool additive_trail)
{
    // Set at once, so pair searches and free flags skip the chip while its trail is still flying.
    m_removed = true;
    m_flight_time = 0.0f;
    m_points_time = 0.0f;
    m_trail.start(trail_length, trail_interval, trail_points, additive_trail);
    if (base)
        m_trail.m_sprites.push_back({base, 0.0f, 0.0f});
    if (m_face)
        m_trail.m_sprites.push_back(
            {m_face, static_cast<float>(g_layer_offset_x), -static_cast<float>(g_layer_offset_y)});
}

void CHIP::update_trail(float delta)
{
    m_trail.update(delta, {m_x + static_cast<float>(m_layer * g_layer_offset_x),
                           m_y - static_cast<float>(m_layer * g_layer_offset_y)});
}

void CHIP::draw_trail()
{
    if (m_face)
        select_face();
    m_trail.draw();
}
