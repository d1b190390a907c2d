// The trophies screen and the award pop-up in the running game: the shelf's
// two pages with earned, higher-earned and concealed families, the page
// arrow, the pop-up through the input state, the profile saved at once.
// The one file of this program that holds the PNG writer.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <pugixml.hpp>

#include <algorithm>
#include <vector>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/play/board_play.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/screens/trophies.h"
#include "game/shell/shell_sprites.h"
#include "tests/game/shell_trophies/shell_game.h"
#include "tests/support/kept_global.h"

namespace {

class TROPHIES_SCREEN : public SHELL_GAME {
protected:
    // The packs screen, then the menu bar's trophies button, as a player goes.
    void open_screen()
    {
        game().m_requested_screen = SCREEN_PACKS;
        game().change_screen();
        m_game.run_seconds(1.5f);
        ASSERT_EQ(SCREEN_PACKS, game().m_current_screen);
        const KEL::KC_POINT button = game().m_menu_bar.m_trophies_button->get_position();
        m_game.click(static_cast<int>(button.m_x), static_cast<int>(button.m_y));
        m_game.run_seconds(2.0f);
        ASSERT_EQ(SCREEN_TROPHIES, game().m_current_screen);
    }

    void click_page_arrow()
    {
        const KEL::KC_POINT at = game().m_trophies.m_page_button->get_position();
        m_game.click(static_cast<int>(at.m_x), static_cast<int>(at.m_y));
    }

    // The file keeps the ids, not the order they were earned in.
    static std::vector<int> sorted(std::vector<int> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    float shelf_x() { return game().m_trophies.m_shelf->get_position().m_x; }

    // Pixels of warm metal (gold, bronze) in a box of the frame.
    static int metal_pixels(const std::vector<unsigned char>& frame, int x0, int y0, int x1, int y1)
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = &frame[(size_t(y) * 1024 + x) * 4];
                count += p[0] > 170 && p[1] > 110 && p[2] < 90;
            }
        return count;
    }
};

} // namespace

TEST_F(TROPHIES_SCREEN, TwoPagesShowEarnedHigherEarnedAndConcealedFamilies)
{
    // 1 and 3 without 2 shows 3; 4 and 5 show 5; pack 4 and 16 earned.
    game().m_player->m_trophies = {3, 1, 4, 5, 12, 16};
    open_screen();
    ASSERT_EQ(SCREEN_TROPHIES, game().m_current_screen);
    EXPECT_EQ(1024.0f, shelf_x()) << "the shelf has slid in";

    const int expected[TROPHY_SLOTS] = {3, 5, 9, 10, 11, 12, 13, 14, 16, 18, 21, 24};
    KEL::KC_TEXTURE* concealed = shell_texture("concealed.png");
    for (int slot = 0; slot < TROPHY_SLOTS; ++slot) {
        const TROPHY_ITEM* item = game().m_trophies.m_items[slot];
        EXPECT_EQ(expected[slot], item->m_id) << slot;
        const bool earned = slot == 0 || slot == 1 || slot == 5 || slot == 8;
        EXPECT_EQ(!earned, item->m_picture->m_texture == concealed) << slot;
        EXPECT_FALSE(item->m_title.empty()) << "a concealed trophy keeps its name";
        EXPECT_FALSE(item->m_text.empty());
    }
    // Page 1: the score cup at x 395, bottom 246; rank medal at 741.
    const KEL::KC_POINT cup = game().m_trophies.m_items[0]->m_picture->get_position();
    EXPECT_EQ(395.0f, cup.m_x);
    EXPECT_EQ(246.0f, cup.m_y);
    const std::vector<unsigned char> page1 = m_game.screenshot("trophies_page1");
    EXPECT_GT(metal_pixels(page1, 340, 100, 450, 246), 1500) << "the gold cup stands on the first shelf";

    click_page_arrow();
    m_game.run_seconds(1.0f);
    EXPECT_EQ(2, game().m_trophies.m_page);
    EXPECT_EQ(static_cast<float>(-0.4 * 1024), shelf_x()) << "the scroll ends on its place";
    const KEL::KC_POINT tiles = game().m_trophies.m_items[8]->m_picture->get_position();
    EXPECT_NEAR(395.0f + 1425.0f - (1024.0f + 409.6f), tiles.m_x, 1e-3f) << "page 2's families moved with the shelf";
    EXPECT_EQ(game().m_arrow_left_texture, game().m_trophies.m_page_button->m_sprite->m_texture);
    m_game.screenshot("trophies_page2");

    // A click while the shelf scrolls is not taken.
    click_page_arrow();
    click_page_arrow();
    m_game.run_seconds(1.0f);
    EXPECT_EQ(1, game().m_trophies.m_page);
    EXPECT_EQ(1024.0f, shelf_x());
}

