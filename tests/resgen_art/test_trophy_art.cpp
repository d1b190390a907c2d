#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "tests/resgen_art/art_output.h"

namespace {

std::string trophies_folder()
{
    return art_output() + "/data/trophies/";
}

// The share of pixels whose colour differs clearly between two pictures of one size.
double differing_share(const PICTURE& a, const PICTURE& b)
{
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const uint32_t p = a.pixels[i], q = b.pixels[i];
        int distance = 0;
        for (int shift = 0; shift < 32; shift += 8)
            distance += std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff));
        differing += distance > 60;
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

} // namespace

// Every picture the trophy file names is there, fits its slot and stands on
// its bottom centre, where the game pivots it.
TEST(TrophyArt, EveryNamedTrophyFitsAndStandsOnItsBase)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(KEL_SOURCE_DIR "/resources/config/trophies.xml"));
    int count = 0;
    for (pugi::xml_node t = doc.first_child(); t; t = t.next_sibling()) {
        ASSERT_STREQ("trophy", t.name());
        ++count;
        EXPECT_EQ(std::to_string(count), t.attribute("id").value()) << "ids run 1.. in plain decimal";
        const std::string pic = t.attribute("pic").value();
        SCOPED_TRACE(pic);
        const PICTURE p = load_picture(trophies_folder() + pic);
        ASSERT_GT(p.width, 0) << "missing";
        EXPECT_LE(p.width, 120);
        EXPECT_LE(p.height, 150);
        EXPECT_GT(p.alpha(p.width / 2, p.height - 6), 200) << "the base must reach the bottom centre";
        EXPECT_EQ(0, p.alpha(0, 0)) << "the corners stay clear";
    }
    EXPECT_EQ(26, count);
}

// Trophies are told apart at a glance: any two differ over a large share of
// their pixels, the concealed picture from every one of them too.
TEST(TrophyArt, TrophiesDifferClearlyFromEachOther)
{
    std::vector<PICTURE> pictures;
    for (int id = 1; id <= 26; ++id) {
        char name[32];
        std::snprintf(name, sizeof name, "trophy%02d.png", id);
        pictures.push_back(load_picture(trophies_folder() + name));
        ASSERT_EQ(120, pictures.back().width) << name;
        ASSERT_EQ(150, pictures.back().height) << name;
    }
    pictures.push_back(load_picture(trophies_folder() + "concealed.png"));
    ASSERT_EQ(120, pictures.back().width);
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(differing_share(pictures[i], pictures[j]), 0.04) << pictures[i].path << " / " << pictures[j].path;
}

TEST(TrophyArt, ShelfAndHeaderHaveTheSizesThatPlaceThem)
{
    const PICTURE shelf = load_picture(trophies_folder() + "shelf.png");
    ASSERT_EQ(1448, shelf.width);
    ASSERT_EQ(48, shelf.height);
    // The trophy bottoms stand 12 px into the board: the top face is solid there.
    for (int x : {10, 724, 1437})
        EXPECT_EQ(255, shelf.alpha(x, 12)) << x;
    const PICTURE header = load_picture(trophies_folder() + "header.png");
    ASSERT_EQ(480, header.width);
    ASSERT_EQ(76, header.height);
    EXPECT_EQ(255, header.alpha(240, 38));
}

// The game turns the arrow about its top-left corner: the tip must be that pixel.
TEST(TrophyArt, TutorialArrowHasItsTipAtTheTopLeftPixel)
{
    const PICTURE arrow = load_picture(art_output() + "/data/surface/arrow_tutorial.png");
    ASSERT_EQ(64, arrow.width);
    ASSERT_EQ(64, arrow.height);
    EXPECT_EQ(255, arrow.alpha(0, 0));
    EXPECT_EQ(0, arrow.alpha(63, 0));
    EXPECT_EQ(0, arrow.alpha(0, 63));
    EXPECT_GT(arrow.alpha(55, 55), 200) << "the shaft runs to the bottom-right corner";
    EXPECT_EQ(0, arrow.alpha(40, 10)) << "above the shaft stays clear";
}
