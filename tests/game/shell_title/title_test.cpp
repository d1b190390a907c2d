// The title screen as a newcomer meets it: the greeting, the name box for
// the first player, the intro comic once per player, the quit question.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "tests/game/shell_title/title_fixture.h"

#include "engine/core/result.h"
#include "engine/kit/particle_system_ex.h"
#include "engine/kit/linebox.h"
#include "game/shell/loading_screen.h"

namespace {

// Counts the pixels of a frame that differ clearly from flat black.
size_t lit_pixels(const std::vector<unsigned char>& rgba)
{
    size_t lit = 0;
    for (size_t i = 0; i < rgba.size(); i += 4)
        lit += rgba[i] + rgba[i + 1] + rgba[i + 2] > 90;
    return lit;
}

TEST_F(TITLE_GAME, FirstStartAsksForANameAndShowsTheIntroComicOncePerPlayer)
{
    start_game();
    MAHJONG_GAME_MANAGER& game = manager();
    ASSERT_EQ(game.m_player_file_path, player_path());
    ASSERT_EQ(game.m_current_screen, SCREEN_TITLE);
    ASSERT_TRUE(game.m_player->m_name.empty());
    EXPECT_FLOAT_EQ(game.m_title.m_buttons_back->get_position().m_y, 520.0f);
    EXPECT_GT(lit_pixels(look("title")), 500000u);

    // No player yet: Play opens the name box instead of sliding away.
    m_game.click(PLAY_X, PLAY_Y);
    ASSERT_TRUE(box_shown());
    EXPECT_TRUE(game.m_name_box->m_input_mode);
    m_game.run_seconds(0.6f);
    type_name("Mei");
    m_game.step(4);
    look("name_box");
    m_game.key(SDLK_RETURN);
    m_game.run_seconds(0.6f);
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(game.m_player->m_name, L"Mei");
    EXPECT_EQ(file_players(), std::vector<std::string>{"Mei"});
    EXPECT_EQ(file_last_player(), "Mei");
    // The title stays; the next Play starts the game with the comic.
    EXPECT_EQ(game.m_current_screen, SCREEN_TITLE);
    look("title_greeting");

    m_game.click(PLAY_X, PLAY_Y);
    m_game.run_seconds(1.0f);
    ASSERT_EQ(game.m_current_screen, SCREEN_INTRO_COMIC);
    // A click before the next button has faded in does nothing; the panels
    // come by time.
    m_game.click(974, 708);
    EXPECT_EQ(game.m_comics.m_comic_page, 1);
    m_game.run_seconds(3.0f);
    EXPECT_EQ(game.m_comics.m_comic_next_button->m_sprite->m_vertices[0].m_color >> 24, 255u);
    EXPECT_GT(lit_pixels(look("comic_page1")), 300000u);
    m_game.click(974, 708);
    m_game.run_seconds(1.5f);
    EXPECT_EQ(game.m_current_screen, SCREEN_INTRO_COMIC);
    EXPECT_EQ(game.m_comics.m_comic_page, 2);
    EXPECT_GT(lit_pixels(look("comic_page2")), 300000u);
    m_game.click(974, 708);
    m_game.run_seconds(1.5f);
    EXPECT_EQ(game.m_current_screen, SCREEN_PACKS);
    EXPECT_TRUE(MAHJONG_PLAYER(L"Mei", player_path()).m_seen_start_comics);
    for (KEL::KC_SPRITE* panel : game.m_comics.m_comic_panels)
        EXPECT_EQ(panel, nullptr);

    // Back on the title, Play goes straight to the packs.
    game.m_requested_screen = SCREEN_TITLE;
    game.change_screen();
    m_game.run_seconds(1.0f);
    m_game.click(PLAY_X, PLAY_Y);
    m_game.run_seconds(1.0f);
    EXPECT_EQ(game.m_current_screen, SCREEN_PACKS);

    // And after a restart with the same profile folder too.
    MAHJONG_GAME_MANAGER& again = m_game.restart_manager();
    m_game.run_seconds(1.0f);
    ASSERT_EQ(again.m_current_screen, SCREEN_TITLE);
    EXPECT_EQ(again.m_player->m_name, L"Mei");
    m_game.click(PLAY_X, PLAY_Y);
    EXPECT_EQ(again.m_requested_screen, SCREEN_PACKS);
    m_game.run_seconds(1.0f);
    EXPECT_EQ(again.m_current_screen, SCREEN_PACKS);
}

TEST_F(TITLE_GAME, NameBoxRefusesEmptyAndTakenNamesAndCutsLongOnes)
{
    write_player_file("<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\"/>\n");
    start_game();
    MAHJONG_GAME_MANAGER& game = manager();
    ASSERT_EQ(game.m_player->m_name, L"Ann");
    // A profile without a name (as after the last one was deleted) asks first.
    game.m_player->m_name.clear();
    m_game.click(512, PLAYERS_Y);
    ASSERT_TRUE(box_shown());
    m_game.run_seconds(0.6f);
    m_game.key(SDLK_RETURN); // empty: nothing happens
    EXPECT_TRUE(box_shown());
    enter_name("Ann"); // taken: refused, the box stays open
    EXPECT_TRUE(box_shown());
    EXPECT_EQ(file_players(), std::vector<std::string>{"Ann"});
    for (int i = 0; i < 3; ++i)
        m_game.key(SDLK_BACKSPACE);
    enter_name("Abcdefghijklmnopqrstuvwxyz");
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(file_players(), (std::vector<std::string>{"Ann", "Abcdefghijklmnopqrst"}));
    EXPECT_EQ(file_last_player(), "Abcdefghijklmnopqrst");
}

TEST_F(TITLE_GAME, QuitAsksAndOnlyOkEndsTheGame)
{
    start_game();
    MAHJONG_GAME_MANAGER& game = manager();
    m_game.click(512, QUIT_Y);
    ASSERT_TRUE(box_shown());
    EXPECT_FALSE(game.m_name_box->m_input_mode);
    m_game.run_seconds(0.6f);
    look("quit_question");
    m_game.click(BOX_CANCEL_X, BOX_BUTTON_Y);
    m_game.run_seconds(0.6f);
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(m_game.m_app.m_running, 1);

    m_game.click(512, QUIT_Y);
    m_game.run_seconds(0.6f);
    m_game.key(SDLK_ESCAPE);
    m_game.run_seconds(0.6f);
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(m_game.m_app.m_running, 1);

    m_game.click(512, QUIT_Y);
    m_game.run_seconds(0.6f);
    m_game.click(BOX_OK_X, BOX_BUTTON_Y);
    EXPECT_EQ(m_game.m_app.m_running, 0);
}

TEST_F(TITLE_GAME, NamesWithPercentSignsAreGreetedAsTheyStand)
{
    write_player_file("<lastplayer lpname=\"100%s %n\"/>\n<player name=\"100%s %n\"/>\n");
    start_game();
    EXPECT_EQ(manager().m_player->m_name, L"100%s %n");
    look("title_percent_name");
    m_game.click(512, PLAYERS_Y);
    m_game.run_seconds(1.0f);
    EXPECT_EQ(list_names(), std::vector<std::string>{"100%s %n"});
    look("players_percent_name");
}

TEST_F(TITLE_GAME, ParticlesStandWhereParticlesXmlPutsThemAndEmitAtOnce)
{
    start_game();
    MAHJONG_GAME_MANAGER& game = manager();
    const std::vector<KEL::KC_PARTICLE_SYSTEM_EX*>& title = game.m_title.m_title_particles.m_systems;
    ASSERT_EQ(title.size(), 2u);
    // A rectangle keeps its size and is centred on the point: petals over
    // the top edge, sparkles around the logo.
    const float petals[4] = {0.0f, -40.0f, 1024.0f, 0.0f};
    const float sparkles[4] = {292.0f, 90.0f, 732.0f, 210.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(title[0]->m_area[i], petals[i]) << i;
        EXPECT_FLOAT_EQ(title[1]->m_area[i], sparkles[i]) << i;
    }
    for (KEL::KC_PARTICLE_SYSTEM_EX* system : title) {
        EXPECT_TRUE(system->m_emitting);
        EXPECT_GT(system->m_live_count, 0);
    }
    // A circle gets the point as its centre.
    game.load_finale_particles();
    ASSERT_EQ(game.m_comics.m_finale_particles.m_systems.size(), 1u);
    const KEL::KC_PARTICLE_SYSTEM_EX* fireworks = game.m_comics.m_finale_particles.m_systems[0];
    EXPECT_FLOAT_EQ(fireworks->m_area[0], 512.0f);
    EXPECT_FLOAT_EQ(fireworks->m_area[1], 260.0f);
    EXPECT_FLOAT_EQ(fireworks->m_area_radius, 20.0f);
    // Loading again replaces the systems instead of adding to them.
    game.load_title_particles();
    EXPECT_EQ(game.m_title.m_title_particles.m_systems.size(), 2u);
}

} // namespace
