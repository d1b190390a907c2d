// The playing screen's menu, its questions and messages, and the hint.
#include "play_screens.h"

#include <SDL.h>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/rules/tile_geometry.h"

namespace {

// Each test starts in play on pack 1 level 2 with the chips at rest. From there a test opens a
// question or message, by the menu or by calling the manager, waits with settle_box(), answers it,
// and checks the current and the requested screen.
class IN_GAME : public PLAY_SCREENS {
protected:
    void SetUp() override
    {
        PLAY_SCREENS::SetUp();
        start_level(1, 2);
        ASSERT_TRUE(wait_for_start_panel());
        ASSERT_TRUE(start_play());
        wait_until_quiet();
    }

    // Goes through the manager at each call, so it follows the board the manager holds at that
    // moment.
    BOARD_PLAY& play() { return *m_manager->m_board->m_play; }

    // Opens the in-game menu with its button and clicks item `item`.
    void choose(KEL::KC_BUTTON* INGAME_MENU::*item)
    {
        // The item comes as a pointer to member, so one helper serves every button of the menu;
        // the button itself is looked up only when it is clicked.
        INGAME_MENU& menu = m_manager->m_board->m_hud->m_menu;
        click_world(*menu.m_menu_button);
        ASSERT_TRUE(menu.m_open);
        // Gives the menu time to finish opening before the item's position is read and clicked.
        step(60);
        if (!m_menu_shot_taken) {
            m_game.screenshot("in_game_menu");
            m_menu_shot_taken = true;
        }
        click_world(*(menu.*item));
    }

    // A click on a button placed in a parent transform.
    void click_world(KEL::KC_BUTTON& button)
    {
        // click_button() uses get_position(); here the parent's offset is needed too, so the place
        // comes from the world transform.
        const KEL::KC_TRANSFORM world = button.m_transform->get_world();
        m_game.click(static_cast<int>(world.m_position_x), static_cast<int>(world.m_position_y));
    }

    // googletest builds a new fixture for each test, so the picture is taken once per test however
    // often the menu opens.
    bool m_menu_shot_taken = false;

    // Updates until the message box rests (or has gone).
    void settle_box()
    {
        // Bounded at 600 updates, so a slide that never ends shows up in the checks after it and
        // does not hang the run.
        for (int i = 0; i < 600 && m_manager->m_message_box->m_slide.m_active; ++i)
            step(1);
        step(2);
    }
};

TEST_F(IN_GAME, MenuReplayAskedCancelThenOkPlaysTheLevelAgain)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    choose(&INGAME_MENU::m_replay_button);
    settle_box();
    ASSERT_TRUE(m.m_message_box->m_question_shown);
    EXPECT_EQ(m.m_message_box->m_text, m.m_ui_texts.game_dlg_restart);
    m_game.screenshot("in_game_question");

    // While the box is up the board is frozen.
    const float clock = play().m_level.m_elapsed;
    // The level's clock stands for the board here: 120 updates must not move it.
    step(120);
    EXPECT_FLOAT_EQ(play().m_level.m_elapsed, clock);

    m_game.key(SDLK_ESCAPE);
    settle_box();
    EXPECT_FALSE(m.m_message_box->is_shown());
    EXPECT_EQ(m.m_current_screen, SCREEN_PLAYING);
    // With both screens still PLAYING, no change of screen is left waiting after the cancel.
    EXPECT_EQ(m.m_requested_screen, SCREEN_PLAYING);

    choose(&INGAME_MENU::m_replay_button);
    settle_box();
    ASSERT_TRUE(m.m_message_box->m_question_shown);
    m_game.key(SDLK_RETURN);
    // Only the request changes at once; the current screen follows later, which is why the wait
    // comes next.
    EXPECT_EQ(m.m_requested_screen, SCREEN_LEVEL_START);
    ASSERT_TRUE(wait_for_screen(SCREEN_LEVEL_START));
    EXPECT_EQ(play().m_picking.m_moves, 0) << "the level starts afresh";
    ASSERT_TRUE(wait_for_start_panel());
    ASSERT_TRUE(start_play());
}

TEST_F(IN_GAME, MenuMainMenuAskedCancelThenOkLeavesForTheLevels)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    choose(&INGAME_MENU::m_main_menu_button);
    settle_box();
    ASSERT_TRUE(m.m_message_box->m_question_shown);
    EXPECT_EQ(m.m_message_box->m_text, m.m_ui_texts.title_dlg_exit_confirm);
    click_button(*m.m_message_box->m_second_button);
    settle_box();
    EXPECT_EQ(m.m_current_screen, SCREEN_PLAYING);

    choose(&INGAME_MENU::m_main_menu_button);
    settle_box();
    click_button(*m.m_message_box->m_ok_button);
    // Leaving differs from a replay: the current screen goes to LEVEL_START at once, while the
    // request already names the levels screen.
    EXPECT_EQ(m.m_current_screen, SCREEN_LEVEL_START);
    EXPECT_EQ(m.m_requested_screen, SCREEN_LEVELS);
    ASSERT_TRUE(wait_for_screen(SCREEN_LEVELS));
}

