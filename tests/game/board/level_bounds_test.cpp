// Level files beyond what a level may hold: refused by name with the board
// left as it was, or read with their numbers clamped.
#include "board_fixture.h"

#include "engine/core/globals.h"

#include <climits>

namespace {

// An extra task as it is written in a level, with the target that has to be read from it.
struct TASK_CASE_TEXT {
    const char* element;
    int target;
};

// The geometry is a base class and not a member because bases are constructed before members: the
// tile sizes have to be in place before m_board is built.
class LEVEL_BOUNDS : public ::testing::Test, private STANDARD_GEOMETRY {
protected:
    void SetUp() override
    {
        load_text(m_board, level_text({{1, 1, 0}, {3, 1, 0}}, "tilesDistance=\"7\""));
        // Emptied after the valid load, so that a message found later comes from a load made by
        // the test itself.
        KEL::g_engine_message.clear();
    }

    // The board still holds the two chips of SetUp.
    void expect_refused(const std::string& what)
    {
        EXPECT_EQ(m_board.m_chips.size(), 2u) << what;
        // The distance of 7 is set in SetUp, so it shows that a refused level has not touched the
        // globals either.
        EXPECT_EQ(g_tiles_distance, 7) << what;
        EXPECT_NE(KEL::g_engine_message.find("refused"), std::string::npos) << what;
    }

    // Returns the result of the load, 1 or -1. The file name is passed on as the level's name,
    // which is what a refusal has to quote.
    int load_fixture(const std::string& name)
    {
        pugi::xml_document document;
        const std::string path = std::string(KEL_SOURCE_DIR) + "/tests/game/board/fixtures/" + name;
        EXPECT_TRUE(document.load_file(path.c_str())) << path;
        return m_board.load_level_document(document, name);
    }

    MAHJONG_BOARD m_board{1024, 768};
};

TEST_F(LEVEL_BOUNDS, LayersFarAboveAnyLevelAreRefusedByName)
{
    for (const char* name : {"level-layer-int-max.xml", "level-layer-1000.xml"}) {
        EXPECT_EQ(load_fixture(name), -1) << name;
        expect_refused(name);
        EXPECT_NE(KEL::g_engine_message.find(name), std::string::npos) << KEL::g_engine_message;
    }
    // The board left behind still deals.
    uint32_t state = 1;
    // The generator works through a pointer to this local variable, so the pointer is cleared
    // again before the variable goes out of scope.
    KEL::g_random_state = &state;
    EXPECT_EQ(m_board.deal(false), 1);
    KEL::g_random_state = nullptr;
}

TEST_F(LEVEL_BOUNDS, TaskValuesBeyondAnIntAreClamped)
{
    // The largest multiple of 60 not above INT_MAX - 100. The division drops the remainder:
    // 35791392 * 60 = 2147483520, which is 127 below INT_MAX.
    constexpr int MAX_TIME = (INT_MAX - 100) / 60 * 60;
    struct FIXTURE_CASE {
        const char* name;
        // Index into the board's tasks, counted from 0: the first two files fill the first task
        // and the last one the second.
        int task;
        EXTRA_TASK_TYPE type;
        int target;
    };
    const FIXTURE_CASE cases[] = {
        {"level-task-money-1e10.xml", 0, TASK_MONEY, INT_MAX},
        {"level-task-time-5e7.xml", 0, TASK_TIME, MAX_TIME},
        {"level-task-time-3e70.xml", 1, TASK_TIME, MAX_TIME},
    };
    for (const FIXTURE_CASE& test : cases) {
        EXPECT_EQ(load_fixture(test.name), 1) << test.name;
        EXPECT_EQ(m_board.m_tasks[test.task].m_type, test.type) << test.name;
        EXPECT_EQ(m_board.m_tasks[test.task].m_target, test.target) << test.name;
    }
    // Negative values and "nan" give 0, and 3e9 gives INT_MAX. The limits have to be applied
    // before the conversion, because turning a float that is out of range or not a number into an
    // int is undefined in C++.
    const TASK_CASE_TEXT texts[] = {
        {"<extratask1 val=\"-5\" type=\"money\"/>", 0},
        {"<extratask1 val=\"-1.30\" type=\"time\"/>", 0},
        {"<extratask1 val=\"nan\" type=\"moves\"/>", 0},
        {"<extratask1 val=\"3e9\" type=\"moves\"/>", INT_MAX},
    };
    for (const TASK_CASE_TEXT& test : texts) {
        load_text(m_board, level_text({{1, 1, 0}}, "", test.element));
        EXPECT_EQ(m_board.m_tasks[0].m_target, test.target) << test.element;
    }
}

// Each case is one mistake in a level that is fine otherwise.
TEST_F(LEVEL_BOUNDS, TilesOnOnePlaceOrOutsideTheLayoutAreRefused)
{
    struct REFUSED_CASE {
        std::vector<GRID_TILE> tiles;
        const char* what;
    };
    // Places run from 0 to 36 across and 0 to 20 down, and layers from 0 to 63. Each outside case
    // is just past one of these limits; the next test loads the limits themselves. Two tiles may
    // share a place as long as their layers differ.
    const REFUSED_CASE cases[] = {
        {{{5, 3, 0}, {7, 3, 0}, {5, 3, 0}}, "two tiles on one place and layer"},
        {{{5, 3, 1}, {7, 3, 0}, {5, 3, 1}}, "two tiles on one place of layer 1"},
        {{{-2, 3, 0}, {7, 3, 0}}, "left of the layout"},
        {{{5, 3, 0}, {37, 3, 0}}, "right of the layout"},
        {{{5, -0.5f, 0}, {7, 3, 0}}, "above the layout"},
        {{{5, 3, 0}, {7, 21, 0}}, "below the layout"},
        {{{5, 3, 0}, {7, 3, 64}}, "layer 64"},
    };
    std::vector<std::pair<std::string, const char*>> texts;
    for (const REFUSED_CASE& test : cases)
        texts.emplace_back(level_text(test.tiles), test.what);
    // 4294967296 is 2 to the power of 32, which cut down to 32 bits is 0, a valid layer. The range
    // therefore has to be checked on the full number.
    texts.emplace_back("<tiles><tile posx=\"5\" posy=\"3\" level=\"4294967296\"/></tiles>", "a layer that narrows to 0");
    for (const auto& [text, what] : texts) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(text.c_str()));
        EXPECT_EQ(m_board.load_level_document(document, "pk2lv3.xml"), -1) << what;
        expect_refused(what);
        EXPECT_NE(KEL::g_engine_message.find("pk2lv3.xml"), std::string::npos) << what;
    }
}

