/*
 * Runs the frame of play and passes chips and events between the bots, HUD, clock, picking, motion
 * and X-ray. update() works through them in a fixed order and returns at the first event worth
 * reporting. A shuffle spans several frames: use_shuffle() starts the slide-out, update_slide()
 * deals again once it is over, and the motion drops the new layout in. Chips are raw pointers in
 * the board's list; delete_chip() removes one, and the other parts' references must be cleared
 * with it. The caller also has to run update_slide() and update_xray(), which update() does not
 * call.
 */
#include "game/play/board_play.h"

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/platform/input.h"
#include "game/audio/sound_effects.h"
#include "game/board/chip.h"
#include "game/editor/board_editor.h"
#include "game/hud/ingame_hud.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/taken_document.h"
#include "game/rules/tile_geometry.h"
#include "game/view/board_decor.h"
#include "game/view/sprite_color.h"

#include <pugixml.hpp>

#include <algorithm>

bool g_rewarded_ad_ready = false;
// update() does nothing while this is set. update_slots() sets it on a click on the disabled
// shuffle button with a rewarded ad ready.
bool g_board_frozen = false;

BOARD_PLAY::BOARD_PLAY(BOARD_EDITOR& board, BOARD_DECOR& decor, INGAME_HUD& hud)
    : m_board(board), m_decor(decor), m_hud(hud), m_motion(board, m_fx),
      m_picking(board, decor, hud, m_balance, m_fx, m_bots), m_level(board, hud, m_balance, m_bots)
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
    const bool click = KEL::was_released(KEL::KC_MOUSE_LEFT);

    m_bots.tick();
    m_hud.update(KEL::g_frame_delta.load());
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
    // Flights are moved before this test so that chips still fly off after the level has ended;
    // BOARD_EMPTY tells the caller that the last one is gone.
    if (!m_level.m_running)
        return m_board.m_chips.empty() ? BOARD_EMPTY : BOARD_NOTHING;
    // A pair's chips may leave the list one by one. With 10 chips, the first to go leaves 9 and
    // the count waits; at 8 it is made again.
    if (flights != 0 && m_board.m_chips.size() % 2 == 0)
        m_picking.count_available_pairs();
    // The stored count stays 0 until a recount finds a pair, so the answer repeats each frame and
    // the mouse gets no chips.
    if (!m_board.m_chips.empty() && m_picking.m_available_pairs == 0)
        return m_shuffle_ready ? BOARD_NO_MOVES_SHUFFLE_READY : BOARD_NO_MOVES;

    const bool in_layout = KEL::g_input &&
                           is_mouse_in_rect(m_board.m_origin_x, m_board.m_origin_y,
                                            static_cast<float>(g_layout_columns * g_tile_size_x),
                                            static_cast<float>(g_layout_rows * g_tile_size_y),
                                            KEL::g_input->m_mouse_x, KEL::g_input->m_mouse_y);
    // A click on the board lets a waiting X-ray go on.
    if (in_layout && click)
        m_xray.resume();
    if (m_picking.update(in_layout, click) != BOARD_PAIR_REMOVED)
        return BOARD_NOTHING;
    charge_shuffle();
    return BOARD_PAIR_REMOVED;
}

void BOARD_PLAY::update_clock()
{
    // Holds the level clock, the hint period and the multiplier's decay together; bots and flights
    // run on regardless.
    if (m_paused)
        return;
    const float delta = KEL::g_frame_delta.load();
    m_level.update_clock(delta);
    m_picking.update_timers(delta);
}

