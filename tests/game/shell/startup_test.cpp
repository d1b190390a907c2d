// The game from its init to the first screen in this process: the real
// engine on the offscreen driver, the generated Resources, the virtual clock.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "tests/support/shell_harness.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <iterator>

#include "engine/kit/font.h"
#include "engine/resources/resource_manager.h"
#include "game/profile/player.h"
#include "game/shell/loading_screen.h"

namespace {

TEST(ShellStartup, LoadingRunsOneStagePerUpdateAndOpensTheTitle)
{
    SHELL_HARNESS game;
    ASSERT_TRUE(game.start());
    ASSERT_NE(g_loading_screen, nullptr);
    EXPECT_EQ(g_loading_percent, 0);
    // The first frame shows the loading screen with its percentage.
    const std::vector<unsigned char> loading = game.screenshot("loading");
    size_t lit = 0;
    for (size_t i = 0; i < loading.size(); i += 4)
        lit += loading[i] + loading[i + 1] + loading[i + 2] > 60;
    EXPECT_GT(lit, 100u);
    // The percentage stands in the middle of its dark plate (y 606 to 674 in
    // the background picture), clear of the plate's rim above and below.
    int top = 768, bottom = -1;
    for (int y = 609; y < 672; ++y)
        for (int x = 420; x < 604; ++x)
            if (loading[(size_t(y) * 1024 + size_t(x)) * 4] > 150) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top) << "no percentage in the plate";
    EXPECT_NEAR((top + bottom) / 2.0, 640.0, 4.0) << "text from y " << top << " to " << bottom;
    EXPECT_GE(top, 616) << "the text touches the plate's top";
    EXPECT_LE(bottom, 664) << "the text touches the plate's bottom";

    std::vector<int> stages;
    while (!g_loading_done && stages.size() < 50) {
        game.step(1);
        stages.push_back(g_loading_percent);
    }
    ASSERT_TRUE(g_loading_done);
    // The shipped loading screen has no splash: loading ends in the update
    // that reaches 100.
    EXPECT_EQ(stages, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(g_loading_screen, nullptr);
    MAHJONG_GAME_MANAGER& manager = game.manager();
    EXPECT_EQ(manager.m_current_screen, SCREEN_TITLE);
    ASSERT_NE(manager.m_player, nullptr);
    ASSERT_NE(manager.m_default_font, nullptr);
    ASSERT_NE(manager.m_title_font, nullptr);
    // Every glyph of the generated font lies on its page and is kept.
    pugi::xml_document* font_file = KEL::g_resource_manager->get_xml_document("font_default.fnt");
    ASSERT_NE(font_file, nullptr);
    const auto glyphs = font_file->child("font").child("chars").children("char");
    EXPECT_EQ(manager.m_default_font->m_glyph_count, std::distance(glyphs.begin(), glyphs.end()));
    EXPECT_GT(manager.m_default_font->m_glyph_count, 0);
    KEL::g_resource_manager->release_xml_document(font_file);

    // player.xml exists and parses.
    pugi::xml_document file;
    EXPECT_TRUE(file.load_file(manager.m_player_file_path.c_str()));
    game.run_seconds(1.0f);
    // The title is drawn over the whole picture.
    const std::vector<unsigned char> title = game.screenshot("first_screen");
    size_t drawn = 0;
    for (size_t i = 0; i < title.size(); i += 4)
        drawn += title[i] + title[i + 1] + title[i + 2] > 60;
    EXPECT_GT(drawn, title.size() / 4 / 2);
}

} // namespace
