/*
 * Checks how a finished level is graded and what the grade earns. The grade comes from up to two
 * extra tasks: none met is normal, one is good and two are excellent. Awarding then compares the
 * grade's stars with the best result stored for that level and adds only the difference to the
 * player's experience.
 */
#include "game/rules/level_grade.h"

#include "game/profile/player.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelGrade, TasksAtTheirBoundaries)
{
    struct CASE {
        EXTRA_TASK first;
        EXTRA_TASK second;
        float elapsed; // as played, before rounding
        int moves;
        int money;
        int grade;
    };
    // Time and moves are upper limits and money is a lower one, and reaching the target exactly
    // counts as met in all three.
    const CASE cases[] = {
        {{TASK_TIME, 74}, {}, 73.6f, 10, 0, GRADE_GOOD},   // rounds to 74: met
        {{TASK_TIME, 74}, {}, 74.5f, 10, 0, GRADE_NORMAL}, // rounds to 75: missed
        {{TASK_MOVES, 20}, {}, 0.0f, 20, 0, GRADE_GOOD},
        {{TASK_MOVES, 20}, {}, 0.0f, 21, 0, GRADE_NORMAL},
        {{TASK_MONEY, 900}, {}, 0.0f, 0, 900, GRADE_GOOD},
        {{TASK_MONEY, 900}, {}, 0.0f, 0, 899, GRADE_NORMAL},
        {{TASK_TIME, 100}, {TASK_MONEY, 500}, 50.0f, 0, 600, GRADE_EXCELLENT},
        {{TASK_TIME, 0}, {TASK_MONEY, 0}, 0.0f, 0, 0, GRADE_NORMAL},  // target 0 never counts
        {{TASK_MOVES, 0}, {TASK_NONE, 5}, 0.0f, 0, 0, GRADE_NORMAL},
    };
    for (const CASE& c : cases) {
        const EXTRA_TASK tasks[2] = {c.first, c.second};
        EXPECT_EQ(grade_level(tasks, round_elapsed(c.elapsed), c.moves, c.money), c.grade)
            << "task " << c.first.m_type << " target " << c.first.m_target;
    }
}

TEST(LevelGrade, StarsAndExperienceFromTheBestGrade)
{
    MAHJONG_PLAYER player(L"Tester", "");
    const int index = level_stars_index(2, 5);
    // A stored -1 counts as no stars yet: the first normal grade below gains 1, not 2.
    player.m_level_stars[index] = -1;
    player.m_xp = 0.0f;
    struct STEP {
        int grade;
        int gained;
        int stars;
    };
    // Excellent after normal gains 3 - 1 = 2. The weaker grade that follows gains nothing and
    // leaves the 3 stars in place, so experience stays at 3.
    const STEP steps[] = {{GRADE_NORMAL, 1, 1}, {GRADE_EXCELLENT, 2, 3}, {GRADE_GOOD, 0, 3}, {GRADE_EXCELLENT, 0, 3}};
    float xp = 0.0f;
    for (const STEP& step : steps) {
        EXPECT_EQ(award_stars(player, 2, 5, step.grade), step.gained);
        xp += static_cast<float>(step.gained);
        EXPECT_EQ(player.m_level_stars[index], step.stars);
        EXPECT_FLOAT_EQ(player.m_xp, xp);
    }
}

TEST(LevelGrade, LevelOutsideTheTableRecordsNothing)
{
    MAHJONG_PLAYER player(L"Tester", "");
    // Taken from the new player, since the test needs only that refused levels leave the value
    // unchanged.
    const float xp = player.m_xp;
    EXPECT_EQ(award_stars(player, 0, 1, GRADE_EXCELLENT), 0);
    EXPECT_EQ(award_stars(player, 7, 1, GRADE_EXCELLENT), 0);
    EXPECT_EQ(award_stars(player, 1, 21, GRADE_EXCELLENT), 0);
    EXPECT_FLOAT_EQ(player.m_xp, xp);
}

TEST(LevelGrade, SoundOfEachGrade)
{
    EXPECT_STREQ(grade_sound(GRADE_NORMAL), "level_normal.ogg");
    EXPECT_STREQ(grade_sound(GRADE_GOOD), "level_good.ogg");
    EXPECT_STREQ(grade_sound(GRADE_EXCELLENT), "level_excellent.ogg");
}

} // namespace
