// Which trophy a check awards, as a table of facts just meeting and just
// missing each family's condition, and which trophy each shelf slot shows.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/play/board_play.h"
#include "game/shell/trophies.h"

namespace {

// Checks the trophy rules without running a game: a table of rows drives one parameterised test,
// and a separate test covers the shelf. For each row the test starts from shared default facts,
// lets the row's function overwrite the few fields it cares about, then asks for the award given
// the event and the ids already earned. The expected answer is a single trophy id, or 0 when
// nothing is due. The rows are independent, so their order in the table carries no meaning.
struct RULE_CASE {
    const char* name;
    int event;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*set)(TROPHY_FACTS&);
    std::vector<int> earned;
    int expected;
};

TROPHY_FACTS packs_needing_xp()
{
    TROPHY_FACTS f;
    const float needs[] = {100.0f, 300.0f, 700.0f, 1500.0f, 3000.0f};
    // All five thresholds are filled so that an XP row depends on m_xp alone: 100 reaches the
    // first and earns trophy 4, 3000 reaches the fifth and earns trophy 8.
    for (int k = 0; k < 5; ++k)
        f.m_pack_xp[k] = needs[k];
    return f;
}

const RULE_CASE RULE_CASES[] = {
    {"score_just_met", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_total_score = 100000; }, {}, 1},
    {"score_just_missed", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_total_score = 99999; }, {}, 0},
    {"score_far_above_awards_the_lowest_first", BOARD_PAIR_REMOVED,
     [](TROPHY_FACTS& f) { f.m_total_score = 1200000; }, {}, 1},
    {"score_then_the_next", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_total_score = 1200000; }, {1}, 2},
    {"score_all_earned", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_total_score = 1200000; }, {1, 2, 3}, 0},
    {"score_only_at_a_pair", BOARD_LEVEL_WON, [](TROPHY_FACTS& f) { f.m_total_score = 1200000; }, {}, 0},
    {"xp_just_met", TROPHY_CHECK_XP, [](TROPHY_FACTS& f) { f.m_xp = 100.0f; }, {}, 4},
    {"xp_just_missed", TROPHY_CHECK_XP, [](TROPHY_FACTS& f) { f.m_xp = 99.99f; }, {}, 0},
    {"xp_top_rank", TROPHY_CHECK_XP, [](TROPHY_FACTS& f) { f.m_xp = 3000.0f; }, {4, 5, 6, 7}, 8},
    {"xp_unknown_pack_never_reached", TROPHY_CHECK_XP,
     [](TROPHY_FACTS& f) {
         f.m_xp = 1.0e9f;
         // Close to the top of the float range, so even 1.0e9 XP stays below it. Trophies 4 to 7
         // are already earned, which leaves 8 as the one XP trophy that could be awarded wrongly.
         f.m_pack_xp[4] = 3.0e38f;
     },
     {4, 5, 6, 7}, 0},
    {"pack_finished", BOARD_LEVEL_WON,
     [](TROPHY_FACTS& f) {
         f.m_won_pack = 3;
         // Level 20 closes a pack, and the id is 8 plus the pack number: pack 3 gives 11.
         f.m_won_level = 20;
     },
     {}, 11},
    {"pack_level_19_is_not_the_end", BOARD_LEVEL_WON,
     [](TROPHY_FACTS& f) {
         f.m_won_pack = 3;
         f.m_won_level = 19;
     },
     {}, 0},
    {"tiles_just_met", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_tiles_removed = 1000; }, {}, 15},
    {"tiles_just_missed", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_tiles_removed = 999; }, {}, 0},
    {"shuffles_just_met", BOARD_SHUFFLE_USED, [](TROPHY_FACTS& f) { f.m_bonus_used = 50; }, {}, 18},
    {"shuffles_just_missed", BOARD_SHUFFLE_USED, [](TROPHY_FACTS& f) { f.m_bonus_used = 49; }, {}, 0},
    {"shuffles_top", BOARD_SHUFFLE_USED, [](TROPHY_FACTS& f) { f.m_bonus_used = 250; }, {18, 19}, 20},
    {"multiplier_exactly_five", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_multiplier = 5; }, {}, 21},
    {"multiplier_six_is_not_five", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_multiplier = 6; }, {}, 0},
    {"multiplier_fifteen", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_multiplier = 15; }, {21, 22}, 23},
    {"stars_thirty", BOARD_LEVEL_WON,
     [](TROPHY_FACTS& f) {
         f.m_won_three_stars = true;
         f.m_three_star_levels = 30;
     },
     {}, 24},
    {"stars_twenty_nine", BOARD_LEVEL_WON,
     [](TROPHY_FACTS& f) {
         f.m_won_three_stars = true;
         f.m_three_star_levels = 29;
     },
     {}, 0},
    {"stars_need_a_three_star_win", BOARD_LEVEL_WON,
     [](TROPHY_FACTS& f) {
         // 60 levels is well past the 30 needed for trophy 24, so the false flag alone holds the
         // award back.
         f.m_won_three_stars = false;
         f.m_three_star_levels = 60;
     },
     {}, 0},
    {"stars_119_is_not_all", BOARD_LEVEL_WON,
     [](TROPHY_FACTS& f) {
         f.m_won_three_stars = true;
         // With 24 and 25 earned, only 26 is left in the family, and it needs all 120 levels.
         f.m_three_star_levels = 119;
     },
     {24, 25}, 0},
    {"stars_all", BOARD_LEVEL_WON,
     [](TROPHY_FACTS& f) {
         f.m_won_three_stars = true;
         f.m_three_star_levels = 120;
     },
     {24, 25}, 26},
    {"pack_before_stars", BOARD_LEVEL_WON,
     [](TROPHY_FACTS& f) {
         f.m_won_pack = 1;
         f.m_won_level = 20;
         f.m_won_three_stars = true;
         // Both trophy 9 and trophy 24 are due at this win; one call returns one id, and the pack
         // comes first.
         f.m_three_star_levels = 30;
     },
     {}, 9},
    {"two_families_at_one_pair_score_first", BOARD_PAIR_REMOVED,
     [](TROPHY_FACTS& f) {
         f.m_total_score = 100000;
         f.m_tiles_removed = 1000;
     },
     {}, 1},
    {"two_families_at_one_pair_then_tiles", BOARD_PAIR_REMOVED,
     [](TROPHY_FACTS& f) {
         f.m_total_score = 100000;
         // The same facts as the row above, but with trophy 1 earned the score family has nothing
         // due, so the check moves on to the tiles.
         f.m_tiles_removed = 1000;
     },
     {1}, 15},
    {"unknown_event_checks_nothing", BOARD_NO_MOVES, [](TROPHY_FACTS& f) { f.m_total_score = 5000000; }, {}, 0},
    {"ids_unknown_to_the_game_are_harmless", BOARD_PAIR_REMOVED, [](TROPHY_FACTS& f) { f.m_tiles_removed = 1000; },
     {0, -3, 99}, 15},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RULE_CASE; without it a failure would print the row as raw bytes.
