// The tutorial's text slide and the pair each step frames, on plain chips.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/board/chip.h"
#include "game/shell/float_pointer_tween.h"
#include "game/shell/tutorial.h"

TEST(FloatPointerTween, EndsOneStepAfterItsTimeOnTheEndValueExactly)
{
    float y = 1008.0f;
    FLOAT_POINTER_TWEEN tween;
    EXPECT_FALSE(tween.m_active);
    tween.start(&y, 669.0f, 0.5f);
    int steps = 0;
    while (tween.m_active && steps < 100) {
        tween.update(0.1f);
        ++steps;
    }
    EXPECT_EQ(6, steps) << "five steps use the time up, the sixth ends the run";
    EXPECT_EQ(669.0f, y);
}

TEST(FloatPointerTween, ADeltaAtOrAboveTheDurationLeavesTheValue)
{
    float y = 100.0f;
    FLOAT_POINTER_TWEEN tween;
    tween.start(&y, 200.0f, 0.5f);
    tween.update(0.5f);
    tween.update(2.0f);
    EXPECT_EQ(100.0f, y);
    EXPECT_TRUE(tween.m_active);
    tween.update(0.25f);
    EXPECT_FLOAT_EQ(150.0f, y);
}

// A zero fade time must not leave the text sliding for ever: the tutorial
// waits for the slide before every step.
TEST(FloatPointerTween, ANonPositiveDurationJumpsToTheEnd)
{
    for (float duration : {0.0f, -1.0f}) {
        float y = 1008.0f;
        FLOAT_POINTER_TWEEN tween;
        tween.start(&y, 669.0f, duration);
        EXPECT_FALSE(tween.m_active);
        EXPECT_EQ(669.0f, y);
    }
}

namespace {

enum { SPRING = 38, SUMMER = 39, PLUM = 34, ORCHID = 35, DOTS_1 = 9, DOTS_2 = 10 };

// Chips in draw order (the last is on top), each on its own place.
class CHIP_ROW {
public:
    CHIP* add(int type, bool free = true, bool bonus = false, bool special = false)
    {
        const float x = static_cast<float>(m_owned.size() * 50);
        m_owned.push_back(std::make_unique<CHIP>(nullptr, x, 100.0f, 0, bonus, special));
        CHIP* chip = m_owned.back().get();
        chip->m_type = type;
        chip->m_free = free;
        m_chips.push_back(chip);
        return chip;
    }
    const std::vector<CHIP*>& chips() const { return m_chips; }

private:
    std::vector<std::unique_ptr<CHIP>> m_owned;
    std::vector<CHIP*> m_chips;
};

} // namespace

TEST(TutorialPairs, TakesTheTopmostTakeableChipAndItsTopmostPartner)
{
    CHIP_ROW row;
    CHIP* low_a = row.add(DOTS_1);
    CHIP* low_b = row.add(DOTS_1);
    row.add(DOTS_2); // on top, but alone
    CHIP* blocked = row.add(DOTS_1, false);
    CHIP* a = nullptr;
    CHIP* b = nullptr;
    ASSERT_TRUE(find_tutorial_pair(row.chips(), TUTORIAL_ANY, a, b));
    EXPECT_EQ(low_b, a) << "the lone top chip is passed over";
    EXPECT_EQ(low_a, b);
    EXPECT_NE(blocked, b);
}

// The bonus, special, season and flower chips stay for the steps that show them.
TEST(TutorialPairs, AnAnyPairStepKeepsTheKindsOfTheLaterSteps)
{
    CHIP_ROW row;
    CHIP* plain_a = row.add(DOTS_1);
    CHIP* plain_b = row.add(DOTS_1);
    row.add(DOTS_2, true, true);
    row.add(DOTS_2, true, false, true);
    row.add(SPRING);
    row.add(SUMMER);
    CHIP* a = nullptr;
    CHIP* b = nullptr;
    ASSERT_TRUE(find_tutorial_pair(row.chips(), TUTORIAL_ANY, a, b));
    EXPECT_EQ(plain_b, a);
    EXPECT_EQ(plain_a, b);
    plain_a->m_removed = true;
    ASSERT_TRUE(find_tutorial_pair(row.chips(), TUTORIAL_ANY, a, b)) << "without a plain pair any pair is shown";
    EXPECT_TRUE(a->is_season());
}

TEST(TutorialPairs, SeasonAndFlowerStepsPairDifferentFacesOnly)
{
    CHIP_ROW same_faces;
    same_faces.add(SPRING);
    same_faces.add(SPRING);
    CHIP* a = nullptr;
    CHIP* b = nullptr;
    EXPECT_FALSE(find_tutorial_pair(same_faces.chips(), TUTORIAL_SEASON, a, b));
    EXPECT_EQ(nullptr, a);
    EXPECT_TRUE(find_tutorial_pair(same_faces.chips(), TUTORIAL_ANY, a, b)) << "any pair may be equal faces";

    CHIP_ROW flowers;
    flowers.add(PLUM);
    CHIP* top_plum = flowers.add(PLUM);
    CHIP* orchid = flowers.add(ORCHID);
    ASSERT_TRUE(find_tutorial_pair(flowers.chips(), TUTORIAL_FLOWER, a, b));
    EXPECT_EQ(orchid, a);
    EXPECT_EQ(top_plum, b) << "the topmost flower of another face";
    EXPECT_FALSE(find_tutorial_pair(flowers.chips(), TUTORIAL_SEASON, a, b));
}

TEST(TutorialPairs, BonusAndSpecialStepsFrameThatChipFirst)
{
    CHIP_ROW row;
    CHIP* bonus = row.add(DOTS_2, true, true);
    CHIP* partner = row.add(DOTS_2);
    row.add(DOTS_1);
    row.add(DOTS_1);
    CHIP* a = nullptr;
    CHIP* b = nullptr;
    ASSERT_TRUE(find_tutorial_pair(row.chips(), TUTORIAL_BONUS, a, b));
    EXPECT_EQ(bonus, a);
    EXPECT_EQ(partner, b);
    EXPECT_FALSE(find_tutorial_pair(row.chips(), TUTORIAL_SPECIAL, a, b));
}

// A waiting step tries only the topmost chip of the next kind.
TEST(TutorialPairs, AWaitingStepLooksAtTheTopmostChipOfTheNextKindOnly)
{
    CHIP_ROW row;
    row.add(SPRING);
    row.add(SUMMER);
    EXPECT_TRUE(last_of_kind_has_partner(row.chips(), TUTORIAL_SEASON));
    row.add(SUMMER); // now on top, with only the other summer as a season of the same face
    row.chips()[0]->m_removed = true;
    EXPECT_FALSE(last_of_kind_has_partner(row.chips(), TUTORIAL_SEASON));
    EXPECT_FALSE(last_of_kind_has_partner(row.chips(), TUTORIAL_BONUS));
}
