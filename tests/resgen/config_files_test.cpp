/*
 * Reads the XML files that configure the game and checks that their values stay within limits, in
 * matching sets and in the exact written form the tests expect. Each test loads its own documents
 * through one shared loader and keeps no state for the next, so the tests can run in any order.
 * Two text checks decide what counts as a point or an integer, because the XML library turns
 * malformed or absent numbers into plain values without an error. Some rules span files: level
 * files are opened to work out scores, and emitter files are opened by the names the particle
 * config gives.
 */
#include "tests/resgen/resource_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// One update at the 120 Hz cap: a duration not above it never advances.
constexpr double k_update = 1.0 / 120;

// A failed load is recorded with EXPECT, since a function that returns a value cannot use ASSERT;
// the caller's own check on the root node then ends the test. Nodes and attributes are only
// handles into the returned document, so the caller has to keep it alive while using them.
pugi::xml_document load(const char* name)
{
    pugi::xml_document doc;
    EXPECT_TRUE(load_tree_xml("XML/config", name, doc)) << name;
    return doc;
}

// A point is two numbers separated by exactly one space.
bool is_point(const std::string& text)
{
    // The first number has to end exactly at the only space: "12 -5" passes, while "12px 5",
    // "12,5" and a text with two spaces fail.
    const size_t space = text.find(' ');
    if (space == std::string::npos || text.find(' ', space + 1) != std::string::npos)
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    if (end != text.c_str() + space)
        return false;
    std::strtod(text.c_str() + space + 1, &end);
    // For "12 " the second strtod reads nothing and leaves the end pointer on the terminator,
    // which looks like success; the size test is what refuses it.
    return *end == '\0' && space + 1 < text.size();
}

bool is_int(const std::string& text)
{
    // This goes by characters alone, so "1.5", "+3" and an empty text are refused.
    return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

} // namespace

TEST(ConfigFiles, ConstantsHoldSafeValues)
{
    const pugi::xml_document doc = load("consts.xml");
    const pugi::xml_node root = doc.child("mahjong_consts");
    ASSERT_TRUE(root);
    // An absent key or attribute comes back as an empty text, not an error. The checks below still
    // catch it, because "" differs from "true" and atof turns it into 0.
    auto value = [&root](const char* key) { return std::string(root.child(key).attribute("value").value()); };

    // The value must be one plain folder name: "a/b" would name two levels and ".." would climb to
    // the parent.
    for (const char* key : {"company_name", "documents_folder_name"}) {
        const std::string folder = value(key);
        EXPECT_FALSE(folder.empty()) << key;
        EXPECT_EQ(folder.find('/'), std::string::npos) << key;
        EXPECT_EQ(folder.find(".."), std::string::npos) << key;
    }
    EXPECT_EQ(value("SOUND"), "true");
    EXPECT_EQ(value("MUSIC"), "true");
    EXPECT_EQ(value("is_cheats_on"), "false");
    for (const char* key : {"pack_level_highlight", "comics_fadein_speed", "ability_show_tip_flickering",
                            "tutorial_flickering", "pause_fade_in_out"})
        EXPECT_GE(std::atof(value(key).c_str()), 0.1) << key;

    // Every value with a space is a point, written the one way the game reads.
    int points = 0;
    // The space alone selects the values to check, so a text of two words in any value attribute
    // here, a folder name included, fails as a malformed point.
    for (pugi::xml_node node : root.children()) {
        const std::string v = node.attribute("value").value();
        if (v.find(' ') != std::string::npos) {
            EXPECT_TRUE(is_point(v)) << node.name() << "=\"" << v << "\"";
            ++points;
        }
    }
    // Without a minimum count the loop above would also pass on a file that holds no points.
    EXPECT_GT(points, 100);
    // atof stops at the space, so this is the x of the point; both ends of the range are allowed.
    const double panel_x = std::atof(value("pos_left_panel").c_str());
    EXPECT_TRUE(panel_x >= -302 && panel_x <= -3) << "the menu bar would never settle";
    // Takes the text after the space, the y part: "420 0" gives "0". The comparison is textual, so
    // "0.0" would fail.
    EXPECT_EQ(value("pos_del_button_select_player").substr(value("pos_del_button_select_player").find(' ') + 1), "0");
    EXPECT_GE(std::atof(value("step_stars_on_levels_screen").c_str()), 36);
    // These entries keep their point in pos, which the loop over value attributes does not look
    // at.
    for (const char* key : {"rank_bar", "rank_pack_lock", "pack_name"}) {
        EXPECT_TRUE(is_point(root.child(key).attribute("pos").value())) << key;
        EXPECT_TRUE(is_int(root.child(key).attribute("hot_spot").value())) << key;
    }

    int colours = 0;
    for (pugi::xml_node colour : root.child("colors").children()) {
        ++colours;
        const std::string v = colour.attribute("value").value();
        EXPECT_EQ(v.size(), 8u) << colour.name();
        EXPECT_EQ(v.find_first_not_of("0123456789ABCDEFabcdef"), std::string::npos) << colour.name();
    }
    // The exact count also catches an absent colors node, for which the loop would check nothing;
    // adding a colour means changing this number.
    EXPECT_EQ(colours, 10);
}

