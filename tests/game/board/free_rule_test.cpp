/*
 * Checks the rules that decide which chips can be taken and which two make a pair, along with the
 * sorting of chips and the reading of tile geometry. Free flags are stored in the chips: loading a
 * level computes them, and after a chip is marked removed they have to be updated by a call.
 * Positions are in grid units of half a tile, so a tile is two units wide and high. Pairing looks
 * at the face and the place of two chips and needs no board. The geometry tests write the global
 * tile sizes and offsets, which the board's origin is computed from.
 */
#include "board_fixture.h"

namespace {

struct FREE_CASE {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    std::vector<GRID_TILE> others;   // around a chip at (10, 10) on layer 1
    bool free;
};

// Carries no state of its own; each table row is run as a separate test.
class FREE_RULE : public ::testing::TestWithParam<FREE_CASE> {};

TEST_P(FREE_RULE, DecidesOnGridPlaces)
{
    const STANDARD_GEOMETRY geometry;
    MAHJONG_BOARD board(1024, 768);
    std::vector<GRID_TILE> tiles = {{10, 10, 1}};
    tiles.insert(tiles.end(), GetParam().others.begin(), GetParam().others.end());
    load_text(board, level_text(tiles));
    const CHIP* chip = nullptr;
    for (const CHIP* candidate : board.m_chips) {
        // The chip is found by its place and not by its index, so the test does not rely on the
        // order in which the board keeps its chips.
        if (candidate->m_grid_x == 10 && candidate->m_grid_y == 10 && candidate->m_layer == 1)
            chip = candidate;
    }
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->m_free, GetParam().free);
}

// A side is blocked by a chip exactly two units away on the same layer and less than two units up
// or down: (8, 9) blocks, (8, 8) and (7, 10) do not. A chip is free if one side is open and
// nothing on the next layer overlaps it. An overlap needs less than two units in both directions,
// so (11, 11) covers and (12, 10) does not. Layers further up and layers below have no say.
INSTANTIATE_TEST_SUITE_P(
    Table, FREE_RULE,
    ::testing::Values(
        FREE_CASE{"alone", {}, true},
        FREE_CASE{"left_only", {{8, 10, 1}}, true},
        FREE_CASE{"right_only", {{12, 10, 1}}, true},
        FREE_CASE{"both_sides", {{8, 10, 1}, {12, 10, 1}}, false},
        FREE_CASE{"both_sides_half_up_and_down", {{8, 9, 1}, {12, 11, 1}}, false},
        FREE_CASE{"side_a_tile_up_is_no_neighbour", {{8, 8, 1}, {12, 10, 1}}, true},
        FREE_CASE{"gap_on_one_side", {{7, 10, 1}, {12, 10, 1}}, true},
        FREE_CASE{"cover_straight_above", {{10, 10, 2}}, false},
        FREE_CASE{"cover_half_a_tile_off", {{11, 11, 2}}, false},
        FREE_CASE{"cover_half_a_tile_left_up", {{9, 9, 2}}, false},
        FREE_CASE{"above_but_a_tile_off", {{12, 10, 2}}, true},
        FREE_CASE{"two_layers_up", {{10, 10, 3}}, true},
        FREE_CASE{"below_does_not_matter", {{10, 10, 0}, {8, 10, 0}, {12, 10, 0}}, true}),
    [](const ::testing::TestParamInfo<FREE_CASE>& info) { return std::string(info.param.name); });

TEST(FreeRule, RemovedChipsNeitherBlockNorAreFree)
{
    const STANDARD_GEOMETRY geometry;
    MAHJONG_BOARD board(1024, 768);
    load_text(board, level_text({{10, 10, 0}, {8, 10, 0}, {12, 10, 0}, {10, 10, 1}}));
    CHIP* middle = nullptr;
    CHIP* left = nullptr;
    CHIP* top = nullptr;
    for (CHIP* chip : board.m_chips) {
        if (chip->m_layer == 1)
            top = chip;
        else if (chip->m_grid_x == 10)
            middle = chip;
        else if (chip->m_grid_x == 8)
            left = chip;
    }
    ASSERT_TRUE(middle && left && top);
    EXPECT_FALSE(middle->m_free);
    // The middle chip is held by the top chip and by both neighbours. Taking the top away leaves
    // both sides blocked; it becomes free when the left one goes as well.
    top->m_removed = true;
    board.update_free_flags();
    EXPECT_FALSE(middle->m_free);
    left->m_removed = true;
    board.update_free_flags();
    EXPECT_TRUE(middle->m_free);
    // The flag is set by hand to show that, for a removed chip, the call returns false and leaves
    // the stored flag as it is.
    top->m_free = true;
    EXPECT_FALSE(board.update_chip_free(top, board.m_chips));
    EXPECT_TRUE(top->m_free);
    EXPECT_FALSE(board.update_chip_free(nullptr, board.m_chips));
}

