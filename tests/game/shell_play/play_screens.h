#pragma once
// The level screens in the real game: loaded to the title on the offscreen
// driver, then a level started the way the levels screen starts one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/shell_harness.h"

class CHIP;

class PLAY_SCREENS : public ::testing::Test {
protected:
    void SetUp() override;

    // Creates the board, loads and starts the level, fills the menu's slots,
    // builds the start panel and requests the level-start screen.
    void start_level(int pack, int level);
    // Updates until the start panel rests in place (false if it never does).
    bool wait_for_start_panel();
    // From the start panel to play: OK clicked, then until SCREEN_PLAYING.
    bool start_play();
    // Updates until the board is quiet for play (no drop-in, no slide).
    void wait_until_quiet();
    // Clicks free pairs until the result panel shows; the pairs clicked.
    int clear_board();
    // n updates, closing any trophy pop-up that comes up.
    void step(int n);
    // Updates until `screen` is current (false after max_updates).
    bool wait_for_screen(SCREEN_ID screen, int max_updates = 3000);
    // Where a player clicks the chip.
    static int chip_x(const CHIP& chip);
    static int chip_y(const CHIP& chip);
    void click_button(KEL::KC_BUTTON& button);

    SHELL_HARNESS m_game;
    MAHJONG_GAME_MANAGER* m_manager = nullptr;
};
