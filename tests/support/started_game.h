#pragma once
// The real game for a benchmark program: started once on the offscreen
// driver and loaded to the title, shared by every benchmark of the program.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "tests/support/shell_harness.h"

// Null, with the benchmark skipped, when the game did not start.
inline SHELL_HARNESS* started_game(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    static SHELL_HARNESS game;
    static bool started = game.start() && game.load();
    if (!started) {
        state.SkipWithError("the game did not start");
        return nullptr;
    }
    return &game;
}
