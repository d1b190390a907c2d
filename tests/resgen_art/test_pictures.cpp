/*
 * Checks the generated board and in-game panel pictures against a table of sizes and frame
 * layouts. The first test loads each row, compares its size, then uses the row's layout to cut the
 * picture into frames and compare or measure them. The remaining tests pick single pictures and
 * probe regions that must stay clear, show, or hold an exact colour. Frames are compared as whole
 * pixel strings from frame_pixels, so one changed pixel is enough to tell two apart.
 */
#include <gtest/gtest.h>
#include <string>

#include "tests/resgen_art/art_output.h"

namespace {

// Selects the extra checks for a row. SINGLE gets none beyond size and ink; STRIP5_SQUARE gets
// those of STRIP5 and must also have frames as wide as they are high.
enum LAYOUT { SINGLE, STRIP5_SQUARE, STRIP5, SHEET5X7, FRAMES20 };

struct LISTED {
    const char* folder;
    const char* name;
    int width, height;
    LAYOUT layout;
};

// The board's and the in-game panel's pictures with the sizes the game's
// placement relies on.
const LISTED LISTED_PICTURES[] = {
    {"data/tiles", "Board.png", 58, 62, SINGLE},
    {"data/tiles", "board.png", 78, 82, SINGLE},
    {"data/surface", "Money_icon.png", 48, 48, SINGLE},
    {"data/surface", "Dark_back.png", 16, 16, SINGLE},
    {"data/surface", "black_mask.png", 16, 16, SINGLE},
    {"data/editor", "free-chip.png", 48, 62, SINGLE},
    {"data/editor", "empty-chip.png", 48, 62, SINGLE},
    {"data/surface", "Left_back.png", 400, 72, SINGLE},
    {"data/surface", "Right_back.png", 400, 72, SINGLE},
    {"data/surface", "Money.png", 170, 52, SINGLE},
    {"data/surface", "Step_back.png", 140, 52, SINGLE},
    {"data/surface", "mult_back.png", 1000, 252, SHEET5X7},
    {"data/surface", "Multiplier_numbers.png", 1200, 52, FRAMES20},
    {"data/surface", "Multiplier_numbers_select.png", 1200, 52, FRAMES20},
    {"data/surface", "Multiplier_green.png", 64, 48, SINGLE},
    {"data/btns", "GUI_menu_button.png", 320, 64, STRIP5_SQUARE},
    {"data/surface", "Menu_back.png", 240, 310, SINGLE},
    {"data/btns", "MainMenu.png", 1000, 44, STRIP5},
    {"data/btns", "Options.png", 1000, 44, STRIP5},
    {"data/btns", "Replay.png", 1000, 44, STRIP5},
    {"data/btns", "Tutorials.png", 1000, 44, STRIP5},
    {"data/surface", "Slots_back.png", 200, 270, SINGLE},
    {"data/surface", "Skill_Slot1.png", 110, 110, SINGLE},
    {"data/surface", "Bonus_Slot1.png", 110, 110, SINGLE},
    {"data/btns", "Skill_01_small.png", 420, 84, STRIP5_SQUARE},
    {"data/surface", "Skill3_s.png", 56, 56, SINGLE},
    {"data/btns", "Bonus_01_small.png", 420, 84, STRIP5_SQUARE},
    {"data/surface", "Bonus1_2s.png", 56, 56, SINGLE},
    {"data/surface", "Bonus_progres.png", 500, 700, SHEET5X7},
    {"data/surface", "full_bonus_pbar.png", 100, 100, SINGLE},
};

PICTURE listed(const char* folder, const char* name)
{
    return load_picture(art_output() + "/" + folder + "/" + name);
}

// Coverage of one frame of a strip or sheet, to tell frames apart.
std::basic_string<uint32_t> frame_pixels(const PICTURE& p, int x0, int y0, int w, int h)
{
    // Holds the full 32-bit pixels, colour and alpha, row by row. A difference in colour alone
    // therefore also makes two frames unequal.
    std::basic_string<uint32_t> out;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            out.push_back(p.at(x, y));
    return out;
}

} // namespace

