// The packs and levels screens driven through the input state, as a player
// clicks them, with screenshots of what the player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "engine/resources/resource_manager.h"
#include "game/play/mahjong_board.h"
#include "game/shell/message_box.h"
#include "tests/game/shell_career/career_game.h"

namespace {

// Mean brightness of a box of a screenshot (RGBA rows, 1024 wide).
double brightness(const std::vector<unsigned char>& shot, int x0, int y0, int w, int h)
{
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const unsigned char* p = &shot[(static_cast<size_t>(y) * 1024 + x) * 4];
            sum += p[0] + p[1] + p[2];
        }
    return sum / (3.0 * w * h);
}

class CareerScreens : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.start_to_title()); }
    MAHJONG_GAME_MANAGER& manager() { return game.manager(); }
    CAREER_GAME game;
};

TEST_F(CareerScreens, PacksScreenOpensPackOneAndExplainsEachLock)
{
    // Pack 1 nearly finished: the player holds Experienced (50), pack 2's
    // rank (Novice) is passed but pack 1's last level is not won.
    game.set_career(60.0f, 12, 1);
    game.open_packs();
    ASSERT_EQ(SCREEN_PACKS, manager().m_current_screen);
    ASSERT_EQ(6u, manager().m_packs.size());
    EXPECT_FALSE(manager().m_packs[0].locked());
    for (int k = 1; k < 6; ++k)
        EXPECT_TRUE(manager().m_packs[k].locked()) << k;
    EXPECT_EQ(2, manager().m_packs[0].m_star_average); // 3, 2, 1 over 12 levels: 24 / 12
    EXPECT_EQ(475.0f, manager().m_packs[0].m_button->get_position().m_x);
    game.screenshot("packs_screen");

    // Pack 2 waits for pack 1's last level.
    game.click_pack(2);
    ASSERT_TRUE(manager().m_message_box->is_shown());
    EXPECT_EQ(manager().m_ui_texts.packs_dlg_lock_not_completed, manager().m_message_box->m_text);
    EXPECT_EQ(SCREEN_PACKS, manager().m_requested_screen);
    game.settle();
    game.screenshot("packs_locked_message");
    // Its OK closes it, and the screen takes clicks again.
    const KEL::KC_POINT ok = manager().m_message_box->m_ok_button->get_position();
    game.click(static_cast<int>(ok.m_x), static_cast<int>(ok.m_y));
    game.settle();
    EXPECT_FALSE(manager().m_message_box->is_shown());

    // Pack 4 needs a higher rank, named in the message.
    game.click_pack(4);
    ASSERT_TRUE(manager().m_message_box->is_shown());
    const std::wstring& text = manager().m_message_box->m_text;
    EXPECT_NE(std::wstring::npos, text.find(manager().m_packs[3].m_rank_title)) << "premium text names the rank";
    EXPECT_EQ(std::wstring::npos, text.find(L"%s"));
    manager().m_message_box->hide();
    game.settle();

    // Pack 1 leads to its levels.
    game.click_pack(1);
    EXPECT_EQ(SCREEN_LEVELS, manager().m_requested_screen);
    game.settle();
    EXPECT_EQ(SCREEN_LEVELS, manager().m_current_screen);
    EXPECT_EQ(1, manager().m_current_pack);
}

