#pragma once
#include <cstdint>

// The game's application entry. The game defines it; the process entry
// (target kel_main) registers it in g_app_main before main runs. It builds the
// KC_APP_STATE, sets g_app, fills the slots, calls engine_start and
// engine_run, and returns KC_EXIT_CODE.
int app_main(intptr_t user_data);

namespace KEL {

// Fills g_app_main with the entry and g_on_close with default_close_handler.
int register_app_main(int (*entry)(intptr_t));

// Ends the process at once through the normal exit, as a normal end.
int default_close_handler(intptr_t user_data);

// What main does: KC_RESULT_ABORT when g_app_main is empty, 0 when it has no
// function, else the entry's result.
int run_app_main();

// The process exit status of an engine result: 0 after a normal end
// (KC_EXIT_CODE) or 0, non-zero after a failed start or any failure code.
int process_exit_status(int result);

} // namespace KEL
