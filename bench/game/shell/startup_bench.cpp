// From the start of a fresh process to the first frame drawn after loading
// (the title), on the real clock with the game's own caps, under the
// offscreen driver; also the peak resident memory of that process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/startup/app_entry.h"
#include "game/shell/app_callbacks.h"

namespace {

struct STARTUP_RESULT {
    double seconds = 0.0;
    long peak_kb = 0;
};

int g_result_pipe = -1;
std::chrono::steady_clock::time_point g_started;

// The game's render slot, ending the process after the first frame drawn
// once loading is done.
int render_then_report(intptr_t data)
{
    const int drawn = on_app_render(data);
    if (!g_loading_done)
        return drawn;
    STARTUP_RESULT result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - g_started).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    result.peak_kb = usage.ru_maxrss;
    (void)!write(g_result_pipe, &result, sizeof result);
    _exit(0);
}

KEL::KC_CALLBACK g_render_slot{0, "", render_then_report};

// The game fills its slots in app_main; the loop's start hook then puts the
// reporting render slot in place of the game's.
int swap_render_slot(intptr_t)
{
    KEL::g_on_render = &g_render_slot;
    return 0;
}

KEL::KC_CALLBACK g_loop_start_slot{0, "", swap_render_slot};

// One start in a child process: the same path as the game's app_main with
// the render slot swapped.
STARTUP_RESULT start_once()
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        g_started = std::chrono::steady_clock::now();
        g_result_pipe = pipe_ends[1];
        KEL::g_app_main = nullptr;
        KEL::g_on_loop_start = &g_loop_start_slot;
        app_main(0);
        _exit(1);
    }
    close(pipe_ends[1]);
    STARTUP_RESULT result;
    const ssize_t got = read(pipe_ends[0], &result, sizeof result);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == static_cast<ssize_t>(sizeof result) ? result : STARTUP_RESULT{};
}

void BM_StartToFirstScreen(benchmark::State& state)
{
    std::filesystem::current_path(std::filesystem::path(KEL_TEST_RESOURCES).parent_path());
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "mahjong-bench-home";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    long peak_kb = 0;
    for (auto _ : state) {
        const STARTUP_RESULT result = start_once();
        if (result.seconds <= 0.0) {
            state.SkipWithError("the game did not reach its first screen");
            return;
        }
        state.SetIterationTime(result.seconds);
        peak_kb = std::max(peak_kb, result.peak_kb);
    }
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
}

BENCHMARK(BM_StartToFirstScreen)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
