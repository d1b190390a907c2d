#pragma once
// The real game in a child process of the benchmark, so that each run has a
// peak resident memory of its own. Two ways in: the game's own app_main (the
// real clock and caps) with a hook after every frame it draws, or any body
// (e.g. a test harness session). Either ends the child with send_result.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/render/render.h"
#include "engine/startup/app_entry.h"
#include "game/shell/app_callbacks.h"

namespace game_child {

inline int g_result_pipe = -1;
inline void (*g_after_frame)() = nullptr;

// Ends the child with its numbers for the parent.
template <class RESULT>
[[noreturn]] void send_result(const RESULT& result)
{
    (void)!write(g_result_pipe, &result, sizeof result);
    _exit(0);
}

// Runs `body` in a child; the result it sent, or a value-initialised one
// when it ended without one.
template <class RESULT, class BODY>
RESULT run(BODY body)
{
    int ends[2];
    if (pipe(ends) != 0)
        return RESULT{};
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        g_result_pipe = ends[1];
        body();
        _exit(1);
    }
    close(ends[1]);
    RESULT result{};
    if (read(ends[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result))
        result = RESULT{};
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

inline int render_and_watch(intptr_t data)
{
    const int drawn = on_app_render(data);
    g_after_frame();
    return drawn;
}

inline KEL::KC_CALLBACK g_render_slot{0, "", render_and_watch};

// The game fills its slots in app_main; the loop's start hook then puts the
// watching render slot in place of the game's.
inline int swap_render_slot(intptr_t)
{
    KEL::g_on_render = &g_render_slot;
    return 0;
}

inline KEL::KC_CALLBACK g_loop_start_slot{0, "", swap_render_slot};

// The game as the program starts it, `after_frame` called after each frame.
inline void run_app_main(void (*after_frame)())
{
    g_after_frame = after_frame;
    KEL::g_app_main = nullptr;
    KEL::g_on_loop_start = &g_loop_start_slot;
    app_main(0);
}

// The build folder (where Resources is), a profile folder of the
// benchmark's own, headless video and sound.
inline void prepare(const char* home_name)
{
    std::filesystem::current_path(std::filesystem::path(KEL_TEST_RESOURCES).parent_path());
    const std::filesystem::path home = std::filesystem::temp_directory_path() / home_name;
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
}

// Resident memory now, in kB.
inline long resident_kb()
{
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// CPU time of every thread of the process so far, in seconds.
inline double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// One field of /proc/self/smaps_rollup ("Anonymous:", "Rss:"), in kB.
inline long rollup_kb(const char* field)
{
    FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r");
    if (!rollup)
        return 0;
    char line[256];
    long kb = 0;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, rollup))
        if (std::strncmp(line, field, length) == 0) {
            kb = std::strtol(line + length, nullptr, 10);
            break;
        }
    std::fclose(rollup);
    return kb;
}

// The pixels of every texture the renderer holds now, in kB.
inline long texture_kb()
{
    if (!KEL::g_render)
        return 0;
    long bytes = 0;
    for (const auto& [name, texture] : KEL::g_render->m_textures)
        bytes += 4L * texture->m_width * texture->m_height;
    return bytes / 1024;
}

} // namespace game_child
