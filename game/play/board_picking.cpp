/*
 * Turns the mouse position and clicks into hovering, selecting and taking chips. update() has
 * pick() find the top chip under the mouse, and a click then takes a pair, moves the selection or
 * shakes a blocked chip. take_pair() pays through the HUD's multiplier and feeds its progress,
 * while update_timers() lowers it again when no pair comes in time. The chip pointers are borrowed
 * from the board, so the forget methods must clear them when a chip goes.
 */
#include "game/play/board_picking.h"

#include "engine/kit/bot_change_float.h"
#include "engine/kit/bot_sleep.h"
#include "engine/platform/input.h"
#include "game/audio/sound_effects.h"
#include "game/board/board_model.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_balance.h"
#include "game/play/board_bots.h"
#include "game/play/board_fx.h"
#include "game/play/board_result.h"
#include "game/profile/player.h"
#include "game/rules/board_pairs.h"
#include "game/rules/scoring.h"
#include "game/view/board_decor.h"

#include <string>

BOARD_PICKING::BOARD_PICKING(BOARD_MODEL& board, BOARD_DECOR& decor, INGAME_HUD& hud, const BOARD_BALANCE& balance,
                             const BOARD_FX& fx, BOARD_BOTS& bots)
    : m_board(board), m_decor(decor), m_hud(hud), m_balance(balance), m_fx(fx), m_bots(bots)
{
}

void BOARD_PICKING::start()
{
    m_hud.set_multiplier(1);
    m_multiplier_progress = 0;
    m_best_multiplier = 1;
    m_moves = 0;
    m_available_pairs = 0;
    // Reads the chips, so the level must be dealt before start() is called.
    count_available_pairs();
}

int BOARD_PICKING::update(bool in_layout, bool click)
{
    if (in_layout && pick(click) == BOARD_PAIR_REMOVED)
        return BOARD_PAIR_REMOVED;
    // pick() leaves the hover alone when no chip lies under the mouse, so this clears it.
    if (m_hovered_chip && !(in_layout && m_hovered_chip->hit_test(KEL::g_input->m_mouse_x, KEL::g_input->m_mouse_y)))
        hover(nullptr);
    set_multiplier_bar();
    return BOARD_NOTHING;
}

void BOARD_PICKING::hover(CHIP* chip)
{
    if (chip == m_hovered_chip)
        return;
    // Both fades start from the chip's present alpha, so a quick pass of the mouse causes no jump
    // in brightness.
    if (m_hovered_chip)
        m_hovered_chip->m_highlight_fade.start(&m_hovered_chip->m_highlight_alpha, m_hovered_chip->m_highlight_alpha,
                                               0, m_fx.m_highlight_duration);
    m_hovered_chip = chip;
    if (chip)
        chip->m_highlight_fade.start(&chip->m_highlight_alpha, chip->m_highlight_alpha, g_alpha_additive,
                                     m_fx.m_highlight_duration);
}

int BOARD_PICKING::pick(bool click)
{
    const int mouse_x = KEL::g_input->m_mouse_x;
    const int mouse_y = KEL::g_input->m_mouse_y;
    // The chip on top under the mouse decides, hovered or not, so a chip
    // underneath can never be hovered or picked through it.
    CHIP* top = nullptr;
    // Runs from the back of the list with a strict comparison: of two chips on one layer, the
    // later in the list wins.
    for (auto it = m_board.m_chips.rbegin(); it != m_board.m_chips.rend(); ++it) {
        CHIP* chip = *it;
        if (!chip->m_removed && (!top || chip->m_layer > top->m_layer) && chip->hit_test(mouse_x, mouse_y))
            top = chip;
    }
    CHIP* blocked = nullptr;
    if (top && top->is_selectable())
        hover(top);
    else if (top) {
        hover(nullptr);
        blocked = top;
    }
    if (!click)
        return BOARD_NOTHING;

    if (m_hovered_chip && m_single_removal) {
        remove_single(*m_hovered_chip);
        return BOARD_NOTHING;
    }
    if (m_hovered_chip && m_selected_chip && m_selected_chip->matches(*m_hovered_chip) &&
        m_hovered_chip->is_selectable()) {
        take_pair(*m_selected_chip, *m_hovered_chip);
        return BOARD_PAIR_REMOVED;
    }
    // A chip that does not match the first takes its place as the selection.
    if (m_hovered_chip) {
        m_selected_chip = m_hovered_chip;
        play_sound("tile_select.ogg");
        m_frame_fade.start(m_fx.m_border_alpha_duration, m_decor.m_selection_frame, true);
    } else if (blocked) {
        shake_chip(blocked);
    }
    return BOARD_NOTHING;
}

void BOARD_PICKING::remove_single(CHIP& chip)
{
    m_hud.set_money(m_hud.get_money() + (chip.m_is_special ? m_balance.m_score_one_spec : m_balance.m_score_one));
    m_board.start_removal(chip);
    clear_hint();
    chip.m_points = m_balance.m_multi_bonus;
    m_board.update_free_flags();
    play_sound("tile_collapse.ogg");
    m_multiplier_progress += m_balance.m_multi_bonus;
    hover(nullptr);
    if (m_selected_chip == &chip)
        m_selected_chip = nullptr;
    // The mode lasts for one chip.
    m_single_removal = false;
    m_decay_timer = 0.0f;
}

