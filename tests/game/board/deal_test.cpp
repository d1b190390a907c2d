#include "board_fixture.h"

#include "engine/core/globals.h"
#include "game/rules/deal.h"
#include "game/rules/pair_faces.h"

namespace {

// Each test draws from its own random word, starting where a run starts.
class DEAL : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_state = 0;
        KEL::g_random_state = &m_state;
        g_pair_type_counts.fill(0);
        g_tiles_distance = 0;
    }
    void TearDown() override { KEL::g_random_state = nullptr; }

    const STANDARD_GEOMETRY m_geometry;
    uint32_t m_state = 0;
};

// Every state of a range deals a board that replays cleanly.
void expect_clearable(MAHJONG_BOARD& board, const std::string& text, uint32_t& state, int states,
                      const std::string& what)
{
    for (int run = 0; run < states; ++run) {
        state = static_cast<uint32_t>(run) * 2654435761u;
        load_text(board, text);
        const size_t chips = board.m_chips.size();
        ASSERT_EQ(board.deal(false), 1) << what << ", state " << run;
        ASSERT_TRUE(replays_cleanly(board)) << what << ", state " << run;
        ASSERT_EQ(board.m_chips.size(), chips - chips % 2) << what;
        ASSERT_GT(board.m_solution_moves, 0) << what;
        ASSERT_LE(board.m_solution_moves, static_cast<int>(chips / 2)) << what;
    }
}

TEST_F(DEAL, GeneratedLayoutsAreClearableAtSeveralOrigins)
{
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::vector<GRID_TILE> tiles = generated_layout(seed, 40 + 8 * static_cast<int>(seed));
        tiles[seed % tiles.size()].extra = "isspecial=\"true\"";
        tiles[(seed * 7) % tiles.size()].extra = "isspecial=\"true\"";
        const std::string text = level_text(tiles, "tilesDistance=\"50\"");
        for (int screen_width : {1024, 1024 + 3 * 48, 1024 - 2 * 48}) {
            MAHJONG_BOARD board(screen_width, 768 + 62);
            expect_clearable(board, text, m_state, 20,
                             "layout " + std::to_string(seed) + " width " + std::to_string(screen_width));
        }
    }
}

// The greedy order alone finds a clearing order of the layout.
bool greedy_finds_order(const std::vector<GRID_TILE>& tiles)
{
    MAHJONG_BOARD board(1024, 768);
    load_text(board, level_text(tiles));
    std::vector<TILE*> dealt = tiles_of(board.m_chips);
    sort_chips(dealt, -1, false, 1024, 768);
    DEAL_PLANNER greedy(dealt, {}, 0, board.m_suits);
    DEAL_PLAN plan;
    return greedy.plan_greedy(plan);
}

// Deals the layout from the states 0 to runs - 1: every board replays
// cleanly, and an order found by the search counts no solution moves.
void expect_searched_deals(const std::vector<GRID_TILE>& tiles, uint32_t& state, int runs)
{
    MAHJONG_BOARD board(1024, 768);
    for (int run = 0; run < runs; ++run) {
        state = static_cast<uint32_t>(run);
        load_text(board, level_text(tiles));
        ASSERT_EQ(board.deal(false), 1) << run;
        ASSERT_TRUE(replays_cleanly(board)) << run;
        EXPECT_EQ(board.m_solution_moves, 0);
    }
}

// A tower of three and three single tiles: the greedy sweep pairs the
// tower's top with a single, then the two other singles, and is left with the
// rest of the tower, two chips at one place that can never pair.
TEST_F(DEAL, GreedyOrderEndingOnAStackIsAvoided)
{
    const std::vector<GRID_TILE> tiles = {{10, 10, 0}, {10, 10, 1}, {10, 10, 2}, {20, 4, 0}, {26, 4, 0}, {32, 4, 0}};
    EXPECT_FALSE(greedy_finds_order(tiles));
    expect_searched_deals(tiles, m_state, 50);
}

