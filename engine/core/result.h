#pragma once

namespace KEL {

// Status codes shared by the engine and the game. Plain calls answer 1 or -1.
enum KC_RESULT {
    KC_RESULT_OK = 1,
    KC_RESULT_FAIL = -1,
    KC_RESULT_CLICKED = -102,
    KC_RESULT_ABORT = -108,
    KC_RESULT_STOP = -109,
    KC_RESULT_SKIPPED = -110,
    KC_RESULT_BAD_STREAM = -112,
    KC_RESULT_DONE = -113,
};

// Exit code of a normal end inside the engine; the process boundary maps it to 0.
constexpr int KC_EXIT_CODE = -100500;

} // namespace KEL
