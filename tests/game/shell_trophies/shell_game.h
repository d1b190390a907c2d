#pragma once
// The real game started offscreen and loaded to the title, with a profile
// folder of this test process's own (ctest runs tests side by side).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/profile/player.h"
#include "game/shell/game_manager.h"
#include "tests/support/shell_harness.h"

class SHELL_GAME : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* base = std::getenv("XDG_DATA_HOME");
        const std::string home = std::string(base ? base : "/tmp") + "/run" + std::to_string(getpid());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        ASSERT_TRUE(m_game.start());
        ASSERT_TRUE(m_game.load());
        ASSERT_NE(nullptr, game().m_player);
    }

    MAHJONG_GAME_MANAGER& game() { return m_game.manager(); }

    // The profile as "player.xml" holds it now.
    MAHJONG_PLAYER saved_profile()
    {
        MAHJONG_PLAYER saved(game().m_player->m_name, game().m_player_file_path);
        saved.load(game().m_player_file_path, game().m_player->m_name);
        return saved;
    }

    SHELL_HARNESS m_game;
};
