// Starting and ending a level, its collapse, chips leaving the board and the developer keys.
#include "game/play/board_play.h"

#include "engine/core/callback.h"
#include "engine/core/result.h"
#include "engine/kit/bot_base.h"
#include "engine/kit/bot_sleep.h"
#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "engine/platform/input.h"
#include "engine/services/analytics_registry.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/rules/level_grade.h"
#include "game/editor/board_editor.h"
#include "game/view/board_decor.h"
#include "game/profile/mahjong_consts.h"
#include "game/audio/sound_effects.h"
#include "game/profile/taken_document.h"
#include "game/profile/player.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

namespace {

// Runs when a chip's sleep bot ends. The target arrives as an integer holding the address of the
// COLLAPSE_TARGET, which the same BOARD_BOT owns, so the bot must be dropped before its chip is
// deleted.
int collapse_chip_callback(intptr_t target)
{
    const COLLAPSE_TARGET* collapse = reinterpret_cast<const COLLAPSE_TARGET*>(target);
    collapse->m_play->start_removal(*collapse->m_chip);
    return 1;
}

} // namespace

// The values depend on the pack, so m_board.m_pack must be set before this call; start_level()
// sets it first and loads the balance last.
void BOARD_PLAY::load_balance()
{
    const TAKEN_DOCUMENT balance("balance.xml", TAKEN_REPORT_MISSING);
    m_balance.read(balance.get(), m_board.m_pack);
}

// Reads the effect settings again and passes them on: the additive flag goes to a global, and the
// panel's part goes to the panel. The constructor of MAHJONG_BOARD, restart_level() and the R key
// all come through here.
void BOARD_PLAY::load_fx_params()
{
    const TAKEN_DOCUMENT fx("fx_params.xml");
    m_fx.read(fx.get());
    g_alpha_additive = m_fx.m_alpha_additive;
    m_fx.m_hud.apply(m_hud);
}

void BOARD_PLAY::start_removal(CHIP& chip)
{
    const MAHJONG_CONSTS& consts = get_consts();
    const float points = consts.chip_trail_length;
    // Converting a negative, huge or NaN float to unsigned is undefined, so such values give 0
    // trail points. 30.7 becomes 30, while 4096 gives 0 rather than being cut to a limit.
    const unsigned int most = points > 0.0f && points < 4096.0f ? static_cast<unsigned int>(points) : 0u;
    chip.start_removal(base_of(chip), consts.remove_chip_bezier_durration, consts.chip_trail_frequency, most,
                       consts.blend_multiply);
}

KEL::KC_SPRITE* BOARD_PLAY::base_of(const CHIP& chip) const
{
    const CHIP_SPRITES& sprites = m_board.m_sprites;
    // Bonus is tested first, so a chip that is both bonus and special gets the bonus base.
    if (chip.m_is_bonus)
        return sprites.m_base_bonus;
    return chip.m_is_special ? sprites.m_base_special : sprites.m_base_normal;
}

// The order matters: old references go before the deal, the free flags follow it, and the pairs
// and specials are counted once the chips are in place.
void BOARD_PLAY::start_level(int pack, int level)
{
    m_running = true;
    if (pack != 0)
        m_board.m_pack = pack;
    m_board.m_level = level != 0 ? level : 1;
    // A fresh X-ray drops one left waiting, which would otherwise hide the new level's chips.
    m_xray = BOARD_XRAY();
    m_board.m_editor_mode = false;
    clear_hint();
    m_multiplier_progress = 0;
    m_shade_toggle = false;
    // White with zero alpha: the shade is there but invisible, matching the cleared toggle.
    if (m_decor.m_shade)
        m_decor.m_shade->set_color(0x00FFFFFFu);

    // The chips of an earlier level are gone; so is every reference to them.
    forget_all_chips();
    m_board.deal(false);
    m_board.update_free_flags();

    m_hud.set_money(0);
    m_hud.set_multiplier(1);
    m_best_multiplier = 1;
    MAHJONG_PLAYER* player = m_board.m_profile;
    if (player)
        player->recharge_bonuses();
    if (m_hud.m_bonus_slot.m_button)
        m_hud.m_bonus_slot.m_button->set_normal();
    m_hud.place_slots();
    // A moves task without a target takes the length of the solution, which is why this waits
    // until after the deal. With 36 solution moves a target of 0 becomes 36, while a target of 40
    // stays.
    for (EXTRA_TASK& task : m_board.m_tasks) {
        if (task.m_type == TASK_MOVES && task.m_target == 0)
            task.m_target = m_board.m_solution_moves;
    }
    m_motion.start_drop_in();
    if (player) {
        // The recover times are brought up to date first, because each bonus then starts with
        // current equal to recover.
        player->update_bonus_recover_times();
        for (PLAYER_BONUS& bonus : player->m_bonuses)
            bonus.current = bonus.recover;
    }
    m_hovered_chip = nullptr;
    m_selected_chip = nullptr;
    m_moves = 0;
    m_elapsed = 0.0f;
    m_shuffle_ready = 0;
    m_available_pairs = 0;
    count_available_pairs();
    update_shuffle_ready();
    count_specials_left();
    load_balance();
}

