// The ten tutorial steps on the real first level: what each frames, points
// at and locks, how each moves on, the skip question through the input
// state, and the end of the tutorial with its level.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/globals.h"
#include "engine/kit/button.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/tutorial.h"
#include "tests/game/shell_trophies/shell_game.h"

namespace {

class TUTORIAL_LEVEL : public SHELL_GAME {
protected:
    TUTORIAL_STATE& tutorial() { return game().m_tutorial; }
    MAHJONG_BOARD& board() { return *game().m_board; }

    // Pack 1 level 1 dealt and started as a level click does, with the
    // tutorial on and the shuffle uncharged.
    void open_first_level()
    {
        MAHJONG_GAME_MANAGER& g = game();
        if (!g.m_board)
            g.m_board = new MAHJONG_BOARD(g.m_player->m_tileset, g.m_player, g.m_board_dim_layer);
        g.m_current_pack = 1;
        g.m_current_level = 1;
        // The same deal whatever drew random numbers before (the title's
        // particles draw some while loading).
        *KEL::g_random_state = 0;
        g.m_board->load_level("pk1lv1.xml");
        g.m_board->start_level(1, 1);
        if (g.m_board->m_hud)
            g.m_board->m_hud->load_slot_icons();
        // The chips come to rest before the steps look at them.
        if (g.m_board->m_play) {
            g.m_board->m_play->m_motion.m_dropping = false;
            g.m_board->m_play->m_motion.snap_chips_home();
        }
        if (!g.m_room_back)
            g.m_room_back = make_centred_sprite("Lotus_room.jpg");
        g.start_tutorial();
        g.m_current_screen = SCREEN_LEVEL_START;
        g.m_requested_screen = SCREEN_LEVEL_START;
    }

    // Updates of the tutorial alone until its text stops sliding.
    void settle()
    {
        KEL::g_frame_delta = 1.0f / 120.0f;
        for (int i = 0; i < 600; ++i) {
            game().update_tutorial(0);
            m_steps_seen.insert(tutorial().m_step);
            if (!tutorial().m_text_tween.m_active && tutorial().m_text_y <= 768.0f)
                return;
            if (!tutorial().m_active)
                return;
        }
    }

    // Through the panel's step to the first framed pair, on the playing screen.
    bool reach_step_two()
    {
        open_first_level();
        game().next_tutorial_step();
        settle();
        game().hide_tutorial_text();
        game().m_current_screen = SCREEN_PLAYING;
        game().m_requested_screen = SCREEN_PLAYING;
        settle();
        return tutorial().m_step == 2;
    }

    int takeable_chips()
    {
        int count = 0;
        for (const CHIP* chip : board().m_chips)
            count += chip->m_free && !chip->m_removed;
        return count;
    }

    static bool plain(const CHIP* chip)
    {
        return chip->m_free && !chip->m_removed && !chip->m_is_bonus && !chip->m_is_special && !chip->is_season() &&
               !chip->is_flower();
    }

    // A pair of plain chips, keeping the kinds the later steps show.
    bool find_plain_pair(CHIP*& a, CHIP*& b)
    {
        const std::vector<CHIP*>& chips = board().m_chips;
        for (CHIP* x : chips)
            for (CHIP* y : chips)
                if (x != y && plain(x) && plain(y) && x->matches(*y)) {
                    a = x;
                    b = y;
                    return true;
                }
        return false;
    }

    // Takes a pair as a player following the tutorial would (the framed one
    // while the others are locked) and tells the tutorial, as the playing
    // screen does after a pair.
    bool take_pair()
    {
        CHIP* a = nullptr;
        CHIP* b = nullptr;
        const bool framed = !tutorial().m_highlights.empty() && tutorial().m_text_y == TUTORIAL_TEXT_Y;
        if ((framed || !find_plain_pair(a, b)) && !find_tutorial_pair(board().m_chips, TUTORIAL_ANY, a, b))
            return false;
        a->m_removed = true;
        b->m_removed = true;
        board().update_free_flags();
        game().update_tutorial(1);
        return true;
    }

