/*
 * Takes a level from the deal to its end: start deals the board and resets panel, clock and tasks,
 * is_won tests for the end, finish_level books money, stars and grade, and collapse_remaining
 * sends the leftover chips off one after another. The steps share the board, panel, balance and
 * bots given to the constructor. start loads the balance whose m_score_end_level the last two use,
 * and it zeroes the panel's money and the clock, so finish_level must run before the next start.
 */
#include "game/play/board_level_flow.h"

#include "engine/core/callback.h"
#include "engine/kit/bot_sleep.h"
#include "engine/kit/button.h"
#include "engine/services/analytics_registry.h"
#include "game/audio/sound_effects.h"
#include "game/board/board_model.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_balance.h"
#include "game/play/board_bots.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/taken_document.h"
#include "game/rules/level_grade.h"
#include "game/rules/scoring.h"

#include <pugixml.hpp>

#include <algorithm>
#include <memory>

namespace {

int collapse_chip_callback(intptr_t target)
{
    // The number carries the address of the COLLAPSE_TARGET owned by the bot's list entry, so it
    // is valid as long as that entry lives.
    const COLLAPSE_TARGET* collapse = reinterpret_cast<const COLLAPSE_TARGET*>(target);
    collapse->m_board->start_removal(*collapse->m_chip);
    return 1;
}

} // namespace

BOARD_LEVEL_FLOW::BOARD_LEVEL_FLOW(BOARD_MODEL& board, INGAME_HUD& hud, BOARD_BALANCE& balance, BOARD_BOTS& bots)
    : m_board(board), m_hud(hud), m_balance(balance), m_bots(bots)
{
}

void BOARD_LEVEL_FLOW::start(int pack, int level)
{
    m_running = true;
    // Pack 0 keeps the pack the board already has, while level 0 means level 1.
    if (pack != 0)
        m_board.m_pack = pack;
    m_board.m_level = level != 0 ? level : 1;
    m_board.m_editor_mode = false;
    m_board.deal(false);
    m_board.update_free_flags();

    m_hud.set_money(0);
    MAHJONG_PLAYER* player = m_board.m_profile;
    if (player)
        player->recharge_bonuses();
    if (m_hud.m_bonus_slot.m_button)
        m_hud.m_bonus_slot.m_button->set_normal();
    m_hud.place_slots();
    for (EXTRA_TASK& task : m_board.m_tasks) {
        // A moves task with target 0 has no limit of its own and takes the board's solution
        // length, read after the deal.
        if (task.m_type == TASK_MOVES && task.m_target == 0)
            task.m_target = m_board.m_solution_moves;
    }
    if (player) {
        // This runs before the loop so that current is filled from recover as it stands after the
        // update.
        player->update_bonus_recover_times();
        for (PLAYER_BONUS& bonus : player->m_bonuses)
            bonus.current = bonus.recover;
    }
    m_elapsed = 0.0f;
    count_specials_left();
    // The pack must be settled by now, because it selects the score table.
    load_balance();
}

void BOARD_LEVEL_FLOW::load_balance()
{
    // The document lives only for this call; the balance keeps plain numbers and no pointer into
    // it.
    const TAKEN_DOCUMENT balance("balance.xml", TAKEN_REPORT_MISSING);
    m_balance.read(balance.get(), m_board.m_pack);
}

void BOARD_LEVEL_FLOW::update_clock(float delta)
{
    m_elapsed += delta;
    m_clock_text = clock_text(m_elapsed);
}

void BOARD_LEVEL_FLOW::count_specials_left()
{
    m_board.m_specials = static_cast<int>(std::count_if(m_board.m_chips.begin(), m_board.m_chips.end(),
                                                        [](const CHIP* chip) { return chip->m_is_special && !chip->m_removed; }));
}

bool BOARD_LEVEL_FLOW::is_won()
{
    // This early answer leaves m_specials as it was.
    if (m_board.m_chips.empty())
        return true;
    count_specials_left();
    // Ordinary chips do not count: a board whose special chips are all gone is won even with
    // others left.
    return m_board.m_specials <= 0;
}

void BOARD_LEVEL_FLOW::finish_level(int moves)
{
    // With 600 on the panel and 5 chips in the list at 50 each the total is 850, which the panel,
    // the grade and the profile all receive.
    const int level_money =
        m_hud.get_money() + static_cast<int>(m_board.m_chips.size()) * m_balance.m_score_end_level;
    m_hud.set_money(level_money);
    // The rounded time is stored back, so the grade and later readers of m_elapsed use the same
    // value.
    m_elapsed = round_elapsed(m_elapsed);
    const int grade = grade_level(m_board.m_tasks, m_elapsed, moves, level_money);
    MAHJONG_PLAYER* player = m_board.m_profile;
    if (player) {
        player->m_money += level_money;
        player->m_totalscore += level_money;
        award_stars(*player, m_board.m_pack, m_board.m_level, grade);
    }
    play_sound(grade_sound(grade));
    // A file that cannot be written keeps the profile in memory; the next
    // save tries again.
    if (player) {
        // Saving comes after the money and stars are booked, so that the file includes them; the
        // count of open levels below also sees the new stars.
        player->save();
        KEL::KCAnalyticsRegistry::instance()->log_event(
            "NUMBER_OF_LEVELS", {{"number_of_levels", std::to_string(count_open_levels(*player))}});
    }
}

void BOARD_LEVEL_FLOW::collapse_remaining()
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
        // Target and slot are allocated on their own, so the addresses handed to the bot stay
        // valid when the entry is moved into the list.
        bot.m_target = std::make_unique<COLLAPSE_TARGET>(COLLAPSE_TARGET{&m_board, chip});
        bot.m_slot = std::make_unique<KEL::KC_CALLBACK>();
        bot.m_slot->m_user_data = reinterpret_cast<intptr_t>(bot.m_target.get());
        bot.m_slot->m_function = collapse_chip_callback;
        // The delay follows the index in the full list, so removed chips leave gaps: with a step
        // of 0.05 and chip 1 gone, chips 0 and 2 start after 0.1 and 0.2.
        bot.m_bot = KEL::KC_BOT_SLEEP::create(nullptr, bot.m_slot.get(), static_cast<float>(i) * step + 0.1f, 0.0f);
        bot.m_chip = chip;
        m_bots.add(std::move(bot));
    }
}