// Three fixed chips of three faces, two of them under plain chips, and two
// plain singles. The greedy order fails, and the search's first choice, the
// two tower tops, leaves three fixed faces against one plain chip: the search
// has to back up past it to the orders that pair every fixed chip with a
// plain one.
TEST_F(DEAL, SearchBacksUpFromItsFirstDeadEnd)
{
    const std::vector<GRID_TILE> tiles = {{4, 4, 0, "fixed=\"true\" type=\"0\""},  {4, 4, 1},
                                          {10, 4, 0, "fixed=\"true\" type=\"1\""}, {10, 4, 1},
                                          {16, 4, 0, "fixed=\"true\" type=\"2\""}, {22, 4, 0}};
    EXPECT_FALSE(greedy_finds_order(tiles));
    expect_searched_deals(tiles, m_state, 30);
}

TEST_F(DEAL, UnclearableBoardReportsFailureAndKeepsFaces)
{
    MAHJONG_BOARD board(1024, 768);
    load_text(board, level_text({{10, 10, 0}, {10, 10, 1}, {10, 10, 2}, {10, 10, 3}}), "pk2lv5.xml");
    board.m_solution_moves = 9;
    EXPECT_EQ(board.deal(false), -1);
    EXPECT_EQ(board.m_solution_moves, 0);
    EXPECT_EQ(board.m_chips.size(), 4u);
    for (const CHIP* chip : board.m_chips)
        EXPECT_EQ(chip->m_type, CHIP_TYPE_EDITOR);
}

TEST_F(DEAL, LargeTilesDistanceFallsBackPerPair)
{
    std::vector<GRID_TILE> tiles = generated_layout(77, 64);
    tiles[3].extra = "isspecial=\"true\"";
    MAHJONG_BOARD board(1024, 768);
    expect_clearable(board, level_text(tiles, "tilesDistance=\"600\""), m_state, 20, "distance 600");
    EXPECT_EQ(g_tiles_distance, 600);
}

TEST_F(DEAL, FlowerAndSeasonPairsShowTwoFaces)
{
    std::vector<GRID_TILE> tiles = generated_layout(5, 60);
    tiles[0].extra = "isspecial=\"true\"";
    MAHJONG_BOARD board(1024, 768);
    for (int run = 0; run < 20; ++run) {
        load_text(board, level_text(tiles, "", "<suits flowers=\"true\" seasons=\"true\"/>"));
        ASSERT_EQ(board.deal(false), 1);
        for (const DEAL_PAIR& pair : board.m_deal_plan.m_pairs) {
            EXPECT_NE(pair.m_first->m_type, pair.m_second->m_type);
            EXPECT_GE(pair.m_first->m_type, CHIP_TYPE_FIRST_FLOWER);
        }
    }
}

TEST_F(DEAL, AllFixedKeepsFacesAndRedrawsGroups)
{
    MAHJONG_BOARD board(1024, 768);
    load_text(board, level_text({{10, 10, 0, "fixed=\"true\""}, {14, 10, 0, "fixed=\"true\""},
                                 {18, 10, 0, "fixed=\"true\""}, {22, 10, 0, "fixed=\"true\""}}));
    board.m_chips[0]->m_type = board.m_chips[1]->m_type = 5;
    board.m_chips[2]->m_type = 35;
    board.m_chips[3]->m_type = 39;
    ASSERT_EQ(board.deal(false), 1);
    ASSERT_EQ(board.m_chips.size(), 4u);
    int plain = 0;
    for (const CHIP* chip : board.m_chips) {
        plain += chip->m_type == 5 ? 1 : 0;
        EXPECT_TRUE(chip->m_type == 5 || chip->is_flower() || chip->is_season());
    }
    EXPECT_EQ(plain, 2);
}

TEST_F(DEAL, RedealKeepsFixedChipsAsBlockers)
{
    // A fixed pair of dragons lies over the middle of a row: the chip below
    // is free only after the fixed pair is taken.
    MAHJONG_BOARD board(1024, 768);
    load_text(board, level_text({{6, 10, 0}, {8, 10, 0}, {10, 10, 0}, {12, 10, 0}, {14, 10, 0}, {16, 10, 0},
                                 {8, 10, 1, "fixed=\"true\""}, {14, 10, 1, "fixed=\"true\""},
                                 {10, 4, 0, "isspecial=\"true\""}, {20, 4, 0}}));
    for (CHIP* chip : board.m_chips) {
        if (chip->m_fixed)
            chip->m_type = 27;
    }
    ASSERT_EQ(board.deal(false), 1);
    ASSERT_TRUE(replays_cleanly(board));
    for (int run = 0; run < 30; ++run) {
        ASSERT_EQ(board.deal(true), 1) << run;
        ASSERT_TRUE(replays_cleanly(board)) << run;
        for (const CHIP* chip : board.m_chips) {
            if (chip->m_fixed) {
                EXPECT_EQ(chip->m_type, 27);
            }
        }
    }
}