    // The skill slot or the shuffle used: their step's lock ends.
    void use_slot()
    {
        game().hide_tutorial_text();
        board().update_free_flags();
    }

    std::set<int> m_steps_seen;
};

} // namespace

TEST_F(TUTORIAL_LEVEL, StepsFollowInOrderWithTheirFramesArrowsAndLocks)
{
    // The shuffle is found by its id wherever the profile lists it.
    std::vector<PLAYER_BONUS>& bonuses = game().m_player->m_bonuses;
    std::reverse(bonuses.begin(), bonuses.end());
    open_first_level();
    ASSERT_TRUE(tutorial().m_active);
    EXPECT_EQ(0, tutorial().m_step);

    game().next_tutorial_step(); // the level-start panel is up
    settle();
    ASSERT_EQ(1, tutorial().m_step);
    EXPECT_EQ(TUTORIAL_TEXT_Y, tutorial().m_text_y);
    ASSERT_EQ(1u, tutorial().m_arrows.size());
    EXPECT_EQ(512.0f - 180.0f, tutorial().m_arrows[0].m_x) << "left of the resting level-start panel";
    EXPECT_EQ(768.0f / 2 - 13 + 10, tutorial().m_arrows[0].m_y);

    game().hide_tutorial_text(); // the panel's OK
    game().m_current_screen = SCREEN_PLAYING;
    game().m_requested_screen = SCREEN_PLAYING;
    settle();
    ASSERT_EQ(2, tutorial().m_step);
    ASSERT_EQ(2u, tutorial().m_highlights.size());
    ASSERT_EQ(2u, tutorial().m_arrows.size());
    EXPECT_EQ(2, takeable_chips()) << "only the framed pair can be picked";

    ASSERT_TRUE(take_pair());
    settle();
    ASSERT_EQ(3, tutorial().m_step);
    EXPECT_EQ(0, takeable_chips()) << "step 3 waits for the skill";
    ASSERT_EQ(1u, tutorial().m_arrows.size());
    EXPECT_EQ(60.0f, tutorial().m_arrows[0].m_x);
    EXPECT_EQ(768.0f - 90.0f, tutorial().m_arrows[0].m_y);

    use_slot();
    settle();
    ASSERT_EQ(4, tutorial().m_step);
    int last = 4;
    for (int pairs = 0; pairs < 40 && tutorial().m_active; ++pairs) {
        if (tutorial().m_step == 7) {
            const PLAYER_BONUS* shuffle = nullptr;
            for (const PLAYER_BONUS& bonus : bonuses)
                if (bonus.id == BONUS_TOSSCHIPS)
                    shuffle = &bonus;
            ASSERT_NE(nullptr, shuffle);
            EXPECT_EQ(shuffle->recover, shuffle->current) << "step 7 charges the shuffle";
            if (takeable_chips() == 0)
                use_slot();
        }
        if (tutorial().m_step == 5 && tutorial().m_text_y == TUTORIAL_TEXT_Y && !tutorial().m_highlights.empty()) {
            CHIP* a = nullptr;
            CHIP* b = nullptr;
            ASSERT_TRUE(find_tutorial_pair(board().m_chips, TUTORIAL_ANY, a, b));
            EXPECT_TRUE(a->is_season() && b->is_season() && a->m_type != b->m_type) << "two different seasons";
        }
        // Stuck as a player can be: the faces are dealt anew, as the shuffle does.
        if (!take_pair() && (board().deal(true), !take_pair()))
            break;
        settle();
        EXPECT_GE(tutorial().m_step, last) << "the step never goes back";
        last = tutorial().m_step;
    }
    for (int step = 1; step <= TUTORIAL_STEPS; ++step)
        EXPECT_EQ(1u, m_steps_seen.count(step)) << "step " << step;
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_FALSE(game().m_player->m_tutorial_show);
}

