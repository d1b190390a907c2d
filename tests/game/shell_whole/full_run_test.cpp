// The whole game as a player meets it on a first start, in one process and
// driven only through the mouse and the keyboard: every screen on the way is
// kept as a picture, and each step has to reach the screen it is for.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <cstdio>

#include <pugixml.hpp>

#include "engine/kit/button.h"
#include "engine/kit/slider.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/shell/message_box.h"
#include "game/shell/trophies.h"
#include "game/shell/shell_sprites.h"
#include "tests/game/shell_title/title_fixture.h"
#include "tests/support/tutorial_player.h"

namespace {

constexpr int COMIC_NEXT_X = 974, COMIC_NEXT_Y = 708;

class FULL_RUN : public TITLE_GAME {
protected:
    // The step has reached `screen` (and no name box stands over it unless
    // `box` says so); its picture is kept as run_<nn>_<name>.png, numbered
    // in the order the screens came.
    void reached(SCREEN_ID screen, const char* name, bool box = false)
    {
        EXPECT_EQ(manager().m_current_screen, screen) << name;
        EXPECT_EQ(box_shown(), box) << name;
        look_next(name);
    }

    void look_next(const char* name)
    {
        char numbered[64];
        std::snprintf(numbered, sizeof numbered, "run_%02d_%s", ++m_shots, name);
        look(numbered);
    }

    void click_button(const KEL::KC_BUTTON& button)
    {
        const KEL::KC_POINT at = button.get_position();
        m_game.click(static_cast<int>(at.m_x), static_cast<int>(at.m_y));
    }

    // A button placed in a parent transform (the in-game menu's items).
    void click_world(const KEL::KC_BUTTON& button)
    {
        const KEL::KC_TRANSFORM world = button.m_transform->get_world();
        m_game.click(static_cast<int>(world.m_position_x), static_cast<int>(world.m_position_y));
    }

    // Updates until `screen` is current, at most `seconds` of play.
    bool wait_for(SCREEN_ID screen, float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 120.0f) && manager().m_current_screen != screen; ++i)
            m_game.step(1);
        return manager().m_current_screen == screen;
    }

    bool popup_shown() { return manager().m_trophy_popup && manager().m_trophy_popup->is_shown(); }

    // The tutorial played to its end, then pairs until the level is won;
    // a trophy announced on the way is looked at and closed with its OK.
    void win_first_level()
    {
        MAHJONG_GAME_MANAGER& game = manager();
        m_hand.play_remaining_steps();
        EXPECT_FALSE(game.m_tutorial.m_active);
        for (int step = 1; step <= TUTORIAL_STEPS; ++step)
            EXPECT_EQ(1u, m_hand.m_steps_seen.count(step)) << "tutorial step " << step << " was shown";
        for (int round = 0; round < 400 && game.m_current_screen == SCREEN_PLAYING; ++round) {
            if (popup_shown()) {
                close_trophy_popup();
                continue;
            }
            if (game.m_message_box->is_shown()) {
                close_message("no_moves");
                continue;
            }
            CHIP* first = nullptr;
            CHIP* second = nullptr;
            if (game.m_board->m_play->m_level.m_running && next_free_pair(*game.m_board, first, second))
                m_hand.take_pair(*first, *second);
            else
                m_game.step(5);
        }
    }

    // Looked at once it rests, then its OK clicked.
    void close_box(BASE_MESSAGE_BOX& box, const char* name)
    {
        for (int i = 0; i < 600 && box.m_slide.m_active; ++i)
            m_game.step(1);
        look_next(name);
        click_button(*box.m_ok_button);
        m_game.run_seconds(0.8f);
        EXPECT_FALSE(box.is_shown()) << name << " closes on its OK";
    }

    void close_trophy_popup()
    {
        close_box(*manager().m_trophy_popup, "trophy");
        m_popups_closed++;
    }

    // The no-moves message offers the charged shuffle; OK spends it.
    void close_message(const char* name)
    {
        ASSERT_TRUE(manager().m_message_box->m_message_shown) << "no question comes up in the play";
        close_box(*manager().m_message_box, name);
    }

    MAHJONG_PLAYER saved_player() { return MAHJONG_PLAYER(L"Lin", player_path()); }

    TUTORIAL_PLAYER m_hand{m_game};
    int m_shots = 0;
    int m_popups_closed = 0;
};

