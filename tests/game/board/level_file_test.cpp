/*
 * Feeds small level texts to a board and checks what it makes of them: chips, flags, suits, tasks,
 * counts and the pack taken from the file name. The tests start on a fresh fixture board, and the
 * table tests load into that one board repeatedly, so a load also has to replace what the load
 * before it left. Bad values and an absent level are covered as well as good input. The last test
 * writes a board to disk, reads it into a second board and compares the two.
 */
#include "board_fixture.h"

#include "engine/core/globals.h"
#include "engine/resources/resource_manager.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace {

// As a base, STANDARD_GEOMETRY is constructed before m_board and destroyed after it. A member
// declared below the board would come too late for the board's constructor.
class LEVEL_FILE : public ::testing::Test, private STANDARD_GEOMETRY {
protected:
    MAHJONG_BOARD m_board{1024, 768};
};

struct TASK_CASE {
    const char* element;
    EXTRA_TASK_TYPE type;
    int target;
};

// A time is written as minutes, a point and seconds, and the target is in seconds: "1.15" gives 60
// + 15 = 75. A single digit after the point counts as tens, so "2.3" and "2.30" both give 150.
// Other kinds keep the whole part only, "12.9" moves being 12. The type is matched by case, so
// "Time" gives no task and target 0, while a value that is no number keeps its type with target 0.
TEST_F(LEVEL_FILE, TaskReadingTable)
{
    const TASK_CASE cases[] = {
        {"<extratask1 val=\"1.15\" type=\"time\"/>", TASK_TIME, 75},
        {"<extratask1 val=\"0.45\" type=\"time\"/>", TASK_TIME, 45},
        {"<extratask1 val=\"3\" type=\"time\"/>", TASK_TIME, 180},
        {"<extratask1 val=\"2.3\" type=\"time\"/>", TASK_TIME, 150},
        {"<extratask1 val=\"2.30\" type=\"time\"/>", TASK_TIME, 150},
        {"<extratask1 val=\"12.9\" type=\"moves\"/>", TASK_MOVES, 12},
        {"<extratask1 val=\"0\" type=\"moves\"/>", TASK_MOVES, 0},
        {"<extratask1 val=\"2200\" type=\"money\"/>", TASK_MONEY, 2200},
        {"<extratask1 val=\"50\" type=\"Time\"/>", TASK_NONE, 0},
        {"<extratask1 val=\"abc\" type=\"money\"/>", TASK_MONEY, 0},
        {"", TASK_NONE, 0},
    };
    for (const TASK_CASE& test : cases) {
        // The arguments of level_text are the tiles, the attributes of the root element and
        // further elements placed inside it.
        load_text(m_board, level_text({{1, 1, 0}}, "", test.element));
        EXPECT_EQ(m_board.m_tasks[0].m_type, test.type) << test.element;
        EXPECT_EQ(m_board.m_tasks[0].m_target, test.target) << test.element;
        EXPECT_EQ(m_board.m_tasks[1].m_type, TASK_NONE);
    }
}

// A flag is on when its attribute is there, whatever its value: "false", "no" and the empty text
// all set it. Only leaving the attribute out, as the second tile does, keeps it off.
TEST_F(LEVEL_FILE, FlagsCountByPresence)
{
    load_text(m_board, level_text({{1, 1, 0, "fixed=\"false\" isbonus=\"no\" isspecial=\"\""}, {5, 1, 0}}));
    ASSERT_EQ(m_board.m_chips.size(), 2u);
    for (const CHIP* chip : m_board.m_chips) {
        // The chips are told apart by grid column, so the check does not depend on their order in
        // m_chips.
        const bool flagged = chip->m_grid_x == 1;
        EXPECT_EQ(chip->m_fixed, flagged);
        EXPECT_EQ(chip->m_is_bonus, flagged);
        EXPECT_EQ(chip->m_is_special, flagged);
    }
}

// Without a suits element all seven suits are on. Once the element is there, only the suits named
// in it are on, again by presence, so digits="false" switches that suit on and an empty element
// switches all of them off.
TEST_F(LEVEL_FILE, SuitsTable)
{
    struct SUITS_CASE {
        const char* element;
        SUIT_FLAGS suits;
    };
    const SUITS_CASE cases[] = {
        {"", {true, true, true, true, true, true, true}},
        {"<suits/>", {false, false, false, false, false, false, false}},
        {"<suits seasons=\"true\" digits=\"false\"/>", {true, false, false, false, false, false, true}},
        {"<suits flowers=\"1\" winds=\"1\"/>", {false, false, false, false, true, true, false}},
    };
    for (const SUITS_CASE& test : cases) {
        load_text(m_board, level_text({{1, 1, 0}}, "", test.element));
        EXPECT_EQ(m_board.m_suits, test.suits) << test.element;
    }
}