void BOARD_PICKING::take_pair(CHIP& first, CHIP& second)
{
    // Read before the raise, so the pair that lifts the multiplier is still paid at the old one.
    const int m = m_hud.m_multiplier;
    const int points = pair_points(m_score_factor, m_balance.m_score_pair, m_balance.m_score_pair_spec,
                                   first.m_is_special && second.m_is_special, m);
    m_hud.set_money(m_hud.get_money() + points);
    m_decay_timer = 0.0f;
    const int raised = multiplier_after_pair(m_multiplier_progress, m_balance.m_multi_pair, m_balance.m_multi_incr_ap, m);
    if (raised != m) {
        m_hud.set_multiplier(raised);
        m_hud.start_multiplier_blink();
        // The sound marks a new best only: after 3 decays to 2, a return to 3 blinks in silence.
        if (raised > m_best_multiplier) {
            m_best_multiplier = raised;
            play_sound("inc_multiplier.ogg");
        }
    }
    MAHJONG_PLAYER* player = m_board.m_profile;
    if ((first.m_is_bonus || second.m_is_bonus) && player)
        player->recharge_bonuses();
    m_board.start_removal(second);
    m_board.start_removal(first);
    clear_hint();
    m_board.update_free_flags();
    play_sound("tile_collapse.ogg");
    // Only the second chip gets the points, so the pair shows one popup.
    second.m_points = points;
    second.m_points_text = std::to_string(points);
    ++m_moves;
    hover(nullptr);
    m_selected_chip = nullptr;
    if (player)
        ++player->m_totaltilesremoved;
}

void BOARD_PICKING::update_timers(float delta)
{
    // An interval of 0 turns the periodic hints off. clear_hint() also zeroes the time, so a pair
    // taken restarts the wait.
    if (m_hint_interval > 0.0f) {
        m_hint_time += delta;
        if (m_hint_time >= m_hint_interval) {
            m_hint_time = 0.0f;
            find_hint();
        }
    }
    m_decay_timer += delta;
    // The setting counts tenths: 25 gives a limit of 2.5. A pair zeroes the timer, so decay needs
    // that long without one.
    if (m_decay_timer >= static_cast<float>(m_balance.m_multi_time_decr) / 10.0f) {
        const int m = m_hud.m_multiplier;
        const int lowered = multiplier_after_decay(m_multiplier_progress, m_balance.m_multi_incr_ap, m);
        if (lowered != m)
            m_hud.set_multiplier(lowered);
        m_decay_timer = 0.0f;
    }
}

void BOARD_PICKING::set_multiplier_bar()
{
    m_hud.set_multiplier_progress(m_multiplier_progress, m_balance.m_multi_incr_ap);
}

int BOARD_PICKING::count_available_pairs()
{
    m_available_pairs = ::count_available_pairs(tiles_of(m_board.m_chips));
    return m_available_pairs;
}

void BOARD_PICKING::find_hint()
{
    TILE* first = nullptr;
    TILE* second = nullptr;
    ::find_hint(tiles_of(m_board.m_chips), first, second);
    m_hint_first = chip_of(first);
    m_hint_second = chip_of(second);
}

void BOARD_PICKING::clear_hint()
{
    m_hint_first = nullptr;
    m_hint_second = nullptr;
    m_hint_time = 0.0f;
}

void BOARD_PICKING::shake_chip(CHIP* chip)
{
    // A second shake over a running one would mix their shifts of x.
    if (!chip || !m_bots.empty())
        return;
    // The shifts add up to 0, with offsets of 1, -1, 1, -1 and 0, so the chip ends where it began.
    const float changes[] = {1.0f, -2.0f, 2.0f, -2.0f, 1.0f};
    float delay = 0.0f;
    for (float change : changes) {
        BOARD_BOT bot;
        bot.m_bot = KEL::KC_BOT_CHANGE_FLOAT::create(&chip->m_x, change, 0.01f, 0.0f, delay);
        // The bot writes into the chip's m_x; this link lets drop_for() find it when the chip
        // goes.
        bot.m_chip = chip;
        m_bots.add(std::move(bot));
        delay += 0.01f;
    }
    BOARD_BOT rest;
    rest.m_bot = KEL::KC_BOT_SLEEP::create(&chip->m_x, nullptr, 0.1f, chip->m_x);
    rest.m_chip = chip;
    m_bots.add(std::move(rest));
}

void BOARD_PICKING::forget_chip(const CHIP* chip)
{
    // Set directly, not through hover(), which would start a fade on a chip about to be deleted or
    // already gone.
    if (m_hovered_chip == chip)
        m_hovered_chip = nullptr;
    if (m_selected_chip == chip)
        m_selected_chip = nullptr;
    // One chip of a hint is of no use alone, so both go.
    if (m_hint_first == chip || m_hint_second == chip)
        clear_hint();
}

void BOARD_PICKING::forget_all_chips()
{
    m_hovered_chip = nullptr;
    m_selected_chip = nullptr;
    clear_hint();
}
