// One frame of play on a 144-chip shipped level: the board's update with
// the mouse over a chip, then its draw into the recording device.
#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/kit/font.h"
#include "engine/platform/input.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"
#include "engine/resources/repository_password.h"
#include "engine/resources/resource_manager.h"
#include "game/board/board_play.h"
#include "game/board/chip.h"
#include "game/board/ingame_hud.h"
#include "game/board/mahjong_board.h"
#include "game/board/tile_geometry.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>

namespace {

void board_update_and_draw(benchmark::State& state)
{
    KEL::KC_APP_STATE app;
    KEL::g_app = &app;
    uint32_t random = 7;
    KEL::g_random_state = &random;
    KEL::g_frame_delta = 1.0f / 60.0f;
    KEL::KC_RENDER render;
    KEL::KC_RECORDING_DEVICE* device = nullptr;
    {
        auto owned = std::make_unique<KEL::KC_RECORDING_DEVICE>();
        device = owned.get();
        if (render.init_with_device(0.1f, 0.0f, std::move(owned)) != 1) {
            state.SkipWithError("no recording device");
            return;
        }
    }
    KEL::KC_INPUT input;
    KEL::KC_RESOURCE_MANAGER resources(KEL_TEST_RESOURCES);
    for (const char* folder : {"XML/config", "XML/levels", "data/tiles", "data/surface", "data/btns"})
        resources.register_repository(folder, KEL::KC_REPOSITORY_PASSWORD);
    KEL::g_resource_manager = &resources;
    {
        MAHJONG_BOARD board(1024, 768);
        board.load_tile_set("1");
        board.load_level("pk6lv8.xml");
        INGAME_HUD hud;
        BOARD_PLAY play(board, hud);
        play.load_fx_params();
        play.start_level(6, 8);
        play.snap_chips_home();
        play.m_dropping = false;
        if (board.m_chips.size() != 144) {
            state.SkipWithError("the 144-chip level is missing");
        } else {
            const CHIP& target = *board.m_chips.back();
            input.m_mouse_x = static_cast<int>(target.m_x) + target.m_layer * g_layer_offset_x;
            input.m_mouse_y = static_cast<int>(target.m_y) - target.m_layer * g_layer_offset_y;
            for (auto _ : state) {
                play.m_available_pairs = 100;
                benchmark::DoNotOptimize(play.update());
                play.draw(nullptr, nullptr);
                render.flush();
                device->m_draws.clear();
            }
        }
    }
    KEL::g_resource_manager = nullptr;
    KEL::g_input = nullptr;
    KEL::g_mouse_position = nullptr;
    KEL::g_random_state = nullptr;
    KEL::g_app = nullptr;
}

} // namespace

BENCHMARK(board_update_and_draw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