TEST_F(LEVEL_BOUNDS, LayoutEdgesTopLayerAndAThousandTilesAreAccepted)
{
    // The last two tiles share a place on neighbouring layers, which is allowed.
    load_text(m_board, level_text({{0, 0, 0}, {36, 20, 0}, {5, 3, 63}, {5, 3, 62}}));
    EXPECT_EQ(m_board.m_chips.size(), 4u);
    EXPECT_EQ(m_board.m_top_layer, 63);

    std::vector<GRID_TILE> tiles;
    // The counter runs over rows, not layers: each pass adds 17 tiles at x = 0 to 32, and ten rows
    // make a layer of 170. 1000 tiles therefore fill five layers and part of a sixth, with no
    // place used twice.
    for (int layer = 0; static_cast<int>(tiles.size()) < 1000; ++layer) {
        for (int x = 0; x < 34 && tiles.size() < 1000; x += 2)
            tiles.push_back({static_cast<float>(x), 2.0f * static_cast<float>(layer % 10), layer / 10});
    }
    load_text(m_board, level_text(tiles));
    EXPECT_EQ(m_board.m_chips.size(), 1000u);
    // x = 34 was left unused by the loop, so tile 1001 stands on an empty place inside the layout
    // and its number is the one thing wrong.
    tiles.push_back({34, 0, 0});
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(level_text(tiles).c_str()));
    EXPECT_EQ(m_board.load_level_document(document, "pk1lv1.xml"), -1);
    EXPECT_EQ(m_board.m_chips.size(), 1000u);
    EXPECT_NE(KEL::g_engine_message.find("1000"), std::string::npos);
}

TEST_F(LEVEL_BOUNDS, NumbersTooLargeForTheirFieldAreClamped)
{
    load_text(m_board, level_text({{1, 1, 0, "type=\"99999999999\""}}, "specsTotal=\"99999999999\" tilesDistance=\"99999999999\""));
    ASSERT_EQ(m_board.m_chips.size(), 1u);
    // The face is clamped to INT_MAX, which is no face a chip can have, so the chip gets the
    // editor type and the message names the clamped number. The level itself is still accepted.
    EXPECT_EQ(m_board.m_chips[0]->m_type, CHIP_TYPE_EDITOR);
    EXPECT_NE(KEL::g_engine_message.find(std::to_string(INT_MAX)), std::string::npos) << KEL::g_engine_message;
    EXPECT_EQ(m_board.m_specials, INT_MAX);
    EXPECT_EQ(g_tiles_distance, INT_MAX);
    load_text(m_board, level_text({{1, 1, 0}}, "tilesDistance=\"-40\""));
    // A negative distance is raised to 0.
    EXPECT_EQ(g_tiles_distance, 0);
}

} // namespace
