// The first level's tutorial played with the input state in the running
// game: every step in order, the skip question, the win and the leave in
// the middle of a step, and no tutorial on a second play.
#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/board/chip.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/shell/tutorial.h"
#include "tests/game/shell_trophies/shell_game.h"
#include "tests/support/tutorial_player.h"

namespace {

class TUTORIAL_PLAY : public SHELL_GAME {
protected:
    TUTORIAL_STATE& tutorial() { return game().m_tutorial; }
    MAHJONG_BOARD& board() { return *game().m_board; }

    // Pack 1's levels screen, then a click on level 1's button.
    void open_first_level()
    {
        *KEL::g_random_state = 0; // the same deal whatever drew random numbers before
        game().m_current_pack = 1;
        game().m_requested_screen = SCREEN_LEVELS;
        game().change_screen();
        m_game.run_seconds(2.0f);
        ASSERT_EQ(SCREEN_LEVELS, game().m_current_screen);
        const KEL::KC_POINT button = game().m_levels_screen.m_level_buttons[0]->get_position();
        m_game.click(static_cast<int>(button.m_x), static_cast<int>(button.m_y));
        m_game.run_seconds(3.0f);
        ASSERT_EQ(SCREEN_LEVEL_START, game().m_current_screen);
    }

    bool text_shown() { return m_hand.text_shown(); }
    bool run_until_text_shown(float seconds) { return m_hand.run_until_text_shown(seconds); }
    bool take_a_pair() { return m_hand.take_a_pair(); }
    void click_point(float x, float y) { m_hand.click_point(x, y); }

    TUTORIAL_PLAYER m_hand{m_game};
};

} // namespace

TEST_F(TUTORIAL_PLAY, EveryStepAppearsInOrderAndASecondPlayShowsNone)
{
    ASSERT_TRUE(game().m_player->m_tutorial_show);
    open_first_level();
    ASSERT_TRUE(tutorial().m_active);
    ASSERT_TRUE(run_until_text_shown(3.0f));
    ASSERT_EQ(1, tutorial().m_step);
    ASSERT_EQ(1u, tutorial().m_arrows.size()) << "step 1 points at the level-start panel";
    m_game.screenshot("tutorial_step1");

    m_game.key(SDLK_RETURN);
    ASSERT_TRUE(run_until_text_shown(4.0f));
    ASSERT_EQ(2, tutorial().m_step);
    ASSERT_EQ(2u, tutorial().m_highlights.size()) << "the pair to take is framed";
    int takeable = 0;
    for (const CHIP* chip : board().m_chips)
        takeable += chip->m_free && !chip->m_removed;
    EXPECT_EQ(2, takeable) << "only the framed pair can be picked";
    m_game.screenshot("tutorial_step2");

    ASSERT_TRUE(take_a_pair());
    ASSERT_TRUE(run_until_text_shown(4.0f));
    ASSERT_EQ(3, tutorial().m_step);
    m_game.screenshot("tutorial_step3");
    m_hand.play_remaining_steps();
    for (int step = 1; step <= TUTORIAL_STEPS; ++step)
        EXPECT_EQ(1u, m_hand.m_steps_seen.count(step)) << "step " << step << " was shown";
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_FALSE(game().m_player->m_tutorial_show);

    game().start_level_from_list(1, 1); // level 1 again, as its button does
    EXPECT_FALSE(tutorial().m_active) << "the tutorial is over for this profile";
}

TEST_F(TUTORIAL_PLAY, SkipCancelledKeepsTheStepAndSkipConfirmedEndsItAtOnce)
{
    open_first_level();
    m_game.key(SDLK_RETURN);
    ASSERT_TRUE(run_until_text_shown(4.0f));
    ASSERT_EQ(2, tutorial().m_step);

    const KEL::KC_POINT skip = tutorial().m_skip_button->get_position();
    EXPECT_EQ(81.0f, skip.m_x);
    EXPECT_EQ(659.0f, skip.m_y);
    click_point(skip.m_x, skip.m_y);
    m_game.run_seconds(1.0f);
    ASSERT_TRUE(game().m_message_box->m_question_shown);
    click_point(512.0f + 60.0f, 384.0f + 190.0f); // cancel
    m_game.run_seconds(1.0f);
    EXPECT_TRUE(tutorial().m_active);
    EXPECT_EQ(2, tutorial().m_step);
    EXPECT_FALSE(game().m_message_box->is_shown());

    click_point(skip.m_x, skip.m_y);
    m_game.run_seconds(1.0f);
    click_point(512.0f - 60.0f, 384.0f + 190.0f); // OK
    m_game.run_seconds(1.0f);
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_FALSE(saved_profile().m_tutorial_show) << "saved at once";
    int takeable = 0;
    for (const CHIP* chip : board().m_chips)
        takeable += chip->m_free && !chip->m_removed;
    // Unlocked, level 1's free rule holds again: the eight chips of the upper
    // layer and the four of the uncovered right column.
    EXPECT_EQ(takeable, 12) << "the chips are unlocked";
}

