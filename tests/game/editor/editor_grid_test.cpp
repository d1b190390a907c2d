/*
 * Checks the arithmetic behind the editor's mouse handling without a running editor: snapping a
 * point to a half-tile cell, the bounds of the layout, the layer a new chip goes to and whether a
 * shift keeps the chips inside. The fixture builds one grid from the origin and a list of chips to
 * test against. The last test covers the rules for level names and the paths made from them.
 */
#include "game/board/chip.h"
#include "game/editor/editor_grid.h"
#include "game/rules/tile_geometry.h"
#include "tests/support/standard_geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Tile 48 x 62 on an 18 x 10 layout whose origin (78, 80) is no multiple of a half tile.
class EDITOR_GRID_TEST : public ::testing::Test {
protected:
    // The grid is built here, when m_geometry already exists, because it takes its cell size from
    // the tile geometry.
    void SetUp() override { m_grid = editor_grid(78.0f, 80.0f); }

    const STANDARD_GEOMETRY m_geometry;

    // m_owned keeps the chips alive, while m_chips holds the plain pointers that the grid
    // functions take. The pointers stay valid when either vector grows, since the chips themselves
    // do not move.
    CHIP* add(float x, float y, int layer)
    {
        m_owned.push_back(std::make_unique<CHIP>(nullptr, x, y, layer, false, false));
        m_chips.push_back(m_owned.back().get());
        return m_chips.back();
    }

    EDITOR_GRID m_grid;
    std::vector<std::unique_ptr<CHIP>> m_owned;
    std::vector<CHIP*> m_chips;
};

// Snapping rounds down from the origin: 130 is 52 pixels in, two whole cells of 24, which gives 78
// + 48 = 126. The far corner is 78 + 864 and 80 + 620.
TEST_F(EDITOR_GRID_TEST, SnapsToCellsCountedFromTheOrigin)
{
    struct CASE {
        int x, y;
        float snapped_x, snapped_y;
    };
    const CASE cases[] = {
        {78, 80, 78, 80},     // the origin itself
        {101, 110, 78, 80},   // last pixel of the first cell
        {102, 111, 102, 111}, // first pixel of the second
        {130, 150, 126, 142},
        {942, 700, 942, 700}, // far corner, edges included
    };
    for (const CASE& c : cases) {
        float x = 0.0f;
        float y = 0.0f;
        grid_snap(m_grid, c.x, c.y, x, y);
        EXPECT_EQ(x, c.snapped_x) << c.x;
        EXPECT_EQ(y, c.snapped_y) << c.y;
        EXPECT_TRUE(grid_on_cell(m_grid, x, y));
    }
    EXPECT_FALSE(grid_on_cell(m_grid, 96.0f, 80.0f)); // a multiple of 24, but not from the origin
}

// grid_contains counts the edges as inside, and grid_strictly_inside does not. The first suits a
// mouse point, the second a chip's place.
TEST_F(EDITOR_GRID_TEST, RectangleEdges)
{
    EXPECT_TRUE(grid_contains(m_grid, 78, 80));
    EXPECT_TRUE(grid_contains(m_grid, 942, 700));
    EXPECT_FALSE(grid_contains(m_grid, 77, 80));
    EXPECT_FALSE(grid_contains(m_grid, 943, 700));
    EXPECT_FALSE(grid_strictly_inside(m_grid, 78.0f, 100.0f));
    EXPECT_TRUE(grid_strictly_inside(m_grid, 102.0f, 111.0f));
    EXPECT_FALSE(grid_strictly_inside(m_grid, 942.0f, 111.0f));
}

TEST_F(EDITOR_GRID_TEST, TileTooSmallForHalvesHasNoCells)
{
    g_tile_size_x = 1;
    // Half of a one-pixel tile is 0 in whole numbers, which leaves no cell size to divide by, so
    // such a grid has to report no cells. It is built anew because m_grid was made with the full
    // tile size.
    const EDITOR_GRID grid = editor_grid(78.0f, 80.0f);
    EXPECT_FALSE(grid_contains(grid, 100, 100));
    EXPECT_FALSE(grid_on_cell(grid, 100.0f, 111.0f));
}

// The target is one above the highest covering chip that is not over the edit layer, or 0 when
// nothing covers the place. With chips on layers 0 and 1, edit layer 1 gives 2 and edit layer 0
// gives 1.
TEST_F(EDITOR_GRID_TEST, TargetLayerStacksOnCoveringChipsUpToTheEditLayer)
{
    EXPECT_EQ(grid_target_layer(m_grid, m_chips, 150.0f, 204.0f, 0), 0);
    add(150.0f, 204.0f, 0);
    add(150.0f, 204.0f, 1);
    EXPECT_EQ(grid_target_layer(m_grid, m_chips, 150.0f, 204.0f, 1), 2);
    EXPECT_EQ(grid_target_layer(m_grid, m_chips, 150.0f, 204.0f, 0), 1); // the chip above is ignored
    // Half a tile beside still covers; a whole tile beside does not.
    EXPECT_EQ(grid_target_layer(m_grid, m_chips, 174.0f, 235.0f, 1), 2);
    EXPECT_EQ(grid_target_layer(m_grid, m_chips, 198.0f, 204.0f, 1), 0);
}

// A step left would take the chip from 102 to 78, which is the edge itself and not inside, so the
// whole shift is refused although the other chip has room. With no chips there is nothing to stop
// a shift of any size.
TEST_F(EDITOR_GRID_TEST, ShiftStaysStrictlyInside)
{
    add(102.0f, 111.0f, 0); // the leftmost and topmost cell a chip can take
    add(500.0f, 300.0f, 1);
    EXPECT_FALSE(grid_can_shift(m_grid, m_chips, -24.0f, 0.0f));
    EXPECT_FALSE(grid_can_shift(m_grid, m_chips, 0.0f, -31.0f));
    EXPECT_TRUE(grid_can_shift(m_grid, m_chips, 24.0f, 31.0f));
    EXPECT_TRUE(grid_can_shift(m_grid, {}, -1000.0f, 0.0f));
}

// Either kind of slash and two dots in a row are refused anywhere in the name, even in "x..y",
// while a single dot is fine. The empty name is valid because it stands for the default level.
TEST(EDITOR_LEVEL_NAME, RefusesNamesLeavingTheFolder)
{
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"pk1lv1", true}, {"my.level", true}, {"", true},     {"../player", false},
        {"a/b", false},   {"a\\b", false},    {"..", false},  {"x..y", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_valid_level_name(c.name), c.valid) << c.name;
    EXPECT_EQ(level_path_for_name(""), "XML/levels/default.xml");
    EXPECT_EQ(level_path_for_name("pk2lv3"), "XML/levels/pk2lv3.xml");
}

} // namespace
