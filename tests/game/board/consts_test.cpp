/*
 * Checks how the game's constants are filled from up to three XML documents: the constants
 * themselves, the effects and the edition. The documents are parsed from short texts and passed by
 * pointer, and a null pointer is a case of its own that differs from a document lacking its root
 * element. Several tests load twice into the same object, which shows that a later load overwrites
 * what an earlier one left. The flag reader used for the boolean values is checked on its own
 * first.
 */
#include "game/profile/mahjong_consts.h"

#include "engine/core/attribute_reader.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

namespace {

using KEL::read_flag;

// The parser works on its own copy of the text, so a temporary string may be passed. Text that
// does not parse fails the test, but a document is still returned.
pugi::xml_document parsed(const std::string& text)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    return document;
}

TEST(Consts, FlagTable)
{
    for (const char* on : {"1", "true", "True", "yes", "Y", "t"})
        EXPECT_TRUE(read_flag(on)) << on;
    // Whatever is not recognised as true reads as false, and that includes the word "on", an empty
    // value and a null pointer.
    for (const char* off : {"0", "false", "no", "on", "", "N"})
        EXPECT_FALSE(read_flag(off)) << off;
    EXPECT_FALSE(read_flag(nullptr));
}

TEST(Consts, KeysInAnyOrderWithExtras)
{
    const pugi::xml_document a = parsed(
        "<mahjong_consts><company_name value=\"studio\"/><SOUND value=\"true\"/><pos_money value=\"105 36\"/>"
        "<pause_fade_in_out value=\"0.3s\"/><rank_bar pos=\"1 2\" hot_spot=\"4\" back=\"5 6\"/>"
        "<colors><default value=\"FFFFF6E0\"/></colors></mahjong_consts>");
    // The same values as above in reverse order, with an unknown element and a second "pos_money"
    // added. The first "pos_money" wins, so the expected point stays 105, 36 and not 1, 1.
    const pugi::xml_document b = parsed(
        "<mahjong_consts><unknown value=\"9\"/><colors><default value=\"FFFFF6E0\"/></colors>"
        "<rank_bar pos=\"1 2\" hot_spot=\"4\" back=\"5 6\"/><pause_fade_in_out value=\"0.3s\"/>"
        "<pos_money value=\"105 36\"/><pos_money value=\"1 1\"/><SOUND value=\"true\"/>"
        "<company_name value=\"studio\"/></mahjong_consts>");
    for (const pugi::xml_document* document : {&a, &b}) {
        MAHJONG_CONSTS consts;
        load_consts(consts, document, nullptr, nullptr);
        EXPECT_EQ(consts.company_name, "studio");
        EXPECT_TRUE(consts.SOUND);
        EXPECT_FALSE(consts.MUSIC);
        EXPECT_EQ(consts.pos_money.x, 105.0f);
        EXPECT_EQ(consts.pos_money.y, 36.0f);
        // The value is written as "0.3s": the number is read and the unit after it ignored.
        EXPECT_EQ(consts.pause_fade_in_out, 0.3f);
        EXPECT_EQ(consts.rank_bar.hot_spot, 4);
        EXPECT_EQ(consts.rank_bar.back.y, 6.0f);
        EXPECT_EQ(consts.default_color, 0xFFFFF6E0u);
        // A present "colors" without a key: opaque white.
        EXPECT_EQ(consts.color_black_txt, 0xFFFFFFFFu);
        // No element sets this offset here, so the built-in value has to survive the load.
        EXPECT_EQ(consts.m_slide_offset, -300);
    }
}

TEST(Consts, PointsWithTooFewOrTooManyNumbers)
{
    const pugi::xml_document document = parsed(
        "<mahjong_consts><pos_money value=\"105\"/><pos_rank value=\"1 2 3\"/></mahjong_consts>");
    MAHJONG_CONSTS consts;
    load_consts(consts, &document, nullptr, nullptr);
    // One number is not enough for a point: the whole point stays 0, 0 and does not become 105, 0.
    // A third number is dropped, as "1 2 3" shows.
    EXPECT_EQ(consts.pos_money.x, 0.0f);
    EXPECT_EQ(consts.pos_money.y, 0.0f);
    EXPECT_EQ(consts.pos_rank.x, 1.0f);
    EXPECT_EQ(consts.pos_rank.y, 2.0f);
}

