#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <vector>

#include "game/profile/player.h"
#include "game/shell/rank_table.h"
#include "game/shell/screens/pack_item.h"

namespace {

std::vector<RANK_ENTRY> ranks_of(const char* xml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml));
    return read_rank_table(doc);
}

const char* const k_three_ranks = "<ranks><rank title=\"A\" xp=\"0\"/><rank title=\"B\" xp=\"100\"/>"
                                  "<rank title=\"C\" xp=\"300\"/></ranks>";

// The game's own ladder and pack list, as default_player.xml holds them.
const char* const k_game_ranks =
    "<ranks><rank title=\"Candidate\" xp=\"0\"/><rank title=\"Novice\" xp=\"20\"/>"
    "<rank title=\"Experienced\" xp=\"50\"/><rank title=\"Expert\" xp=\"85\"/>"
    "<rank title=\"Master\" xp=\"125\"/><rank title=\"Grand Master\" xp=\"170\"/></ranks>";
const wchar_t* const k_pack_ranks[6] = {L"Candidate", L"Novice", L"Expert", L"Expert", L"Master", L"Grand Master"};
const int k_pack_xp[6] = {0, 20, 85, 85, 125, 170};

// Six packs as build_packs makes them: pack k + 1 locked unless `open` has it.
std::vector<PACK_ITEM> packs(const std::vector<int>& open)
{
    std::vector<PACK_ITEM> items(6);
    for (int k = 0; k < 6; ++k) {
        items[k].m_button = std::make_unique<KEL::KC_BUTTON>();
        items[k].m_button->m_state = KEL::KC_BUTTON_DISABLED;
        items[k].m_rank_title = k_pack_ranks[k];
        items[k].m_required_xp = k_pack_xp[k];
    }
    items[0].m_button->m_state = KEL::KC_BUTTON_NORMAL;
    for (int k : open)
        items[k].m_button->m_state = KEL::KC_BUTTON_NORMAL;
    return items;
}

} // namespace

TEST(RankTable, RankAndNextRankFollowTheExperience)
{
    const std::vector<RANK_ENTRY> ranks = ranks_of(k_three_ranks);
    ASSERT_EQ(3u, ranks.size());
    struct CASE {
        float xp;
        int index;
        int next;
        int fill; // of a 200 pixel bar
    } cases[] = {
        {0.0f, 0, 100, 0},    {50.0f, 0, 100, 100}, {99.9f, 0, 100, 199}, {100.0f, 1, 300, 0},
        {150.0f, 1, 300, 50}, {299.0f, 1, 300, 199}, {300.0f, 2, 0, 0},   {400.0f, 2, 0, 0},
    };
    for (const CASE& c : cases) {
        const RANK_STANDING s = find_rank(ranks, c.xp);
        EXPECT_EQ(c.index, s.index) << c.xp;
        EXPECT_EQ(c.next, s.next_rank_xp) << c.xp;
        EXPECT_EQ(c.fill, xp_bar_fill(ranks, s, c.xp, 200.0f)) << c.xp;
    }
}

TEST(RankTable, DamagedOrEmptyTablesGiveNoRankAndAnEmptyBar)
{
    EXPECT_EQ(-1, find_rank(ranks_of("<players/>"), 50.0f).index);
    EXPECT_EQ(0, find_rank(ranks_of("<ranks/>"), 50.0f).next_rank_xp);
    // A rank without "xp" begins at 0; a ladder that does not start at 0
    // leaves a beginner below the first rank with an empty bar, not a negative one.
    const std::vector<RANK_ENTRY> odd = ranks_of("<ranks><rank title=\"A\" xp=\"40\"/><rank title=\"B\"/></ranks>");
    EXPECT_EQ(0, odd[1].xp);
    const std::vector<RANK_ENTRY> late = ranks_of("<ranks><rank title=\"A\" xp=\"40\"/><rank title=\"B\" xp=\"80\"/></ranks>");
    const RANK_STANDING s = find_rank(late, 10.0f);
    EXPECT_EQ(0, s.index);
    EXPECT_EQ(0, xp_bar_fill(late, s, 10.0f, 200.0f));
}