TEST_F(FULL_RUN, FirstStartThroughEveryScreenToQuit)
{
    start_game();
    MAHJONG_GAME_MANAGER& game = manager();
    reached(SCREEN_TITLE, "title");

    // Play without a player asks for a name first.
    m_game.click(PLAY_X, PLAY_Y);
    m_game.run_seconds(0.6f);
    type_name("Lin");
    m_game.step(4);
    reached(SCREEN_TITLE, "name", true);
    m_game.key(SDLK_RETURN);
    m_game.run_seconds(0.6f);
    reached(SCREEN_TITLE, "greeting");
    ASSERT_EQ(game.m_player->m_name, L"Lin");

    // The intro comic: its panels come by time, the button turns the page.
    m_game.click(PLAY_X, PLAY_Y);
    m_game.run_seconds(4.0f);
    reached(SCREEN_INTRO_COMIC, "comic_page1");
    m_game.click(COMIC_NEXT_X, COMIC_NEXT_Y);
    m_game.run_seconds(2.0f);
    ASSERT_EQ(game.m_comics.m_comic_page, 2);
    reached(SCREEN_INTRO_COMIC, "comic_page2");
    m_game.click(COMIC_NEXT_X, COMIC_NEXT_Y);
    m_game.run_seconds(1.5f);
    reached(SCREEN_PACKS, "packs");
    EXPECT_TRUE(MAHJONG_PLAYER(L"Lin", player_path()).m_seen_start_comics);

    // Pack 1, then level 1: its tutorial starts on the level-start panel.
    click_button(*game.m_packs[0].m_button);
    ASSERT_TRUE(wait_for(SCREEN_LEVELS, 3.0f));
    m_game.run_seconds(1.5f);
    reached(SCREEN_LEVELS, "levels");
    ASSERT_EQ(game.m_current_pack, 1);
    // The deal the tutorial's own test plays, whose kinds let every step
    // come before the level is won; the rest of the run is the player's.
    *KEL::g_random_state = 0;
    click_button(*game.m_levels_screen.m_level_buttons[0]);
    ASSERT_TRUE(wait_for(SCREEN_LEVEL_START, 3.0f));
    ASSERT_TRUE(game.m_tutorial.m_active);
    ASSERT_TRUE(m_hand.run_until_text_shown(4.0f));
    ASSERT_EQ(game.m_tutorial.m_step, 1);
    reached(SCREEN_LEVEL_START, "level1_start");

    m_game.key(SDLK_RETURN);
    ASSERT_TRUE(m_hand.run_until_text_shown(4.0f));
    ASSERT_EQ(game.m_tutorial.m_step, 2);
    reached(SCREEN_PLAYING, "tutorial_pair");
    ASSERT_TRUE(m_hand.take_a_pair());
    ASSERT_TRUE(m_hand.run_until_text_shown(4.0f));
    ASSERT_EQ(game.m_tutorial.m_step, 3);
    reached(SCREEN_PLAYING, "tutorial_skill");

    win_first_level();
    ASSERT_EQ(game.m_current_screen, SCREEN_LEVEL_RESULT);
    EXPECT_FALSE(game.m_player->m_tutorial_show);
    m_game.run_seconds(2.0f); // the result panel slides in
    if (popup_shown())
        close_trophy_popup();
    EXPECT_GE(m_popups_closed, 1) << "the first level played through earns a trophy";
    // The panel stands over the board and its HUD: the multiplier's blink,
    // begun by the last pairs, has run out, so its digits show whole.
    EXPECT_FALSE(game.m_board->m_hud->m_blink_active);
    reached(SCREEN_LEVEL_RESULT, "result");
    EXPECT_GE(saved_player().m_level_stars[level_stars_index(1, 1)], 1) << "the win is saved";

    // The result's OK leads back to the levels, level 2 now open.
    click_button(*game.m_level_start.m_panel_ok_button);
    ASSERT_TRUE(wait_for(SCREEN_LEVELS, 3.0f));
    m_game.run_seconds(2.0f);
    reached(SCREEN_LEVELS, "levels_level2_open");
    click_button(*game.m_levels_screen.m_level_buttons[1]);
    ASSERT_TRUE(wait_for(SCREEN_LEVEL_START, 3.0f));
    m_game.run_seconds(2.0f);
    ASSERT_EQ(game.m_current_level, 2);
    EXPECT_FALSE(game.m_tutorial.m_active);
    reached(SCREEN_LEVEL_START, "level2_start");
    click_button(*game.m_level_start.m_panel_ok_button);
    ASSERT_TRUE(wait_for(SCREEN_PLAYING, 3.0f));
    BOARD_PLAY& play = *game.m_board->m_play;
    for (int i = 0; i < 3000 && (play.m_motion.is_moving() || !play.m_level.m_running); ++i)
        m_game.step(1);
    reached(SCREEN_PLAYING, "level2");

    // One pair the free rule allows, taken by two clicks.
    const size_t chips_before = game.m_board->m_chips.size();
    CHIP* first = nullptr;
    CHIP* second = nullptr;
    ASSERT_TRUE(next_free_pair(*game.m_board, first, second));
    m_hand.click_chip(*first);
    m_hand.click_chip(*second);
    m_game.run_seconds(2.0f);
    EXPECT_EQ(game.m_board->m_chips.size(), chips_before - 2);
    EXPECT_EQ(play.m_picking.m_moves, 1);
    reached(SCREEN_PLAYING, "pair_taken");

    // The in-game menu's main-menu item asks, and OK leaves for the levels.
    INGAME_MENU& menu = game.m_board->m_hud->m_menu;
    click_world(*menu.m_menu_button);
    m_game.run_seconds(0.5f);
    ASSERT_TRUE(menu.m_open);
    reached(SCREEN_PLAYING, "in_game_menu");
    click_world(*menu.m_main_menu_button);
    m_game.run_seconds(1.0f);
    ASSERT_TRUE(game.m_message_box->m_question_shown);
    reached(SCREEN_PLAYING, "leave_question");
    click_button(*game.m_message_box->m_ok_button);
    ASSERT_TRUE(wait_for(SCREEN_LEVELS, 4.0f));
    m_game.run_seconds(2.0f);
    reached(SCREEN_LEVELS, "levels_again");

    // Options: the sound slider moved, the next tile set chosen, OK.
    const std::string tile_set_before = game.m_player->m_tileset;
    click_button(*game.m_menu_bar.m_options_button);
    m_game.run_seconds(1.5f);
    ASSERT_TRUE(game.m_options_open);
    OPTIONS_STATE& options = game.m_options;
    const KEL::KC_POINT knob = options.m_sound_slider->m_knob->get_position();
    m_game.drag(static_cast<int>(knob.m_x), static_cast<int>(knob.m_y), static_cast<int>(knob.m_x) + 60,
                static_cast<int>(knob.m_y));
    click_button(*options.m_tile_set_right_button);
    m_game.run_seconds(0.8f);
    reached(SCREEN_LEVELS, "options");
    click_button(*options.m_ok_button);
    m_game.run_seconds(1.5f);
    EXPECT_FALSE(game.m_options_open);
    const MAHJONG_PLAYER after_options = saved_player();
    EXPECT_NE(after_options.m_tileset, tile_set_before) << "the tile set chosen is stored";
    EXPECT_EQ(after_options.m_tileset, game.m_player->m_tileset);
    EXPECT_GT(after_options.m_sound_volume, 0.5f) << "the slider moved right of the starting volume";
    EXPECT_FLOAT_EQ(after_options.m_sound_volume, game.m_player->m_sound_volume);
    reached(SCREEN_LEVELS, "options_closed");

    // Help: its pages turned to the last one, then OK.
    click_button(*game.m_menu_bar.m_help_button);
    m_game.run_seconds(1.5f);
    ASSERT_TRUE(game.m_help_open);
    ASSERT_EQ(game.m_help.m_page, 1);
    reached(SCREEN_LEVELS, "help_page1");
    for (int page = 2; page <= 4; ++page) {
        click_button(*game.m_help.m_next_button);
        m_game.run_seconds(0.5f);
        ASSERT_EQ(game.m_help.m_page, page);
    }
    reached(SCREEN_LEVELS, "help_page4");
    click_button(*game.m_help.m_ok_button);
    m_game.run_seconds(1.5f);
    EXPECT_FALSE(game.m_help_open);

    // Trophies: what the first win earned stands on the shelf.
    click_button(*game.m_menu_bar.m_trophies_button);
    ASSERT_TRUE(wait_for(SCREEN_TROPHIES, 4.0f));
    m_game.run_seconds(1.5f);
    ASSERT_EQ(game.m_player->m_trophies.size(), size_t(m_popups_closed)) << "each trophy was announced";
    EXPECT_EQ(saved_player().m_trophies, game.m_player->m_trophies);
    reached(SCREEN_TROPHIES, "trophies");
    // The multiplier family on the second page shows the highest one earned.
    click_button(*game.m_trophies.m_page_button);
    m_game.run_seconds(1.0f);
    ASSERT_EQ(game.m_trophies.m_page, 2);
    const TROPHY_ITEM& multiplier = *game.m_trophies.m_items[10];
    EXPECT_EQ(multiplier.m_picture->m_texture == shell_texture("concealed.png"),
              !game.player_has_trophy(multiplier.m_id));
    EXPECT_TRUE(game.player_has_trophy(multiplier.m_id)) << "the play reached a multiplier trophy";
    reached(SCREEN_TROPHIES, "trophies_page2");

    // Back to the title, and quit through its question.
    click_button(*game.m_menu_bar.m_back_button);
    ASSERT_TRUE(wait_for(SCREEN_TITLE, 4.0f));
    m_game.run_seconds(1.5f);
    reached(SCREEN_TITLE, "title_again");
    click_button(*game.m_title.m_quit_button);
    m_game.run_seconds(0.6f);
    reached(SCREEN_TITLE, "quit_question", true);
    m_game.click(BOX_OK_X, BOX_BUTTON_Y);
    EXPECT_EQ(m_game.m_app.m_running, 0);

    pugi::xml_document file;
    ASSERT_TRUE(file.load_file(player_path().c_str())) << "player.xml is whole";
    EXPECT_EQ(file_players(), std::vector<std::string>{"Lin"});
    const MAHJONG_PLAYER last = saved_player();
    EXPECT_EQ(last.m_tileset, after_options.m_tileset);
    EXPECT_EQ(last.m_trophies, game.m_player->m_trophies);
    EXPECT_GE(last.m_level_stars[level_stars_index(1, 1)], 1);
}

} // namespace