TEST_F(TROPHIES_SCREEN, ARebuildShowsPageOneWithItsArrow)
{
    open_screen();
    click_page_arrow();
    m_game.run_seconds(1.0f);
    ASSERT_EQ(2, game().m_trophies.m_page);
    const KEL::KC_POINT page2_arrow = game().m_trophies.m_page_button->get_position();

    game().build_trophies();
    EXPECT_EQ(1, game().m_trophies.m_page);
    EXPECT_EQ(game().m_arrow_right_texture, game().m_trophies.m_page_button->m_sprite->m_texture);
    const float page1_arrow_x = game().m_trophies.m_page_button->get_position().m_x;
    EXPECT_GT(page1_arrow_x, page2_arrow.m_x) << "back right of the label";
    // W / 2 + 222 + half the label on page 1, W / 2 + 82 - half of it on page 2.
    EXPECT_EQ(page1_arrow_x + page2_arrow.m_x, 1024.0f + 222.0f + 82.0f);
    EXPECT_FALSE(game().m_trophies.m_scroll.m_active);
}

TEST_F(TROPHIES_SCREEN, OneTrophyPerCheckEachSavedAtOnceAndNeverTwice)
{
    MAHJONG_PLAYER& player = *game().m_player;
    player.m_totalscore = 1200000;
    player.m_totaltilesremoved = 1000;
    const int order[] = {1, 2, 3, 15};
    for (int id : order) {
        EXPECT_EQ(1, game().on_board_event(BOARD_PAIR_REMOVED)) << id;
        EXPECT_EQ(id, player.m_trophies.back());
        EXPECT_EQ(sorted(player.m_trophies), sorted(saved_profile().m_trophies))
            << "player.xml re-read after the award of " << id;
    }
    EXPECT_EQ(0, game().on_board_event(BOARD_PAIR_REMOVED));
    game().award_trophy(2);
    EXPECT_EQ(4u, player.m_trophies.size()) << "an earned trophy is never awarded again";
    EXPECT_EQ(4u, saved_profile().m_trophies.size());
}

TEST_F(TROPHIES_SCREEN, ThePopUpAnnouncesTheTrophyUntilItsOk)
{
    open_screen();
    game().m_player->m_totalscore = 100000;
    ASSERT_EQ(1, game().on_board_event(BOARD_PAIR_REMOVED));
    ASSERT_TRUE(game().m_trophy_popup->is_shown());
    ASSERT_NE(nullptr, game().m_trophies.m_popup_item);
    EXPECT_EQ(1, game().m_trophies.m_popup_item->m_id);
    m_game.run_seconds(1.0f);
    const std::vector<unsigned char> frame = m_game.screenshot("trophy_popup");
    const KEL::KC_POINT at = game().m_trophies.m_popup_item->m_picture->get_position();
    EXPECT_EQ(422.0f, at.m_x);
    EXPECT_EQ(484.0f, at.m_y);
    EXPECT_GT(metal_pixels(frame, 362, 334, 482, 484), 800) << "the bronze cup on the pop-up";

    // Enter is its OK; the box slides away and the game goes on.
    m_game.key(SDLK_RETURN);
    m_game.run_seconds(1.0f);
    EXPECT_FALSE(game().m_trophy_popup->is_shown());
}

TEST_F(TROPHIES_SCREEN, UnknownIdsAndADamagedTrophyFileNeverCrash)
{
    // Ids the game does not know, as a player.xml may hold them.
    game().m_player->m_trophies = {27, 99};
    ASSERT_EQ(1, game().m_player->save(game().m_player_file_path.c_str()));
    game().m_player->load(game().m_player_file_path, game().m_player->m_name);
    EXPECT_EQ((std::vector<int>{27, 99}), game().m_player->m_trophies);
    game().m_player->m_trophies.insert(game().m_player->m_trophies.end(), {0, -7});
    game().build_trophies();
    open_screen();
    m_game.run_seconds(0.5f);
    for (const TROPHY_ITEM* item : game().m_trophies.m_items)
        EXPECT_LT(item->m_id, 27);
    EXPECT_EQ(-1, trophy_slot_id(0, game().m_player->m_trophies));

    pugi::xml_document damaged;
    damaged.load_string("<trophy id=\"07\" pic=\"trophy07.png\"/><trophy id=\"5\" pic=");
    const TROPHY_ITEM padded(7, &damaged, game().m_strings.get());
    EXPECT_EQ(7, padded.m_id);
    EXPECT_NE(nullptr, padded.m_picture->m_texture) << "no element: the default picture";
    const TROPHY_ITEM beyond(99, nullptr, game().m_strings.get());
    EXPECT_EQ(-1000.0f, beyond.m_picture->get_position().m_x);
    const TROPHY_ITEM no_table(-3, nullptr, nullptr);
    EXPECT_TRUE(no_table.m_title.empty());
}

// Slides of no length: the shelf comes in and the screen stays, instead of
// changing screens on every update.
TEST_F(TROPHIES_SCREEN, SlidesOfNoLengthEndAtOnce)
{
    const KEPT_GLOBAL kept_fade(g_fade_in_out_time);
    g_fade_in_out_time = 0.0f;
    game().m_fx.m_trophy_scroll_time = 0.0f;
    open_screen();
    EXPECT_EQ(SCREEN_TROPHIES, game().m_current_screen);
    EXPECT_EQ(1024.0f, shelf_x());
    click_page_arrow();
    m_game.step(2);
    EXPECT_EQ(2, game().m_trophies.m_page);
    EXPECT_EQ(static_cast<float>(-0.4 * 1024), shelf_x());
}
