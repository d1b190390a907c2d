// One frame of the playing screen through the manager, a 144-chip level over
// its room: the screen's update and the whole frame's draw, on the recording
// device and on OpenGL under the offscreen driver.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "tests/support/started_game.h"

#include <benchmark/benchmark.h>

#include "engine/kit/sprite.h"
#include "tests/support/recording_frames.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "game/shell/shell_sprites.h"

namespace {

// The game started once, and the level in play; null when either failed.
MAHJONG_GAME_MANAGER* level_in_play(benchmark::State& state)
{
    SHELL_HARNESS* game = started_game(state);
    if (!game)
        return nullptr;
    MAHJONG_GAME_MANAGER& m = game->manager();
    m.m_current_pack = 6;
    m.m_current_level = 8;
    delete m.m_room_back;
    m.m_room_back = make_centred_sprite("Dragon_room6.jpg");
    delete m.m_board;
    m.m_board = new MAHJONG_BOARD(m.m_player->m_tileset, m.m_player, m.m_board_dim_layer);
    m.m_board->load_level("pk6lv8.xml");
    m.m_board->start_level(6, 8);
    fill_menu_slots(m.m_board->m_hud->m_menu, m);
    m.build_level_start();
    m.m_requested_screen = SCREEN_PLAYING;
    m.change_screen();
    BOARD_PLAY& play = *m.m_board->m_play;
    play.m_motion.snap_chips_home();
    play.m_motion.m_dropping = false;
    if (m.m_board->m_chips.size() != 144) {
        state.SkipWithError("the 144-chip level is missing");
        return nullptr;
    }
    return &m;
}

void frame(MAHJONG_GAME_MANAGER& m)
{
    m.m_board->m_play->m_picking.m_available_pairs = 100;
    m.update_playing();
    m.draw();
}

void playing_frame_on_recording_device(benchmark::State& state)
{
    MAHJONG_GAME_MANAGER* m = level_in_play(state);
    if (!m)
        return;
    frames_on_recording_device(state, [m] { frame(*m); });
}

void playing_frame_on_opengl(benchmark::State& state)
{
    MAHJONG_GAME_MANAGER* m = level_in_play(state);
    if (!m)
        return;
    for (auto _ : state) {
        KEL::g_render->begin_frame();
        frame(*m);
        KEL::g_render->end_frame();
        glFinish();
    }
}

} // namespace

BENCHMARK(playing_frame_on_recording_device)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(playing_frame_on_opengl)->Unit(benchmark::kMillisecond)->UseRealTime();
