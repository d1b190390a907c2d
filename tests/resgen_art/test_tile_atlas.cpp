/*
 * Checks the tile atlas and chooser picture of each tile set read from the game's own
 * configuration. An atlas is a grid of 9 by 6 cells: 42 faces in reading order, then three bases,
 * then a shade at the start of the last row. The tests take sets from sets(), load the matching
 * pictures, and compare cells as pixel strings or the bases by mean colour. A change to the cell
 * size or cell order must be carried through the coordinates used here.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "tests/resgen_art/art_output.h"
#include "tools/resgen/art/tile_sets.h"

namespace {

// With 9 columns and 6 rows these give an atlas of 522 x 432.
const int CELL_W = 58, CELL_H = 72;

std::vector<TILE_SET_FILES> sets()
{
    std::vector<TILE_SET_FILES> out;
    // EXPECT rather than ASSERT: GoogleTest's ASSERT macros return without a value, which a
    // function returning a vector can't do.
    EXPECT_TRUE(read_tile_sets(KEL_SOURCE_DIR "/resources/config/tiles.xml", out));
    return out;
}

std::basic_string<uint32_t> cell(const PICTURE& p, int column, int row)
{
    std::basic_string<uint32_t> out;
    for (int y = 0; y < CELL_H; ++y)
        for (int x = 0; x < CELL_W; ++x)
            out.push_back(p.at(column * CELL_W + x, row * CELL_H + y));
    return out;
}

// Mean colour of the top face of the base in cell (column, row).
void face_mean(const PICTURE& p, int column, int row, double rgb[3])
{
    // Averages 36 * 50 = 1800 pixels, kept inside the face so that the thickness at the left and
    // bottom stays out. Alpha is ignored.
    rgb[0] = rgb[1] = rgb[2] = 0;
    int n = 0;
    for (int y = 6; y < 56; ++y)
        for (int x = 16; x < 52; ++x, ++n) {
            const uint32_t c = p.at(column * CELL_W + x, row * CELL_H + y);
            rgb[0] += (c >> 16) & 0xff;
            rgb[1] += (c >> 8) & 0xff;
            rgb[2] += c & 0xff;
        }
    for (int k = 0; k < 3; ++k)
        rgb[k] /= n;
}

double distance(const double a[3], const double b[3])
{
    // Straight-line distance in RGB, from 0 to about 442 between black and white.
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

TEST(ArtTileAtlas, EverySetHasAFullAtlasOfTheSameSize)
{
    const auto all = sets();
    ASSERT_GE(all.size(), 2u) << "new profiles use set 2";
    for (const TILE_SET_FILES& set : all) {
        SCOPED_TRACE(set.atlas);
        const PICTURE p = load_picture(art_output() + "/data/tiles/" + set.atlas);
        ASSERT_EQ(9 * CELL_W, p.width);
        ASSERT_EQ(6 * CELL_H, p.height);

        std::vector<std::basic_string<uint32_t>> faces;
        // Code 41, the last face, falls at column 5, row 4, which leaves columns 6 to 8 of that
        // row for the bases.
        for (int code = 0; code < 42; ++code) {
            const int cx = (code % 9) * CELL_W, cy = (code / 9) * CELL_H;
            EXPECT_GT(p.inked(cx, cy, CELL_W, CELL_H), 150) << "face " << code << " is too faint";
            // The symbol lands on the top face: the cell's margin stays clear.
            EXPECT_EQ(0, p.inked(cx, cy, CELL_W, 5) + p.inked(cx, cy + CELL_H - 5, CELL_W, 5) +
                             p.inked(cx, cy, 5, CELL_H) + p.inked(cx + CELL_W - 5, cy, 5, CELL_H))
                << "face " << code;
            faces.push_back(cell(p, code % 9, code / 9));
            // Compares with the earlier faces only, so each pair is tested once: 42 * 41 / 2 = 861
            // pairs a set.
            for (int other = 0; other < code; ++other)
                EXPECT_NE(faces[other], faces[code]) << "faces " << other << " and " << code;
        }
        // Starts at 1 because column 0 of the last row holds the shade.
        for (int unused = 1; unused < 9; ++unused)
            EXPECT_EQ(0, p.inked(unused * CELL_W, 5 * CELL_H, CELL_W, CELL_H)) << "cell " << unused << ",5";
    }
}

TEST(ArtTileAtlas, BasesShowTheirThicknessAndDifferAtAGlance)
{
    for (const TILE_SET_FILES& set : sets()) {
        SCOPED_TRACE(set.atlas);
        const PICTURE p = load_picture(art_output() + "/data/tiles/" + set.atlas);
        ASSERT_GT(p.width, 0);
        double means[3][3];
        for (int base = 0; base < 3; ++base) {
            // Base 0 starts at (348, 288). The probes below are offsets within its cell.
            const int cx = (6 + base) * CELL_W, cy = 4 * CELL_H;
            EXPECT_EQ(255, p.alpha(cx + 34, cy + 31)) << "top face of base " << base;
            EXPECT_EQ(255, p.alpha(cx + 4, cy + 40)) << "left thickness of base " << base;
            EXPECT_EQ(255, p.alpha(cx + 30, cy + 67)) << "bottom thickness of base " << base;
            EXPECT_EQ(0, p.alpha(cx + 1, cy + 1)) << "the body is swept down-left only";
            EXPECT_EQ(0, p.alpha(cx + CELL_W - 2, cy + CELL_H - 2));
            face_mean(p, 6 + base, 4, means[base]);
        }
        EXPECT_GT(distance(means[0], means[1]), 25) << "bonus base looks like the normal one";
        EXPECT_GT(distance(means[0], means[2]), 25) << "special base looks like the normal one";
        EXPECT_GT(distance(means[1], means[2]), 25) << "bonus and special bases look alike";
        // The shade darkens without hiding: translucent over the whole body.
        const int shade = p.alpha(34, 5 * CELL_H + 31);
        EXPECT_GT(shade, 60);
        EXPECT_LT(shade, 230);
        // The same two points as the bases' top face and left thickness. Equal alpha keeps the
        // shade even across both, with no seam between them.
        EXPECT_EQ(shade, p.alpha(4, 5 * CELL_H + 40));
    }
}

TEST(ArtTileAtlas, SetsLookDifferentAndHaveChooserPictures)
{
    const auto all = sets();
    ASSERT_GE(all.size(), 2u);
    std::vector<std::basic_string<uint32_t>> bases;
    for (const TILE_SET_FILES& set : all) {
        SCOPED_TRACE(set.chooser);
        const PICTURE p = load_picture(art_output() + "/data/tiles/" + set.atlas);
        ASSERT_GT(p.width, 0);
        // The normal base, column 6 of row 4, represents the set when the sets are compared below.
        bases.push_back(cell(p, 6, 4));
        const PICTURE chooser = load_picture(art_output() + "/data/surfaces/options/" + set.chooser);
        ASSERT_GT(chooser.width, 0) << chooser.path;
        EXPECT_LE(chooser.width, 60) << "neighbours in the chooser would overlap";
        // More than half of the picture's area must be inked, so a faint or nearly empty one
        // fails.
        EXPECT_GT(chooser.inked(0, 0, chooser.width, chooser.height), chooser.width * chooser.height / 2);
    }
    for (size_t a = 0; a < bases.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            EXPECT_NE(bases[a], bases[b]) << "sets " << a + 1 << " and " << b + 1;
}