TEST(ConfigFiles, EffectDurationsNeverFreezeAFade)
{
    const pugi::xml_document doc = load("fx_params.xml");
    const pugi::xml_node root = doc.child("effects");
    ASSERT_TRUE(root);
    // Fades, slides, flights and blinks: well above one update.
    const std::pair<const char*, const char*> fades[] = {
        {"showspecial", "hide_speed"}, {"showspecial", "show_speed"}, {"highligh_tile_duration", "val"},
        {"darken_tiles_duration", "val"}, {"border_alpha_duration", "val"}, {"remove_chip_bezier_durration", "val"},
        {"pts_delay_time", "val"}, {"pts_fade_time", "val"}, {"fade_time", "val"}, {"scale_dur", "val"},
        {"fade_durr", "val"}, {"fade_in_out_time", "val"}, {"show_level_time", "val"}, {"hide_level_time", "val"},
        {"lvlbtn_unblock", "incr_time"}, {"lvlbtn_unblock", "fade_time"}, {"flash_pack_lock", "incr_time"},
        {"flash_pack_lock", "fade_time"}, {"flash_pack_btn", "incr_time"}, {"flash_pack_btn", "fade_time"},
        {"browse_screens_speed", "trophy"}, {"browse_screens_speed", "levels"}, {"flashrank", "duration"},
        {"stars_blob", "duration"},
    };
    // 0.1 is twelve updates of 1/120. A misspelt or removed entry reads as 0 and fails here too.
    for (const auto& fade : fades)
        EXPECT_GE(root.child(fade.first).attribute(fade.second).as_double(), 0.1) << fade.first << " " << fade.second;
    // Pauses and sampling steps: still above one update.
    const std::pair<const char*, const char*> steps[] = {
        {"showspecial", "hide_layer_delay"}, {"showspecial", "show_delay"}, {"show_layers_delay", "val"},
        {"delay_time", "val"}, {"flash_delay", "val"}, {"tilestrail", "chip_trail_frequency"},
        {"remove_chip_level_complete", "val"}, {"increment_money_and_xp", "effect_delay"},
        {"increment_money_and_xp", "incr_delay"},
    };
    // The limit is about 0.0167 and is itself excluded: 0.02 passes, 0.016 does not.
    for (const auto& step : steps)
        EXPECT_GT(root.child(step.first).attribute(step.second).as_double(), 2 * k_update) << step.first << " " << step.second;
    EXPECT_GE(root.child("cicles_count").attribute("val").as_int(), 1);
    EXPECT_GE(root.child("flash_count").attribute("val").as_int(), 1);
}

