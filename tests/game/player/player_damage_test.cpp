/*
 * Puts the player file through loss, damage, absurd values and interrupted writes, and checks that
 * a usable profile comes back and the file on disk still parses. ensure_player_file makes or
 * repairs the file and hands back the last player, which the caller deletes; a MAHJONG_PLAYER
 * built from a name and a path reads that one record, and save() writes it back among the others.
 * A file that does not parse is kept beside the new one as ".damaged", while a save leaves the
 * previous good version as the backup. read_player_document is the independent look at what is
 * really on disk.
 */
#include "game/profile/player.h"
#include "game/profile/player_file.h"

#include "tests/game/player/player_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// B is the last player, and the two sums of money tell which record a test has read.
const char k_two_players[] = R"(<packs/><ranks/><lastplayer lpname="B"/>
<player name="A" money="11"/>
<player name="B" money="22"/>)";

// A new profile's recovery times by bonus id: bonus 2 improved once, the
// others not.
const int k_new_recover[5] = {0, 15, 10, 4, 8};

// Files of this process may not grow past the given size: writes beyond fail
// as they would on a full disk.
class FILE_SIZE_LIMIT {
public:
    explicit FILE_SIZE_LIMIT(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The signal has to be ignored before the limit drops: its default action ends the
        // process, while ignored it lets the write return an error that save() can report.
        m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FILE_SIZE_LIMIT()
    {
        // The limit goes back first, so no write can meet the low limit with the old signal
        // handling in place.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_old_handler);
    }

private:
    rlimit m_saved{};
    void (*m_old_handler)(int) = nullptr;
};

} // namespace

TEST_F(PLAYER_FILE_FIXTURE, MissingFileIsMadeFromTheDefaults)
{
    fs::remove(m_path);
    MAHJONG_PLAYER* p = ensure_player_file(m_path);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_name, L"");
    pugi::xml_document doc;
    EXPECT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK);
    EXPECT_TRUE(doc.child("ranks"));
    // A missing file is no damage, so there is nothing to set aside.
    EXPECT_FALSE(fs::exists(m_path + ".damaged"));
    delete p;
}

TEST_F(PLAYER_FILE_FIXTURE, DamagedFilesAreKeptAndNeverCrash)
{
    const std::string whole = k_two_players;
    // An empty file counts as damaged too. The second text is the first 50 of 100 characters and
    // breaks off inside player A's tag; the last one opens elements without closing them.
    const std::string cases[] = {
        "",
        whole.substr(0, whole.size() / 2),
        "this is not XML at all \x01\x02",
        "<player name=\"A\"><bonuses>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        write_file(m_path, text);
        // Clears the copy from the round before, so the comparison below sees what this round
        // kept.
        fs::remove(m_path + ".damaged");
        MAHJONG_PLAYER* p = ensure_player_file(m_path);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(read_file(m_path + ".damaged"), text) << "the damaged file is kept as it was";
        pugi::xml_document doc;
        EXPECT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK);
        EXPECT_TRUE(doc.child("packs")) << "rebuilt from the defaults";
        delete p;
    }
}

TEST_F(PLAYER_FILE_FIXTURE, DamagedFileComesBackFromItsBackup)
{
    write_file(m_path, k_two_players);
    {
        MAHJONG_PLAYER a(L"A", m_path);
        ASSERT_EQ(a.save(), 1); // the good version becomes the backup
    }
    write_file(m_path, "<player name=");
    MAHJONG_PLAYER* p = ensure_player_file(m_path);
    // The backup holds the file as it was before A was saved, so B is still its last player.
    EXPECT_EQ(p->m_name, L"B") << "the backup's last player";
    // Read after ensure_player_file, which has put the backup's records back into the file at this
    // path.
    MAHJONG_PLAYER a(L"A", m_path);
    EXPECT_EQ(a.m_money, 11) << "no player is lost";
    delete p;
}