int BOARD_PLAY::update_slots(bool click)
{
    HUD_SLOT& bonus = m_hud.m_bonus_slot;
    if (bonus.m_button) {
        // A level that has ended keeps its slots shown but no longer playable.
        const int answer = bonus.m_button->update();
        if (answer == KEL::KC_RESULT_CLICKED && m_level.m_running) {
            m_picking.clear_hint();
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
    if (skill.m_button && skill.m_button->update() == KEL::KC_RESULT_CLICKED && m_level.m_running &&
        m_board.m_profile) {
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
    // i moves on only past chips that stay: delete_chip() shortens this same list, so the next
    // chip slides into place i.
    for (size_t i = 0; i < chips.size();) {
        CHIP* chip = chips[i];
        chip->update();
        if (!chip->m_removed) {
            ++i;
            continue;
        }
        if (chip->m_points != 0) {
            chip->m_points_time += delta;
            // Fade in, hold and fade out: a fade time of 0.5 and a delay of 1 show the points for
            // 2 * 0.5 + 1 = 2.
            if (chip->m_points_time >= 2.0f * m_fx.m_pts_fade_time + m_fx.m_pts_delay_time)
                chip->m_points = 0;
        }
        const BEZIER_POINT at =
            m_fx.m_flight.evaluate(chip->m_home_x, chip->m_home_y, chip->m_flight_time, chip->m_removed);
        chip->m_x = at.x;
        chip->m_y = at.y;
        chip->update_trail(delta);
        // m_removed was true at the top of the loop, so false here means that the flight has just
        // ended. The chip goes, and its popup with it, even if the popup's time is not up.
        if (chip->m_removed) {
            ++i;
            continue;
        }
        delete_chip(chip);
        ended = true;
        if (m_level.m_running && m_level.is_won()) {
            m_level.finish_level(m_picking.m_moves);
            return BOARD_LEVEL_WON;
        }
    }
    return ended ? 1 : 0;
}

void BOARD_PLAY::start_level(int pack, int level)
{
    m_xray = BOARD_XRAY();
    m_shade_toggle = false;
    if (m_decor.m_shade)
        m_decor.m_shade->set_color(0x00FFFFFFu);
    // The chips of an earlier level are gone; so is every reference to them.
    forget_all_chips();
    // The order matters: the deal provides the chips that the drop-in lifts and the picking
    // counts, and the panel's slots that the last call reads.
    m_level.start(pack, level);
    m_motion.start_drop_in();
    m_picking.start();
    update_shuffle_ready();
}

void BOARD_PLAY::restart_level(const std::string& level_file)
{
    // The load replaces every chip: nothing may point at the old ones.
    forget_all_chips();
    load_fx_params();
    m_board.load_level(level_file);
    m_board.m_editor_mode = true;
    start_level(m_board.m_pack, m_board.m_level);
}

void BOARD_PLAY::load_fx_params()
{
    const TAKEN_DOCUMENT fx("fx_params.xml");
    // Read in place: the motion and the picking hold references to m_fx and see new values at
    // once. The global alpha and the HUD have to be set separately below.
    m_fx.read(fx.get());
    g_alpha_additive = m_fx.m_alpha_additive;
    m_fx.m_hud.apply(m_hud);
}

bool BOARD_PLAY::update_slide()
{
    // Passes at once when no slide was started, so a re-deal asked for on an empty board goes
    // ahead without one.
    if (!m_motion.update_slide())
        return false;
    if (m_redeal_pending) {
        m_redeal_pending = false;
        // The old layout is below the screen now. Lifting it before the deal puts it one screen
        // above its rest, where restart_drop_in() expects to start.
        if (!m_board.m_chips.empty())
            m_motion.lift_chips();
        m_board.deal(true);
        // The deal may have dropped chips; the references to them must go before anything uses
        // them.
        forget_missing_chips();
        m_board.update_free_flags();
        m_picking.count_available_pairs();
        m_motion.restart_drop_in();
    }
    return true;
}

int BOARD_PLAY::update_shuffle_ready()
{
    m_shuffle_ready = m_hud.m_bonus_slot.is_ready() ? 1 : 0;
    return m_shuffle_ready;
}

bool BOARD_PLAY::use_shuffle()
{
    MAHJONG_PLAYER* player = m_board.m_profile;
    PLAYER_BONUS* shuffle = player ? player->find_bonus(BONUS_TOSSCHIPS) : nullptr;
    if (!shuffle)
        return false;
    const bool was_full = shuffle->current == shuffle->recover;
    shuffle->current = 0;
    if (was_full) {
        ++player->m_totalbonusused;
        m_picking.m_selected_chip = nullptr;
        m_redeal_pending = true;
        if (!m_board.m_chips.empty())
            m_motion.start_slide();
        play_sound("use_bonus_shuffle.ogg");
    }
    update_shuffle_ready();
    return was_full;
}

void BOARD_PLAY::charge_shuffle()
{
    if (m_hud.m_bonus_slot.is_ready())
        return;
    PLAYER_BONUS* shuffle = m_board.m_profile ? m_board.m_profile->find_bonus(BONUS_TOSSCHIPS) : nullptr;
    // Stops at a full charge, so the sound and the slot's restart happen once. With recover at 5,
    // the pair that takes current from 4 to 5 triggers them.
    if (!shuffle || shuffle->current >= shuffle->recover)
        return;
    ++shuffle->current;
    if (shuffle->current == shuffle->recover) {
        m_hud.m_bonus_slot.restart();
        update_shuffle_ready();
        play_sound("bonus_ready.ogg");
    }
}

void BOARD_PLAY::start_darken_fade(bool on)
{
    m_fade.start(m_fx.m_darken_tiles_duration, m_decor.m_shade, on);
}

// The menu, the overlay and the flag that stops the clock change together here, so the pause
// should be switched through this method alone.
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
    // These fades serve the shade, the pause overlay and the selection frame as well, so the
    // method must run each frame even with no X-ray.
    m_fade.update();
    m_picking.m_frame_fade.update();
    m_xray.update(KEL::g_frame_delta.load(), m_fx);
}

void BOARD_PLAY::forget_chip(const CHIP* chip)
{
    m_picking.forget_chip(chip);
    m_bots.drop_for(chip);
    m_motion.forget_chip(chip);
}

void BOARD_PLAY::delete_chip(CHIP* chip)
{
    std::vector<CHIP*>& chips = m_board.m_chips;
    // Erased first, because forget_chip() may search this list for a new drop-in reference and
    // must not find the same chip; deleted last, when the other parts have let go of it.
    chips.erase(std::remove(chips.begin(), chips.end(), chip), chips.end());
    forget_chip(chip);
    delete chip;
}

void BOARD_PLAY::forget_all_chips()
{
    // Only lets go of the chips and deletes none; the drop-in takes a new reference when it next
    // starts.
    m_bots.clear();
    m_picking.forget_all_chips();
    m_motion.m_drop_ref = nullptr;
}

void BOARD_PLAY::forget_missing_chips()
{
    const std::vector<CHIP*>& chips = m_board.m_chips;
    auto missing = [&chips](const CHIP* chip) {
        return chip && std::find(chips.begin(), chips.end(), chip) == chips.end();
    };
    // Collected first, since forget_chip() removes bots from the list the loop walks. Up to here
    // the pointers are only compared, never followed, as their chips may already be deleted.
    std::vector<const CHIP*> gone;
    for (const CHIP* chip : {m_picking.m_hovered_chip, m_picking.m_selected_chip, m_picking.m_hint_first,
                             m_picking.m_hint_second, m_motion.m_drop_ref}) {
        if (missing(chip))
            gone.push_back(chip);
    }
    for (const BOARD_BOT& bot : m_bots) {
        if (missing(bot.m_chip))
            gone.push_back(bot.m_chip);
    }
    for (const CHIP* chip : gone)
        forget_chip(chip);
}

int BOARD_PLAY::handle_debug_keys()
{
    if (!get_consts().is_cheats_on)
        return BOARD_NOTHING;
    MAHJONG_PLAYER* player = m_board.m_profile;
    if (KEL::was_released('U')) {
        // A copy, because delete_chip() erases from the board's own list during the loop.
        const std::vector<CHIP*> chips = m_board.m_chips;
        for (CHIP* chip : chips) {
            if (chip->m_is_special)
                delete_chip(chip);
        }
        m_board.update_free_flags();
        m_picking.count_available_pairs();
        // These chips go without a flight, so update_flights() never sees them end and the win is
        // tested here.
        if (m_level.is_won()) {
            m_level.finish_level(m_picking.m_moves);
            return BOARD_LEVEL_WON;
        }
    }
    if (KEL::was_released('R'))
        load_fx_params();
    if (KEL::was_released('D'))
        m_picking.m_single_removal = true;
    if (KEL::was_released('T'))
        m_level.m_elapsed += 60.0f;
    if (KEL::was_released('S'))
        start_xray();
    if (KEL::was_released(KEL::KC_KEY_HOME))
        ++m_picking.m_moves;
    if (KEL::was_released(KEL::KC_KEY_END))
        --m_picking.m_moves;
    if (KEL::was_released('B')) {
        if (player)
            player->recharge_bonuses();
        m_hud.reset_bonus_icon();
    }
    if (KEL::was_released('Q')) {
        m_shade_toggle = !m_shade_toggle;
        m_fade.start(m_fx.m_darken_tiles_duration, m_decor.m_shade, !m_shade_toggle);
    }
    if (KEL::was_released('E')) {
        play_sound("inc_multiplier.ogg");
        m_hud.start_multiplier_blink();
    }
    if (KEL::was_released('F')) {
        play_sound("bonus_ready.ogg");
        if (player) {
            for (PLAYER_BONUS& bonus : player->m_bonuses)
                bonus.current = bonus.recover;
        }
        m_hud.m_bonus_slot.restart();
    }
    return BOARD_NOTHING;
}

// The drawing order: chips layer by layer, flying chips with their popups
// over them, the pause overlay, the X-ray's message.
void BOARD_PLAY::draw_standing_chip(CHIP& chip)
{
    const bool xray = m_xray.is_visible();
    const bool highlight = (&chip == m_picking.m_hovered_chip || &chip == m_picking.m_selected_chip) && !xray;
    uint32_t face_color = 0xFFFFFFFFu;
    // Special chips stay whole in the X-ray. With m_layer at 2, other chips on layer 3 are
    // skipped, those on layer 2 fade and those on layer 1 are drawn in full.
    if (xray && !chip.m_is_special) {
        if (chip.m_layer > m_xray.m_layer)
            return;
        // An m_alpha of 128 gives 0x80FFFFFF: white with the alpha in the top byte.
        if (chip.m_layer == m_xray.m_layer)
            face_color = (static_cast<uint32_t>(m_xray.m_alpha) << 24) | 0x00FFFFFFu;
    }
    // The editor colours the faces by kind; play shows them white.
    if (m_board.m_editor_mode)
        m_board.tint_chip(chip);
    else
        set_first_sprite_color(chip.m_face, face_color);
    KEL::KC_SPRITE* base = m_board.base_of(chip);
    if (face_color != 0xFFFFFFFFu)
        set_first_sprite_color(base, face_color);
    const bool moving = m_motion.is_moving();
    chip.draw(base, highlight, !moving && !chip.m_free ? m_decor.m_shade : nullptr);
    // The colour belongs to the sprite, not to this draw, so it is put back before the sprite is
    // used again.
    if (face_color != 0xFFFFFFFFu)
        set_first_sprite_color(base, 0xFFFFFFFFu);
    // The frame shifts with the chip's height: with both offsets at 4, layer 2 moves it (2 + 1) *
    // 4 = 12 right and 12 up.
    if (&chip == m_picking.m_selected_chip && m_decor.m_selection_frame)
        m_decor.m_selection_frame->draw_at(chip.m_x + static_cast<float>((chip.m_layer + 1) * g_layer_offset_x),
                                           chip.m_y - static_cast<float>((chip.m_layer + 1) * g_layer_offset_y),
                                           0.0f, 1.0f);
}

void BOARD_PLAY::draw_popup(const CHIP& chip, KEL::KC_FONT& font, KEL::KC_SPRITE* popup)
{
    const POINTS_POPUP_LOOK look = points_popup_look(chip.m_points_time, m_fx.m_pts_fade_time, m_fx.m_pts_delay_time,
                                                     m_fx.m_pts_height, get_consts().default_color);
    if (popup) {
        popup->set_color(look.m_color);
        // Placed by the home position, so the popup stays where the chip was taken while the chip
        // flies on.
        popup->draw_at(chip.m_home_x - 40.0f, chip.m_home_y - look.m_rise, 0.0f, 1.0f);
        popup->set_color(0xFFFFFFFFu);
    }
    set_first_sprite_color(font, look.m_color);
    const int width = font.line_width(chip.m_points_text.c_str());
    font.draw_text(static_cast<int>(chip.m_home_x + static_cast<float>(width / 3)),
                   static_cast<int>(chip.m_home_y - look.m_rise), chip.m_points_text.c_str());
}

void BOARD_PLAY::draw(KEL::KC_FONT* font, KEL::KC_SPRITE* popup)
{
    std::vector<CHIP*>& chips = m_board.m_chips;
    int top = 0;
    for (const CHIP* chip : chips)
        top = std::max(top, chip->m_layer);
    for (int layer = 0; layer <= top; ++layer) {
        for (CHIP* chip : chips) {
            if (chip->m_layer == layer && !chip->m_removed)
                draw_standing_chip(*chip);
        }
    }
    for (CHIP* chip : chips) {
        if (!chip->m_removed)
            continue;
        chip->draw_trail();
        set_first_sprite_color(chip->m_face, 0xFFFFFFFFu);
        chip->draw(m_board.base_of(*chip), false, nullptr);
        // update_flights() zeroes m_points when the popup's time is over.
        if (chip->m_points != 0 && font)
            draw_popup(*chip, *font, popup);
    }
    if (m_decor.m_overlay)
        m_decor.m_overlay->draw_with_parents();
    if (m_xray.is_waiting() && font) {
        set_first_sprite_color(*font, get_consts().default_color);
        const int width = KEL::g_app ? KEL::g_app->m_width : 1024;
        const int height = KEL::g_app ? KEL::g_app->m_height : 768;
        font->draw_text(width / 2, height - 50, m_xray_message.c_str());
    }
}

void BOARD_PLAY::draw_hud(KEL::KC_FONT* font)
{
    m_hud.draw(font, m_picking.m_moves, m_board.m_profile);
}
