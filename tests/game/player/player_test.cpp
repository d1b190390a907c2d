/*
 * Checks how MAHJONG_PLAYER keeps a profile in player.xml and how it handles best scores and bonus
 * charges in memory. The fixture tests write a file by hand, let the constructor load a player
 * from it by name, and compare the fields or the document that save leaves behind. The plain
 * Player tests pass an empty path and look at the object alone.
 */
#include "game/profile/player.h"
#include "game/profile/player_file.h"

#include "tests/game/player/player_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdint>

TEST_F(PLAYER_FILE_FIXTURE, RoundTripKeepsEveryValueExactly)
{
    // No player element yet, so the values saved below come from reset_to_defaults and the
    // assignments, not from an earlier profile.
    write_file(m_path, k_default_player);
    MAHJONG_PLAYER out(L"Anna \u00e9t\u00e9", m_path);
    out.reset_to_defaults(L"Anna \u00e9t\u00e9");
    out.m_totalscore = (int64_t(1) << 24) + 1; // not exact through a 32-bit float
    out.m_money = 5000000123LL;
    // 0.1, 0.3 and 0.7 have no exact binary form, and the checks use EXPECT_EQ, so the written
    // text must carry enough digits to give the same float back.
    out.m_xp = 0.1f;
    out.m_sound_volume = 0.3f;
    out.m_music_volume = 0.7f;
    out.m_rank = 4;
    out.m_tileset = "1";
    out.m_custom_cursor = false;
    out.m_full_screen = false;
    out.m_seen_start_comics = true;
    out.m_tutorial_show = false;
    out.m_do_tiles_shadowing = true;
    out.m_lastpack = 3;
    out.m_lastlevel = 20;
    out.m_sessionscount = 12;
    out.m_trophies = {3, 7, 26};
    out.m_pack_unlocked[0] = 1;
    out.m_pack_unlocked[2] = 1;
    out.m_level_stars[level_stars_index(1, 20)] = 3;
    // Zero stars must come back as 0 and not as -1, the value of a locked level.
    out.m_level_stars[level_stars_index(3, 7)] = 0;
    out.m_bonuses[1].impr = 3;
    out.m_bonuses[1].set = 1;
    out.m_abilities[2].set = 1;
    // The score is 4294967301; cut to 32 bits it would come back as 5.
    out.record_max_score(3, 7, 4294967296LL + 5); // beyond 32 bits
    ASSERT_EQ(out.save(), 1);

    MAHJONG_PLAYER in(L"Anna \u00e9t\u00e9", m_path);
    EXPECT_EQ(in.m_name, out.m_name);
    EXPECT_EQ(in.m_totalscore, out.m_totalscore);
    EXPECT_EQ(in.m_money, out.m_money);
    EXPECT_EQ(in.m_xp, out.m_xp);
    EXPECT_EQ(in.m_sound_volume, out.m_sound_volume);
    EXPECT_EQ(in.m_music_volume, out.m_music_volume);
    EXPECT_EQ(in.m_rank, 4);
    EXPECT_EQ(in.m_tileset, "1");
    EXPECT_FALSE(in.m_custom_cursor);
    EXPECT_FALSE(in.m_full_screen);
    EXPECT_TRUE(in.m_seen_start_comics);
    EXPECT_FALSE(in.m_tutorial_show);
    EXPECT_TRUE(in.m_do_tiles_shadowing);
    EXPECT_EQ(in.m_lastpack, 3);
    EXPECT_EQ(in.m_lastlevel, 20);
    EXPECT_EQ(in.m_sessionscount, 12);
    EXPECT_EQ(in.m_trophies, (std::vector<int>{3, 7, 26}));
    EXPECT_EQ(in.m_pack_unlocked[0], 1);
    EXPECT_EQ(in.m_pack_unlocked[1], 0);
    EXPECT_EQ(in.m_pack_unlocked[2], 1);
    EXPECT_EQ(in.m_level_stars[level_stars_index(1, 20)], 3);
    EXPECT_EQ(in.m_level_stars[level_stars_index(3, 7)], 0);
    EXPECT_EQ(in.m_level_stars[level_stars_index(2, 1)], -1);
    ASSERT_EQ(in.m_bonuses.size(), 4u);
    EXPECT_EQ(in.m_bonuses[1].impr, 3);
    EXPECT_EQ(in.m_bonuses[1].set, 1);
    // No line above sets current: a loaded bonus starts fully charged.
    EXPECT_EQ(in.m_bonuses[1].current, in.m_bonuses[1].recover);
    EXPECT_EQ(in.m_abilities[2].set, 1);
    EXPECT_EQ(in.get_max_score(3, 7), 4294967296LL + 5);

    // The written form: lvl keys without separator, flags as words.
    std::string text = read_file(m_path);
    // Pack 1, level 20 gives lvl120 and pack 3, level 7 gives lvl37: the pack comes first, then
    // the level without a leading zero.
    EXPECT_NE(text.find("lvl120=\"3\""), std::string::npos);
    EXPECT_NE(text.find("lvl37=\"0\""), std::string::npos);
    EXPECT_NE(text.find("custom_cursor=\"false\""), std::string::npos);
    EXPECT_NE(text.find("\t<bonuses"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(PLAYER_FILE_FIXTURE, ReadingRules)
{
    write_file(m_path, std::string(k_default_player) + R"(
<player name="Bob" totalscore="1234.9" money="-7" XP="12.5" full_screen="yes" custom_cursor="True"
        seen_start_comics="true" tutorial_show="1" tileset="" lastpack="2" lastlevel="5"
        sound_volume="0.25" music_volume="">
    <bonuses slot1="0" slot2="4" slot3="0"><b id="2" recover="9" impr="2" set="1"/></bonuses>
    <abilities slot1="0"/>
    <trophies id5="" id100="" id2=""/>
    <levels lvl11="" lvl12="2" lvl620="1"/>
</player>)");
    MAHJONG_PLAYER p(L"Bob", m_path);
    // The fraction is cut off, not rounded: 1234.9 gives 1234.
    EXPECT_EQ(p.m_totalscore, 1234);
    EXPECT_EQ(p.m_money, -7);
    EXPECT_FLOAT_EQ(p.m_xp, 12.5f);
    EXPECT_TRUE(p.m_full_screen) << "full_screen reads yes as true";
    EXPECT_FALSE(p.m_custom_cursor) << "custom_cursor is true only for exactly true";
    EXPECT_TRUE(p.m_seen_start_comics);
    // The file says 1, which does not count as true for this flag.
    EXPECT_FALSE(p.m_tutorial_show);
    EXPECT_EQ(p.m_tileset, "") << "a present tile set is taken even when empty";
    EXPECT_FLOAT_EQ(p.m_sound_volume, 0.25f);
    EXPECT_FLOAT_EQ(p.m_music_volume, 0.0f);
    EXPECT_EQ(p.m_bonus_slot[0], BONUS_TOSSCHIPS) << "slot 1 is forced after a load";
    EXPECT_EQ(p.m_bonus_slot[1], 4);
    EXPECT_EQ(p.m_ability_slot[0], ABILITY_FADEUNABLE);
    // The file lists id5, id100 and id2 with empty values: the attribute's presence counts, and
    // 100 is past the range.
    EXPECT_EQ(p.m_trophies, (std::vector<int>{2, 5})) << "ascending, ids 1..99 only";
    EXPECT_EQ(p.m_level_stars[level_stars_index(1, 1)], 0) << "an empty value is open, not locked";
    EXPECT_EQ(p.m_level_stars[level_stars_index(1, 2)], 2);
    // lvl620 splits after the first digit into pack 6 and level 20, not 62 and 0.
    EXPECT_EQ(p.m_level_stars[level_stars_index(6, 20)], 1);
    EXPECT_EQ(p.m_level_stars[level_stars_index(1, 3)], -1);
    EXPECT_EQ(p.m_pack_unlocked[0], 0) << "no packs element: all locked";

    // With an empty path the default tile set 2 stands, so the empty one above really came from
    // the attribute.
    MAHJONG_PLAYER absent(L"Bob", "");
    EXPECT_EQ(absent.m_tileset, "2");
}

TEST_F(PLAYER_FILE_FIXTURE, UnknownNameLoadsTheFirstPlayerAndEmptyNameTheLastPlayer)
{
    write_file(m_path, std::string(k_default_player_with_last) + R"(
<player name="First" money="1"/>
<player name="Second" money="2"/>)");
    MAHJONG_PLAYER unknown(L"Nobody", m_path);
    EXPECT_EQ(unknown.m_name, L"First");
    EXPECT_EQ(unknown.m_money, 1);

    // lpname is empty in the written file, so it has to name Second before an empty name can lead
    // there.
    set_lastplayer("Second");
    MAHJONG_PLAYER last(L"", m_path);
    EXPECT_EQ(last.m_name, L"Second");
    EXPECT_EQ(last.m_money, 2);
}

TEST_F(PLAYER_FILE_FIXTURE, SaveMovesThePlayerToTheEndAndKeepsEverythingElse)
{
    write_file(m_path, std::string(k_default_player_with_last) + R"(
<player name="A" money="1"/>
<player name="B" money="2"/>
<player name="C" money="3"/>)");
    MAHJONG_PLAYER a(L"A", m_path);
    a.m_money = 10;
    ASSERT_EQ(a.save(), 1);

    pugi::xml_document doc;
    ASSERT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK);
    std::vector<std::string> order;
    for (pugi::xml_node p : doc.children("player"))
        order.push_back(p.attribute("name").value());
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"}));
    // save also records the saved name as the last player.
    EXPECT_STREQ(doc.child("lastplayer").attribute("lpname").value(), "A");
    EXPECT_EQ(std::distance(doc.child("packs").children().begin(), doc.child("packs").children().end()), 6);
    EXPECT_TRUE(doc.child("ranks").child("rank"));

    // A new name appends; saving again replaces it at the end.
    MAHJONG_PLAYER d(L"A", m_path);
    d.reset_to_defaults(L"D");
    ASSERT_EQ(d.save(), 1);
    ASSERT_EQ(d.save(), 1);
    ASSERT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK);
    order.clear();
    for (pugi::xml_node p : doc.children("player"))
        order.push_back(p.attribute("name").value());
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A", "D"}));
}

TEST_F(PLAYER_FILE_FIXTURE, LastPlayerWithoutNameAttributeIsNeverFilledIn)
{
    write_file(m_path, "<packs/><lastplayer/>");
    MAHJONG_PLAYER p(L"X", m_path);
    p.reset_to_defaults(L"X");
    ASSERT_EQ(p.save(), 1);
    pugi::xml_document doc;
    ASSERT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK);
    // save answers 1 all the same; the missing attribute gives a null handle, which tests as
    // false.
    EXPECT_FALSE(doc.child("lastplayer").attribute("lpname"));
}

