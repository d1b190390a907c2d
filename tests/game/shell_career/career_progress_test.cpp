// The career's bookkeeping through the manager: the count-up after a level,
// the unlocking of packs, and profile values out of range.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/kit/sprite.h"
#include "game/shell/effect_tunings.h"
#include "game/play/mahjong_board.h"
#include "tests/game/shell_career/career_game.h"
#include "tests/support/kept_global.h"

namespace {

class CareerProgress : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.start_to_title()); }

    MAHJONG_GAME_MANAGER& manager() { return game.manager(); }

    // What the level result leaves behind: the totals in the profile, the
    // values shown before the level in the targets; then the result is
    // left for `next`.
    void win_level(int64_t money_before, float xp_before, int64_t money_after, float xp_after, SCREEN_ID next)
    {
        MAHJONG_PLAYER& p = game.player();
        manager().m_money_target = static_cast<int>(money_before);
        manager().m_xp_target = static_cast<int>(xp_before);
        p.m_money = money_after;
        p.m_xp = xp_after;
        p.m_level_stars[level_stars_index(1, 1)] = 3;
        p.save(manager().m_player_file_path.c_str());
        manager().m_current_pack = 1;
        manager().m_current_screen = SCREEN_LEVEL_RESULT;
        manager().m_requested_screen = next;
        manager().change_screen();
    }

    MAHJONG_PLAYER reread() { return MAHJONG_PLAYER(std::wstring(), manager().m_player_file_path); }

    CAREER_GAME game;
};

// A save while the bar counts writes the totals; so does a level started
// before the count ends; the bar itself counts from the old values.
TEST_F(CareerProgress, CountUpNeverPutsTheShownValuesIntoTheProfile)
{
    game.set_career(15.0f, 0, 1);
    win_level(100, 15.0f, 250, 22.0f, SCREEN_LEVELS);
    ASSERT_TRUE(manager().m_count_up_active);
    EXPECT_EQ(100, manager().displayed_money());
    EXPECT_EQ(15.0f, manager().displayed_xp());
    game.run_seconds(0.5f);
    game.step(20);
    ASSERT_TRUE(manager().m_count_up_active) << "still counting";
    EXPECT_LT(manager().displayed_xp(), 22.0f);
    EXPECT_GT(manager().displayed_xp(), 15.0f);
    EXPECT_EQ(250, game.player().m_money);
    EXPECT_EQ(22.0f, game.player().m_xp);
    ASSERT_EQ(1, game.player().save(manager().m_player_file_path.c_str()));
    MAHJONG_PLAYER saved = reread();
    EXPECT_EQ(250, saved.m_money);
    EXPECT_EQ(22.0f, saved.m_xp);

    game.run_seconds(2.0f);
    EXPECT_FALSE(manager().m_count_up_active);
    EXPECT_EQ(250, manager().displayed_money());
    EXPECT_EQ(22.0f, manager().displayed_xp());
    EXPECT_EQ(250, game.player().m_money);
}

TEST_F(CareerProgress, LevelStartedDuringTheCountUpKeepsTheTotals)
{
    game.set_career(15.0f, 0, 1);
    win_level(100, 15.0f, 900, 40.0f, SCREEN_LEVELS);
    game.run_seconds(1.5f); // slid in, counting
    ASSERT_TRUE(manager().m_count_up_active);
    game.click_level(1);
    ASSERT_EQ(SCREEN_LEVEL_START, manager().m_requested_screen);
    EXPECT_EQ(900, game.player().m_money);
    EXPECT_EQ(40.0f, game.player().m_xp);
    // A second win starts a new count-up from what the bar showed.
    const int64_t shown = manager().displayed_money();
    game.settle();
    win_level(900, 40.0f, 1000, 45.0f, SCREEN_LEVELS);
    EXPECT_EQ(shown, manager().displayed_money());
    game.run_seconds(6.0f);
    EXPECT_FALSE(manager().m_count_up_active);
    EXPECT_EQ(1000, manager().displayed_money());
    EXPECT_EQ(1000, reread().m_money);
}

// A step of 0 or less in the tunings still ends the count at the totals.
TEST_F(CareerProgress, CountUpEndsWhateverTheStep)
{
    game.set_career(0.0f, 0, 1);
    manager().m_fx.m_count_increment = 0;
    win_level(0, 0.0f, 3, 2.0f, SCREEN_LEVELS);
    ASSERT_TRUE(manager().m_count_up_active);
    game.run_seconds(3.0f);
    EXPECT_FALSE(manager().m_count_up_active);
    EXPECT_EQ(3, manager().displayed_money());
    EXPECT_EQ(2.0f, manager().displayed_xp());
}

// A replay leaves the result for play: no count-up.
TEST_F(CareerProgress, ReplayStartsNoCountUp)
{
    game.set_career(15.0f, 0, 1);
    win_level(100, 15.0f, 250, 22.0f, SCREEN_PLAYING);
    EXPECT_FALSE(manager().m_count_up_active);
}

// The count-up passing pack 2's rank with pack 1 finished opens pack 2 once,
// saves it and makes it the pack played last; the packs screen then breaks its lock.
TEST_F(CareerProgress, CountUpOpensTheNextPackAndSavesIt)
{
    game.set_career(10.0f, 20, 1);
    win_level(0, 10.0f, 50, 24.0f, SCREEN_PACKS);
    ASSERT_TRUE(manager().m_count_up_active);
    game.run_seconds(0.2f);
    EXPECT_TRUE(manager().m_packs[1].locked());
    game.run_seconds(3.0f);
    EXPECT_FALSE(manager().m_count_up_active);
    EXPECT_EQ(1, game.player().m_pack_unlocked[1]);
    EXPECT_EQ(2, game.player().m_lastpack);
    EXPECT_EQ(1, game.player().m_lastlevel);
    EXPECT_EQ(1, reread().m_pack_unlocked[1]);
    EXPECT_EQ(0, reread().m_pack_unlocked[2]);
    // Both effects have run on the packs screen and the pack stands open.
    EXPECT_FALSE(manager().m_packs[1].locked());
    EXPECT_FALSE(manager().m_packs[1].m_unlocked);
    EXPECT_FALSE(manager().m_packs[1].m_newly_unlocked);
    EXPECT_EQ(L"Novice", manager().m_rank_title);
    EXPECT_EQ(50, manager().m_next_rank_xp);
}

