/*
 * Keeps the game's entry and the close handler as callbacks, runs the entry and turns an engine
 * result into a process exit status. Registration has to come before run_app_main.
 */
#include "engine/startup/app_entry.h"

#include <cstdlib>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/startup/engine.h"

namespace KEL {

int register_app_main(int (*entry)(intptr_t))
{
    g_app_main = new KC_CALLBACK{0, std::string(), entry};
    g_on_close = new KC_CALLBACK{0, std::string(), default_close_handler};
    return 1;
}

int default_close_handler(intptr_t)
{
    std::exit(process_exit_status(KC_EXIT_CODE));
}

int run_app_main()
{
    if (!g_app_main)
        return KC_RESULT_ABORT;
    if (!g_app_main->m_function)
        return 0;
    return g_app_main->m_function(g_app_main->m_user_data);
}

int process_exit_status(int result)
{
    // The engine's own exit code would reach the shell as 108 on POSIX.
    if (engine_start_failed())
        return EXIT_FAILURE;
    if (result == KC_EXIT_CODE)
        return EXIT_SUCCESS;
    // POSIX hands on only the low eight bits: 256 would arrive as 0 and look like success, so
    // results outside the range become EXIT_FAILURE.
    if (result >= 0 && result <= 255)
        return result;
    return EXIT_FAILURE;
}

} // namespace KEL
