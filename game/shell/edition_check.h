#pragma once
#include <string>

struct MAHJONG_CONSTS;

namespace KEL {
class KC_MESSAGE_BOX;
}

// The exit code of a start that the editions check stopped.
constexpr int EDITION_STOP_EXIT_CODE = 1;

// The start-up check of the editions file, run once the constants block is
// built: a launcher file the edition demands (its "run_if_..._lost" flag
// clear) must exist below the start folder. When one is missing the message
// is shown and false is returned; the caller then ends the start with
// EDITION_STOP_EXIT_CODE. The program file is tested first, and only the
// first missing file is reported.
bool check_edition_files(const MAHJONG_CONSTS& consts, const std::string& start_folder, KEL::KC_MESSAGE_BOX& box);

// The same at the game's init, on the constants block (built first, so the
// check never runs inside its construction), the engine's start folder and
// its message box.
bool check_editions_at_start();