// With a tile width whose half does not divide the origin evenly, the level
// reader's float conversion leaves neighbours a hair away from one tile apart;
// the grid keeps them neighbours.
TEST(FreeRule, AwkwardTileWidthKeepsNeighbours)
{
    const STANDARD_GEOMETRY geometry;
    int inexact_steps = 0;
    for (int width : {46, 50, 54, 58, 74}) {
        // The width has to be set before the board is built and loaded, since its origin and the
        // chip positions depend on it.
        geometry.use(width, 62);
        MAHJONG_BOARD board(1024, 768);
        std::vector<GRID_TILE> row;
        // 17 tiles side by side, from 1 to 33 in steps of two.
        for (int posx = 1; posx <= 33; posx += 2)
            row.push_back({static_cast<float>(posx), 5, 0});
        load_text(board, level_text(row));
        int blocked = 0;
        for (const CHIP* chip : board.m_chips)
            blocked += chip->m_free ? 0 : 1;
        // Just the two end chips have an open side, so 17 - 2 = 15 are blocked. A neighbour missed
        // through rounding would free more of them.
        EXPECT_EQ(blocked, 15) << "tile width " << width;
        const float half = static_cast<float>(width / 2);
        for (int posx = 1; posx < 33; posx += 2) {
            // Repeats the reader's conversion in the same float steps: the origin in half tiles,
            // plus the grid place, times half a tile. The division rounds, so two neighbours can
            // come out slightly more or less than one width apart.
            const float left = (board.m_origin_x / half + static_cast<float>(posx)) * half;
            const float right = (board.m_origin_x / half + static_cast<float>(posx + 2)) * half;
            inexact_steps += right - left != static_cast<float>(width) ? 1 : 0;
        }
    }
    // The fixture really holds neighbours that a pixel comparison would miss.
    EXPECT_GT(inexact_steps, 0);
}

struct MATCH_CASE {
    int first;
    int second;
    bool match;
};

TEST(PairingRule, Table)
{
    // Faces 34 to 37 form one group and 38 to 41 another, and inside a group two different faces
    // match. The pairs 33 with 34 and 37 with 38 test the group borders. Outside the groups the
    // faces must be equal, which holds for -1 as well.
    const MATCH_CASE cases[] = {
        {5, 5, true},   {5, 6, false},  {34, 37, true}, {38, 41, true}, {34, 38, false},
        {37, 38, false}, {-1, -1, true}, {33, 34, false}, {41, 41, true}, {42, 42, true},
    };
    for (const MATCH_CASE& test : cases) {
        // The two chips stand at different places, so that the face alone decides.
        CHIP a(nullptr, 10, 10, 0, false, false);
        CHIP b(nullptr, 60, 10, 0, false, false);
        a.m_type = test.first;
        b.m_type = test.second;
        EXPECT_EQ(a.matches(b), test.match) << test.first << " with " << test.second;
        // The rule must not depend on which chip is asked.
        EXPECT_EQ(b.matches(a), test.match) << test.second << " with " << test.first;
    }
}

TEST(PairingRule, SamePlaceAndSelfNeverMatch)
{
    CHIP a(nullptr, 10, 10, 0, false, false);
    CHIP same(nullptr, 10, 10, 0, false, false);
    // The place includes the layer: with equal x and y but another layer the chip is a different
    // one and may match.
    CHIP above(nullptr, 10, 10, 2, false, false);
    a.m_type = same.m_type = above.m_type = 7;
    EXPECT_FALSE(a.matches(a));
    EXPECT_FALSE(a.matches(same));
    EXPECT_TRUE(a.matches(above));
}