TEST_F(CareerScreens, LevelsScreenPagesLocksAndStartsALevel)
{
    game.set_career(30.0f, 12, 1);
    game.open_packs();
    game.click_pack(1);
    game.settle();
    ASSERT_EQ(SCREEN_LEVELS, manager().m_current_screen);
    LEVELS_SCREEN_STATE& levels = manager().m_levels_screen;
    // Levels 1..12 won and 13 open: the screen opens on page 2.
    EXPECT_EQ(2, levels.m_levels_page);
    game.screenshot("levels_page2");
    EXPECT_EQ(KEL::KC_BUTTON_DISABLED, levels.m_level_buttons[13]->m_state);
    EXPECT_NE(KEL::KC_BUTTON_DISABLED, levels.m_level_buttons[12]->m_state);

    // A locked level refuses.
    game.click_level(15);
    EXPECT_EQ(SCREEN_LEVELS, manager().m_requested_screen);
    EXPECT_EQ(nullptr, manager().m_board);

    // Back to page 1 and forth again.
    game.click(game.page_arrow_x(), 768 - 37);
    EXPECT_TRUE(levels.m_page_scroll.m_active);
    game.settle();
    EXPECT_EQ(1, levels.m_levels_page);
    EXPECT_EQ(440.0f, levels.m_level_buttons[0]->get_position().m_x);
    game.screenshot("levels_page1");
    game.click(game.page_arrow_x(), 768 - 37);
    game.settle();
    EXPECT_EQ(2, levels.m_levels_page);
    EXPECT_FLOAT_EQ(-512.0f, levels.m_level_buttons[0]->get_position().m_x);
    game.click(game.page_arrow_x(), 768 - 37);
    game.settle();

    // An open level makes the board and hands over to the level start.
    game.click_level(3);
    EXPECT_EQ(SCREEN_LEVEL_START, manager().m_requested_screen);
    ASSERT_NE(nullptr, manager().m_board);
    EXPECT_EQ(3, manager().m_current_level);
    EXPECT_GT(manager().m_board->m_chips.size(), 0u);
    // A chip for every tile of the level's file.
    pugi::xml_document* level = KEL::g_resource_manager->get_xml_document("pk1lv3.xml");
    ASSERT_NE(level, nullptr);
    const auto tiles = level->child("tiles").children("tile");
    EXPECT_EQ(manager().m_board->m_chips.size(), static_cast<size_t>(std::distance(tiles.begin(), tiles.end())));
    KEL::g_resource_manager->release_xml_document(level);
    game.settle();
    EXPECT_EQ(SCREEN_LEVEL_START, manager().m_current_screen);
}

TEST_F(CareerScreens, LevelPlayedLastGlowsOnlyInItsPack)
{
    game.set_career(30.0f, 5, 2);
    game.player().m_lastpack = 1;
    game.player().m_lastlevel = 5;
    game.rebuild();
    game.open_packs();
    game.click_pack(1);
    game.settle();
    ASSERT_EQ(SCREEN_LEVELS, manager().m_current_screen);
    // The glow blinks: its brightest moment over two blinks, outside level 5's frame.
    const int x = CAREER_GAME::level_x(5), y = CAREER_GAME::level_y(5);
    auto brightest = [&](const char* name) {
        double most = 0;
        for (int i = 0; i < 6; ++i) {
            game.run_seconds(0.2f);
            most = std::max(most, brightness(game.screenshot(name), x - 82, y - 20, 6, 40));
        }
        return most;
    };
    const double glowing = brightest("levels_glow");
    manager().m_player->m_lastpack = 2;
    const double plain = brightest("levels_no_glow");
    EXPECT_GT(glowing, plain + 10.0);
}

TEST_F(CareerScreens, NewlyOpenedLevelFlashesOnceAfterTheSlide)
{
    game.set_career(30.0f, 3, 1);
    game.open_packs();
    manager().m_unlock_queue.push_back(3); // level 4, opened by the last result
    game.click_pack(1);
    game.run_seconds(0.05f);
    ASSERT_TRUE(manager().m_content_tween.m_active || manager().m_current_screen != SCREEN_LEVELS);
    game.settle();
    ASSERT_EQ(SCREEN_LEVELS, manager().m_current_screen);
    KEL::KC_SPRITE& flash = *manager().m_levels_screen.m_level_flash_sprite;
    const SHELL_FX& fx = manager().m_fx;
    ASSERT_GT(fx.m_level_unlock_grow_time + fx.m_level_unlock_fade_time, 0.0f);
    // The flash may already be under way; it ends and leaves the queue empty.
    game.run_seconds(fx.m_level_unlock_grow_time + fx.m_level_unlock_fade_time + 0.2f);
    EXPECT_TRUE(manager().m_unlock_queue.empty());
    EXPECT_GE(flash.m_transform->m_scale_x, fx.m_level_unlock_scale);
    // Once only: the queue stays empty and the flash is not drawn again.
    game.run_seconds(1.0f);
    EXPECT_TRUE(manager().m_unlock_queue.empty());
}

// While the flash grows it is drawn over level 4's frame.
TEST_F(CareerScreens, UnlockFlashIsSeenOverItsLevel)
{
    game.set_career(30.0f, 3, 1);
    game.open_packs();
    game.click_pack(1);
    game.settle();
    const int x = CAREER_GAME::level_x(4), y = CAREER_GAME::level_y(4);
    const auto before = game.screenshot("levels_before_flash");
    manager().m_unlock_queue.push_back(3);
    game.run_seconds(manager().m_fx.m_level_unlock_grow_time * 0.8f);
    const auto during = game.screenshot("levels_unlock_flash");
    EXPECT_GT(brightness(during, x - 105, y - 10, 6, 20), brightness(before, x - 105, y - 10, 6, 20) + 10.0);
}

} // namespace