// Neighbour tests compare pixel distances exactly: the width must be even and
// 12 / width a finite binary fraction.
TEST(ConfigFiles, TileSetsShareOneExactGeometry)
{
    const pugi::xml_document doc = load("tiles.xml");
    const pugi::xml_node tiles = doc.child("tiles");
    ASSERT_TRUE(tiles);
    const int width = tiles.attribute("sizeX").as_int();
    EXPECT_EQ(width, 48);
    EXPECT_EQ(tiles.attribute("sizeY").as_int(), 62);
    EXPECT_EQ(tiles.attribute("layer_offsetX").as_int(), 5);
    EXPECT_EQ(tiles.attribute("layer_offsetY").as_int(), 5);
    // Strips the factors of two, since only an odd factor left in the divisor can make the
    // fraction endless in binary. 48 goes to 3, which divides 12, and 12 / 48 is 0.25; a width of
    // 40 would leave 5, and 12 / 40 = 0.3 has no finite binary form.
    int odd = width;
    while (odd % 2 == 0)
        odd /= 2;
    EXPECT_EQ(12 % odd, 0) << "12 / " << width << " is no binary fraction";
    int number = 0;
    std::set<std::string> pictures;
    for (pugi::xml_node set : tiles.children()) {
        ++number;
        EXPECT_STREQ(set.name(), "set") << "every child becomes a chooser picture";
        // Set names must be 1, 2, 3 and so on in file order, so inserting or moving a set means
        // renumbering those after it.
        EXPECT_EQ(std::string(set.attribute("name").value()), std::to_string(number));
        EXPECT_TRUE(pictures.insert(set.attribute("pic").value()).second);
        // An absent attribute gives an empty string rather than null, so reading its first
        // character tests for both absent and empty.
        EXPECT_TRUE(*set.attribute("options_btn").value());
    }
    EXPECT_GE(number, 2) << "new profiles use set 2";
    // layout stands beside tiles at the top level of the file, so it is looked up from the
    // document.
    EXPECT_EQ(doc.child("layout").attribute("rows").as_int(), 10);
    EXPECT_EQ(doc.child("layout").attribute("columns").as_int(), 18);
}

// Levels are worth 1,000 to 10,000 money: every pair at multiplier 1 lands there.
TEST(ConfigFiles, BalanceGivesEveryPackWholeScores)
{
    const pugi::xml_document doc = load("balance.xml");
    for (pugi::xml_attribute a : doc.child("multiplier").attributes())
        EXPECT_TRUE(is_int(a.value())) << a.name() << " is read as an integer";
    EXPECT_GT(doc.child("multiplier").attribute("multi_incr_ap").as_int(), 0);
    EXPECT_GT(doc.child("multiplier").attribute("multi_time_decr").as_int(), 0);
    for (int pack = 1; pack <= 6; ++pack) {
        const pugi::xml_node node = doc.child("packs").find_child_by_attribute("id", std::to_string(pack).c_str());
        ASSERT_TRUE(node) << pack;
        for (pugi::xml_attribute a : node.attributes())
            EXPECT_TRUE(is_int(a.value())) << "pack " << pack << " " << a.name();
        const int pair = node.attribute("score_pair").as_int();
        EXPECT_GT(node.attribute("score_end_level").as_int(), 0);
        EXPECT_GE(node.attribute("score_pair_spec").as_int(), pair);
        for (int level = 1; level <= 20; ++level) {
            pugi::xml_document file;
            const std::string name = "pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
            ASSERT_TRUE(load_tree_xml("XML/levels", name, file));
            // Each child of tiles is one tile and two make a pair. With a score_pair of 50, for
            // example, a level needs 20 to 200 pairs, which is 40 to 400 tiles. Changing
            // score_pair therefore affects all 20 levels of the pack.
            const int pairs = static_cast<int>(std::distance(file.child("tiles").begin(), file.child("tiles").end())) / 2;
            EXPECT_GE(pairs * pair, 1000) << name;
            EXPECT_LE(pairs * pair, 10000) << name;
        }
    }
}