TEST(SortChips, LayersThenFarthestFromLowerLeft)
{
    TILE low_right(900, 100, 0, false, false);
    TILE low_left(100, 600, 0, false, false);
    TILE high(500, 300, 1, false, false);
    // This start order is the exact reverse of what direction 1 gives below, so neither direction
    // 0 nor direction -1 is expected to change it.
    std::vector<TILE*> chips = {&high, &low_left, &low_right};
    std::vector<TILE*> unchanged = chips;
    sort_chips(chips, 0, false, 1024, 768);
    EXPECT_EQ(chips, unchanged);
    sort_chips(chips, -1, false, 1024, 768);
    EXPECT_EQ(chips, unchanged);
    sort_chips(chips, 1, true, 1024, 768);
    // Lower layers come first. Within layer 0 the distance is taken from the lower left corner (0,
    // 768): about 1121 for (900, 100) and about 196 for (100, 600), so low_right leads.
    EXPECT_EQ(chips, (std::vector<TILE*>{&low_right, &low_left, &high}));
    std::vector<TILE*> one = {&high};
    sort_chips(one, 1, true, 1024, 768);
    EXPECT_EQ(one.front(), &high);
}

TEST(TileGeometry, OriginAndRefusedSize)
{
    const STANDARD_GEOMETRY restore;
    pugi::xml_document tiles;
    ASSERT_TRUE(tiles.load_string("<tiles sizeX=\"48\" sizeY=\"62\" layer_offsetX=\"5\" layer_offsetY=\"5\">"
                                  "<set name=\"1\" pic=\"a.png\" options_btn=\"b.png\"/></tiles>"
                                  "<layout rows=\"10\" columns=\"18\"/>"));
    MAHJONG_BOARD board(1024, 768);
    EXPECT_EQ(board.load_tile_geometry(tiles, "1"), 1);
    // 1024 / 48 gives 21 tiles, half of that 10, less half of the 18 columns leaves one tile: 24 +
    // 6 + 48 = 78.
    EXPECT_EQ(board.m_origin_x, 78.0f);
    EXPECT_EQ(board.m_origin_y, 80.0f);
    pugi::xml_document broken;
    ASSERT_TRUE(broken.load_string("<tiles sizeX=\"0\" sizeY=\"62\"/><layout rows=\"3\" columns=\"3\"/>"));
    // A tile width of 0 is refused before anything is stored, so even the valid row count of 3 in
    // the same document does not replace the 10.
    EXPECT_EQ(board.load_tile_geometry(broken, "1"), -1);
    EXPECT_EQ(g_tile_size_x, 48);
    EXPECT_EQ(g_layout_rows, 10);
    EXPECT_EQ(board.m_origin_x, 78.0f);
}

TEST(TileGeometry, NumbersBeyondAnyTileSetAreClampedAsRead)
{
    const STANDARD_GEOMETRY restore;
    MAHJONG_BOARD board(1024, 768);
    // Found by the tiles.xml fuzzer: 187777777777777777 columns overflowed
    // the layout origin's arithmetic.
    pugi::xml_document fixture;
    const std::string path = std::string(KEL_SOURCE_DIR) + "/tests/game/board/fixtures/tiles-layout-columns-beyond-int.xml";
    ASSERT_TRUE(fixture.load_file(path.c_str()));
    EXPECT_EQ(board.load_tile_geometry(fixture, "2"), 1);
    EXPECT_EQ(g_layout_columns, 4096);
    EXPECT_EQ(g_layout_rows, 10);
    // The same formula with the clamped count: half of 4096 columns is 2048, and the origin of
    // -97794 fits easily.
    EXPECT_EQ(board.m_origin_x, 24.0f + 6.0f + (10 - 2048) * 48.0f);

    pugi::xml_document extremes;
    // Too large a number is clamped, not refused. Offsets are held to -4096 to 4096, so -4097
    // moves by one and 4096 stays; a negative row count becomes 0.
    ASSERT_TRUE(extremes.load_string("<tiles sizeX=\"99999999999\" sizeY=\"62\" layer_offsetX=\"-99999999999\""
                                     " layer_offsetY=\"5000\" shadow_offsetX=\"-4097\" shadow_offsetY=\"4096\"/>"
                                     "<layout rows=\"-3\" columns=\"18\"/>"));
    EXPECT_EQ(board.load_tile_geometry(extremes, "1"), 1);
    EXPECT_EQ(g_tile_size_x, 4096);
    EXPECT_EQ(g_tile_size_y, 62);
    EXPECT_EQ(g_layer_offset_x, -4096);
    EXPECT_EQ(g_layer_offset_y, 4096);
    EXPECT_EQ(g_shadow_offset_x, -4096);
    EXPECT_EQ(g_shadow_offset_y, 4096);
    EXPECT_EQ(g_layout_rows, 0);
    EXPECT_EQ(g_layout_columns, 18);
}

} // namespace
