/*
 * Checks the 120 generated level files against the rules of layout, flags, suits and tasks that a
 * playable level must meet. The fixture loads them once for the whole suite into one shared list,
 * ordered by pack and then by level, and the tests only read it. Each entry keeps the flattened
 * tiles for geometry checks and the parsed document for everything else. Most checks go on after a
 * failure and carry the level's name, so one run reports many bad files.
 */
#include "tests/resgen/resource_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Positions are in grid units of which a tile spans two each way: neighbours on one layer must
// differ by at least 2 in x or in y.
struct TILE {
    int x, y, layer;
    bool special, bonus;
};

// Holds an xml_document, which cannot be copied, so entries are filled in place and not copied
// around.
struct LEVEL {
    std::string name;
    int pack = 0;
    pugi::xml_document doc;
    std::vector<TILE> tiles;
};

// Loads every level as the board reads it: every child of `tiles` is a tile.
class LEVEL_FILES_TEST : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Made at full size at once, so the list never has to grow and move its documents.
        s_levels = new std::vector<LEVEL>(120);
        for (int pack = 1; pack <= 6; ++pack)
            for (int level = 1; level <= 20; ++level) {
                // Pack 3, level 5 lands at 20 * 2 + 4 = 44; the tests that pick levels by number
                // use the same formula.
                LEVEL& l = (*s_levels)[static_cast<size_t>(20 * (pack - 1) + level - 1)];
                l.name = "pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
                l.pack = pack;
                // A level that fails to load stays in the list with its name, an empty document
                // and no tiles, so the tests can report it.
                if (!load_tree_xml("XML/levels", l.name, l.doc))
                    continue;
                // The last two fields follow the presence of the attribute, not its value:
                // isspecial="0" still flags the tile. A missing position or layer reads as 0.
                for (pugi::xml_node t : l.doc.child("tiles").children())
                    l.tiles.push_back(TILE{t.attribute("posx").as_int(), t.attribute("posy").as_int(),
                                           t.attribute("level").as_int(), bool(t.attribute("isspecial")),
                                           bool(t.attribute("isbonus"))});
            }
    }
    static void TearDownTestSuite()
    {
        delete s_levels;
        s_levels = nullptr;
    }
    // Static because the test framework builds a new fixture object for each test, while the
    // levels are loaded once for all of them.
    static std::vector<LEVEL>* s_levels;
};

std::vector<LEVEL>* LEVEL_FILES_TEST::s_levels = nullptr;

// True when upper lies exactly one layer higher and overlaps lower by at least a quarter. A tile
// at 5,5 on layer 1 covers one at 6,4 on layer 0, but not one at 7,5, which is two units away.
bool covers(const TILE& upper, const TILE& lower)
{
    return upper.layer == lower.layer + 1 && std::abs(upper.x - lower.x) <= 1 && std::abs(upper.y - lower.y) <= 1;
}

} // namespace

TEST_F(LEVEL_FILES_TEST, EveryLevelParsesWithAnEvenSizedLayout)
{
    for (const LEVEL& l : *s_levels) {
        // Stops the whole test at the first level without tiles, since the checks below would have
        // nothing to read.
        ASSERT_TRUE(l.doc.child("tiles")) << l.name;
        EXPECT_EQ(l.tiles.size() % 2, 0u) << l.name;
        EXPECT_GE(l.tiles.size(), 36u) << l.name;
        EXPECT_LE(l.tiles.size(), 144u) << l.name;
        for (pugi::xml_node t : l.doc.child("tiles").children()) {
            EXPECT_STREQ(t.name(), "tile") << l.name;
            EXPECT_EQ(t.attribute("type").as_int(), 42) << l.name;
            EXPECT_FALSE(t.attribute("fixed")) << l.name << ": presence alone makes a tile fixed";
        }
    }
}

