// The game's slots in their two phases, on the real engine.
#include "tests/support/shell_harness.h"

#include <gtest/gtest.h>

#include "game/audio/music_player.h"
#include "game/audio/sound_effects.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"

namespace {

struct PHASE_ANSWERS {
    int update, render, focus_lost, focus_gained;
};

PHASE_ANSWERS answers()
{
    PHASE_ANSWERS a{};
    a.update = on_app_update(0);
    a.render = on_app_render(0);
    a.focus_lost = on_app_focus_lost(0);
    a.focus_gained = on_app_focus_gained(0);
    return a;
}

TEST(AppCallbacks, AnswerByPhaseAndTheFocusPausesOnlyWhatItPaused)
{
    SHELL_HARNESS game;
    ASSERT_TRUE(game.start());
    // Loading: each slot answers 0; a focus change touches nothing.
    set_sound_volume(0.7f);
    PHASE_ANSWERS loading = answers();
    EXPECT_EQ(loading.update, 0);
    EXPECT_EQ(loading.render, 0);
    EXPECT_EQ(loading.focus_lost, 0);
    EXPECT_EQ(loading.focus_gained, 0);
    EXPECT_FLOAT_EQ(g_sound_effects->m_volume, 0.7f);
    ASSERT_TRUE(game.load());
    PHASE_ANSWERS running = answers();
    EXPECT_EQ(running.update, 1);
    EXPECT_EQ(running.render, 1);
    EXPECT_EQ(running.focus_lost, 1);
    EXPECT_EQ(running.focus_gained, 1);
    EXPECT_EQ(on_app_ignored_event(0), 0);

    // A level on the playing screen.
    MAHJONG_GAME_MANAGER& manager = game.manager();
    manager.m_player->m_sound_volume = 0.4f;
    manager.m_board = new MAHJONG_BOARD(manager.m_player->m_tileset, manager.m_player, manager.m_board_dim_layer);
    ASSERT_EQ(manager.m_board->load_level("pk1lv2.xml"), 1);
    manager.m_board->start_level(1, 2);
    manager.m_current_screen = SCREEN_PLAYING;
    BOARD_PLAY& play = *manager.m_board->m_play;
    ASSERT_FALSE(play.m_paused);

    on_app_focus_lost(0);
    EXPECT_TRUE(play.m_paused);
    EXPECT_FLOAT_EQ(g_sound_effects->m_volume, 0.0f);
    on_app_focus_gained(0);
    EXPECT_FALSE(play.m_paused);
    // The volumes come back from the profile, not from before the loss.
    EXPECT_FLOAT_EQ(g_sound_effects->m_volume, 0.4f);

    // Paused by the player first: the focus gain leaves the pause alone.
    play.set_paused(true);
    on_app_focus_lost(0);
    on_app_focus_gained(0);
    EXPECT_TRUE(play.m_paused);

    // A close request ends the loop after this turn.
    EXPECT_EQ(on_app_quit(0), 1);
    EXPECT_EQ(KEL::g_app->m_running, 0);
}

} // namespace
