/*
 * Launches programs directly with posix_spawn, through a replaceable spawner that both helpers
 * share.
 */
#include "engine/platform/process.h"

#include <spawn.h>
#include <sys/types.h>

extern char** environ;

namespace KEL {

namespace {

KC_POSIX_SPAWNER g_posix_spawner;

} // namespace

KC_PROCESS_SPAWNER* g_process_spawner = &g_posix_spawner;

int KC_POSIX_SPAWNER::spawn(const std::vector<std::string>& arguments, bool search_path)
{
    if (arguments.empty() || arguments.front().empty())
        return -1;
    std::vector<char*> argv;
    // argv only borrows the characters of arguments, which outlive the spawn call.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = search_path ? posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ)
                                  : posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself, 0 for success.
    return error == 0 ? 1 : -1;
}

int start_program(const std::string& path)
{
    return g_process_spawner->spawn({path}, false);
}

int open_url(const std::string& url)
{
    // The URL is a single argument, so characters such as & need no quoting.
    return g_process_spawner->spawn({"xdg-open", url}, true);
}

} // namespace KEL
