// The start panel's task lines and the result panel's ways on.
#include "play_screens.h"

#include <SDL.h>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/rules/extra_task.h"
#include "game/rules/level_grade.h"

namespace {

// Time targets are in seconds: 65 is 1 minute and 5 seconds. Minutes are padded to two digits but
// not capped or turned into hours, so 6000 gives 100:00.
TEST(TaskTargetText, TimesAsMinutesAndSecondsOtherKindsAsNumbers)
{
    struct {
        int kind, target;
        const wchar_t* text;
    } const cases[] = {
        {TASK_TIME, 65, L"01:05"}, {TASK_TIME, 600, L"10:00"}, {TASK_TIME, 0, L"00:00"},
        {TASK_TIME, 6000, L"100:00"}, {TASK_MOVES, 40, L"40"}, {TASK_MONEY, 2500, L"2500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(task_target_text(c.kind, c.target), c.text) << c.kind << " " << c.target;
}

// Sets the board's tasks by hand and rebuilds the start screen each time, then checks the list of
// lines, a picture of odd texts and the way into play.
TEST_F(PLAY_SCREENS, StartPanelListsTasksInTextOrderKeepingEqualTexts)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    start_level(1, 2);
    using LINES = std::vector<std::pair<std::wstring, int>>;
    m.m_board->m_tasks[0] = {TASK_MOVES, 40};
    m.m_board->m_tasks[1] = {TASK_MONEY, 100};
    m.build_level_start();
    // The order is by text, not by value: "100" comes before "40" because '1' sorts before '4'.
    EXPECT_EQ(m.m_level_start.m_start_tasks, (LINES{{L"100", TASK_MONEY}, {L"40", TASK_MOVES}}));

    m.m_board->m_tasks[0] = {TASK_MOVES, 40};
    m.m_board->m_tasks[1] = {TASK_MONEY, 40};
    m.build_level_start();
    // Equal texts keep the board's order. A container with the text as its only key would lose one
    // of the two.
    EXPECT_EQ(m.m_level_start.m_start_tasks, (LINES{{L"40", TASK_MOVES}, {L"40", TASK_MONEY}}))
        << "two tasks with one text keep a line each";

    m.m_board->m_tasks[0] = {TASK_TIME, 65};
    m.m_board->m_tasks[1] = {TASK_NONE, 0};
    m.build_level_start();
    // A task of kind TASK_NONE gets no line at all.
    EXPECT_EQ(m.m_level_start.m_start_tasks, (LINES{{L"01:05", TASK_TIME}}));

    // Texts with a stray or missing placeholder print as they stand.
    m.m_ui_texts.goal_txt_special01_description = L"100% of %s specials %i";
    m.m_ui_texts.goal_txt_time_description = L"no placeholder";
    ASSERT_TRUE(wait_for_start_panel());
    m_game.screenshot("level_start_odd_texts");
    // OK moves down with the lines: one task line below the special line.
    const MAHJONG_CONSTS& c = get_consts();
    const KEL::KC_POINT panel = m.m_level_start.m_start_panel->get_position();
    const KEL::KC_POINT ok = m.m_level_start.m_panel_ok_button->get_position();
    // One line is left, so one tasks_offset_y is added. The panel's y is cut to a whole number
    // first, and the expected value has to do the same.
    EXPECT_FLOAT_EQ(ok.m_y, static_cast<int>(panel.m_y) + c.tasks_offset_y + c.pos_ok_btn_start.y);

    // Enter starts the level like OK.
    m_game.key(SDLK_RETURN);
    // The request is checked before the wait, as the screen itself changes only some updates
    // later.
    EXPECT_EQ(m.m_requested_screen, SCREEN_PLAYING);
    ASSERT_TRUE(wait_for_screen(SCREEN_PLAYING));
}

// Wins pack 6 level 20 twice, with the flag for the finale first clear and then set, so only that
// flag can make the difference.
TEST_F(PLAY_SCREENS, LastLevelWonShowsTheFinaleOnceAndThenThePacks)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    // Without the end comic switched on in the constants, the first pass could not ask for it.
    ASSERT_TRUE(get_consts().comics_end);
    for (bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "finale seen" : "finale not seen");
        m.m_player->m_seen_end_comics = seen;
        start_level(6, 20);
        ASSERT_TRUE(wait_for_start_panel());
        ASSERT_TRUE(start_play());
        wait_until_quiet();
        m.show_level_result();
        ASSERT_EQ(m.m_current_screen, SCREEN_LEVEL_RESULT);
        EXPECT_TRUE(m.m_unlock_queue.empty()) << "nothing follows pack 6 level 20";
        for (int i = 0; i < 600 && m.m_menu_tween.m_active; ++i)
            step(1);
        m_game.key(SDLK_RETURN);
        if (seen) {
            EXPECT_EQ(m.m_requested_screen, SCREEN_PACKS);
        } else {
            // Checked by exclusion: the request must be neither of the two usual ways on from a
            // result.
            EXPECT_NE(m.m_requested_screen, SCREEN_PACKS) << "the finale comic is asked for";
            EXPECT_NE(m.m_requested_screen, SCREEN_LEVELS);
        }
        // The screen just requested is not waited for; the current one is set by hand before the
        // next pass starts its level.
        m.m_current_screen = SCREEN_LEVELS;
    }
}

} // namespace
