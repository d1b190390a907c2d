/*
 * Turns a level's result into a grade and keeps it as stars. Time and moves must stay at or under
 * their targets, while money must reach its own. The grade then goes to the player's star table,
 * where a result that does not beat the stored stars changes nothing, so a replay earns just the
 * difference.
 */
#include "game/rules/level_grade.h"

#include "game/profile/player.h"

#include <cmath>

float round_elapsed(float elapsed)
{
    // The sum is made in double so that it does not round up by itself: a float just below 0.5
    // would reach 1.0 in float arithmetic, but here still truncates to 0. 12.5 gives 13.
    return static_cast<float>(std::trunc(static_cast<double>(elapsed) + 0.5));
}

int grade_level(const EXTRA_TASK tasks[2], float elapsed, int moves, int level_money)
{
    int grade = GRADE_NORMAL;
    for (int i = 0; i < 2; ++i) {
        const EXTRA_TASK& task = tasks[i];
        if (task.m_target == 0)
            continue;
        bool met = false;
        switch (task.m_type) {
        case TASK_TIME: met = static_cast<float>(task.m_target) >= elapsed; break;
        case TASK_MOVES: met = task.m_target >= moves; break;
        case TASK_MONEY: met = level_money >= task.m_target; break;
        case TASK_NONE: break;
        }
        if (met)
            ++grade;
    }
    return grade;
}

int award_stars(MAHJONG_PLAYER& player, int pack, int level, int grade)
{
    // A board played from the editor or a damaged file name can carry a pack
    // or level outside the table: nothing is recorded then.
    if (pack < 1 || pack > PLAYER_PACKS || level < 1 || level > PLAYER_LEVELS_PER_PACK)
        return 0;
    int& stars = player.m_level_stars[level_stars_index(pack, level)];
    // A locked level holds -1 and counts as zero here, so a first grade of 3 adds 3 experience,
    // not 4; a later 3 over 2 adds 1.
    const int had = stars < 0 ? 0 : stars;
    if (stars >= grade)
        return 0;
    player.m_xp += static_cast<float>(grade - had);
    stars = grade;
    return grade - had;
}

int count_open_levels(const MAHJONG_PLAYER& player)
{
    int open = 0;
    for (int stars : player.m_level_stars) {
        if (stars != -1)
            ++open;
    }
    return open;
}

const char* grade_sound(int grade)
{
    switch (grade) {
    case GRADE_EXCELLENT: return "level_excellent.ogg";
    case GRADE_GOOD: return "level_good.ogg";
    default: return "level_normal.ogg";
    }
}
