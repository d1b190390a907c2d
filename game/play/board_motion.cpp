/*
 * Moves the chips by following one reference chip: a tween runs its y, and the step it makes in a
 * frame is added to the other chips, which keeps the layout's shape. start_drop_in() or
 * restart_drop_in() arms the fall, then update_drop_in() must run every frame; it takes the layers
 * in turn and puts the chips home at the end. start_slide() and update_slide() move the whole
 * board at once in the same way.
 */
#include "game/play/board_motion.h"

#include "game/board/board_model.h"
#include "game/board/chip.h"
#include "game/play/board_fx.h"

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/platform/input.h"

#include <algorithm>

BOARD_MOTION::BOARD_MOTION(BOARD_MODEL& board, const BOARD_FX& fx) : m_board(board), m_fx(fx) {}

float BOARD_MOTION::screen_height()
{
    return static_cast<float>(KEL::g_app ? KEL::g_app->m_height : 768);
}

CHIP* BOARD_MOTION::first_open_chip_of_layer(int layer) const
{
    for (CHIP* chip : m_board.m_chips) {
        if (chip->m_layer == layer && chip->m_free && !chip->m_removed)
            return chip;
    }
    return nullptr;
}

// The double lift brings slid-out chips to the same height as resting ones. With a screen of 768,
// a chip at 100 goes to -668, and one at 868 goes to 868 - 1536 = -668 too.
void BOARD_MOTION::lift_chips()
{
    const float height = screen_height();
    for (CHIP* chip : m_board.m_chips)
        chip->m_y -= chip->m_y > height ? 2.0f * height : height;
}

void BOARD_MOTION::start_drop_in()
{
    m_drop_layer_time = 0.0f;
    m_slide_tween.m_active = false;
    m_drop_layer = 0;
    m_drop_ref = m_board.m_chips.empty() ? nullptr : m_board.m_chips.front();
    if (!m_drop_ref)
        return;
    m_dropping = true;
    // Read before the lift, which changes m_y; the tween must end at the resting height.
    const float home = m_drop_ref->m_y;
    lift_chips();
    m_drop_tween.start(m_drop_ref->m_y, home, g_show_level_time);
}

void BOARD_MOTION::update_drop_in()
{
    if (!m_dropping)
        return;
    // The running tween keeps its length; only later layers get shorter. A factor of 0.4 with a
    // show time of 0.5 gives -0.2, so they fall in 0.3.
    if (KEL::was_released(KEL::KC_MOUSE_LEFT))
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

void BOARD_MOTION::snap_chips_home()
{
    for (CHIP* chip : m_board.m_chips) {
        if (!chip->m_removed) {
            chip->m_x = chip->m_home_x;
            chip->m_y = chip->m_home_y;
        }
    }
}

void BOARD_MOTION::start_slide()
{
    if (m_board.m_chips.empty())
        return;
    const float y = m_board.m_chips.front()->m_y;
    m_slide_tween.start(y, y + screen_height(), g_hide_level_time);
}

bool BOARD_MOTION::update_slide()
{
    if (!m_slide_tween.m_active)
        return true;
    const float value = m_slide_tween.update();
    if (!m_board.m_chips.empty()) {
        const float dy = value - m_board.m_chips.front()->m_y;
        for (CHIP* chip : m_board.m_chips)
            chip->m_y += dy;
    }
    // Also false on the frame the tween ends; the next call returns true.
    return false;
}

void BOARD_MOTION::restart_drop_in()
{
    m_drop_layer = 0;
    m_drop_layer_time = 0.0f;
    m_drop_ref = m_board.m_chips.empty() ? nullptr : m_board.m_chips.front();
    m_dropping = m_drop_ref != nullptr;
    if (m_drop_ref)
        m_drop_tween.start(m_drop_ref->m_y, m_drop_ref->m_y + screen_height(), g_show_level_time);
}

void BOARD_MOTION::forget_chip(const CHIP* chip)
{
    // The chip must be off the board's list or marked removed by now, or the search could pick it
    // again.
    if (m_drop_ref == chip)
        m_drop_ref = first_open_chip_of_layer(m_drop_layer);
}