// The box must remember which question was asked. Choosing the action by comparing its text would
// fail here, as both questions read the same.
TEST_F(IN_GAME, EqualQuestionTextsStillTakeTheActionOfTheQuestionAsked)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    // Both texts missing from a language: the table gives the same fallback.
    m.m_ui_texts.title_dlg_exit_confirm = L"[missing]";
    m.m_ui_texts.game_dlg_restart = L"[missing]";
    // Called directly, without the menu, since only the answer matters here.
    m.on_menu_restart();
    settle_box();
    m_game.key(SDLK_RETURN);
    EXPECT_EQ(m.m_requested_screen, SCREEN_LEVEL_START) << "a replay, not an exit";
    EXPECT_EQ(m.m_current_screen, SCREEN_PLAYING) << "the chips slide out first";
}

TEST_F(IN_GAME, NoMovesWithoutAShuffleReplaysOnOk)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    // The board's verdict is handed over directly, so no dead end has to be played out first.
    EXPECT_FALSE(m.react_to_board(BOARD_NO_MOVES)) << "no trophy check for a no-moves answer";
    settle_box();
    ASSERT_TRUE(m.m_message_box->m_message_shown);
    EXPECT_EQ(m.m_message_box->m_text, m.m_ui_texts.game_dlg_no_moves_no_shuffle);
    m_game.key(SDLK_RETURN);
    EXPECT_EQ(m.m_requested_screen, SCREEN_LEVEL_START);
    EXPECT_EQ(play().m_picking.m_available_pairs, 100) << "not reported again before the board recounts";
    ASSERT_TRUE(wait_for_screen(SCREEN_LEVEL_START));
}

TEST_F(IN_GAME, NoMovesWithTheShuffleReadySpendsItOnOk)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    HUD_SLOT& bonus = m.m_board->m_hud->m_bonus_slot;
    // The shuffle sits in the bonus slot; without its button the checks below would have nothing
    // to look at.
    ASSERT_NE(bonus.m_button, nullptr);
    EXPECT_FALSE(m.react_to_board(BOARD_NO_MOVES_SHUFFLE_READY));
    settle_box();
    ASSERT_TRUE(m.m_message_box->m_message_shown);
    EXPECT_EQ(m.m_message_box->m_text, m.m_ui_texts.game_dlg_no_moves_shuffle);
    m_game.key(SDLK_RETURN);
    EXPECT_EQ(m.m_current_screen, SCREEN_PLAYING) << "play goes on";
    EXPECT_EQ(m.m_requested_screen, SCREEN_PLAYING);
    EXPECT_EQ(bonus.m_button->m_state, KEL::KC_BUTTON_DISABLED);
    // The deal may still be waiting or may already be sliding when the key returns, so either
    // state counts.
    EXPECT_TRUE(play().m_redeal_pending || play().m_motion.m_slide_tween.m_active) << "the board re-deals";
}

TEST_F(IN_GAME, HintFrameStandsOverTheHintedChipsAndBlinks)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    // Asks for the hint at once and does not wait for the hint interval; the update after it lets
    // the manager place the frame.
    play().m_picking.find_hint();
    ASSERT_NE(play().m_picking.m_hint_first, nullptr);
    ASSERT_NE(play().m_picking.m_hint_second, nullptr);
    step(1);
    ASSERT_NE(m.m_hint_frame, nullptr);
    EXPECT_TRUE(m.m_level_start.m_highlight_fade.m_active) << "the blink runs while the hint stands";
    // Shown fully for the picture.
    KEL::KC_SPRITE& frame = *m.m_hint_frame;
    // All bits set is opaque white in any channel order. No update may run between this and the
    // screenshot, or the blink could fade the frame again.
    for (int i = 0; i < frame.m_vertex_count; ++i)
        frame.m_vertices[i].m_color = 0xFFFFFFFFu;
    const std::vector<unsigned char> shot = m_game.screenshot("hint");
    // The frame's green band shows above the first hinted chip's top face.
    const CHIP& chip = *play().m_picking.m_hint_first;
    // Higher layers are drawn shifted, so the chip's layer moves the point sideways and up. The
    // top face lies one layer step above the base, hence layer + 1; half the frame's height leads
    // to its upper edge and 3 px more into the band.
    const int x = static_cast<int>(chip.m_x) + chip.m_layer * g_layer_offset_x;
    const int top = static_cast<int>(chip.m_y) - (chip.m_layer + 1) * g_layer_offset_y -
                    static_cast<int>(frame.quad_height() / 2) + 3;
    int green = 0;
    // Seven rows are tried, 3 either side of the estimate, as the casts to int can shift it a
    // little.
    for (int y = top - 3; y <= top + 3; ++y) {
        const unsigned char* p = &shot[(static_cast<size_t>(y) * 1024 + x) * 4];
        // Green must beat red by more than 30 and also beat blue: 90, 140, 60 counts, 120, 140, 60
        // does not.
        green += p[1] > p[0] + 30 && p[1] > p[2];
    }
    EXPECT_GT(green, 0) << "no green frame band at (" << x << ", " << top << ")";
}

} // namespace