TEST(ArtPictures, EveryListedPictureExistsWithItsSizeAndFrames)
{
    for (const LISTED& l : LISTED_PICTURES) {
        SCOPED_TRACE(l.name);
        const PICTURE p = listed(l.folder, l.name);
        // ASSERT leaves the whole test, so the rows after a missing or wrongly sized picture go
        // unchecked in that run. The frame arithmetic below relies on both sizes being right.
        ASSERT_EQ(l.width, p.width) << "missing or wrong width: " << p.path;
        ASSERT_EQ(l.height, p.height);
        EXPECT_GT(p.inked(0, 0, p.width, p.height), 0) << "picture is empty";
        if (l.layout == STRIP5 || l.layout == STRIP5_SQUARE) {
            ASSERT_EQ(0, p.width % 5);
            const int fw = p.width / 5;
            if (l.layout == STRIP5_SQUARE) {
                EXPECT_EQ(fw, p.height) << "circle buttons need square frames";
            }
            // Hover, pressed and disabled must look different from normal.
            const auto normal = frame_pixels(p, 0, 0, fw, p.height);
            // Frame 3 is left out, so a strip may repeat the normal look there without failing.
            for (int frame : {1, 2, 4})
                EXPECT_NE(normal, frame_pixels(p, frame * fw, 0, fw, p.height)) << "frame " << frame;
        }
        if (l.layout == SHEET5X7) {
            ASSERT_EQ(0, p.width % 5);
            ASSERT_EQ(0, p.height % 7);
            // The 5 by 7 grid has 35 cells, of which 0 to 32 are compared. For a 1000 x 252 sheet
            // a cell is 200 x 36.
            const int cw = p.width / 5, ch = p.height / 7;
            // Cell 0 is empty, cell 32 full; every step in between shows.
            for (int cell = 1; cell <= 32; ++cell)
                EXPECT_NE(frame_pixels(p, ((cell - 1) % 5) * cw, ((cell - 1) / 5) * ch, cw, ch),
                          frame_pixels(p, (cell % 5) * cw, (cell / 5) * ch, cw, ch))
                    << "cell " << cell;
        }
        if (l.layout == FRAMES20) {
            ASSERT_EQ(0, p.width % 20);
            const int fw = p.width / 20;
            for (int frame = 0; frame < 20; ++frame) {
                // The game widens each frame by 20/19: content keeps clear of the right edge.
                EXPECT_GT(p.inked(frame * fw, 0, fw, p.height), 0) << "frame " << frame;
                // At 1200 px a frame is 60 wide, so its columns 58 and 59 must hold no ink.
                EXPECT_EQ(0, p.inked(frame * fw + fw - 2, 0, 2, p.height)) << "frame " << frame;
            }
        }
    }
}

TEST(ArtPictures, SelectionAndHintFramesLeaveTheTileVisible)
{
    // Two separate pictures whose names differ only in case, 58 x 62 and 78 x 82 in the table. The
    // output folder needs a case-sensitive file system to hold both.
    for (const char* name : {"Board.png", "board.png"}) {
        SCOPED_TRACE(name);
        const PICTURE p = listed("data/tiles", name);
        ASSERT_GT(p.width, 0);
        // A 12 px border is left out on each side: for the 58 x 62 picture the clear block is 34 x
        // 38.
        EXPECT_EQ(0, p.inked(12, 12, p.width - 24, p.height - 24)) << "the middle must be transparent";
        EXPECT_GT(p.alpha(p.width / 2, 4), 128) << "the frame must show";
    }
}

TEST(ArtPictures, DimIsTranslucentAndMaskIsOpaqueBlack)
{
    const PICTURE dim = listed("data/surface", "Dark_back.png");
    const PICTURE mask = listed("data/surface", "black_mask.png");
    ASSERT_GT(dim.width, 0);
    ASSERT_GT(mask.width, 0);
    // Alpha 0x96 is 150 of 255 over pure black, so the dim lets part of the picture below through.
    // The match is exact, so a slight change of strength fails.
    EXPECT_EQ(0x96000000u, dim.at(8, 8));
    EXPECT_EQ(0xff000000u, mask.at(8, 8));
}

TEST(ArtPictures, SlotPlatesHideNothingTheyShouldShow)
{
    // Only the top 120 px of the corner plate are on screen: the plate must show there.
    const PICTURE plate = listed("data/surface", "Slots_back.png");
    ASSERT_GT(plate.width, 0);
    // Width * 60 is half of the 120 visible rows: at 200 px wide, more than 12000 of 24000 pixels
    // must be inked.
    EXPECT_GT(plate.inked(0, 0, plate.width, 120), plate.width * 60);
    // The charge ring keeps its centre clear for the button under it.
    const PICTURE ring = listed("data/surface", "Bonus_progres.png");
    ASSERT_GT(ring.width, 0);
    const int full = 32;
    // The full cell, 32, is column 2, row 6. The clear square is the middle 40 x 40 of its 100 px
    // cell, starting at (230, 630).
    EXPECT_EQ(0, ring.inked((full % 5) * 100 + 30, (full / 5) * 100 + 30, 40, 40));
}
