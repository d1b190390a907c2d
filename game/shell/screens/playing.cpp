/*
 * Drives a level in play: pause-menu actions, board results, in-game questions and the hint frame.
 * A question takes two steps: ask_in_game stores it in m_level_start.m_question and shows the
 * message box, then a later OK in update_playing passes it to answer_in_game_question. Restarting
 * is spread over frames too, since the answer only starts the slide and update_playing reloads the
 * level once update_slide reports true. While the box is shown it takes the frame, and the board's
 * own update does not run.
 */
#include <string>

#include "engine/core/app_state.h"
#include "engine/core/callback.h"
#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/rules/tile_geometry.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_sprites.h"
#include "game/view/sprite_color.h"

using namespace KEL;

namespace {

// The handler is a template argument, so each one yields a plain function that fits the slot's
// pointer type, with the manager travelling as an integer.
template <void (MAHJONG_GAME_MANAGER::*HANDLER)()> int menu_slot(intptr_t manager)
{
    (reinterpret_cast<MAHJONG_GAME_MANAGER*>(manager)->*HANDLER)();
    return 0;
}

void fill_slot(KC_CALLBACK& slot, MAHJONG_GAME_MANAGER& manager, const char* name, int (*function)(intptr_t))
{
    // Only the address is kept, so the manager must outlive every use of the slot.
    slot.m_user_data = reinterpret_cast<intptr_t>(&manager);
    slot.m_name = name;
    slot.m_function = function;
}

} // namespace

void fill_menu_slots(INGAME_MENU& menu, MAHJONG_GAME_MANAGER& manager)
{
    fill_slot(menu.m_on_tutorials, manager, "help", menu_slot<&MAHJONG_GAME_MANAGER::on_menu_help>);
    fill_slot(menu.m_on_main_menu, manager, "exit", menu_slot<&MAHJONG_GAME_MANAGER::on_menu_exit>);
    fill_slot(menu.m_on_replay, manager, "restart", menu_slot<&MAHJONG_GAME_MANAGER::on_menu_restart>);
    fill_slot(menu.m_on_options, manager, "options", menu_slot<&MAHJONG_GAME_MANAGER::on_menu_options>);
}

// Prepares the play screen on entry. The hint frame is created once and kept, but its size is
// worked out again on each entry from the current tile geometry.
void MAHJONG_GAME_MANAGER::enter_playing()
{
    if (m_tutorial.m_active)
        next_tutorial_step();
    if (m_player) {
        m_money_target = m_player->m_money;
        m_xp_target = static_cast<int>(m_player->m_xp);
    }
    if (m_default_font)
        set_first_sprite_color(*m_default_font, get_consts().default_color);
    // Without a positive hint interval no frame is created here; draw_hint and update_tip_flicker
    // both accept a null frame.
    if (!m_board || !m_board->m_play || m_board->m_play->m_picking.m_hint_interval <= 0.0f)
        return;
    if (!m_hint_frame)
        m_hint_frame = new KC_SPRITE(shell_texture("board.png"));
    // A tile 60 wide with a layer offset of 4 gives 60 + 6 * 4 = 84, and so a pivot of 42.
    const float w = static_cast<float>(g_tile_size_x + 6 * g_layer_offset_x);
    const float h = static_cast<float>(g_tile_size_y + 4 * g_layer_offset_y);
    m_hint_frame->set_quad_size(w, h);
    // Centred on the chip's place, as the board's own selection frame.
    m_hint_frame->m_transform->m_pivot_x = w * 0.5f;
    m_hint_frame->m_transform->m_pivot_y = h * 0.5f;
}

