#pragma once
// Benchmark frames on the recording device: the game's renderer is swapped
// for a recording one for the loop, and put back once the recording one is gone.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/recording_device.h"
#include "engine/render/render.h"

template <class FRAME>
void frames_on_recording_device(benchmark::State& state, FRAME frame)
{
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
                frame();
                recording.flush();
                device->m_draws.clear();
            }
        }
    }
    KEL::g_render = real;
}
