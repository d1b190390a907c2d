// A level as a player meets it: the start panel, play over the room, the
// result panel, and on to the levels screen.
#include "play_screens.h"

#include <SDL.h>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "game/profile/mahjong_consts.h"
#include "game/rules/level_grade.h"

namespace {

// Share of pixels in the box whose colour is far from a flat fill: a room
// picture shows, not a clear colour.
double varied_share(const std::vector<unsigned char>& rgba, int x0, int y0, int w, int h)
{
    // The picture is taken as 1024 px wide with four bytes a pixel, and the box must lie inside
    // it.
    int varied = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const unsigned char* p = &rgba[(static_cast<size_t>(y) * 1024 + x) * 4];
            // A pixel counts when red, green and blue add up to more than 40: 20, 15, 10 counts
            // and 10, 10, 10 does not. Alpha is left out.
            varied += p[0] + p[1] + p[2] > 40;
        }
    // The box needs a width and height above zero, as their product divides.
    return static_cast<double>(varied) / (w * h);
}

// Follows one first win from start panel to saved profile. The board is really cleared by clicks,
// so score, grade and unlock come from play and not from set values.
TEST_F(PLAY_SCREENS, LevelPlayedThroughTheScreensRecordsStarsAndScores)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    m.m_player->m_level_stars[level_stars_index(1, 1)] = 0;
    m.m_player->m_level_stars[level_stars_index(1, 2)] = -1;
    // -1 marks a level not yet opened. Level 3 has to be closed here, or the win would queue no
    // unlock.
    m.m_player->m_level_stars[level_stars_index(1, 3)] = -1;
    start_level(1, 2);
    ASSERT_EQ(m.m_current_screen, SCREEN_LEVEL_START);
    EXPECT_FALSE(m.m_show_start_panel);

    ASSERT_TRUE(wait_for_start_panel());
    const float panel_y = m.m_level_start.m_start_panel->get_position().m_y;
    // Integer arithmetic: 384 - 13 = 371.
    EXPECT_FLOAT_EQ(panel_y, 768 / 2 - 13);
    const std::vector<unsigned char> start = m_game.screenshot("level_start");
    // Only the left 200 px are measured, where the panel does not cover the room.
    EXPECT_GT(varied_share(start, 0, 0, 200, 768), 0.9) << "the room shows beside the panel";

    ASSERT_TRUE(start_play());
    BOARD_PLAY& play = *m.m_board->m_play;
    EXPECT_EQ(play.m_picking.m_score_factor, 1);
    EXPECT_FLOAT_EQ(play.m_picking.m_hint_interval, get_consts().ability_tip_lvl3);
    ASSERT_NE(m.m_hint_frame, nullptr) << "hints are on, so the hint frame is made";
    wait_until_quiet();
    const std::vector<unsigned char> playing = m_game.screenshot("playing");
    EXPECT_GT(varied_share(playing, 0, 0, 1024, 768), 0.95) << "a level is played over its room";

    const int pairs = clear_board();
    ASSERT_EQ(m.m_current_screen, SCREEN_LEVEL_RESULT) << "after " << pairs << " pairs";
    // The result screen is entered without a request, so the request still names the playing
    // screen.
    EXPECT_EQ(m.m_requested_screen, SCREEN_PLAYING);
    EXPECT_TRUE(m.m_board->m_chips.empty());
    // The next level opened: its unlock effect is owed, the profile points at it.
    EXPECT_EQ(m.m_unlock_queue, std::vector<int>{2});
    EXPECT_EQ(m.m_player->m_lastpack, 1);
    EXPECT_EQ(m.m_player->m_lastlevel, 3);
    const int64_t score = m.m_board->m_hud->get_money();
    EXPECT_GT(score, 0);
    EXPECT_EQ(m.m_score, score);
    EXPECT_EQ(m.m_best_score, score) << "a first win is the best score";

    for (int i = 0; i < 600 && m.m_menu_tween.m_active; ++i)
        step(1);
    // The stars light up one after another once the panel rests, so the stage is read only after
    // 360 more updates.
    step(360);
    const int grade = m.m_player->m_level_stars[level_stars_index(1, 2)];
    EXPECT_GE(grade, 1);
    // The pulse has reached the star of every task met.
    const LEVEL_RESULT_STATE& r = m.m_level_result;
    const int met = r.m_task_met[0] + r.m_task_met[1];
    EXPECT_EQ(1 + met, grade) << "the stars shown are the grade";
    // The stage is the last star reached, not the number of stars. With only the second task met
    // it is 3 while the grade is 2.
    EXPECT_EQ(r.m_stage, r.m_task_met[1] ? 3 : r.m_task_met[0] ? 2 : 1);
    m_game.screenshot("level_result");

    m_game.key(SDLK_RETURN);
    ASSERT_TRUE(wait_for_screen(SCREEN_LEVELS));
    EXPECT_EQ(m.m_unlock_queue, std::vector<int>{2}) << "the levels screen plays the unlock";

    // Read from the file, so it proves that the win was saved and not only kept in memory.
    MAHJONG_PLAYER reread(m.m_player->m_name, m.m_player_file_path);
    EXPECT_EQ(reread.m_level_stars[level_stars_index(1, 2)], grade);
    EXPECT_EQ(reread.get_max_score(1, 2), score);
    EXPECT_EQ(reread.m_lastlevel, 3);
}

