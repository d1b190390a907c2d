// One frame of the title screen through the manager (its update with the
// particles, and the whole frame's draw) on the recording device.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "tests/support/shell_harness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/render/recording_device.h"

namespace {

void title_frame_on_recording_device(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    static SHELL_HARNESS game;
    static bool started = game.start() && game.load();
    if (!started) {
        state.SkipWithError("the game did not start");
        return;
    }
    MAHJONG_GAME_MANAGER& m = game.manager();
    // The particles fill up before the frame is measured.
    game.run_seconds(3.0f);
    if (m.m_current_screen != SCREEN_TITLE) {
        state.SkipWithError("the title is not the screen");
        return;
    }
    KEL::KC_RENDER* real = KEL::g_render;
    {
        auto owned = std::make_unique<KEL::KC_RECORDING_DEVICE>();
        KEL::KC_RECORDING_DEVICE* device = owned.get();
        KEL::KC_RENDER recording;
        if (recording.init_with_device(0.1f, 0.0f, std::move(owned)) != 1) {
            state.SkipWithError("no recording device");
        } else {
            KEL::g_render = &recording;
            for (auto _ : state) {
                m.update();
                m.draw();
                m.draw_overlay();
                recording.flush();
                device->m_draws.clear();
            }
        }
    }
    // The game's own renderer again, once the recording one has gone.
    KEL::g_render = real;
}

} // namespace

BENCHMARK(title_frame_on_recording_device)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