void PrintTo(const RULE_CASE& c, std::ostream* out)
{
    *out << c.name;
}

class TROPHY_RULES : public ::testing::TestWithParam<RULE_CASE> {};

} // namespace

TEST_P(TROPHY_RULES, AwardsTheLowestUnearnedTrophyWhoseConditionHolds)
{
    const RULE_CASE& c = GetParam();
    TROPHY_FACTS facts = packs_needing_xp();
    c.set(facts);
    EXPECT_EQ(c.expected, trophy_to_award(c.event, facts, c.earned));
}

// The row names become test names, so each must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, TROPHY_RULES, ::testing::ValuesIn(RULE_CASES),
                         [](const ::testing::TestParamInfo<RULE_CASE>& info) { return std::string(info.param.name); });

TEST(TrophySlots, EachSlotShowsTheHighestEarnedOfItsFamilyOrItsLowestConcealed)
{
    const std::vector<int> none;
    // A negative id means concealed. Slots 2 to 7 belong to one pack trophy each, 9 to 14; the
    // other slots cover several ids, such as 1 to 3 in slot 0.
    const int concealed[TROPHY_SLOTS] = {-1, -4, -9, -10, -11, -12, -13, -14, -15, -18, -21, -24};
    for (int slot = 0; slot < TROPHY_SLOTS; ++slot)
        EXPECT_EQ(concealed[slot], trophy_slot_id(slot, none)) << slot;

    // Trophies 1 and 3 without 2: slot 1 shows 3; order of earning does not matter.
    const std::vector<int> earned = {3, 16, 1, 5, 4, 12, 26};
    EXPECT_EQ(3, trophy_slot_id(0, earned));
    EXPECT_EQ(5, trophy_slot_id(1, earned));
    // Trophy 12 is a pack trophy too, but it belongs to slot 5, so slot 2 stays concealed.
    EXPECT_EQ(-9, trophy_slot_id(2, earned));
    EXPECT_EQ(12, trophy_slot_id(5, earned));
    EXPECT_EQ(16, trophy_slot_id(8, earned));
    EXPECT_EQ(26, trophy_slot_id(11, earned));
    EXPECT_EQ(0, trophy_slot_id(12, earned)) << "no thirteenth slot";
}
