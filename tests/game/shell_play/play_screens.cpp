/*
 * Drives a real game through its level screens by clicks, keys and updates. SetUp starts the game
 * and fills m_manager, which the driving methods need. start_level then puts a level on its start
 * screen, wait_for_start_panel and start_play lead into play, and wait_until_quiet waits for chips
 * that can be clicked. Waiting goes through step, which also closes trophy popups, and each wait
 * is bounded so a stuck game cannot hang the run. The define compiles the stb image writer's code
 * here, which just one source file of a program may do.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "play_screens.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "game/shell/shell_sprites.h"
#include "tests/support/free_pairs.h"

void PLAY_SCREENS::SetUp()
{
    // A profile folder of this test's own: the tests run side by side and
    // each saves its player.
    const char* base = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path home = std::filesystem::path(base ? base : "/tmp") /
                                       ("shell-play-" + std::to_string(getpid()));
    // Process ids are used again, so a folder left by an earlier run may be there.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    // Must come before start(), so the game finds this folder. The path was already copied out of
    // base, as setenv may invalidate what getenv returned.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    ASSERT_TRUE(m_game.start());
    ASSERT_TRUE(m_game.load());
    m_manager = &m_game.manager();
    ASSERT_NE(m_manager->m_player, nullptr);
}

void PLAY_SCREENS::start_level(int pack, int level)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    m.m_current_pack = pack;
    m.m_current_level = level;
    delete m.m_room_back;
    m.m_room_back = make_centred_sprite("Lotus_room.jpg");
    delete m.m_board;
    m.m_board = new MAHJONG_BOARD(m.m_player->m_tileset, m.m_player, m.m_board_dim_layer);
    // Pack 1 level 2 gives "pk1lv2.xml". The file is loaded before the level starts, and the HUD
    // and the start panel are filled from the board after that.
    m.m_board->load_level("pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml");
    m.m_board->start_level(pack, level);
    m.m_level_specials = m.m_board->m_specials;
    ASSERT_NE(m.m_board->m_hud, nullptr);
    fill_menu_slots(m.m_board->m_hud->m_menu, m);
    m.build_level_start();
    m.m_requested_screen = SCREEN_LEVEL_START;
    // Called directly, so the start screen is current on return.
    m.change_screen();
}

void PLAY_SCREENS::step(int n)
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    for (int i = 0; i < n; ++i) {
        // A trophy won on the way is looked at and closed, as a player does.
        if (m.m_trophy_popup && m.m_trophy_popup->is_shown() && !m.m_trophy_popup->m_slide.m_active)
            m_game.key(SDLK_RETURN);
        m_game.step(1);
    }
}

// The panel must be switched on, at rest and on the screen; any one of these alone can hold too
// early.
bool PLAY_SCREENS::wait_for_start_panel()
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    for (int i = 0; i < 3000; ++i) {
        step(1);
        if (m.m_current_screen == SCREEN_LEVEL_START && m.m_show_start_panel && !m.m_menu_tween.m_active &&
            m.m_level_start.m_start_panel->get_position().m_y > 0.0f)
            return true;
    }
    return false;
}

void PLAY_SCREENS::click_button(KEL::KC_BUTTON& button)
{
    // Fits buttons whose own position is their place on the screen.
    const KEL::KC_POINT at = button.get_position();
    m_game.click(static_cast<int>(at.m_x), static_cast<int>(at.m_y));
}

bool PLAY_SCREENS::start_play()
{
    click_button(*m_manager->m_level_start.m_panel_ok_button);
    return wait_for_screen(SCREEN_PLAYING);
}

bool PLAY_SCREENS::wait_for_screen(SCREEN_ID screen, int max_updates)
{
    for (int i = 0; i < max_updates && m_manager->m_current_screen != screen; ++i)
        step(1);
    // Checked once more after the loop, as the last update may be the one that arrives.
    return m_manager->m_current_screen == screen;
}

void PLAY_SCREENS::wait_until_quiet()
{
    BOARD_PLAY& play = *m_manager->m_board->m_play;
    for (int i = 0; i < 3000 && (play.m_motion.is_moving() || !play.m_level.m_running); ++i)
        step(1);
}

int PLAY_SCREENS::chip_x(const CHIP& chip)
{
    return chip_click_x(chip);
}

int PLAY_SCREENS::chip_y(const CHIP& chip)
{
    return chip_click_y(chip);
}

int PLAY_SCREENS::clear_board()
{
    MAHJONG_GAME_MANAGER& m = *m_manager;
    int pairs = 0;
    for (int round = 0; round < 2000 && m.m_current_screen == SCREEN_PLAYING; ++round) {
        CHIP* first = nullptr;
        CHIP* second = nullptr;
        if (!next_free_pair(*m.m_board, first, second) || !m.m_board->m_play->m_level.m_running) {
            // No free pair or a stopped clock may be passing, so the round waits and looks again.
            step(5);
            continue;
        }
        // Read before the first click, while the chips are as they were when the pair was found.
        const int x2 = chip_x(*second), y2 = chip_y(*second);
        m_game.click(chip_x(*first), chip_y(*first));
        m_game.click(x2, y2);
        ++pairs;
    }
    return pairs;
}
