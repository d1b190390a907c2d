#pragma once

// The screens of the shell; the values are fixed (3 and 5 are never requested).
enum SCREEN_ID {
    SCREEN_PLAYING = 0,
    SCREEN_INTRO_COMIC = 1,
    SCREEN_FINALE_COMIC = 2,
    SCREEN_BOARD_ONLY = 3,
    SCREEN_PACKS = 4,
    SCREEN_LEVEL_START = 6,
    SCREEN_LEVEL_RESULT = 7,
    SCREEN_LEVELS = 8,
    SCREEN_TITLE = 9,
    SCREEN_PLAYERS = 10,
    SCREEN_TROPHIES = 11,
};
