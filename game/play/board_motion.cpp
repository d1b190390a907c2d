// The drop-in, the slide-out, the pause darkening and the X-ray.
#include "game/play/board_play.h"

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/kit/sprite.h"
#include "engine/platform/input.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/editor/board_editor.h"
#include "game/view/board_decor.h"
#include "game/profile/mahjong_consts.h"

#include <algorithm>

float BOARD_PLAY::screen_height()
{
    return static_cast<float>(KEL::g_app ? KEL::g_app->m_height : 768);
}

CHIP* BOARD_PLAY::first_open_chip_of_layer(int layer) const
{
    for (CHIP* chip : m_board.m_chips) {
        if (chip->m_layer == layer && chip->m_free && !chip->m_removed)
            return chip;
    }
    return nullptr;
}

void BOARD_PLAY::lift_chips()
{
    const float height = screen_height();
    for (CHIP* chip : m_board.m_chips)
        chip->m_y -= chip->m_y > height ? 2.0f * height : height;
}

void BOARD_PLAY::start_drop_in()
{
    m_drop_layer_time = 0.0f;
    m_slide_tween.m_active = false;
    m_drop_layer = 0;
    m_drop_ref = m_board.m_chips.empty() ? nullptr : m_board.m_chips.front();
    if (!m_drop_ref)
        return;
    m_dropping = true;
    const float home = m_drop_ref->m_y;
    lift_chips();
    m_drop_tween.start(m_drop_ref->m_y, home, g_show_level_time);
}

void BOARD_PLAY::update_drop_in()
{
    if (!m_dropping)
        return;
    if (released(KEL::KC_MOUSE_LEFT))
        g_drop_speedup = -(m_fx.m_show_level_speed_up * g_show_level_time);
    if (m_drop_layer_time < m_fx.m_show_layers_delay) {
        m_drop_layer_time += KEL::g_frame_delta.load();
        return;
    }
    // A tween that has ended (or had no duration) keeps its final value.
    const float value = m_drop_tween.m_active ? m_drop_tween.update() : m_drop_tween.m_current;
    const float dy = m_drop_ref ? value - m_drop_ref->m_y : 0.0f;
    for (CHIP* chip : m_board.m_chips) {
        if (chip->m_layer == m_drop_layer && !chip->m_removed)
            chip->m_y = std::min(chip->m_y + dy, chip->m_home_y);
    }
    if (m_drop_tween.m_active)
        return;
    if (m_drop_layer < m_board.m_top_layer) {
        ++m_drop_layer;
        if (CHIP* reference = first_open_chip_of_layer(m_drop_layer))
            m_drop_ref = reference;
        const float from = m_drop_ref ? m_drop_ref->m_y : 0.0f;
        const float height = screen_height();
        m_drop_tween.start(from, from + height, g_show_level_time + g_drop_speedup);
        m_drop_layer_time = 0.0f;
    } else {
        g_drop_speedup = 0.0f;
        m_dropping = false;
        snap_chips_home();
    }
}

void BOARD_PLAY::snap_chips_home()
{
    for (CHIP* chip : m_board.m_chips) {
        if (!chip->m_removed) {
            chip->m_x = chip->m_home_x;
            chip->m_y = chip->m_home_y;
        }
    }
}

void BOARD_PLAY::start_slide()
{
    if (m_board.m_chips.empty())
        return;
    const float y = m_board.m_chips.front()->m_y;
    m_slide_tween.start(y, y + screen_height(), g_hide_level_time);
}

bool BOARD_PLAY::update_slide()
{
    if (m_slide_tween.m_active) {
        const float value = m_slide_tween.update();
        if (!m_board.m_chips.empty()) {
            const float dy = value - m_board.m_chips.front()->m_y;
            for (CHIP* chip : m_board.m_chips)
                chip->m_y += dy;
        }
        return false;
    }
    if (m_redeal_pending) {
        m_redeal_pending = false;
        if (!m_board.m_chips.empty())
            lift_chips();
        m_board.deal(true);
        forget_missing_chips();
        m_board.update_free_flags();
        count_available_pairs();
        m_drop_layer = 0;
        m_drop_layer_time = 0.0f;
        m_drop_ref = m_board.m_chips.empty() ? nullptr : m_board.m_chips.front();
        m_dropping = m_drop_ref != nullptr;
        if (m_drop_ref)
            m_drop_tween.start(m_drop_ref->m_y, m_drop_ref->m_y + screen_height(),
                               g_show_level_time);
    }
    return true;
}

void BOARD_PLAY::set_paused(bool on)
{
    m_hud.m_menu.set_open(on);
    m_fade.start(get_consts().pause_fade_in_out, m_decor.m_overlay, on);
    m_paused = on;
}

void BOARD_PLAY::start_xray()
{
    int top = 0;
    for (const CHIP* chip : m_board.m_chips)
        top = std::max(top, chip->m_layer);
    m_xray.start(top);
}

void BOARD_PLAY::update_xray()
{
    m_fade.update();
    m_frame_fade.update();
    m_xray.update(KEL::g_frame_delta.load(), m_fx);
}
