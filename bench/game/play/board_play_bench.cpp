// One frame of play on a 144-chip shipped level: the board's update with
// the mouse over a chip, then its draw; on the recording device, and as a
// whole frame on OpenGL under the offscreen driver.
#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/platform/input.h"
#include "engine/render/gl_device.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"
#include "engine/resources/repository_password.h"
#include "engine/resources/resource_manager.h"
#include "game/play/board_play.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/play/mahjong_board.h"
#include "game/rules/tile_geometry.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The level in play over the current renderer; `frame` wraps one update and draw.
void run_level(benchmark::State& state, const std::function<void(const std::function<void()>&)>& frame)
{
    KEL::KC_APP_STATE app;
    // The globals point at locals of this function, so they are valid only until it returns and
    // are cleared at the end.
    KEL::g_app = &app;
    uint32_t random = 7;
    KEL::g_random_state = &random;
    // Each update advances by a fixed 1/60 s, however long the measured frame really takes.
    KEL::g_frame_delta = 1.0f / 60.0f;
    KEL::KC_INPUT input;
    KEL::KC_RESOURCE_MANAGER resources(KEL_TEST_RESOURCES);
    for (const char* folder : {"XML/config", "XML/levels", "data/tiles", "data/surface", "data/btns"})
        resources.register_repository(folder, KEL::KC_REPOSITORY_PASSWORD);
    KEL::g_resource_manager = &resources;
    {
        // The inner block destroys the board, HUD and play while the resource manager and the
        // other globals are still set.
        MAHJONG_BOARD board(1024, 768);
        board.load_tile_set("1");
        board.load_level("pk6lv8.xml");
        INGAME_HUD hud;
        BOARD_PLAY play(board, board.m_decor, hud);
        play.load_fx_params();
        play.start_level(6, 8);
        // Putting the chips home and ending the drop before the loop makes the iterations measure
        // a settled board.
        play.m_motion.snap_chips_home();
        play.m_motion.m_dropping = false;
        // A different chip count would make timings incomparable, so the run is skipped instead.
        if (board.m_chips.size() != 144) {
            state.SkipWithError("the 144-chip level is missing");
        } else {
            const CHIP& target = *board.m_chips.back();
            // The mouse goes to the last chip's position, shifted by its layer: on layer 2, two
            // offsets are added to x and two subtracted from y.
            input.m_mouse_x = static_cast<int>(target.m_x) + target.m_layer * g_layer_offset_x;
            input.m_mouse_y = static_cast<int>(target.m_y) - target.m_layer * g_layer_offset_y;
            for (auto _ : state) {
                frame([&] {
                    // Set again before every update, so each frame starts from the same non-zero
                    // number of pairs.
                    play.m_picking.m_available_pairs = 100;
                    benchmark::DoNotOptimize(play.update());
                    play.draw(nullptr, nullptr);
                    play.draw_hud(nullptr);
                });
            }
        }
    }
    KEL::g_resource_manager = nullptr;
    KEL::g_input = nullptr;
    KEL::g_mouse_position = nullptr;
    KEL::g_random_state = nullptr;
    KEL::g_app = nullptr;
}

void board_update_and_draw(benchmark::State& state)
{
    auto owned = std::make_unique<KEL::KC_RECORDING_DEVICE>();
    KEL::KC_RECORDING_DEVICE* device = owned.get();
    KEL::KC_RENDER render;
    if (render.init_with_device(0.1f, 0.0f, std::move(owned)) != 1) {
        state.SkipWithError("no recording device");
        return;
    }
    run_level(state, [&](const std::function<void()>& play) {
        play();
        // The flush belongs to the measured frame; clearing the recorded draws afterwards stops
        // them piling up over the iterations.
        render.flush();
        device->m_draws.clear();
    });
}

void board_frame_on_opengl(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // A failed window leaves the device null, so the next test handles both failures and create()
    // is not called on null.
    auto device = window ? std::make_unique<KEL::KC_GL_DEVICE>(window) : nullptr;
    if (!device || device->create() != 1) {
        state.SkipWithError("no OpenGL device");
    } else {
        // Declared inside this branch so that the renderer, which now owns the device, is
        // destroyed before the window below.
        KEL::KC_RENDER render;
        render.init_with_device(0.1f, 0.0f, std::move(device));
        run_level(state, [&](const std::function<void()>& play) {
            render.begin_frame();
            play();
            render.end_frame();
            // Waits until OpenGL has completed the frame; otherwise the time could cover little
            // more than issuing the commands.
            glFinish();
        });
    }
    // Success and failure both reach this cleanup, so the window may be null here.
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

BENCHMARK(board_update_and_draw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(board_frame_on_opengl)->Unit(benchmark::kMillisecond)->UseRealTime();