TEST_F(DEAL, FlyingChipsTakeNoPart)
{
    MAHJONG_BOARD board(1024, 768);
    load_text(board, level_text({{6, 10, 0}, {8, 10, 0}, {10, 10, 0}, {12, 10, 0}, {6, 4, 0}, {10, 4, 0}}));
    ASSERT_EQ(board.deal(false), 1);
    CHIP* flying = board.m_chips[0];
    flying->m_removed = true;
    const int face = flying->m_type;
    ASSERT_EQ(board.deal(true), 1);
    EXPECT_EQ(flying->m_type, face);
    EXPECT_EQ(board.m_chips.size(), 5u);   // the odd one left over is dropped, the flyer stays
    for (const DEAL_PAIR& pair : board.m_deal_plan.m_pairs)
        EXPECT_TRUE(pair.m_first != flying && pair.m_second != flying);
}

TEST_F(DEAL, ChooseSpecials)
{
    MAHJONG_BOARD board(1024, 768);
    const std::vector<GRID_TILE> tiles = {{6, 10, 0, "isspecial=\"1\""}, {10, 10, 0, "isspecial=\"1\""},
                                          {14, 10, 0, "isspecial=\"1\""}, {18, 10, 0}};
    auto specials = [&board] {
        int count = 0;
        for (const CHIP* chip : board.m_chips)
            count += chip->m_is_special ? 1 : 0;
        return count;
    };
    for (const auto& [wanted, kept, result] : {std::tuple{0, 3, true}, {3, 3, true}, {1, 1, true}, {4, 3, false}}) {
        load_text(board, level_text(tiles, "specsTotal=\"" + std::to_string(wanted) + "\""));
        EXPECT_EQ(board.choose_specials(), result) << wanted;
        EXPECT_EQ(specials(), kept) << wanted;
    }
    load_text(board, level_text(tiles, "specsTotal=\"4\""));
    board.m_solution_moves = 7;
    EXPECT_EQ(board.deal(false), -1);
    EXPECT_EQ(board.m_solution_moves, 0);
}

TEST_F(DEAL, AssignPairTypesRules)
{
    MAHJONG_BOARD board(1024, 768);
    CHIP a(nullptr, 0, 0, 0, false, false);
    CHIP b(nullptr, 100, 0, 0, false, false);
    a.m_fixed = b.m_fixed = true;
    a.m_type = 3;
    b.m_type = 4;
    EXPECT_EQ(board.assign_pair_types(a, b), -1);
    EXPECT_EQ(a.m_type, 3);
    b.m_fixed = false;
    EXPECT_EQ(board.assign_pair_types(a, b), 0);
    EXPECT_EQ(b.m_type, 3);
    // No suit at all falls back to bamboo.
    board.m_suits.fill(false);
    a.m_fixed = false;
    EXPECT_EQ(board.assign_pair_types(a, b), 0);
    EXPECT_EQ(suit_of_type(a.m_type), SUIT_BAMBOO);
    EXPECT_TRUE(board.m_suits[SUIT_BAMBOO]);
}

TEST_F(DEAL, FaceCountsRoundOverEnabledFaces)
{
    // Digits only: nine faces, each dealt twice before any third time.
    SUIT_FLAGS suits{};
    suits[SUIT_DIGITS] = true;
    CHIP a(nullptr, 0, 0, 0, false, false);
    CHIP b(nullptr, 100, 0, 0, false, false);
    for (int pair = 0; pair < 18; ++pair)
        ASSERT_EQ(assign_pair_types(a, b, suits), 0);
    for (int face = 0; face < 9; ++face)
        EXPECT_EQ(g_pair_type_counts[face], 2) << face;
}

} // namespace