// Without a message box, or for a question that has no text here, it returns before storing
// anything, so a question already pending is left as it was.
void MAHJONG_GAME_MANAGER::ask_in_game(PLAY_QUESTION question, bool with_cancel)
{
    if (!m_message_box)
        return;
    const std::wstring* text = nullptr;
    switch (question) {
    case PLAY_QUESTION_EXIT: text = &m_ui_texts.title_dlg_exit_confirm; break;
    case PLAY_QUESTION_RESTART: text = &m_ui_texts.game_dlg_restart; break;
    case PLAY_QUESTION_NO_MOVES: text = &m_ui_texts.game_dlg_no_moves_no_shuffle; break;
    case PLAY_QUESTION_SHUFFLE: text = &m_ui_texts.game_dlg_no_moves_shuffle; break;
    default: return;
    }
    m_level_start.m_question = question;
    const float x = static_cast<float>(game_width() / 2);
    // The box with a cancel choice stands 16 higher: on a 768-high screen at 368 instead of 384.
    if (with_cancel)
        m_message_box->show_question(*text, x, static_cast<float>(game_height() / 2 - 16));
    else
        m_message_box->show_message(*text, x, static_cast<float>(game_height() / 2));
}

// Needs a board with its play object; update_playing checks both before it calls this.
void MAHJONG_GAME_MANAGER::answer_in_game_question()
{
    BOARD_PLAY& play = *m_board->m_play;
    const PLAY_QUESTION question = m_level_start.m_question;
    // Cleared before acting, so one OK answers the question once; the local copy picks the case.
    m_level_start.m_question = PLAY_QUESTION_NONE;
    switch (question) {
    case PLAY_QUESTION_EXIT: {
        m_tutorial.m_active = false;
        // Play stops being the current screen at once: the level-start screen takes over, with the
        // level list as the screen to go to.
        m_current_screen = SCREEN_LEVEL_START;
        m_requested_screen = SCREEN_LEVELS;
        // A pause of one fade before the board slides away.
        const float y = m_level_start.m_start_panel ? m_level_start.m_start_panel->get_position().m_y : 0.0f;
        m_menu_tween.start(y, y, g_fade_in_out_time);
        break;
    }
    case PLAY_QUESTION_RESTART:
    case PLAY_QUESTION_NO_MOVES:
        // Only the slide starts here. The reload waits in update_playing, which recognises a
        // restart by m_requested_screen being SCREEN_LEVEL_START.
        play.m_motion.start_slide();
        m_tutorial.m_text_tween.stop();
        m_tutorial.m_active = false;
        // The tutorial is switched off for every restart and comes back, from step 0, only on
        // level 1 of pack 1 for a player whose m_tutorial_show is set.
        if (m_player && m_player->m_tutorial_show && m_current_pack == 1 && m_current_level == 1) {
            m_tutorial.m_active = true;
            hide_tutorial_text();
            m_tutorial.m_step = 0;
        }
        build_level_start();
        m_requested_screen = SCREEN_LEVEL_START;
        if (question == PLAY_QUESTION_NO_MOVES)
            play.m_picking.m_available_pairs = 100;
        break;
    case PLAY_QUESTION_SHUFFLE:
        play.m_picking.clear_hint();
        if (m_board->m_hud && m_board->m_hud->m_bonus_slot.m_button)
            m_board->m_hud->m_bonus_slot.m_button->set_disabled();
        play.use_shuffle();
        play.m_picking.m_available_pairs = 100;
        break;
    default:
        break;
    }
}

// The board's answer of one update; false when it stops the update
// before the trophy check.
bool MAHJONG_GAME_MANAGER::react_to_board(int result)
{
    BOARD_PLAY& play = *m_board->m_play;
    switch (result) {
    case BOARD_PAIR_REMOVED:
        update_tutorial(1);
        break;
    case BOARD_LEVEL_WON:
        play.m_level.collapse_remaining();
        break;
    case BOARD_NO_MOVES:
        // During the tutorial the lack of moves raises no question; the update just ends here.
        if (m_tutorial.m_active)
            return false;
        ask_in_game(PLAY_QUESTION_NO_MOVES, false);
        return false;
    case BOARD_NO_MOVES_SHUFFLE_READY:
        // At tutorial steps 3 and 7 the result passes through without a question. At step 2, or
        // with no tutorial, the shuffle question is asked and the update stops.
        if (!(m_tutorial.m_active && (m_tutorial.m_step == 3 || m_tutorial.m_step == 7))) {
            ask_in_game(PLAY_QUESTION_SHUFFLE, false);
            return false;
        }
        break;
    case BOARD_EMPTY:
        show_level_result();
        break;
    default:
        break;
    }
    // Each of the two steps waits for its own action: a toggled skill at step 3, a used shuffle at
    // step 7. A shuffle used at step 3 changes nothing here.
    if (m_tutorial.m_active && ((result == BOARD_SKILL_TOGGLED && m_tutorial.m_step == 3) ||
                                (result == BOARD_SHUFFLE_USED && m_tutorial.m_step == 7))) {
        hide_tutorial_text();
        m_board->update_free_flags();
        play.m_picking.count_available_pairs();
    }
    return true;
}

