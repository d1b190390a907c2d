#include <gtest/gtest.h>

#include <string>

#include "tests/resgen_art/art_output.h"

namespace {

struct SIZE_CASE {
    const char* path;
    int width;
    int height;
};

} // namespace

// Each picture of the menu bar, the packs and the levels screens has the
// size its placement assumes: strips are five frames, two-cell pictures two.
TEST(CareerArt, PicturesHaveTheSizesTheScreensPlaceThemBy)
{
    const SIZE_CASE cases[] = {
        {"data/surface/MainMenu_back.png", 300, 768},       {"data/surface/MainMenu_ButtonBack.png", 280, 380},
        {"data/surface/MainMenu_UpLayer.png", 300, 560},    {"data/surface/Experience_back.png", 260, 90},
        {"data/surface/Experience_color.png", 216, 16},     {"data/surface/Money_back.png", 220, 56},
        {"data/btns/MainMenu_CareerButton.png", 1200, 64},  {"data/btns/MainMenu_TrophiesButton.png", 1200, 64},
        {"data/btns/MainMenu_OptionsButton.png", 1200, 64}, {"data/btns/MainMenu_HelpButton.png", 1200, 64},
        {"data/btns/Back_button.png", 360, 72},             {"data/surface/Glow.png", 240, 64},
        {"data/btns/Pack_button.png", 1700, 210},           {"data/surface/Lock.png", 90, 100},
        {"data/surface/Lock_flash.png", 160, 160},          {"data/surface/pcbtn_flash.png", 340, 210},
        {"data/surface/Exp_back.png", 520, 44},             {"data/surface/Pack_button_glow.png", 380, 250},
        {"data/btns/Levels_button.png", 900, 130},          {"data/surface/flash.png", 220, 170},
        {"data/surface/Levels_button_glow.png", 220, 170},  {"data/btns/RightPoint_smoll.png", 280, 56},
        {"data/btns/LeftPoint_smoll.png", 280, 56},
    };
    for (const SIZE_CASE& c : cases) {
        const PICTURE p = load_picture(art_output() + "/" + c.path);
        EXPECT_EQ(c.width, p.width) << c.path;
        EXPECT_EQ(c.height, p.height) << c.path;
    }
    for (int k = 1; k <= 6; ++k) {
        const PICTURE p = load_picture(art_output() + "/data/surface/" + std::to_string(k) + "_back.png");
        EXPECT_EQ(320, p.width) << k;
        EXPECT_EQ(190, p.height) << k;
    }
}

// The frames leave the picture under them visible through their window,
// except the locked frame, which veils it.
TEST(CareerArt, FramesOpenTheirWindowUnlessLocked)
{
    const PICTURE pack = load_picture(art_output() + "/data/btns/Pack_button.png");
    ASSERT_EQ(1700, pack.width);
    EXPECT_EQ(0, pack.alpha(170, 90)) << "normal frame's window";
    EXPECT_GT(pack.alpha(4 * 340 + 170, 90), 200) << "locked frame's window";
    const PICTURE level = load_picture(art_output() + "/data/btns/Levels_button.png");
    ASSERT_EQ(900, level.width);
    EXPECT_EQ(0, level.alpha(60, 40));
    EXPECT_GT(level.alpha(4 * 180 + 60, 40), 100);
    // The section buttons keep a margin where the selection glow shows.
    const PICTURE section = load_picture(art_output() + "/data/btns/MainMenu_CareerButton.png");
    ASSERT_EQ(1200, section.width);
    EXPECT_EQ(0, section.alpha(2, 32));
    EXPECT_GT(load_picture(art_output() + "/data/surface/Glow.png").alpha(4, 32), 0);
}

// A thumbnail shows its own level: every one of the 120 is there, opaque,
// and levels of other shapes give other pictures.
TEST(CareerArt, EveryLevelHasAThumbnailOfItsOwnLayout)
{
    int different_from_first = 0;
    const PICTURE first = load_picture(art_output() + "/data/bgnd/1/1.png");
    ASSERT_EQ(128, first.width);
    for (int pack = 1; pack <= 6; ++pack)
        for (int level = 1; level <= 20; ++level) {
            const std::string name = std::to_string(pack) + "/" + std::to_string(level) + ".png";
            const PICTURE p = load_picture(art_output() + "/data/bgnd/" + name);
            ASSERT_EQ(128, p.width) << name;
            ASSERT_EQ(96, p.height) << name;
            EXPECT_EQ(255, p.alpha(64, 48)) << name;
            different_from_first += p.pixels != first.pixels;
        }
    EXPECT_EQ(119, different_from_first);
}
