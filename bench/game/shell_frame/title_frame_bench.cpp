// One frame of the title screen through the manager (its update with the
// particles, and the whole frame's draw) on the recording device.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "tests/support/started_game.h"

#include <benchmark/benchmark.h>

#include "tests/support/recording_frames.h"

namespace {

void title_frame_on_recording_device(benchmark::State& state)
{
    SHELL_HARNESS* game = started_game(state);
    if (!game)
        return;
    MAHJONG_GAME_MANAGER& m = game->manager();
    // The particles fill up before the frame is measured.
    game->run_seconds(3.0f);
    if (m.m_current_screen != SCREEN_TITLE) {
        state.SkipWithError("the title is not the screen");
        return;
    }
    frames_on_recording_device(state, [&m] {
        m.update();
        m.draw();
        m.draw_overlay();
    });
}

} // namespace

BENCHMARK(title_frame_on_recording_device)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
