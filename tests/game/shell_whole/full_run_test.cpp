// The whole game as a player meets it on a first start, in one process and
// driven only through the mouse and the keyboard: every screen on the way is
// kept as a picture, and each step has to reach the screen it is for.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "tests/game/shell_title/title_fixture.h"

namespace {

constexpr int COMIC_NEXT_X = 974, COMIC_NEXT_Y = 708;

class FULL_RUN : public TITLE_GAME {
protected:
    // The step has reached `screen` (and no box stands over it unless
    // `box` says so); its picture is kept as <name>.png.
    void reached(SCREEN_ID screen, const char* name, bool box = false)
    {
        EXPECT_EQ(manager().m_current_screen, screen) << name;
        EXPECT_EQ(box_shown(), box) << name;
        look(name);
    }
};

TEST_F(FULL_RUN, FirstStartToTheQuitQuestion)
{
    start_game();
    MAHJONG_GAME_MANAGER& game = manager();
    reached(SCREEN_TITLE, "run_01_title");

    // Play without a player asks for a name first.
    m_game.click(PLAY_X, PLAY_Y);
    m_game.run_seconds(0.6f);
    type_name("Lin");
    m_game.step(4);
    reached(SCREEN_TITLE, "run_02_name", true);
    m_game.key(SDLK_RETURN);
    m_game.run_seconds(0.6f);
    reached(SCREEN_TITLE, "run_03_greeting");
    ASSERT_EQ(game.m_player->m_name, L"Lin");

    // The intro comic: its panels come by time, the button turns the page.
    m_game.click(PLAY_X, PLAY_Y);
    m_game.run_seconds(4.0f);
    reached(SCREEN_INTRO_COMIC, "run_04_comic_page1");
    m_game.click(COMIC_NEXT_X, COMIC_NEXT_Y);
    m_game.run_seconds(2.0f);
    ASSERT_EQ(game.m_comics.m_comic_page, 2);
    reached(SCREEN_INTRO_COMIC, "run_05_comic_page2");
    m_game.click(COMIC_NEXT_X, COMIC_NEXT_Y);
    m_game.run_seconds(1.5f);
    reached(SCREEN_PACKS, "run_06_packs");
    EXPECT_TRUE(MAHJONG_PLAYER(L"Lin", player_path()).m_seen_start_comics);
}

} // namespace
