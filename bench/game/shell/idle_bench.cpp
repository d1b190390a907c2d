// CPU time per second of wall clock while the title screen stands idle for
// 10 s: the game as the program runs it (real clock, 120 updates and at most
// 60 frames a second). With Mesa's llvmpipe the renderer's own threads are
// part of the process; LP_NUM_THREADS=0 draws on the game's thread instead,
// which shows the game's own share.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/app_state.h"
#include "game_child.h"

namespace {

constexpr double IDLE_SECONDS = 10.0;
// The title's buttons slide in after loading: the idle time starts after.
constexpr double SETTLE_SECONDS = 1.5;

struct IDLE_RESULT {
    double cpu_per_wall = 0.0;
    double frames_per_second = 0.0;
    double updates_per_second = 0.0;
    // On a busy machine the frame rate drops: the CPU time of one frame
    // compares runs at any load.
    double cpu_ms_per_frame = 0.0;
};

using CLOCK = std::chrono::steady_clock;

CLOCK::time_point g_loaded, g_idle_start;
double g_idle_cpu = 0.0;
long g_frames = 0;
bool g_idle = false;

void watch_idle_title()
{
    if (!g_loading_done)
        return;
    const CLOCK::time_point now = CLOCK::now();
    if (g_loaded == CLOCK::time_point{})
        g_loaded = now;
    if (!g_idle) {
        if (std::chrono::duration<double>(now - g_loaded).count() < SETTLE_SECONDS)
            return;
        g_idle = true;
        g_idle_start = now;
        g_idle_cpu = game_child::cpu_seconds();
        g_frames = 0;
        return;
    }
    ++g_frames;
    const double wall = std::chrono::duration<double>(now - g_idle_start).count();
    if (wall < IDLE_SECONDS)
        return;
    IDLE_RESULT result;
    result.cpu_per_wall = (game_child::cpu_seconds() - g_idle_cpu) / wall;
    result.frames_per_second = g_frames / wall;
    result.cpu_ms_per_frame = g_frames ? 1000.0 * result.cpu_per_wall * wall / g_frames : 0.0;
    result.updates_per_second = KEL::g_app->m_ups;
    game_child::send_result(result);
}

void idle_title(benchmark::State& state, bool renderer_threads)
{
    game_child::prepare("mahjong-bench-idle");
    if (renderer_threads)
        unsetenv("LP_NUM_THREADS");
    else
        setenv("LP_NUM_THREADS", "0", 1);
    IDLE_RESULT result;
    for (auto _ : state) {
        result = game_child::run<IDLE_RESULT>([] { game_child::run_app_main(watch_idle_title); });
        if (result.cpu_per_wall <= 0.0) {
            state.SkipWithError("the game did not stand on its title");
            return;
        }
        state.SetIterationTime(IDLE_SECONDS);
    }
    unsetenv("LP_NUM_THREADS");
    state.counters["cpu_per_wall"] = result.cpu_per_wall;
    state.counters["fps"] = result.frames_per_second;
    state.counters["ups"] = result.updates_per_second;
    state.counters["cpu_ms_per_frame"] = result.cpu_ms_per_frame;
}

void BM_IdleTitleCpu(benchmark::State& state) { idle_title(state, true); }
void BM_IdleTitleCpuOwnThread(benchmark::State& state) { idle_title(state, false); }

BENCHMARK(BM_IdleTitleCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleTitleCpuOwnThread)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
