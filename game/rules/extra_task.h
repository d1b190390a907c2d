#pragma once

enum EXTRA_TASK_TYPE {
    TASK_NONE,
    TASK_TIME,
    TASK_MOVES,
    TASK_MONEY,
};

// One of a level's two optional goals. A time target is in seconds.
struct EXTRA_TASK {
    EXTRA_TASK_TYPE m_type = TASK_NONE;
    int m_target = 0;
};
