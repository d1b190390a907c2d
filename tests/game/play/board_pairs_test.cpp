/*
 * Checks the rules that count playable pairs and pick a hint, using a handful of chips built by
 * hand. Each test adds chips, passes them through tiles_of, then changes flags or positions on the
 * same chips and asks again, so nothing may be remembered between calls.
 */
#include "game/rules/board_pairs.h"

#include "game/board/chip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Chips in a row, each on its own place; `free` and `special` per chip.
class PAIRS : public ::testing::Test {
protected:
    CHIP* add(int type, bool free = true, bool special = false)
    {
        // The position comes from the number of chips so far, giving 0, 50, 100 and so on, so no
        // two chips share a place unless a test arranges it.
        const float x = static_cast<float>(m_owned.size()) * 50.0f;
        m_owned.push_back(std::make_unique<CHIP>(nullptr, x, 100.0f, 0, false, special));
        CHIP* chip = m_owned.back().get();
        chip->m_type = type;
        chip->m_free = free;
        m_chips.push_back(chip);
        return chip;
    }

    // Owns the chips; the plain pointers in m_chips stay valid when this vector grows, because the
    // chips themselves do not move.
    std::vector<std::unique_ptr<CHIP>> m_owned;
    std::vector<CHIP*> m_chips;
};

TEST_F(PAIRS, CountsEveryLaterPartnerOfAnUncountedChip)
{
    add(3);
    add(3);
    add(3);
    // The first chip counts its two later partners, and those are not counted again. Three alike
    // therefore give 2, and four give 3, not the 6 possible combinations.
    EXPECT_EQ(count_available_pairs(tiles_of(m_chips)), 2);
    add(3);
    EXPECT_EQ(count_available_pairs(tiles_of(m_chips)), 3);
}

TEST_F(PAIRS, FlowersOfDifferentFacesPair)
{
    add(CHIP_TYPE_FIRST_FLOWER);
    add(CHIP_TYPE_FIRST_FLOWER + 2);
    add(5);
    add(6);
    EXPECT_EQ(count_available_pairs(tiles_of(m_chips)), 1);
}

TEST_F(PAIRS, BlockedRemovedAndSamePlaceChipsDoNotCount)
{
    add(7);
    add(7, false);
    CHIP* flying = add(7);
    flying->m_removed = true;
    EXPECT_EQ(count_available_pairs(tiles_of(m_chips)), 0);

    // Places are judged at home, wherever a drop-in has the chips now.
    CHIP* twin = add(8);
    CHIP* stacked = add(8);
    stacked->m_home_x = twin->m_home_x;
    EXPECT_EQ(count_available_pairs(tiles_of(m_chips)), 0);
    stacked->m_home_x = twin->m_home_x + 48.0f;
    stacked->m_x = twin->m_x;
    stacked->m_y = twin->m_y;
    EXPECT_EQ(count_available_pairs(tiles_of(m_chips)), 1);
    EXPECT_EQ(count_available_pairs({}), 0);
}

TEST_F(PAIRS, HintPrefersSpecialChipsAndSpecialPartners)
{
    CHIP* plain_a = add(1);
    CHIP* plain_b = add(1);
    add(2, true, true); // special without a partner
    CHIP* special = add(4, true, true);
    CHIP* plain_partner = add(4);
    CHIP* special_partner = add(4, true, true);

    TILE* first = nullptr;
    TILE* second = nullptr;
    find_hint(tiles_of(m_chips), first, second);
    EXPECT_EQ(first, special);
    EXPECT_EQ(second, special_partner);

    // With the special partner blocked, the special chip still leads and takes the plain one.
    special_partner->m_free = false;
    find_hint(tiles_of(m_chips), first, second);
    EXPECT_EQ(first, special);
    EXPECT_EQ(second, plain_partner);

    special->m_removed = true;
    find_hint(tiles_of(m_chips), first, second);
    EXPECT_EQ(first, plain_a);
    EXPECT_EQ(second, plain_b);
}

TEST_F(PAIRS, NoHintClearsBoth)
{
    add(1);
    add(2);
    // Both start out set, so the test can see that a failed search clears them.
    TILE* first = m_chips[0];
    TILE* second = m_chips[1];
    find_hint(tiles_of(m_chips), first, second);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

} // namespace
