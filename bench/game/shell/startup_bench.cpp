// From the start of a fresh process to the first frame drawn after loading
// (the title), on the real clock with the game's own caps, under the
// offscreen driver; also the peak resident memory of that process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "game_child.h"

namespace {

struct STARTUP_RESULT {
    double seconds = 0.0;
    long peak_kb = 0;
    double cpu_seconds = 0.0; // every thread's, which a busy machine does not stretch
};

std::chrono::steady_clock::time_point g_started;

// Ends the child after the first frame drawn once loading is done.
void report_first_screen()
{
    if (!g_loading_done)
        return;
    STARTUP_RESULT result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - g_started).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    result.peak_kb = usage.ru_maxrss;
    result.cpu_seconds = game_child::cpu_seconds();
    game_child::send_result(result);
}

void BM_StartToFirstScreen(benchmark::State& state)
{
    game_child::prepare("mahjong-bench-home");
    long peak_kb = 0;
    double cpu_seconds = 0.0;
    for (auto _ : state) {
        const STARTUP_RESULT result = game_child::run<STARTUP_RESULT>([] {
            g_started = std::chrono::steady_clock::now();
            game_child::run_app_main(report_first_screen);
        });
        if (result.seconds <= 0.0) {
            state.SkipWithError("the game did not reach its first screen");
            return;
        }
        state.SetIterationTime(result.seconds);
        peak_kb = std::max(peak_kb, result.peak_kb);
        cpu_seconds = result.cpu_seconds;
    }
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
    state.counters["cpu_s"] = cpu_seconds;
}

BENCHMARK(BM_StartToFirstScreen)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