void MAHJONG_GAME_MANAGER::update_playing()
{
    if (!m_board || !m_board->m_play)
        return;
    BOARD_PLAY& play = *m_board->m_play;
    m_board->update_xray();
    m_board->update_drop_in();
    if (play.m_picking.m_hint_first)
        update_tip_flicker();
    if (m_board->update_slide()) {
        // A requested level start means the slide belonged to a restart; otherwise a pending tile
        // set change is applied.
        if (m_requested_screen == SCREEN_LEVEL_START) {
            m_current_screen = SCREEN_LEVEL_START;
            // Pack 1, level 3 gives "pk1lv3.xml".
            const std::string file =
                "pk" + std::to_string(m_current_pack) + "lv" + std::to_string(m_current_level) + ".xml";
            m_board->restart_level(file);
            build_level_start();
            // The frame ends here, so neither the box nor the board is updated right after the
            // reload.
            return;
        }
        if (m_tile_set_changed) {
            // Reset first, so the tile set is loaded once per change, and the drop-in then starts
            // with the new set.
            m_tile_set_changed = false;
            if (m_player)
                m_board->load_tile_set(m_player->m_tileset);
            play.m_motion.start_drop_in();
        }
    }
    if (m_message_box && m_message_box->is_shown()) {
        const int answer = m_message_box->update();
        // Cancel forgets the pending question; any answer but OK ends the frame with the board
        // untouched.
        if (answer == MSG_BOX_CANCEL)
            m_level_start.m_question = PLAY_QUESTION_NONE;
        if (answer != MSG_BOX_OK)
            return;
        m_message_box->hide();
        answer_in_game_question();
        return;
    }
    const int result = m_board->update();
    // react_to_board runs for every result, as it stands first in the test; results below
    // BOARD_PAIR_REMOVED go no further.
    if (react_to_board(result) && result >= BOARD_PAIR_REMOVED)
        on_board_event(result);
}

void MAHJONG_GAME_MANAGER::draw_hint()
{
    if (!m_hint_frame || !m_board || !m_board->m_play)
        return;
    // Either chip may be null and is then skipped. The frame follows the layer shift plus one more
    // vertical offset: a chip at (100, 200) on layer 2 with offsets 4 and 5 gets its frame at
    // (108, 185).
    for (const CHIP* chip : {m_board->m_play->m_picking.m_hint_first, m_board->m_play->m_picking.m_hint_second})
        if (chip)
            m_hint_frame->draw_at(chip->m_x + static_cast<float>(chip->m_layer * g_layer_offset_x),
                                  chip->m_y - static_cast<float>(chip->m_layer * g_layer_offset_y + g_layer_offset_y),
                                  0.0f, 1.0f);
}

void MAHJONG_GAME_MANAGER::update_tip_flicker()
{
    if (m_tutorial.m_active || !m_hint_frame)
        return;
    KC_ALPHA_FADE& fade = m_level_start.m_highlight_fade;
    fade.update();
    // When a fade ends, the next one starts in the opposite direction, so the frame keeps
    // alternating between fading in and out.
    if (!fade.m_active)
        fade.start(get_consts().ability_show_tip_flickering, m_hint_frame, !fade.m_fade_in);
}

void MAHJONG_GAME_MANAGER::on_menu_help()
{
    open_help();
}

// Exit and restart only ask; nothing happens to the level until the box returns OK.
void MAHJONG_GAME_MANAGER::on_menu_exit()
{
    ask_in_game(PLAY_QUESTION_EXIT, true);
}

void MAHJONG_GAME_MANAGER::on_menu_restart()
{
    ask_in_game(PLAY_QUESTION_RESTART, true);
}

void MAHJONG_GAME_MANAGER::on_menu_options()
{
    open_options();
}