TEST(Consts, MissingColorsAndMissingRoot)
{
    const pugi::xml_document no_colors = parsed("<mahjong_consts><SOUND value=\"1\"/></mahjong_consts>");
    MAHJONG_CONSTS consts;
    load_consts(consts, &no_colors, nullptr, nullptr);
    // Without "colors" just some of the colours fall back to opaque white and others become 0,
    // unlike a present "colors" that lacks a key, where color_black_txt is white too.
    EXPECT_EQ(consts.default_color, 0xFFFFFFFFu);
    EXPECT_EQ(consts.title, 0xFFFFFFFFu);
    EXPECT_EQ(consts.color_black_txt, 0u);
    EXPECT_EQ(consts.copyright, 0u);
    EXPECT_EQ(consts.players_list, 0u);
    EXPECT_FALSE(consts.comics_start);

    const pugi::xml_document no_root = parsed("<other/>");
    const pugi::xml_document fx = parsed(
        "<effects><remove_chip_bezier_durration val=\"0.7\"/><tilestrail chip_trail_frequency=\"0.02\" "
        "chip_trail_length=\"10\"/><remove_chip_level_complete val=\"0.06\"/></effects>");
    // A document without the root is not the same as no document: the effects are still read, the
    // comics flags turn true, and default_color falls from the white of the first load to 0.
    load_consts(consts, &no_root, &fx, nullptr);
    EXPECT_TRUE(consts.comics_start);
    EXPECT_TRUE(consts.comics_end);
    EXPECT_EQ(consts.default_color, 0u);
    EXPECT_EQ(consts.pos_money.x, 0.0f);
    EXPECT_EQ(consts.remove_chip_bezier_durration, 0.7f);
    EXPECT_EQ(consts.chip_trail_frequency, 0.02f);
    EXPECT_EQ(consts.chip_trail_length, 10.0f);
    EXPECT_EQ(consts.remove_chip_level_complete, 0.06f);
    // The null edition document gives the default path, as a direct call of load_editions does.
    EXPECT_EQ(consts.exe_file, "fscommand/pivet.exe");
}

TEST(Consts, WithoutConstsNothingElseIsRead)
{
    const pugi::xml_document fx = parsed("<effects><remove_chip_bezier_durration val=\"0.7\"/></effects>");
    MAHJONG_CONSTS consts;
    // A null constants document ends the load at once. The effects stay unread, and not even the
    // default edition paths are set, so both are empty.
    load_consts(consts, nullptr, &fx, nullptr);
    EXPECT_EQ(consts.remove_chip_bezier_durration, 0.0f);
    EXPECT_TRUE(consts.exe_file.empty());
    EXPECT_TRUE(consts.url_file.empty());
    EXPECT_FALSE(consts.SOUND);
    EXPECT_EQ(consts.m_slide_offset, -300);
}

TEST(Editions, DefaultsAndFlags)
{
    MAHJONG_CONSTS consts;
    load_editions(consts, nullptr);
    EXPECT_EQ(consts.exe_file, "fscommand/pivet.exe");
    EXPECT_EQ(consts.url_file, "play.url");
    EXPECT_TRUE(consts.run_if_exe_lost);
    EXPECT_TRUE(consts.run_if_url_lost);

    // Once a document is given, the defaults no longer apply: a flag it leaves out is false,
    // although it was true a moment before.
    const pugi::xml_document paths_only = parsed(
        "<edition><url_file param=\"web/site.url\"/><exe_file param=\"bin/launch\"/></edition>");
    load_editions(consts, &paths_only);
    EXPECT_EQ(consts.exe_file, "bin/launch");
    EXPECT_EQ(consts.url_file, "web/site.url");
    EXPECT_FALSE(consts.run_if_exe_lost);
    EXPECT_FALSE(consts.run_if_url_lost);

    // The reverse case: a path left out becomes empty and does not keep "bin/launch" from the load
    // before.
    const pugi::xml_document flags = parsed(
        "<edition><run_if_exe_lost param=\"yes\"/><run_if_url_lost param=\"no\"/></edition>");
    load_editions(consts, &flags);
    EXPECT_TRUE(consts.run_if_exe_lost);
    EXPECT_FALSE(consts.run_if_url_lost);
    EXPECT_TRUE(consts.exe_file.empty());

    // A document without "edition" acts like an empty edition, not like a null pointer: the path
    // is empty and the flag that was true goes back to false.
    const pugi::xml_document no_edition = parsed("<something/>");
    load_editions(consts, &no_edition);
    EXPECT_TRUE(consts.exe_file.empty());
    EXPECT_FALSE(consts.run_if_exe_lost);
}

} // namespace