// The skip question asked over the level-start panel is modal: the panel's
// OK under the box takes no click, and the Enter that answers the box does
// not start the level as well; the panel answers again once the box is gone.
TEST_F(TUTORIAL_PLAY, SkipQuestionOverTheLevelStartPanelKeepsThePanelWaiting)
{
    open_first_level();
    ASSERT_TRUE(run_until_text_shown(3.0f));
    ASSERT_EQ(1, tutorial().m_step);
    const KEL::KC_POINT skip = tutorial().m_skip_button->get_position();
    const KEL::KC_POINT panel_ok = game().m_level_start.m_panel_ok_button->get_position();

    click_point(skip.m_x, skip.m_y);
    m_game.run_seconds(1.0f);
    ASSERT_TRUE(game().m_message_box->m_question_shown);
    click_point(panel_ok.m_x, panel_ok.m_y); // on the box, over the hidden OK
    m_game.run_seconds(1.0f);
    EXPECT_EQ(SCREEN_LEVEL_START, game().m_requested_screen) << "a click on the box started the level";
    EXPECT_TRUE(game().m_message_box->m_question_shown);

    m_game.key(SDLK_RETURN); // yes, skip
    m_game.run_seconds(1.5f);
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_FALSE(game().m_message_box->is_shown());
    EXPECT_EQ(SCREEN_LEVEL_START, game().m_current_screen);
    EXPECT_EQ(SCREEN_LEVEL_START, game().m_requested_screen) << "the answer to the box started the level";
    EXPECT_GT(game().m_level_start.m_start_panel->get_position().m_y, 0.0f) << "the goals stay in view";

    m_game.key(SDLK_RETURN);
    m_game.run_seconds(2.0f);
    EXPECT_EQ(SCREEN_PLAYING, game().m_current_screen);
}

// The level ends while a step waits: the tutorial ends with it and never
// reads the board again, even once the board is gone.
TEST_F(TUTORIAL_PLAY, AWinInTheMiddleOfAStepEndsTheTutorial)
{
    open_first_level();
    m_game.key(SDLK_RETURN);
    ASSERT_TRUE(run_until_text_shown(4.0f));
    ASSERT_EQ(2, tutorial().m_step);
    game().on_board_event(BOARD_LEVEL_WON);
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_FALSE(saved_profile().m_tutorial_show) << "a won first level needs no tutorial again";
    delete game().m_board;
    game().m_board = nullptr;
    m_game.run_seconds(0.5f);
    game().update_tutorial(1);
    game().next_tutorial_step();
    EXPECT_FALSE(tutorial().m_active);
}

TEST_F(TUTORIAL_PLAY, LeavingTheLevelInTheMiddleOfAStepEndsTheTutorial)
{
    open_first_level();
    m_game.key(SDLK_RETURN);
    ASSERT_TRUE(run_until_text_shown(4.0f));
    ASSERT_EQ(2, tutorial().m_step);
    // Leave as the in-game menu's main-menu item does, confirmed.
    game().on_menu_exit();
    m_game.run_seconds(1.0f);
    click_point(512.0f - 60.0f, 368.0f + 190.0f);
    m_game.run_seconds(3.0f);
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_NE(SCREEN_PLAYING, game().m_current_screen);
    EXPECT_TRUE(game().m_player->m_tutorial_show) << "left unfinished, it comes back next time";
    // The board is gone for good: nothing of the tutorial reads it.
    delete game().m_board;
    game().m_board = nullptr;
    m_game.run_seconds(0.5f);
    game().update_tutorial(1);
    EXPECT_FALSE(tutorial().m_active);
}