// The next level is already open and the profile points further on, at level 7. Winning level 2
// again must not move that back to 3 or play an old unlock.
TEST_F(PLAY_SCREENS, AWeakerReplayKeepsTheBestScoreAndQueuesNoUnlock)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    m.m_player->m_level_stars[level_stars_index(1, 2)] = 3;
    m.m_player->m_level_stars[level_stars_index(1, 3)] = 1;
    m.m_player->m_lastlevel = 7;
    // More than 32 bits can hold (4294967295 at most), so a narrowing on the way would change the
    // value.
    m.m_player->record_max_score(1, 2, 5000000000LL);
    start_level(1, 2);
    ASSERT_TRUE(wait_for_start_panel());
    ASSERT_TRUE(start_play());
    wait_until_quiet();
    // Won with the level's first money: the board's end as the playing screen sees it.
    m.show_level_result();
    ASSERT_EQ(m.m_current_screen, SCREEN_LEVEL_RESULT);
    EXPECT_TRUE(m.m_unlock_queue.empty());
    EXPECT_EQ(m.m_player->m_lastlevel, 7);
    EXPECT_EQ(m.m_best_score, 5000000000LL) << "64-bit scores stay whole";
    EXPECT_EQ(m.m_score, 0) << "no pair taken yet";
}

TEST_F(PLAY_SCREENS, TwentiethLevelLeadsToThePacksAndDropsTheUnlock)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    // Closed, so that winning the last level of pack 1 opens it and puts an entry in the queue.
    m.m_player->m_level_stars[level_stars_index(2, 1)] = -1;
    start_level(1, 20);
    ASSERT_TRUE(wait_for_start_panel());
    ASSERT_TRUE(start_play());
    wait_until_quiet();
    // Kept before the win, since a last level has no next one in its pack and must leave this
    // alone.
    const int last_level = m.m_player->m_lastlevel;
    m.show_level_result();
    ASSERT_EQ(m.m_current_screen, SCREEN_LEVEL_RESULT);
    EXPECT_EQ(m.m_player->m_lastlevel, last_level) << "no level 21 to point at";
    // Pack 2 level 1 is 1 * 20 + 0 = 20 in the count from 0.
    EXPECT_EQ(m.m_unlock_queue, std::vector<int>{20}) << "pack 2 level 1 opens";
    for (int i = 0; i < 600 && m.m_menu_tween.m_active; ++i)
        step(1);
    m_game.key(SDLK_RETURN);
    EXPECT_EQ(m.m_requested_screen, SCREEN_PACKS);
    // The way on skips the levels screen, which would have played the unlock, so the entry is
    // dropped and not left for a later visit.
    EXPECT_TRUE(m.m_unlock_queue.empty());
    ASSERT_TRUE(wait_for_screen(SCREEN_PACKS));
}

} // namespace