void BOARD_PLAY::restart_level(const std::string& level_file)
{
    // The load replaces every chip: nothing may point at the old ones.
    forget_all_chips();
    // The effect settings are read again as well, so an edited file takes effect on a restart.
    load_fx_params();
    m_board.load_level(level_file);
    m_board.m_editor_mode = true;
    start_level(m_board.m_pack, m_board.m_level);
}

// Specials in flight are already marked as removed and do not count, so the total falls when the
// flight starts and not when it ends.
void BOARD_PLAY::count_specials_left()
{
    m_board.m_specials = static_cast<int>(std::count_if(m_board.m_chips.begin(), m_board.m_chips.end(),
                                                        [](const CHIP* chip) { return chip->m_is_special && !chip->m_removed; }));
}

// An empty board is won, and so is one without standing specials, even if ordinary chips remain.
// The call also refreshes m_board.m_specials.
bool BOARD_PLAY::is_won()
{
    if (m_board.m_chips.empty())
        return true;
    count_specials_left();
    return m_board.m_specials <= 0;
}

// Settles the level: the final money first, then the grade, the profile, the sound and the save.
// It adds to the profile's totals, so it must run once per win.
void BOARD_PLAY::finish_level()
{
    // Each chip still in the list pays the end bonus: 500 on the panel with 12 chips at 10 gives
    // 620.
    const int level_money =
        m_hud.get_money() + static_cast<int>(m_board.m_chips.size()) * m_balance.m_score_end_level;
    m_hud.set_money(level_money);
    // The time is rounded before grading, so the tasks are judged by the rounded value.
    m_elapsed = round_elapsed(m_elapsed);
    const int grade = grade_level(m_board.m_tasks, m_elapsed, m_moves, level_money);
    MAHJONG_PLAYER* player = m_board.m_profile;
    if (player) {
        player->m_money += level_money;
        player->m_totalscore += level_money;
        // The stars are awarded before the save and before the open levels are counted, so both
        // include this win.
        award_stars(*player, m_board.m_pack, m_board.m_level, grade);
    }
    play_sound(grade_sound(grade));
    // A file that cannot be written keeps the profile in memory; the next
    // save tries again.
    if (player) {
        player->save();
        KEL::KCAnalyticsRegistry::instance()->log_event(
            "NUMBER_OF_LEVELS", {{"number_of_levels", std::to_string(count_open_levels(*player))}});
    }
}

