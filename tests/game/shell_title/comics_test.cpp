// The comics through the manager: the intro's pages by the next button and
// by time, a missing second page, the finale that the level result opens.
#include "tests/game/shell_title/title_fixture.h"

#include "engine/render/render.h"
#include "game/profile/mahjong_consts.h"
#include "engine/resources/resource.h"
#include "engine/resources/resource_manager.h"

namespace {

class COMICS : public TITLE_GAME {
protected:
    void SetUp() override
    {
        TITLE_GAME::SetUp();
        write_player_file("<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\" seen_start_comics=\"0\"/>\n");
        start_game();
    }

    unsigned alpha(KEL::KC_SPRITE* sprite) { return sprite->m_vertices[0].m_color >> 24; }

    void press_next()
    {
        m_game.click(974, 708);
    }
};

TEST_F(COMICS, PanelsFadeInOneAfterAnotherAndAMissingSecondPageEndsAtTheFirstClick)
{
    MAHJONG_GAME_MANAGER& game = manager();
    game.build_intro_comic();
    // As if "Comic1-2.jpg" were missing: the renderer's default texture.
    game.m_comics.release_page2();
    game.m_comics.m_comic_page2 = KEL::g_render->m_default_texture;
    game.m_current_screen = SCREEN_INTRO_COMIC;
    COMICS_STATE& comics = game.m_comics;
    const float fade = get_consts().comics_fadein_speed;
    // Half-way through a panel's shipped 0.5 s fade less the update that
    // starts it (and for the second panel the one that ends the first): 28
    // or 29 updates of 8 or 9 whole milliseconds, 118 to 123 of 255.
    const auto half_way = [&](KEL::KC_SPRITE* panel) {
        EXPECT_GE(alpha(panel), 118u);
        EXPECT_LE(alpha(panel), 123u);
    };
    m_game.run_seconds(fade * 0.5f);
    half_way(comics.m_comic_panels[0]);
    EXPECT_EQ(alpha(comics.m_comic_panels[1]), 0u);
    m_game.run_seconds(fade);
    half_way(comics.m_comic_panels[1]);
    EXPECT_EQ(alpha(comics.m_comic_panels[2]), 0u);
    press_next(); // the button is not shown yet
    m_game.run_seconds(fade * 3.0f);
    EXPECT_EQ(alpha(comics.m_comic_next_button->m_sprite), 255u);
    EXPECT_EQ(game.m_current_screen, SCREEN_INTRO_COMIC);
    press_next();
    m_game.run_seconds(fade + 0.5f);
    EXPECT_EQ(game.m_current_screen, SCREEN_PACKS);
    EXPECT_TRUE(MAHJONG_PLAYER(L"Ann", player_path()).m_seen_start_comics);
}

TEST_F(COMICS, ASecondBuildKeepsOneReferenceOnEachPicture)
{
    MAHJONG_GAME_MANAGER& game = manager();
    KEL::KC_RESOURCE* entry = KEL::g_resource_manager->get("Comic1.png");
    ASSERT_NE(entry, nullptr);
    game.build_intro_comic();
    const int once = entry->m_ref_count;
    game.build_intro_comic();
    EXPECT_EQ(entry->m_ref_count, once);
    game.m_current_screen = SCREEN_INTRO_COMIC;
    m_game.run_seconds(3.0f);
    press_next();
    m_game.run_seconds(1.5f);
    // The second page took the panels' place: their pictures are given back.
    EXPECT_EQ(entry->m_ref_count, once - 1);
}

TEST_F(COMICS, FinaleTakesOneClickEvenDuringItsFadeAndRecordsItself)
{
    MAHJONG_GAME_MANAGER& game = manager();
    game.show_finale_comic();
    EXPECT_EQ(game.m_requested_screen, SCREEN_FINALE_COMIC);
    EXPECT_FALSE(game.m_comics.m_finale_particles.m_systems.empty());
    game.m_current_screen = SCREEN_FINALE_COMIC;
    game.m_screen_fader.start(0.5f, game.m_black_mask, false);
    m_game.run_seconds(1.5f);
    look("comic_finale");
    game.m_screen_fader.start(0.5f, game.m_black_mask, false);
    press_next();
    EXPECT_TRUE(MAHJONG_PLAYER(L"Ann", player_path()).m_seen_end_comics);
    m_game.step(2);
    EXPECT_EQ(game.m_current_screen, SCREEN_PACKS);
}

} // namespace