TEST_F(PLAYER_FILE_FIXTURE, AbsurdValuesAreBroughtIntoRange)
{
    write_file(m_path, R"(<player name="Z" XP="nan" sound_volume="inf" music_volume="-3" lastpack="99" lastlevel="-4"
        ability_slots="1000000" bonus_slots="-1">
        <bonuses><bonus id="2" recover="0" impr="1"/><bonus id="3" recover="-5" impr="0"/></bonuses>
        <levels lvl11="7" lvl12="-9"/></player>)");
    MAHJONG_PLAYER p(L"Z", m_path);
    // "nan" and "inf" are no plain numbers and read as 0.
    EXPECT_EQ(p.m_xp, 0.0f);
    EXPECT_EQ(p.m_sound_volume, 0.0f);
    EXPECT_EQ(p.m_music_volume, 0.0f);
    // Values outside a range land on its nearer end: pack 99 becomes 6, level -4 becomes 1,
    // 1000000 ability slots become 3 and -1 bonus slots become 0. For stars, 7 becomes 3 and -9
    // becomes -1.
    EXPECT_EQ(p.m_lastpack, 6);
    EXPECT_EQ(p.m_lastlevel, 1);
    EXPECT_EQ(p.m_ability_slots, 3);
    EXPECT_EQ(p.m_bonus_slots, 0);
    EXPECT_EQ(p.m_level_stars[level_stars_index(1, 1)], 3);
    EXPECT_EQ(p.m_level_stars[level_stars_index(1, 2)], -1);
    // Unusable or missing recovery times take the table's time for the
    // bonus and its improvement, here those of a new profile.
    for (int id = 1; id <= 4; ++id) {
        // The file holds bonus 2 with recover 0 and bonus 3 with -5, and lacks 1 and 4. Counting
        // the matches shows that a bonus is neither left out nor entered twice.
        int found = 0;
        for (const PLAYER_BONUS& b : p.m_bonuses)
            if (b.id == id) {
                ++found;
                EXPECT_EQ(b.recover, k_new_recover[id]) << "bonus " << id;
            }
        EXPECT_EQ(found, 1) << "bonus " << id;
        int abilities = 0;
        // The file has no abilities at all, so the four found here were added on loading.
        for (const PLAYER_ABILITY& a : p.m_abilities)
            abilities += a.id == id;
        EXPECT_EQ(abilities, 1) << "ability " << id;
    }
}

// The edges of the ranges, one player per row: each value is read and then
// brought into its range, never narrowed into another value.
TEST_F(PLAYER_FILE_FIXTURE, ValuesAtTheEdgesOfTheirRanges)
{
    struct EDGE_CASE {
        const char* attributes;
        int lastpack;
        int lastlevel;
        float sound_volume;
        float music_volume;
    };
    // 4294967298 is 2^32 + 2 and would narrow to a believable pack 2 instead of 6; 4294967297
    // would narrow to level 1 instead of 20. 1e999 is too large for a double and reads as 0 like
    // "inf", not as the upper end 1.
    const EDGE_CASE cases[] = {
        {R"(lastpack="0" lastlevel="0" sound_volume="nan" music_volume="NaN")", 1, 1, 0.0f, 0.0f},
        {R"(lastpack="-2" lastlevel="21" sound_volume="1.5" music_volume="-0.25")", 1, 20, 1.0f, 0.0f},
        {R"(lastpack="6" lastlevel="20" sound_volume="1e999" music_volume="0.75")", 6, 20, 0.0f, 0.75f},
        {R"(lastpack="4294967298" lastlevel="4294967297" sound_volume="1" music_volume="0")", 6, 20, 1.0f, 0.0f},
        {R"(lastpack="-4294967295" lastlevel="1" sound_volume="0.5" music_volume="0.5")", 1, 1, 0.5f, 0.5f},
    };
    for (const EDGE_CASE& test : cases) {
        write_file(m_path, std::string("<player name=\"E\" ") + test.attributes + "/>");
        MAHJONG_PLAYER p(L"E", m_path);
        EXPECT_EQ(p.m_lastpack, test.lastpack) << test.attributes;
        EXPECT_EQ(p.m_lastlevel, test.lastlevel) << test.attributes;
        EXPECT_EQ(p.m_sound_volume, test.sound_volume) << test.attributes;
        EXPECT_EQ(p.m_music_volume, test.music_volume) << test.attributes;
    }

    // Counters beyond an int stay at its ends; narrowed they would wrap to small numbers.
    write_file(m_path, R"(<player name="C" rank="4294967297" sessionscount="99999999999" totaltilesremoved="-4294967295"
        count_change_title="4294967296" money="99999999999"><levels lvl11="4294967298" lvl12="-4294967295"/></player>)");
    MAHJONG_PLAYER c(L"C", m_path);
    EXPECT_EQ(c.m_rank, INT_MAX);
    EXPECT_EQ(c.m_sessionscount, INT_MAX);
    EXPECT_EQ(c.m_totaltilesremoved, INT_MIN);
    EXPECT_EQ(c.m_count_change_title, INT_MAX);
    // Money is held in a wider type than the counters and comes through unchanged.
    EXPECT_EQ(c.m_money, 99999999999LL);
    // Cut to 32 bits these two would be 2 and 1, both plausible star counts, so the clamp has to
    // come before the narrowing.
    EXPECT_EQ(c.m_level_stars[level_stars_index(1, 1)], 3);
    EXPECT_EQ(c.m_level_stars[level_stars_index(1, 2)], -1);
}