TEST(Player, BestScores)
{
    MAHJONG_PLAYER p(L"", "");
    EXPECT_EQ(p.get_max_score(1, 1), 0);
    p.record_max_score(1, 1, 800);
    p.record_max_score(1, 1, 500);
    EXPECT_EQ(p.get_max_score(1, 1), 800);
    p.record_max_score(1, 1, 900);
    EXPECT_EQ(p.get_max_score(1, 1), 900);
    p.record_max_score(2, 1, 50);
    // The three scores for pack 1, level 1 share one entry; pack 2, level 1 adds the second.
    EXPECT_EQ(p.m_levels_info.size(), 2u);
    p.reset_to_defaults(L"new");
    EXPECT_EQ(p.get_max_score(1, 1), 0);
    EXPECT_TRUE(p.m_levels_info.empty());
}

TEST(Player, RecoverTimesAndRecharge)
{
    struct CASE {
        int id, impr, recover;
    };
    // The time falls as impr goes from 2 to 4; outside that range the base time holds, as id 1
    // shows with 15 at both 0 and 5.
    const CASE cases[] = {
        {1, 0, 15}, {1, 2, 13}, {1, 3, 12}, {1, 4, 10}, {1, 5, 15},
        {2, 1, 10}, {2, 2, 8}, {2, 3, 6}, {2, 4, 4},
        {3, 0, 4}, {3, 2, 3}, {3, 3, 2}, {3, 4, 1},
        {4, 0, 8}, {4, 2, 6}, {4, 3, 4}, {4, 4, 2},
        {9, 2, 77}, // an unknown id keeps its value
    };
    for (const CASE& c : cases) {
        MAHJONG_PLAYER p(L"", "");
        // The fields are id, recover, current, impr and set. No known id has 77 as its time, so a
        // recover time left untouched would show.
        p.m_bonuses = {PLAYER_BONUS{c.id, 77, 0, c.impr, 1}};
        p.update_bonus_recover_times();
        EXPECT_EQ(p.m_bonuses[0].recover, c.recover) << "id " << c.id << " impr " << c.impr;
        p.recharge_bonuses();
        EXPECT_EQ(p.m_bonuses[0].current, c.recover);
    }
    MAHJONG_PLAYER unset(L"", "");
    // set is 0 here, so the recharge passes it by and current stays 3 instead of rising to 10. The
    // impr of 0 is not the reason: the table's impr 0 rows do recharge.
    unset.m_bonuses = {PLAYER_BONUS{2, 10, 3, 0, 0}};
    unset.recharge_bonuses();
    EXPECT_EQ(unset.m_bonuses[0].current, 3);
}

TEST(Player, NewProfileDefaults)
{
    MAHJONG_PLAYER p(L"", "");
    p.reset_to_defaults(L"Neu");
    EXPECT_EQ(p.m_name, L"Neu");
    EXPECT_EQ(p.m_tileset, "2");
    EXPECT_EQ(p.m_ability_slots, 1);
    EXPECT_EQ(p.m_bonus_slots, 1);
    EXPECT_TRUE(p.m_custom_cursor);
    EXPECT_TRUE(p.m_full_screen);
    EXPECT_TRUE(p.m_tutorial_show);
    ASSERT_EQ(p.m_bonuses.size(), 4u);
    ASSERT_EQ(p.m_abilities.size(), 4u);
    EXPECT_EQ(p.m_bonuses[1].impr, 1);
    EXPECT_EQ(p.m_bonuses[1].recover, 10);
    EXPECT_EQ(p.m_abilities[2].impr, 1);
    // A new profile opens no level, the first one included.
    for (int stars : p.m_level_stars)
        EXPECT_EQ(stars, -1);
}