TEST_F(LEVEL_FILES_TEST, SpecialsAndBonusesAreFew)
{
    for (const LEVEL& l : *s_levels) {
        int specials = 0, bonuses = 0;
        for (const TILE& t : l.tiles) {
            // A flag adds 0 or 1, so the sums count the flagged tiles.
            specials += t.special;
            bonuses += t.bonus;
            EXPECT_FALSE(t.special && t.bonus) << l.name;
        }
        EXPECT_GE(specials, 1) << l.name;
        // At most a quarter of the tiles may be special: 40 tiles allow 10, because 4 * 10 = 40,
        // and 11 would give 44.
        EXPECT_LE(4 * specials, static_cast<int>(l.tiles.size())) << l.name;
        // A missing attribute reads as 0, which passes the check below; the same holds for
        // tilesDistance further down.
        const int kept = l.doc.child("tiles").attribute("specsTotal").as_int();
        EXPECT_LE(kept, specials) << l.name << ": more specials asked than flagged deals nothing";
        EXPECT_GE(bonuses, 1) << l.name;
        EXPECT_LE(bonuses, 4) << l.name;
        const int distance = l.doc.child("tiles").attribute("tilesDistance").as_int();
        EXPECT_GE(distance, 0) << l.name;
        EXPECT_LE(distance, 150) << l.name;
    }
}

// Inside the pickable area, clear of the panel corners, no overlap on a
// layer, and every upper tile resting on the layer below.
TEST_F(LEVEL_FILES_TEST, EveryTileStaysInsideTheGrid)
{
    for (const LEVEL& l : *s_levels)
        for (const TILE& t : l.tiles) {
            const std::string where = l.name + " at " + std::to_string(t.x) + "," + std::to_string(t.y) + "," +
                                      std::to_string(t.layer);
            EXPECT_GE(t.layer, 0) << where;
            EXPECT_LE(t.layer, 5) << where;
            EXPECT_GE(t.x, 1) << where;
            // The right limit shrinks with height: 35 on layer 0, 34 on layers 1 to 4 and 33 on
            // layer 5.
            EXPECT_LE(t.x, t.layer == 0 ? 35 : t.layer == 5 ? 33 : 34) << where;
            EXPECT_GE(t.y, t.layer == 0 ? 1 : 2) << where;
            EXPECT_LE(t.y, 19) << where;
            if (t.y >= 18) {
                EXPECT_TRUE(t.x >= 7 && t.x <= 29) << where << ": under a panel slot";
            }
            // Layer 0 needs no support. A higher tile needs at least one tile directly below it;
            // one two layers down does not count.
            bool resting = t.layer == 0;
            for (const TILE& o : l.tiles) {
                // Compared by address, not by position, so two tiles at the very same place are
                // still caught as an overlap. Each overlapping pair is reported twice, once from
                // either side.
                if (&o == &t)
                    continue;
                if (o.layer == t.layer) {
                    EXPECT_TRUE(std::abs(o.x - t.x) >= 2 || std::abs(o.y - t.y) >= 2) << where << ": overlap";
                }
                resting = resting || covers(t, o);
            }
            EXPECT_TRUE(resting) << where << ": floating";
        }
}

