#pragma once
// The game started in this process on the offscreen driver and loaded to the
// title, with a profile folder of its own for each test (ctest runs the tests
// side by side), and the title's places and a few readers of player.xml.
#include "tests/support/shell_harness.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/profile/player.h"
#include "game/shell/select_player_msg_box.h"

// Resting places of the title and the list (title_screen_logo.xml, consts.xml).
constexpr int PLAY_X = 512, PLAY_Y = 470;
constexpr int PLAYERS_Y = 555;
constexpr int QUIT_Y = 640;
constexpr int BOX_OK_X = 442, BOX_CANCEL_X = 582, BOX_BUTTON_Y = 532;
constexpr int LIST_OK_Y = 591;
constexpr int ROW_DELETE_X = 760, ROW_NAME_X = 400, ADD_X = 311;
constexpr int ROW_Y[5] = {238, 283, 328, 373, 418};

class TITLE_GAME : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* base = std::getenv("XDG_DATA_HOME");
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_data_home = std::string(base ? base : "/tmp") + "/" + name;
        std::filesystem::remove_all(m_data_home);
        std::filesystem::create_directories(m_data_home);
        setenv("XDG_DATA_HOME", m_data_home.c_str(), 1);
    }

    // Writes player.xml before the start (the profile folder the game uses).
    void write_player_file(const std::string& text)
    {
        const std::string path = player_path();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << text;
    }

    // Where the game keeps it (company "studio", folder "mahjong" in consts.xml).
    std::string player_path() { return m_data_home + "/studio/mahjong/player.xml"; }

    void start_game()
    {
        ASSERT_TRUE(m_game.start());
        ASSERT_TRUE(m_game.load());
        // The button group slides up into place after loading.
        m_game.run_seconds(1.0f);
    }

    MAHJONG_GAME_MANAGER& manager() { return m_game.manager(); }

    // The names of the player elements in player.xml, in file order.
    std::vector<std::string> file_players()
    {
        pugi::xml_document doc;
        std::vector<std::string> names;
        if (doc.load_file(player_path().c_str()))
            for (pugi::xml_node player : doc.children("player"))
                names.push_back(player.attribute("name").value());
        return names;
    }

    std::string file_last_player()
    {
        pugi::xml_document doc;
        doc.load_file(player_path().c_str());
        return doc.child("lastplayer").attribute("lpname").value();
    }

    std::vector<std::string> list_names()
    {
        std::vector<std::string> names;
        for (const PLAYER_ROW& row : manager().m_players_screen.m_player_rows)
            names.push_back(pugi::as_utf8(row.m_name));
        return names;
    }

    bool box_shown() { return manager().m_name_box && manager().m_name_box->is_shown(); }

    // Types a name into the open name box and confirms it with Enter.
    void enter_name(const char* utf8)
    {
        m_game.run_seconds(0.6f); // the box slides in
        type_name(utf8);
        m_game.key(SDLK_RETURN);
        m_game.run_seconds(0.6f);
    }

    // One character per event, as a player types (ASCII names).
    void type_name(const char* text)
    {
        for (const char* c = text; *c; ++c) {
            const char one[2] = {*c, 0};
            m_game.type_text(one);
        }
    }

    // A frame as the player sees it, kept as <name>.png. Blending leaves the
    // frame buffer's alpha below 255 under translucent layers, which a
    // viewer would show as washed out: the kept picture is made opaque.
    std::vector<unsigned char> look(const std::string& name)
    {
        std::vector<unsigned char> rows = m_game.screenshot(name);
        for (size_t i = 3; i < rows.size(); i += 4)
            rows[i] = 255;
        const std::string path = std::string(KEL_LOOK_OUTPUT) + "/" + name + ".png";
        stbi_write_png(path.c_str(), 1024, 768, 4, rows.data(), 1024 * 4);
        return rows;
    }

    void click_and_settle(int x, int y)
    {
        m_game.click(x, y);
        m_game.run_seconds(0.8f);
    }

    SHELL_HARNESS m_game;
    std::string m_data_home;
};
