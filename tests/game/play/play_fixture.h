#pragma once
// A board in play on the recording device over the generated Resources tree:
// the real input state, the in-game panel and a profile whose file lies in
// the test's private data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/app_state.h"
#include "engine/platform/input.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"
#include "engine/resources/resource_manager.h"
#include "game/play/board_play.h"
#include "game/hud/ingame_hud.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "tests/support/standard_geometry.h"

class PLAY_TEST : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a shipped level and starts it as (pack, level).
    void start(const std::string& file, int pack, int level);
    // Frames until the drop-in has landed.
    void land();
    // One update with the mouse at the chip's top face; `click` releases the
    // left button in this update.
    int update_at(const CHIP& chip, bool click);
    // One update with no button event at the mouse's place.
    int idle();
    // Where the chip is hit: the middle of its base rectangle.
    static int chip_x(const CHIP& chip);
    static int chip_y(const CHIP& chip);
    // Quads the board has drawn since the last call.
    size_t drawn_quads();

    // The board reads the shipped geometry; what was there before comes back.
    const STANDARD_GEOMETRY m_geometry;
    std::string m_player_file;
    uint32_t m_random = 12345;
    KEL::KC_APP_STATE m_app;
    KEL::KC_RECORDING_DEVICE* m_device = nullptr;
    std::unique_ptr<KEL::KC_RENDER> m_render;
    std::unique_ptr<KEL::KC_INPUT> m_input;
    std::unique_ptr<KEL::KC_RESOURCE_MANAGER> m_resources;
    std::unique_ptr<MAHJONG_PLAYER> m_player;
    std::unique_ptr<MAHJONG_BOARD> m_board;
    // The board's own panel and play.
    INGAME_HUD* m_hud = nullptr;
    BOARD_PLAY* m_play = nullptr;
};