TEST_F(LEVEL_FILES_TEST, SuitsAndTasksAreWellFormed)
{
    const std::set<std::string> suits = {"digits", "dots", "bamboo", "dragons", "winds", "flowers", "seasons"};
    for (const LEVEL& l : *s_levels) {
        const pugi::xml_node suit = l.doc.child("suits");
        ASSERT_TRUE(suit) << l.name;
        EXPECT_TRUE(suit.first_attribute()) << l.name << ": an empty suits element deals bamboo only";
        for (pugi::xml_attribute a : suit.attributes()) {
            EXPECT_TRUE(suits.count(a.name())) << l.name << " " << a.name();
        }
        // Collects the raw text of each task's value, whatever its type, for the count and the
        // comparison after the loop.
        std::vector<std::string> targets;
        for (const char* name : {"extratask1", "extratask2"}) {
            const pugi::xml_node task = l.doc.child(name);
            // Either task may be absent on its own; the checks below want at least one, and both
            // from pack 3 on.
            if (!task)
                continue;
            const std::string type = task.attribute("type").value();
            EXPECT_TRUE(type == "time" || type == "moves" || type == "money") << l.name << " " << type;
            EXPECT_GT(task.attribute("val").as_double(), 0) << l.name;
            if (type == "time") {
                // M.SS: two digits of seconds below 60.
                const std::string val = task.attribute("val").value();
                // In "2.05" the dot is at 1 and the size is 4, so the difference of 3 covers the
                // dot and two digits. "2.5" gives 2 and fails, which reading it as a number would
                // not show.
                const size_t dot = val.find('.');
                ASSERT_NE(dot, std::string::npos) << l.name;
                EXPECT_EQ(val.size() - dot, 3u) << l.name;
                EXPECT_LT(std::atoi(val.c_str() + dot + 1), 60) << l.name;
            }
            targets.push_back(task.attribute("val").value());
        }
        EXPECT_FALSE(targets.empty()) << l.name << ": every level has a task";
        if (targets.size() == 2) {
            // Only the text counts, not the type or the number: a time task and a money task with
            // the same value fail, while "50" and "50.0" would pass.
            EXPECT_NE(targets[0], targets[1]) << l.name << ": the start panel tells tasks apart by their text";
        }
        if (l.pack >= 3) {
            EXPECT_EQ(targets.size(), 2u) << l.name;
        }
    }
}

TEST_F(LEVEL_FILES_TEST, PacksGrowInSize)
{
    for (int pack = 1; pack <= 6; ++pack) {
        // Sums the first five and the last five levels of a pack, so single levels may break the
        // trend. For pack 2 these are entries 20 to 24 and 35 to 39.
        size_t first = 0, last = 0;
        for (int level = 1; level <= 5; ++level)
            first += (*s_levels)[static_cast<size_t>(20 * (pack - 1) + level - 1)].tiles.size();
        for (int level = 16; level <= 20; ++level)
            last += (*s_levels)[static_cast<size_t>(20 * (pack - 1) + level - 1)].tiles.size();
        EXPECT_LT(first, last) << "pack " << pack;
    }
}

// The tutorial's steps need flower and season pairs, two or three free bonus
// tiles and specials that come free only by the middle of the level.
TEST_F(LEVEL_FILES_TEST, TutorialLevelSuitsItsSteps)
{
    const LEVEL& l = s_levels->front();
    // Guards the order of the shared list: the limits below hold for this one level only.
    ASSERT_EQ(l.name, "pk1lv1.xml");
    EXPECT_GE(l.tiles.size(), 40u);
    EXPECT_LE(l.tiles.size(), 48u);
    int top = 0, specials = 0, bonuses = 0;
    // The highest layer must be known before the next loop can compare each tile with it.
    for (const TILE& t : l.tiles)
        top = std::max(top, t.layer);
    EXPECT_EQ(top, 1);
    for (const TILE& t : l.tiles) {
        specials += t.special;
        if (t.bonus) {
            ++bonuses;
            // No tile lies above the highest layer, so nothing can cover a bonus tile and its pair
            // can be used from the start.
            EXPECT_EQ(t.layer, top);
        }
        if (t.special) {
            EXPECT_LT(t.layer, top);
        }
    }
    EXPECT_TRUE(specials == 3 || specials == 4);
    EXPECT_TRUE(bonuses == 2 || bonuses == 3);
    EXPECT_TRUE(l.doc.child("suits").attribute("flowers"));
    EXPECT_TRUE(l.doc.child("suits").attribute("seasons"));
    EXPECT_STREQ(l.doc.child("extratask1").attribute("type").value(), "time");
    EXPECT_FALSE(l.doc.child("extratask2"));
}