// A pack that opens shows the lock bursting and the frame flashing, over
// its own place on the packs screen.
TEST_F(CareerProgress, OpeningPackShowsItsLockBreaking)
{
    game.set_career(30.0f, 20, 1);
    game.open_packs();
    manager().update_rank(true);
    ASSERT_TRUE(manager().m_packs[1].m_unlocked);
    game.run_seconds(manager().m_fx.m_pack_lock_flash_grow_time * 0.75f);
    game.screenshot("packs_unlocking");
    // Three quarters of the shipped growth from 1 to 1.8: 36 updates of 8
    // or 9 whole milliseconds, 300 ms give or take one.
    EXPECT_NEAR(manager().m_packs_screen.m_lock_flash_sprite->m_transform->m_scale_x, 1.6f, 0.0021f);
    game.run_seconds(2.0f);
    EXPECT_FALSE(manager().m_packs[1].locked());
    game.screenshot("packs_unlocked");
}

// Values a damaged or edited file may hold never index past the six packs
// and twenty levels.
TEST_F(CareerProgress, LastPackAndLevelFromTheFileAreClamped)
{
    game.player().m_lastpack = 9;
    game.player().m_lastlevel = 40;
    game.rebuild();
    EXPECT_EQ(6, game.player().m_lastpack);
    EXPECT_EQ(20, game.player().m_lastlevel);
    game.player().m_lastpack = -3;
    game.player().m_lastlevel = 0;
    game.rebuild();
    EXPECT_EQ(1, game.player().m_lastpack);
    EXPECT_EQ(1, game.player().m_lastlevel);
    game.open_packs();
    EXPECT_EQ(SCREEN_PACKS, manager().m_current_screen);
}

// The tutorial's level takes the shuffle's charge by its id, wherever the
// profile lists it.
TEST_F(CareerProgress, TutorialEmptiesTheShuffleFoundByItsId)
{
    MAHJONG_PLAYER& p = game.player();
    p.m_tutorial_show = true;
    p.m_bonuses.clear();
    p.m_bonuses.push_back(PLAYER_BONUS{BONUS_TOSSCHIPS, 5, 5, 0, 1});
    p.m_bonuses.push_back(PLAYER_BONUS{BONUS_ALLCLICKABLE, 4, 4, 0, 1});
    game.open_packs();
    game.click_pack(1);
    game.settle();
    game.click_level(1);
    ASSERT_EQ(SCREEN_LEVEL_START, manager().m_requested_screen);
    EXPECT_EQ(0, p.m_bonuses[0].current);
    EXPECT_NE(0, p.m_bonuses[1].current) << "only the shuffle is emptied";
}

// The bar's back button leads from the levels to the packs without the bar
// moving; from the packs it leaves for the title.
TEST_F(CareerProgress, BackButtonLeadsToPacksThenTitle)
{
    game.open_packs();
    game.click_pack(1);
    game.settle();
    ASSERT_EQ(SCREEN_LEVELS, manager().m_current_screen);
    const float bar_x = manager().m_menu_bar.m_bar_back->get_position().m_x;
    game.click(78, 700);
    game.settle();
    EXPECT_EQ(SCREEN_PACKS, manager().m_current_screen);
    EXPECT_EQ(bar_x, manager().m_menu_bar.m_bar_back->get_position().m_x);
    game.click(78, 700);
    game.settle();
    EXPECT_EQ(SCREEN_TITLE, manager().m_current_screen);
}



// With slides of no length (a fade time of 0) every screen still arrives
// and stays, instead of changing screens on every update.
TEST_F(CareerProgress, SlidesOfNoLengthEndAtOnce)
{
    const KEPT_GLOBAL kept_fade(g_fade_in_out_time);
    g_fade_in_out_time = 0.0f;
    manager().m_fx.m_levels_scroll_time = 0.0f;
    game.open_packs();
    ASSERT_EQ(SCREEN_PACKS, manager().m_current_screen);
    EXPECT_EQ(475.0f, manager().m_packs[0].m_button->get_position().m_x);
    EXPECT_EQ(-2.0f, manager().m_menu_bar.m_bar_back->get_position().m_x);
    game.click_pack(1);
    game.step(4);
    ASSERT_EQ(SCREEN_LEVELS, manager().m_current_screen);
    EXPECT_EQ(440.0f, manager().m_levels_screen.m_level_buttons[0]->get_position().m_x);
    game.click(game.page_arrow_x(), 768 - 37);
    game.step(2);
    EXPECT_EQ(2, manager().m_levels_screen.m_levels_page);
    EXPECT_FLOAT_EQ(-512.0f, manager().m_levels_screen.m_level_buttons[0]->get_position().m_x);
    game.click(78, 700);
    game.step(4);
    EXPECT_EQ(SCREEN_PACKS, manager().m_current_screen);
    game.click_pack(1);
    game.step(4);
    game.click_level(1);
    game.step(4);
    EXPECT_EQ(SCREEN_LEVEL_START, manager().m_current_screen);
}
} // namespace
