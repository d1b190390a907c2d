/*
 * Checks the generated English text table, and the configuration files that refer to it by key.
 * The fixture reads the table anew for each test, as a map for lookups and as a list of keys in
 * file order that keeps the repeats the map drops. Several tests index the map directly, which
 * adds a missing key with an empty text, so sizes have to be compared before that.
 */
#include "tests/resgen/resource_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>

namespace {

// Every key the game looks up in the text table, besides the trophies' names
// and descriptions (achievements_txt_trophyNN_name and _text, NN 01 to 26).
const char* const k_keys[] = {
    "windowname_windows_premium", "default_font", "default_font_png", "default_font_letterspace", "title_font",
    "title_font_png", "loading_font", "bold_font_stroke_png", "title_txt_hello", "title_btn_play",
    "title_btn_profiles", "title_btn_exit", "title_dlg_exit_confirm", "profiles_txt_header",
    "profiles_dlg_create", "profiles_dlg_delete", "profiles_dlg_exist", "comics_txt_part01_page01_text01",
    "comics_txt_continue", "goal_txt_header", "goal_txt_special01_description", "goal_txt_score_description",
    "goal_txt_steps_description", "goal_txt_time_description", "game_dlg_restart",
    "game_dlg_no_moves_no_shuffle", "game_dlg_no_moves_shuffle", "finish_txt_header",
    "finish_txt_score_best_header", "finish_txt_score_current_header", "menu_btn_packs", "menu_btn_achievements",
    "options_txt_header", "menu_btn_help", "packs_txt_pack01_name", "packs_txt_pack02_name",
    "packs_txt_pack03_name", "packs_txt_pack04_name", "packs_txt_pack05_name", "packs_txt_pack06_name",
    "achievements_txt_rank01_name", "achievements_txt_rank02_name", "achievements_txt_rank03_name",
    "achievements_txt_rank04_name", "achievements_txt_rank05_name", "achievements_txt_rank06_name",
    "packs_dlg_lock_not_completed", "packs_dlg_lock_premium", "help_txt_pagination", "achievements_txt_header",
    "options_txt_sound", "options_txt_music", "options_txt_fullscreen", "options_txt_cursor",
    "options_txt_tiles", "options_btn_credits", "credits_txt_header", "credits_txt_company_publisher",
    "credits_txt_technology", "credits_txt_technology_name", "credits_txt_generalproducer",
    "credits_txt_generalproducer_name01", "credits_txt_company_developer", "credits_txt_gamedesigner",
    "credits_txt_gamedesigner_name01", "credits_txt_leveldesigner", "credits_txt_leveldesigner_name01",
    "credits_txt_screenwriter", "credits_txt_screenwriter_name01", "credits_txt_programmer",
    "credits_txt_programmer_name01", "credits_txt_outsourceartist", "credits_txt_outsourceartist_name01",
    "credits_txt_outsourceartist_name02", "credits_txt_outsourceartist_name03", "credits_txt_music",
    "credits_txt_music_name01", "credits_txt_music_name02", "credits_txt_sound", "credits_txt_sound_name01",
    "credits_txt_manager", "credits_txt_manager_name01", "credits_txt_artdirection",
    "credits_txt_artdirection_name01", "credits_txt_2dartist", "credits_txt_2dartist_name01",
    "credits_txt_2dartist_name02", "credits_txt_2dartist_name03", "credits_txt_2dartist_name04",
    "help_txt_header", "help_txt_part01_page01_header", "help_txt_part01_page01_text01",
    "help_txt_part01_page01_text02", "help_txt_part01_page01_text03", "help_txt_part01_page02_text01",
    "help_txt_part01_page02_text02", "help_txt_part01_page02_text03", "help_txt_part01_page03_header",
    "help_txt_part01_page03_text01", "help_txt_part01_page03_text02", "help_txt_part01_page03_text03",
    "help_txt_part01_page03_text04", "help_txt_part01_page04_header", "help_txt_part01_page04_text01",
    "help_txt_part01_page04_text02", "tutorial_txt_step01", "tutorial_txt_step02", "tutorial_txt_step03",
    "tutorial_txt_step04", "tutorial_txt_step05", "tutorial_txt_step06", "tutorial_txt_step07",
    "tutorial_txt_step08", "tutorial_txt_step09", "tutorial_txt_step10", "tutorial_dlg_skip",
};

// The table as the game reads it: the first worksheet's first table, key in
// the first cell, text as the first character data of the second cell.
std::map<std::string, std::string> read_table(std::vector<std::string>& order)
{
    pugi::xml_document doc;
    std::map<std::string, std::string> table;
    // A missing or broken file gives an empty table, and the tests then fail on their missing
    // keys.
    if (!load_tree_xml("data/localization/english", "strings.xml", doc))
        return table;
    const pugi::xml_node first = doc.child("Workbook").child("Worksheet").child("Table").child("Row");
    // Starts at the first Row and then takes each following sibling whatever its name, so a stray
    // element would be read as a row too.
    for (pugi::xml_node row = first; row; row = row.next_sibling()) {
        const pugi::xml_node key = row.first_child();
        // Cells are taken by position. Calls on an absent pugixml node give empty nodes and
        // strings, so a row without cells yields an empty key instead of a crash.
        const pugi::xml_node text = key.next_sibling();
        order.push_back(key.first_child().child_value());
        // emplace keeps the first text of a repeated key, while the list gets the key again. The
        // two sizes then differ, which is how a repeat is noticed.
        table.emplace(order.back(), text ? text.first_child().child_value() : "Value not loaded");
    }
    return table;
}

// Counts overlapping matches too, since each search resumes one character after the last hit:
// "%%%" holds "%%" twice.
int count(const std::string& text, const char* what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class TEXT_TABLE_TEST : public ::testing::Test {
protected:
    // Runs before each test, so keys that one test adds by indexing do not reach the next.
    void SetUp() override { m_table = read_table(m_order); }
    std::vector<std::string> m_order;
    std::map<std::string, std::string> m_table;
};

} // namespace

TEST_F(TEXT_TABLE_TEST, HoldsEveryKeyOnceAndNothingElse)
{
    for (const char* key : k_keys)
        EXPECT_TRUE(m_table.count(key)) << key;
    for (int trophy = 1; trophy <= 26; ++trophy)
        for (const char* part : {"name", "text"}) {
            char key[48];
            std::snprintf(key, sizeof key, "achievements_txt_trophy%02d_%s", trophy, part);
            EXPECT_TRUE(m_table.count(key)) << key;
        }
    // 26 trophies with a name and a text each make 52 keys. With every expected key present and
    // none repeated, an equal count also rules out unknown keys.
    EXPECT_EQ(m_order.size(), std::size(k_keys) + 52);
    EXPECT_EQ(m_table.size(), m_order.size()) << "a key is given twice";
    // Has to follow the size checks, because indexing adds a missing key and would change the
    // size.
    for (const std::string& text : {m_table["windowname_windows_premium"], m_table["title_btn_play"]})
        EXPECT_FALSE(text.empty());
}

TEST_F(TEXT_TABLE_TEST, EveryRowHasKeyAndTextCellsWithoutIndex)
{
    // Parsed again because the fixture keeps only the extracted strings, and this test needs the
    // rows and cells themselves.
    pugi::xml_document doc;
    ASSERT_TRUE(load_tree_xml("data/localization/english", "strings.xml", doc));
    // Walks all children rather than only those called Row, so that a stray element fails the name
    // check instead of being skipped.
    for (pugi::xml_node row : doc.child("Workbook").child("Worksheet").child("Table").children()) {
        EXPECT_STREQ(row.name(), "Row");
        int cells = 0;
        for (pugi::xml_node cell : row.children()) {
            // In this spreadsheet format ss:Index makes a cell skip columns. read_table goes by
            // position and would take such a cell for the wrong column. pugixml does not resolve
            // namespaces, so the prefix is part of the name.
            EXPECT_FALSE(cell.attribute("ss:Index")) << row.first_child().first_child().child_value();
            EXPECT_TRUE(cell.child("Data")) << row.first_child().first_child().child_value();
            ++cells;
        }
        // Just the key and its text; a third cell would never be read.
        EXPECT_EQ(cells, 2);
    }
}

TEST_F(TEXT_TABLE_TEST, FormatTextsTakeExactlyOneValueOfTheirKind)
{
    // Each key with the one conversion its text must hold: the wrong kind, or a second one, would
    // not match the value formatted into it.
    const std::pair<const char*, const char*> formats[] = {
        {"goal_txt_special01_description", "%i"}, {"comics_txt_part01_page01_text01", "%s"},
        {"goal_txt_score_description", "%s"},     {"goal_txt_steps_description", "%s"},
        {"goal_txt_time_description", "%s"},     {"packs_dlg_lock_premium", "%s"},
    };
    for (const auto& format : formats) {
        const std::string& text = m_table[format.first];
        EXPECT_EQ(count(text, format.second), 1) << format.first;
        // An escaped percent sign counts twice as "%" and once as "%%", so it cancels out. "50%%
        // of %s" gives 3 - 2 = 1 and passes; "5% of %s" gives 2 and fails.
        EXPECT_EQ(count(text, "%") - 2 * count(text, "%%"), 1) << format.first << ": a stray %";
    }
}

TEST_F(TEXT_TABLE_TEST, AnswerBoxTextsDiffer)
{
    // The set drops repeats, so five entries at the end mean that no two of these texts are equal.
    std::set<std::string> texts;
    for (const char* key : {"title_dlg_exit_confirm", "game_dlg_restart", "game_dlg_no_moves_no_shuffle",
                            "game_dlg_no_moves_shuffle", "tutorial_dlg_skip"})
        texts.insert(m_table[key]);
    EXPECT_EQ(texts.size(), 5u);
}

TEST_F(TEXT_TABLE_TEST, FontKeysNameFontFilesNotTheBoardFont)
{
    for (const char* key : {"default_font", "title_font", "loading_font"}) {
        const std::string& file = m_table[key];
        // The size test keeps the subtraction from wrapping on a short or empty text, which is
        // then compared whole and fails unless it is exactly ".fnt".
        EXPECT_EQ(file.substr(file.size() > 4 ? file.size() - 4 : 0), ".fnt") << key;
        EXPECT_NE(file, "default.fnt") << key;
    }
    for (const char* key : {"default_font_png", "title_font_png", "bold_font_stroke_png"})
        EXPECT_NE(m_table[key].find(".png"), std::string::npos) << key;
    const std::string& spacing = m_table["default_font_letterspace"];
    // Checks the characters only, not where the sign stands: "-2" passes, while "2px" and an empty
    // text fail.
    EXPECT_TRUE(!spacing.empty() && spacing.find_first_not_of("-0123456789") == std::string::npos) << spacing;

    pugi::xml_document loading;
    ASSERT_TRUE(load_tree_xml("XML/config", "loading_screen.xml", loading));
    // The font attribute holds a key of this table, not the name of a font file.
    EXPECT_TRUE(m_table.count(loading.first_child().attribute("font").value()));
}

// The English pack names and rank titles are those of the default player
// file, which the game maps to these keys.
TEST_F(TEXT_TABLE_TEST, PackAndRankNamesMatchTheDefaultPlayerFile)
{
    pugi::xml_document player;
    ASSERT_TRUE(load_tree_xml("XML/config", "default_player.xml", player));
    int id = 0;
    for (pugi::xml_node pack : player.child("packs").children()) {
        // Packs are numbered by their place in the file, so the first must match
        // packs_txt_pack01_name. Changing their order breaks the match even if all names stay.
        ++id;
        char key[40];
        std::snprintf(key, sizeof key, "packs_txt_pack%02d_name", id);
        EXPECT_EQ(m_table[key], pack.attribute("name").value());
    }
    id = 0;
    // Only elements called rank are counted here, so others may stand between them, whereas every
    // child of packs counts as a pack.
    for (pugi::xml_node rank : player.child("ranks").children("rank")) {
        ++id;
        char key[40];
        std::snprintf(key, sizeof key, "achievements_txt_rank%02d_name", id);
        EXPECT_EQ(m_table[key], rank.attribute("title").value());
    }
}

TEST_F(TEXT_TABLE_TEST, EveryTrophyNamesKeysOfTheTable)
{
    pugi::xml_document trophies;
    ASSERT_TRUE(load_tree_xml("XML/config", "trophies.xml", trophies));
    std::set<int> ids;
    // The trophy elements stand at the top level of the document, without a common root around
    // them.
    for (pugi::xml_node trophy : trophies.children()) {
        EXPECT_STREQ(trophy.name(), "trophy");
        ids.insert(trophy.attribute("id").as_int());
        // Turning the number back into text refuses spellings that as_int would accept: "01" reads
        // as 1 and comes back as "1".
        EXPECT_EQ(std::to_string(trophy.attribute("id").as_int()), trophy.attribute("id").value());
        EXPECT_TRUE(m_table.count(trophy.attribute("title").value())) << trophy.attribute("title").value();
        EXPECT_TRUE(m_table.count(trophy.attribute("text").value())) << trophy.attribute("text").value();
    }
    // Together with the two checks below this proves there are no gaps: 26 different whole numbers
    // from 1 to 26 must be all of them.
    EXPECT_EQ(ids.size(), 26u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 26);
}
