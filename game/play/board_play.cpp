#include "game/play/board_play.h"

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/button.h"
#include "engine/kit/hit_shape.h"
#include "engine/platform/input.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/editor/board_editor.h"
#include "game/view/board_decor.h"
#include "game/rules/tile_geometry.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"

#include <algorithm>

bool g_rewarded_ad_ready = false;
bool g_board_frozen = false;

BOARD_PLAY::BOARD_PLAY(BOARD_EDITOR& board, BOARD_DECOR& decor, INGAME_HUD& hud)
    : m_board(board), m_decor(decor), m_hud(hud), m_motion(board, m_fx)
{
}

int BOARD_PLAY::update()
{
    if (g_board_frozen)
        return BOARD_NOTHING;
    if (m_board.m_editor_mode) {
        m_board.update_editor();
        return BOARD_NOTHING;
    }
    const float delta = KEL::g_frame_delta.load();
    const bool click = KEL::was_released(KEL::KC_MOUSE_LEFT);

    m_bots.tick();
    m_hud.update(delta);
    switch (m_hud.m_menu.handle_input()) {
    case MENU_OPEN: set_paused(true); return BOARD_NOTHING;
    case MENU_CLOSE: set_paused(false); return BOARD_NOTHING;
    case MENU_NONE: break;
    }
    if (const int slots = update_slots(click))
        return slots;
    if (const int keys = handle_debug_keys())
        return keys;
    update_clock();

    const int flights = update_flights();
    if (flights == BOARD_LEVEL_WON)
        return flights;
    if (!m_running)
        return m_board.m_chips.empty() ? BOARD_EMPTY : BOARD_NOTHING;
    if (flights != 0 && m_board.m_chips.size() % 2 == 0)
        count_available_pairs();
    if (!m_board.m_chips.empty() && m_available_pairs == 0)
        return m_shuffle_ready ? BOARD_NO_MOVES_SHUFFLE_READY : BOARD_NO_MOVES;

    const bool in_layout = KEL::g_input &&
                           is_mouse_in_rect(m_board.m_origin_x, m_board.m_origin_y,
                                            static_cast<float>(g_layout_columns * g_tile_size_x),
                                            static_cast<float>(g_layout_rows * g_tile_size_y),
                                            KEL::g_input->m_mouse_x, KEL::g_input->m_mouse_y);
    if (in_layout && pick(click) == BOARD_PAIR_REMOVED)
        return BOARD_PAIR_REMOVED;
    if (m_hovered_chip && !(in_layout && m_hovered_chip->hit_test(KEL::g_input->m_mouse_x, KEL::g_input->m_mouse_y)))
        hover(nullptr);
    set_multiplier_bar();
    return BOARD_NOTHING;
}

int BOARD_PLAY::update_slots(bool click)
{
    HUD_SLOT& bonus = m_hud.m_bonus_slot;
    if (bonus.m_button) {
        // A level that has ended keeps its slots shown but no longer playable.
        const int answer = bonus.m_button->update();
        if (answer == KEL::KC_RESULT_CLICKED && m_running) {
            clear_hint();
            bonus.m_button->set_disabled();
            if (use_shuffle())
                return BOARD_SHUFFLE_USED;
        } else if (bonus.m_button->m_state == KEL::KC_BUTTON_DISABLED && g_rewarded_ad_ready && click &&
                   bonus.m_button->m_hit_shape && KEL::g_input &&
                   bonus.m_button->m_hit_shape->contains(static_cast<float>(KEL::g_input->m_mouse_x),
                                                         static_cast<float>(KEL::g_input->m_mouse_y))) {
            g_board_frozen = true;
        }
    }
    HUD_SLOT& skill = m_hud.m_skill_slot;
    if (skill.m_button && skill.m_button->update() == KEL::KC_RESULT_CLICKED && m_running && m_board.m_profile) {
        m_board.m_profile->m_do_tiles_shadowing = !m_board.m_profile->m_do_tiles_shadowing;
        start_darken_fade(m_board.m_profile->m_do_tiles_shadowing);
        return BOARD_SKILL_TOGGLED;
    }
    return BOARD_NOTHING;
}

int BOARD_PLAY::update_flights()
{
    const float delta = KEL::g_frame_delta.load();
    bool ended = false;
    std::vector<CHIP*>& chips = m_board.m_chips;
    for (size_t i = 0; i < chips.size();) {
        CHIP* chip = chips[i];
        chip->update();
        if (!chip->m_removed) {
            ++i;
            continue;
        }
        if (chip->m_points != 0) {
            chip->m_points_time += delta;
            if (chip->m_points_time >= 2.0f * m_fx.m_pts_fade_time + m_fx.m_pts_delay_time)
                chip->m_points = 0;
        }
        const BEZIER_POINT at =
            m_fx.m_flight.evaluate(chip->m_home_x, chip->m_home_y, chip->m_flight_time, chip->m_removed);
        chip->m_x = at.x;
        chip->m_y = at.y;
        chip->update_trail(delta);
        if (chip->m_removed) {
            ++i;
            continue;
        }
        delete_chip(chip);
        ended = true;
        if (m_running && is_won()) {
            finish_level();
            return BOARD_LEVEL_WON;
        }
    }
    return ended ? 1 : 0;
}

bool BOARD_PLAY::update_slide()
{
    if (!m_motion.update_slide())
        return false;
    if (m_redeal_pending) {
        m_redeal_pending = false;
        if (!m_board.m_chips.empty())
            m_motion.lift_chips();
        m_board.deal(true);
        forget_missing_chips();
        m_board.update_free_flags();
        count_available_pairs();
        m_motion.restart_drop_in();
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