TEST(ConfigFiles, DefaultPlayerFileHoldsPacksRanksAndAnEmptyLastPlayer)
{
    const pugi::xml_document doc = load("default_player.xml");
    EXPECT_FALSE(doc.child("player")) << "a profile here would become a blank row";
    // The attribute's presence is checked apart from its value, because an absent one would also
    // compare equal to "".
    ASSERT_TRUE(doc.child("lastplayer").attribute("lpname"));
    EXPECT_STREQ(doc.child("lastplayer").attribute("lpname").value(), "");

    std::set<std::string> ranks;
    // -1 means no rank has been read yet. The first rank must start at 0 and each later one must
    // be strictly higher: 0, 100, 250 passes, 0, 100, 100 fails.
    int previous = -1;
    for (pugi::xml_node rank : doc.child("ranks").children("rank")) {
        const int xp = rank.attribute("xp").as_int();
        if (previous < 0) {
            EXPECT_EQ(xp, 0);
        }
        EXPECT_GT(xp, previous);
        previous = xp;
        ranks.insert(rank.attribute("title").value());
    }
    const char* const names[] = {"Flourishing Lotus", "Golden Shadoof", "Bamboo Coppice", "Red Phoenix",
                                 "Branch of Sakura", "Azure Dragon"};
    int id = 0;
    for (pugi::xml_node pack : doc.child("packs").children()) {
        ++id;
        // This has to stop the test before names is indexed, as a seventh pack would read past the
        // array.
        ASSERT_LE(id, 6);
        EXPECT_EQ(pack.attribute("id").as_int(), id);
        EXPECT_STREQ(pack.attribute("name").value(), names[id - 1]);
        // Looks the title up among those gathered above, so the ranks have to be read before the
        // packs.
        EXPECT_TRUE(ranks.count(pack.attribute("rank").value())) << pack.attribute("rank").value();
    }
    EXPECT_EQ(id, 6);
}

TEST(ConfigFiles, StartUpFilesNameWhatTheGameNeeds)
{
    const pugi::xml_document game = load("game.xml");
    EXPECT_STREQ(game.first_child().child("lang").attribute("value").value(), "english");

    // Nothing to start on Linux; both flags set so that no missing file stops the game.
    const pugi::xml_document editions = load("editions.xml");
    const pugi::xml_node edition = editions.child("edition");
    EXPECT_STREQ(edition.child("exe_file").attribute("param").value(), "");
    EXPECT_STREQ(edition.child("url_file").attribute("param").value(), "");
    EXPECT_STREQ(edition.child("run_if_exe_lost").attribute("param").value(), "true");
    EXPECT_STREQ(edition.child("run_if_url_lost").attribute("param").value(), "true");

    const pugi::xml_document music = load("music.xml");
    // The position matters here: first_track has to be the first child, not merely present.
    EXPECT_STREQ(music.child("MUSIC").first_child().name(), "first_track");

    const pugi::xml_document title = load("title_screen_logo.xml");
    // With whole numbers this means a pos_y of at least 469; a missing button reads as 0 and
    // fails.
    for (const char* button : {"btn_back", "btn_play", "btn_select", "btn_quit"})
        EXPECT_GT(title.first_child().child(button).attribute("pos_y").as_int() - 300, 168) << button;

    const pugi::xml_document loading = load("loading_screen.xml");
    EXPECT_GT(loading.first_child().attribute("time_per_splash").as_double(), 0);
    EXPECT_TRUE(is_point(loading.first_child().attribute("percent_pos").value()));
    EXPECT_TRUE(*loading.first_child().child("background").attribute("param").value());

    const pugi::xml_document legal = load("legalinfo.xml");
    EXPECT_TRUE(*legal.first_child().attribute("value").value());
}

TEST(ConfigFiles, EmittersNameATextureAndSmallPoints)
{
    const pugi::xml_document doc = load("particles.xml");
    for (const char* section : {"TITLE_PARTICLES", "END_COMICS_PARTICLES"})
        for (pugi::xml_node emitter : doc.child(section).children()) {
            pugi::xml_document particles;
            // A file that cannot be loaded ends the whole test, so the emitters after it are not
            // checked in that run.
            ASSERT_TRUE(load_tree_xml("data/particles", emitter.attribute("file").value(), particles))
                << emitter.attribute("file").value();
            const pugi::xml_node root = particles.child("particles");
            EXPECT_TRUE(*root.attribute("texture").value()) << emitter.attribute("file").value();
            // Sizes and lifetime are element text, not attributes. An absent element reads as 0,
            // which the two size limits accept and the lifetime check refuses.
            EXPECT_LE(std::atof(root.child_value("startSize")), 64);
            EXPECT_LE(std::atof(root.child_value("endSize")), 64);
            EXPECT_GT(std::atof(root.child_value("lifetime")), 0);
        }
}
