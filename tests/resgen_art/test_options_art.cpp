/*
 * Loads the generated options and credits pictures and checks the sizes and pixels that placement
 * and legibility rest on. The first test walks a table of names and sizes; the others open a
 * picture through options_picture, assert its width, then probe fixed coordinates for alpha, ink
 * or brightness. The width comes first because the probes mean something only at the expected
 * size, and a failed ASSERT ends the test there.
 */
#include <gtest/gtest.h>
#include <string>

#include "tests/resgen_art/art_output.h"

namespace {

PICTURE options_picture(const char* folder, const char* name)
{
    return load_picture(art_output() + "/" + folder + "/" + name);
}

// Rec. 601 brightness of an opaque pixel, 0..255.
int brightness(const PICTURE& p, int x, int y)
{
    // Pixels are 0xAARRGGBB. The weights sum to 1000, so white gives 255 * 1000 / 1000 = 255;
    // alpha is ignored and the division rounds down.
    const uint32_t c = p.at(x, y);
    return static_cast<int>((((c >> 16) & 0xff) * 299 + ((c >> 8) & 0xff) * 587 + (c & 0xff) * 114) / 1000);
}

} // namespace

TEST(OptionsArt, PicturesHaveTheSizesThePanelsArePlacedBy)
{
    struct SIZE {
        const char* folder;
        const char* name;
        int width, height;
    };
    const SIZE sizes[] = {
        {"data/surface", "OptionsPanel_back.png", 600, 560}, {"data/surface", "Credits_back.png", 700, 700},
        {"data/surface", "sound_slider.png", 480, 24},       {"data/surface", "Runner_button.png", 32, 40},
        {"data/btns", "Options_button.png", 240, 48},         {"data/btns", "Credits_button.png", 1000, 56},
    };
    for (const SIZE& s : sizes) {
        SCOPED_TRACE(s.name);
        const PICTURE p = options_picture(s.folder, s.name);
        EXPECT_EQ(s.width, p.width);
        EXPECT_EQ(s.height, p.height);
        EXPECT_GT(p.inked(0, 0, p.width, p.height), 0);
    }
}

TEST(OptionsArt, CheckMarkFrameHoldsOnlyTheMark)
{
    const PICTURE p = options_picture("data/btns", "Options_button.png");
    ASSERT_EQ(240, p.width);
    const int fw = 48;
    // The box's rim is inked in the box frames and clear in the mark frame,
    // which the game lays over the box.
    for (int frame : {0, 1, 2, 4})
        EXPECT_GT(p.alpha(frame * fw + 8, 40), 0) << "frame " << frame;
    // Frame 3 starts at x = 3 * 48 = 144, so the two probes read x = 152 and 184, near its left
    // and right sides.
    EXPECT_EQ(0, p.alpha(3 * fw + 8, 40));
    EXPECT_EQ(0, p.alpha(3 * fw + 40, 40));
    const int mark = p.inked(3 * fw, 0, fw, 48);
    EXPECT_GT(mark, 100);
    EXPECT_LT(mark, p.inked(0, 0, fw, 48));
}

TEST(OptionsArt, SliderFillHalfIsBrighterThanItsEmptyTrack)
{
    const PICTURE p = options_picture("data/surface", "sound_slider.png");
    ASSERT_EQ(480, p.width);
    for (int x : {40, 120, 200}) {
        EXPECT_LT(brightness(p, x, 12), 90) << x;
        // The same spot in the right half: 40 pairs with 280. The gap from 90 to 140 keeps the
        // halves clearly apart.
        EXPECT_GT(brightness(p, 240 + x, 12), 140) << x;
    }
}

TEST(OptionsArt, PanelsAreLightWhereDarkInkGoesAndDarkUnderTheTilesCaption)
{
    const PICTURE options = options_picture("data/surface", "OptionsPanel_back.png");
    ASSERT_EQ(600, options.width);
    // Labels in dark ink at the panel's rows; the light caption of the chooser
    // at (512, 401) on screen, the panel's (300, 315).
    for (int y : {120, 180, 240, 300})
        EXPECT_GT(brightness(options, 90, y), 180) << y;
    // The two points put the panel's corner at (212, 86) on screen: 512 - 212 = 300 and 401 - 86 =
    // 315.
    EXPECT_LT(brightness(options, 300, 315), 80);
    EXPECT_LT(brightness(options, 300, 400), 80);

    const PICTURE credits = options_picture("data/surface", "Credits_back.png");
    ASSERT_EQ(700, credits.width);
    for (int y : {42, 100, 350, 600})
        EXPECT_GT(brightness(credits, 350, y), 170) << y;
}
