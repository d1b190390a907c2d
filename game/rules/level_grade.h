#pragma once
#include "game/rules/extra_task.h"

class MAHJONG_PLAYER;

enum LEVEL_GRADE {
    GRADE_NORMAL = 1,
    GRADE_GOOD = 2,
    GRADE_EXCELLENT = 3,
};

// Whole seconds of the level's time, halves rounded up.
float round_elapsed(float elapsed);

// 1 plus the tasks met; a task whose target is 0 never counts. The time is
// the rounded one.
int grade_level(const EXTRA_TASK tasks[2], float elapsed, int moves, int level_money);

// Records the grade as the level's stars when it beats them and adds the
// gained stars to the experience. Answers the experience gained (0 for a
// worse or equal result or a level outside the star table).
int award_stars(MAHJONG_PLAYER& player, int pack, int level, int grade);

// Levels of the star table that are not locked.
int count_open_levels(const MAHJONG_PLAYER& player);

// The effect file of a grade.
const char* grade_sound(int grade);