TEST_F(LEVEL_FILE, CountsPositionsAndPack)
{
    load_text(m_board, level_text({{1, 1, 0}, {3, 2, 2}, {3, 2, 1, "type=\"7\""}}, "specsTotal=\"2\" tilesDistance=\"150\""),
              "levels/pk3lv12.xml");
    // The pack number is read from the name passed with the text, here the 3 of pk3lv12, and not
    // from the document.
    EXPECT_EQ(m_board.m_pack, 3);
    EXPECT_EQ(m_board.m_specials, 2);
    EXPECT_EQ(g_tiles_distance, 150);
    EXPECT_EQ(m_board.m_top_layer, 2);
    ASSERT_EQ(m_board.m_chips.size(), 3u);
    // Draw order: layer 0 first.
    EXPECT_EQ(m_board.m_chips[0]->m_layer, 0);
    // Grid place 1 is one half tile from the origin: 78 + 24 across and 80 + 31 down.
    EXPECT_EQ(m_board.m_chips[0]->m_x, 78.0f + 24.0f);
    EXPECT_EQ(m_board.m_chips[0]->m_y, 80.0f + 31.0f);
    // A second, smaller load proves that the chips and the top layer start over and do not add up.
    load_text(m_board, level_text({{1, 1, 0}}));
    EXPECT_EQ(m_board.m_top_layer, 0);
    EXPECT_EQ(m_board.m_chips.size(), 1u);
}

TEST_F(LEVEL_FILE, BadLayersAndFacesAreRefused)
{
    load_text(m_board, level_text({{1, 1, -1}, {5, 1, 0, "fixed=\"true\" type=\"99\""},
                                   {9, 1, 0, "fixed=\"true\" type=\"-7\""}, {13, 1, 0, "fixed=\"true\" type=\"41\""},
                                   {17, 1, 0, "fixed=\"true\" type=\"43\""}, {21, 1, 0, "fixed=\"true\" type=\"42\""}}));
    // Six tiles go in and five come out: the one on layer -1 is dropped, while a bad face code
    // costs a tile only its face and its fixed flag.
    ASSERT_EQ(m_board.m_chips.size(), 5u);
    int fixed = 0;
    std::multiset<int> types;
    for (const CHIP* chip : m_board.m_chips) {
        types.insert(chip->m_type);
        fixed += chip->m_fixed ? 1 : 0;
    }
    EXPECT_EQ(fixed, 2) << "41 and the editor's 42 are face codes, 43 is not";
    // A refused code is dealt as the editor's unfixed tile.
    EXPECT_EQ(types, (std::multiset<int>{41, CHIP_TYPE_EDITOR, CHIP_TYPE_EDITOR, CHIP_TYPE_EDITOR, CHIP_TYPE_EDITOR}));
    EXPECT_NE(KEL::g_engine_message.find("pk1lv1.xml"), std::string::npos);
}

TEST_F(LEVEL_FILE, MissingLevelLeavesTheBoard)
{
    load_text(m_board, level_text({{1, 1, 0}, {3, 1, 0}}));
    // The global manager is taken away for one call and put back before the checks, so later tests
    // find it as it was.
    KEL::KC_RESOURCE_MANAGER* previous = KEL::g_resource_manager;
    KEL::g_resource_manager = nullptr;
    m_board.load_level("pk9lv99.xml");
    KEL::g_resource_manager = previous;
    EXPECT_EQ(m_board.m_chips.size(), 2u);
    EXPECT_NE(KEL::g_engine_message.find("pk9lv99.xml"), std::string::npos);
}

// The input mixes both kinds, a fixed face, a half grid place (7.5), a suit choice and two tasks,
// so that a field lost on either way shows up as a difference.
TEST_F(LEVEL_FILE, SaveThenLoadRoundTrip)
{
    load_text(m_board, level_text({{1, 1, 0, "isspecial=\"true\""}, {3, 2, 1, "fixed=\"true\" type=\"27\""},
                                   {7.5f, 4, 0, "isbonus=\"true\""}},
                                  "specsTotal=\"1\" tilesDistance=\"50\"",
                                  "<suits dots=\"true\" seasons=\"true\"/><extratask1 val=\"2.30\" type=\"time\"/>"
                                  "<extratask2 val=\"14\" type=\"moves\"/>"));
    const std::string path = std::string(::testing::TempDir()) + "board_round_trip.xml";
    ASSERT_EQ(m_board.save_level(path), 1);
    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(path.c_str()));
    EXPECT_EQ(saved.child("tiles").attribute("tilesDistance").as_int(), 50) << "the loaded distance is kept";

    MAHJONG_BOARD again(1024, 768);
    again.load_level_document(saved, "pk1lv1.xml");
    ASSERT_EQ(again.m_chips.size(), m_board.m_chips.size());
    // Chips are compared by index, so the saved file must also bring them back in the same order.
    for (size_t i = 0; i < again.m_chips.size(); ++i) {
        const CHIP& a = *m_board.m_chips[i];
        const CHIP& b = *again.m_chips[i];
        EXPECT_EQ(a.m_x, b.m_x);
        EXPECT_EQ(a.m_y, b.m_y);
        EXPECT_EQ(a.m_layer, b.m_layer);
        EXPECT_EQ(a.m_type, b.m_type);
        EXPECT_EQ(a.m_fixed, b.m_fixed);
        EXPECT_EQ(a.m_is_bonus, b.m_is_bonus);
        EXPECT_EQ(a.m_is_special, b.m_is_special);
    }
    EXPECT_EQ(again.m_suits, m_board.m_suits);
    EXPECT_EQ(again.m_specials, 1);
    EXPECT_EQ(again.m_tasks[0].m_type, TASK_TIME);
    EXPECT_EQ(again.m_tasks[0].m_target, 150);
    EXPECT_EQ(again.m_tasks[1].m_type, TASK_MOVES);
    EXPECT_EQ(again.m_tasks[1].m_target, 14);
    // A path whose folder does not exist makes the save return -1, against 1 for success.
    EXPECT_EQ(m_board.save_level("/nonexistent-folder/x/level.xml"), -1);
    std::remove(path.c_str());
}

} // namespace