TEST(RankTable, StarAverageCountsOpenLevelsOnly)
{
    int stars[20];
    std::fill(std::begin(stars), std::end(stars), -1);
    EXPECT_EQ(0, pack_star_average(stars, 20));
    stars[0] = 3;
    stars[1] = 2;
    stars[2] = 0;
    EXPECT_EQ(1, pack_star_average(stars, 20)); // 5 / 3, truncated
    std::fill(std::begin(stars), std::end(stars), 3);
    EXPECT_EQ(3, pack_star_average(stars, 20));
}

// Which pack opens, over experience and the stars of each pack's last level.
TEST(RankTable, APackOpensWithItsRankAndThePreviousPacksLastLevel)
{
    struct CASE {
        float xp;
        std::vector<int> won_last_level; // packs (1-based) whose level 20 has a star
        std::vector<int> open;           // packs already open (0-based indexes)
        int opens;                       // index of the pack that opens, -1 none
    } cases[] = {
        {0.0f, {}, {}, -1},          // nothing earned
        {500.0f, {}, {}, -1},        // rank enough, pack 1 not finished
        {19.0f, {1}, {}, -1},        // pack 1 finished, one point short of Novice
        {20.0f, {1}, {}, 1},         // both: pack 2 opens
        {500.0f, {1, 2, 3}, {}, 1},  // several qualify: the first, one per call
        {500.0f, {1, 2, 3}, {1}, 2}, // the next call opens the next
        {84.0f, {1, 2}, {1}, -1},    // pack 3 needs Expert
        {500.0f, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, -1},
    };
    for (const CASE& c : cases) {
        int stars[PLAYER_LEVELS];
        std::fill(std::begin(stars), std::end(stars), -1);
        for (int pack : c.won_last_level)
            stars[level_stars_index(pack, 20)] = 1;
        const std::vector<PACK_ITEM> items = packs(c.open);
        EXPECT_EQ(c.opens, pack_to_unlock(items, stars, c.xp)) << c.xp << " with " << c.won_last_level.size();
    }
    // A pack whose lock is already breaking is not opened twice.
    int stars[PLAYER_LEVELS];
    std::fill(std::begin(stars), std::end(stars), 1);
    std::vector<PACK_ITEM> items = packs({});
    items[1].m_unlocked = true;
    EXPECT_EQ(2, pack_to_unlock(items, stars, 100.0f));
}

// A locked pack up to the one that needs the player's rank waits for the
// previous pack; those after it need a higher rank.
TEST(RankTable, LockReasonsFollowThePlayersRank)
{
    struct CASE {
        const wchar_t* rank;
        std::vector<int> open;
        std::vector<int> reasons;
    } cases[] = {
        {L"Candidate", {}, {PACK_OPEN, PACK_LOCK_RANK, PACK_LOCK_RANK, PACK_LOCK_RANK, PACK_LOCK_RANK, PACK_LOCK_RANK}},
        {L"Novice", {}, {PACK_OPEN, PACK_LOCK_PREVIOUS_PACK, PACK_LOCK_RANK, PACK_LOCK_RANK, PACK_LOCK_RANK, PACK_LOCK_RANK}},
        {L"Expert", {1}, {PACK_OPEN, PACK_OPEN, PACK_LOCK_PREVIOUS_PACK, PACK_LOCK_RANK, PACK_LOCK_RANK, PACK_LOCK_RANK}},
        // A rank no pack needs: every locked pack only waits for the one before.
        {L"Experienced", {1}, {PACK_OPEN, PACK_OPEN, PACK_LOCK_PREVIOUS_PACK, PACK_LOCK_PREVIOUS_PACK,
                               PACK_LOCK_PREVIOUS_PACK, PACK_LOCK_PREVIOUS_PACK}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.reasons, pack_lock_reasons(packs(c.open), c.rank)) << c.rank;
}