// Sends the remaining chips off one after another. Each gets its own points popup and a sleep bot
// whose callback starts the removal, and m_running goes false at once.
void BOARD_PLAY::collapse_remaining()
{
    m_running = false;
    const float step = get_consts().remove_chip_level_complete;
    const std::vector<CHIP*>& chips = m_board.m_chips;
    for (size_t i = 0; i < chips.size(); ++i) {
        CHIP* chip = chips[i];
        if (chip->m_removed)
            continue;
        chip->m_points = m_balance.m_score_end_level;
        chip->m_points_text = std::to_string(m_balance.m_score_end_level);
        chip->m_points_time = 0.0f;
        BOARD_BOT bot;
        bot.m_target = std::make_unique<COLLAPSE_TARGET>(COLLAPSE_TARGET{this, chip});
        bot.m_slot = std::make_unique<KEL::KC_CALLBACK>();
        bot.m_slot->m_user_data = reinterpret_cast<intptr_t>(bot.m_target.get());
        bot.m_slot->m_function = collapse_chip_callback;
        // The delay grows with the chip's index: at a step of 0.05, chip 0 starts after 0.1 and
        // chip 3 after 0.25. Chips already removed are skipped but keep their index, which leaves
        // a gap in the rhythm.
        bot.m_bot = KEL::KC_BOT_SLEEP::create(nullptr, bot.m_slot.get(), static_cast<float>(i) * step + 0.1f, 0.0f);
        // The chip is recorded on the bot so that forget_chip() can find and drop it if the chip
        // goes first.
        bot.m_chip = chip;
        m_bots.add(std::move(bot));
    }
}

// Clears one chip from every place that may point at it. A hint is a pair, so losing either chip
// clears both.
void BOARD_PLAY::forget_chip(const CHIP* chip)
{
    if (m_hovered_chip == chip)
        m_hovered_chip = nullptr;
    if (m_selected_chip == chip)
        m_selected_chip = nullptr;
    if (m_hint_first == chip || m_hint_second == chip)
        clear_hint();
    m_bots.drop_for(chip);
    m_motion.forget_chip(chip);
}

void BOARD_PLAY::delete_chip(CHIP* chip)
{
    std::vector<CHIP*>& chips = m_board.m_chips;
    // The chip leaves the list and all references before it is deleted; afterwards its address
    // could be reused by a new chip.
    chips.erase(std::remove(chips.begin(), chips.end(), chip), chips.end());
    forget_chip(chip);
    delete chip;
}

// Clears everything in one go, bots first. It does not touch the chips themselves, so it can run
// just before they are replaced.
void BOARD_PLAY::forget_all_chips()
{
    m_bots.clear();
    m_hovered_chip = nullptr;
    m_selected_chip = nullptr;
    m_motion.m_drop_ref = nullptr;
    clear_hint();
}

void BOARD_PLAY::forget_missing_chips()
{
    const std::vector<CHIP*>& chips = m_board.m_chips;
    // Only addresses are compared, since a missing chip may already be deleted and must not be
    // read.
    auto missing = [&chips](const CHIP* chip) {
        return chip && std::find(chips.begin(), chips.end(), chip) == chips.end();
    };
    // The missing chips are collected first because forget_chip() drops bots from the very list
    // walked below. A chip found twice, for example hovered and selected, is simply forgotten
    // twice.
    std::vector<const CHIP*> gone;
    for (const CHIP* chip : {m_hovered_chip, m_selected_chip, m_hint_first, m_hint_second, m_motion.m_drop_ref}) {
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

// Answers BOARD_LEVEL_WON only when the U key ends the level; the other keys change state and
// answer BOARD_NOTHING. Without is_cheats_on no key is read.
int BOARD_PLAY::handle_debug_keys()
{
    if (!get_consts().is_cheats_on)
        return BOARD_NOTHING;
    MAHJONG_PLAYER* player = m_board.m_profile;
    if (KEL::was_released('U')) {
        // A copy is walked because delete_chip() erases from m_board.m_chips, which would
        // invalidate the loop's iterators.
        const std::vector<CHIP*> chips = m_board.m_chips;
        for (CHIP* chip : chips) {
            if (chip->m_is_special)
                delete_chip(chip);
        }
        // Taking chips out may free their neighbours, so the flags are renewed before the pairs
        // are counted.
        m_board.update_free_flags();
        count_available_pairs();
        if (is_won()) {
            finish_level();
            return BOARD_LEVEL_WON;
        }
    }
    if (KEL::was_released('R'))
        load_fx_params();
    if (KEL::was_released('D'))
        m_single_removal = true;
    if (KEL::was_released('T'))
        m_elapsed += 60.0f;
    if (KEL::was_released('S'))
        start_xray();
    if (KEL::was_released(KEL::KC_KEY_HOME))
        ++m_moves;
    if (KEL::was_released(KEL::KC_KEY_END))
        --m_moves;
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