TEST_F(TUTORIAL_LEVEL, ADeltaAtOrAboveTheFadeTimeLeavesTheText)
{
    open_first_level();
    game().next_tutorial_step();
    const float y = tutorial().m_text_y;
    KEL::g_frame_delta = 10.0f;
    game().update_tutorial(0);
    EXPECT_EQ(y, tutorial().m_text_y);
    EXPECT_TRUE(tutorial().m_text_tween.m_active);
}

TEST_F(TUTORIAL_LEVEL, SkipCancelledKeepsTheStepAndConfirmedUnlocksAndSaves)
{
    ASSERT_TRUE(reach_step_two());
    ASSERT_EQ(2, takeable_chips());

    // Through the running game: the skip button travels with the text.
    m_game.step(2);
    const KEL::KC_POINT skip = tutorial().m_skip_button->get_position();
    EXPECT_EQ(81.0f, skip.m_x);
    EXPECT_EQ(659.0f, skip.m_y);
    m_game.click(81, 659);
    m_game.run_seconds(1.0f);
    ASSERT_TRUE(game().m_message_box->m_question_shown);
    EXPECT_EQ(tutorial().m_skip_text, game().m_message_box->m_text);
    m_game.click(512 + 60, 384 + 190); // its second button
    m_game.run_seconds(1.0f);
    EXPECT_TRUE(tutorial().m_active);
    EXPECT_EQ(2, tutorial().m_step);
    EXPECT_FALSE(game().m_message_box->is_shown());
    EXPECT_TRUE(saved_profile().m_tutorial_show);

    m_game.click(81, 659);
    m_game.run_seconds(1.0f);
    m_game.click(512 - 60, 384 + 190); // OK
    m_game.run_seconds(1.0f);
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_FALSE(saved_profile().m_tutorial_show) << "saved at once";
    // The eight chips of level 1's upper layer and the four of its uncovered
    // right column.
    EXPECT_EQ(takeable_chips(), 12) << "the chips are unlocked";
}

// Another question on the box is not the skip question, even with its text.
TEST_F(TUTORIAL_LEVEL, OnlyTheQuestionTheTutorialAskedIsTaken)
{
    open_first_level();
    game().next_tutorial_step();
    settle();
    game().m_message_box->show_question(tutorial().m_skip_text, 512.0f, 384.0f);
    m_game.run_seconds(1.0f);
    m_game.click(512 - 60, 384 + 190);
    m_game.run_seconds(1.0f);
    EXPECT_TRUE(tutorial().m_active) << "the tutorial never asked";
}

TEST_F(TUTORIAL_LEVEL, AWinInTheMiddleOfAStepEndsItAndTheBoardIsNeverReadAgain)
{
    ASSERT_TRUE(reach_step_two());
    game().on_board_event(BOARD_LEVEL_WON);
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_FALSE(saved_profile().m_tutorial_show) << "a won first level needs no tutorial again";
    delete game().m_board;
    game().m_board = nullptr;
    game().update_tutorial(1);
    game().next_tutorial_step();
    game().hide_tutorial_text();
    EXPECT_FALSE(tutorial().m_active);
}

TEST_F(TUTORIAL_LEVEL, LeavingTheLevelInTheMiddleOfAStepEndsItForNow)
{
    ASSERT_TRUE(reach_step_two());
    // The levels screen is reached; the board waits for the next level.
    game().m_current_screen = SCREEN_LEVELS;
    game().m_requested_screen = SCREEN_LEVELS;
    game().update_tutorial(0);
    EXPECT_FALSE(tutorial().m_active);
    EXPECT_TRUE(game().m_player->m_tutorial_show) << "left unfinished, it comes back next time";
    game().draw_tutorial();

    // Another level on the same board ends it too, as does a board that is gone.
    open_first_level();
    ASSERT_TRUE(tutorial().m_active);
    board().load_level("pk1lv2.xml");
    board().start_level(1, 2);
    game().update_tutorial(0);
    EXPECT_FALSE(tutorial().m_active);
    open_first_level();
    ASSERT_TRUE(tutorial().m_active);
    delete game().m_board;
    game().m_board = nullptr;
    game().update_tutorial(1);
    EXPECT_FALSE(tutorial().m_active);
}