TEST_F(PLAYER_FILE_FIXTURE, APlayerWithoutChildrenGetsEveryBonusAndAbility)
{
    write_file(m_path, std::string(k_default_player_with_last) + "<player name=\"Bare\"/><player name=\"Other\" money=\"3\"/>");
    // Called for its effect on the file; the player it returns is not needed.
    MAHJONG_PLAYER* p = ensure_player_file(m_path);
    delete p;
    MAHJONG_PLAYER bare(L"Bare", m_path);
    ASSERT_EQ(bare.m_bonuses.size(), 4u);
    ASSERT_EQ(bare.m_abilities.size(), 4u);
    for (const PLAYER_BONUS& b : bare.m_bonuses) {
        // The id indexes k_new_recover on the next line, so a bad one must stop the test here.
        ASSERT_TRUE(b.id >= 1 && b.id <= 4);
        EXPECT_EQ(b.recover, k_new_recover[b.id]) << "bonus " << b.id;
    }
    ASSERT_EQ(bare.save(), 1);
    MAHJONG_PLAYER other(L"Other", m_path);
    EXPECT_EQ(other.m_money, 3) << "the other player is kept";
    EXPECT_FALSE(fs::exists(m_path + ".damaged"));
}

TEST_F(PLAYER_FILE_FIXTURE, SaveNeverWritesOverAFileThatDidNotParse)
{
    write_file(m_path, "<player name=\"A\" money=\"5\"><levels");
    MAHJONG_PLAYER p(L"", "");
    p.reset_to_defaults(L"New");
    // The player was built without a path, so the target is passed in. The save still succeeds
    // over the broken file: it sets the old text aside and builds a new document from the
    // defaults.
    ASSERT_EQ(p.save(m_path.c_str()), 1);
    EXPECT_EQ(read_file(m_path + ".damaged"), "<player name=\"A\" money=\"5\"><levels");
    pugi::xml_document doc;
    ASSERT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK);
    EXPECT_TRUE(doc.child("packs").child("pack")) << "game data comes from the defaults";
    EXPECT_STREQ(doc.child("player").attribute("name").value(), "New");
}

TEST_F(PLAYER_FILE_FIXTURE, SavingAPlayerWhoseNameTheFileHoldsTwiceKeepsOnlyTheSavedRecord)
{
    // Found by the player file fuzzer: the second "Anna" was left behind, and
    // the next start read the progress from that stale record.
    const std::string fixture = std::string(KEL_SOURCE_DIR) + "/tests/game/player/fixtures/player-name-twice.xml";
    write_file(m_path, read_file(fixture));
    MAHJONG_PLAYER p(L"Anna", m_path);
    EXPECT_EQ(p.m_money, 1250);
    p.m_money = 777;
    p.m_lastlevel = 9;
    ASSERT_EQ(p.save(), 1);
    pugi::xml_document doc;
    ASSERT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK);
    int records = 0;
    // The comparison adds one for each record of that name, so a second one left behind would give
    // 2.
    for (pugi::xml_node player : doc.children("player"))
        records += std::string(player.attribute("name").value()) == "Anna";
    EXPECT_EQ(records, 1);
    MAHJONG_PLAYER again(L"Anna", m_path);
    EXPECT_EQ(again.m_money, 777);
    EXPECT_EQ(again.m_lastlevel, 9);
}

TEST_F(PLAYER_FILE_FIXTURE, FailedWriteLeavesTheOldFileWholeAndReportsFailure)
{
    write_file(m_path, k_two_players);
    const std::string before = read_file(m_path);
    MAHJONG_PLAYER a(L"A", m_path);
    a.m_money = 999;
    {
        // Half the old length is too little for the new text, so the write breaks off partway. The
        // block lifts the limit again before the checks run.
        FILE_SIZE_LIMIT full_disk(before.size() / 2);
        EXPECT_EQ(a.save(), -1);
    }
    EXPECT_EQ(read_file(m_path), before);
    for (const auto& entry : fs::directory_iterator(fs::path(m_path).parent_path())) {
        std::string name = entry.path().filename().string();
        // The backup may stay, but a half-written temporary file under another name may not.
        EXPECT_TRUE(name == "player.xml" || name == "player.xml.bak") << "left behind: " << name;
    }
}

TEST_F(PLAYER_FILE_FIXTURE, KilledInTheMiddleOfSavingLeavesAWholeFile)
{
    write_file(m_path, k_two_players);
    // The different delays let the kill fall at different points of the endless saving.
    for (int delay_us : {500, 3000, 9000, 20000}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            MAHJONG_PLAYER a(L"A", m_path);
            // The child never leaves this loop, so it cannot run on into the checks or the
            // remaining tests.
            for (int i = 0;; ++i) {
                a.m_money = i;
                // Pack and level cycle through 1 to 6 and 1 to 20, so the content changes between
                // saves; i = 7 gives pack 2, level 8.
                a.record_max_score(1 + i % 6, 1 + i % 20, i);
                a.save();
            }
        }
        usleep(delay_us);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so nothing writes to the file while it is read
        // below.
        waitpid(child, nullptr, 0);

        pugi::xml_document doc;
        ASSERT_EQ(read_player_document(m_path, doc), PLAYER_FILE_OK) << "after " << delay_us << " us";
        MAHJONG_PLAYER b(L"B", m_path);
        // The child saves A alone, so B must keep its 22. A's money depends on which save finished
        // last, hence the check of its name only.
        EXPECT_EQ(b.m_money, 22);
        MAHJONG_PLAYER a(L"A", m_path);
        EXPECT_EQ(a.m_name, L"A");
    }
}
