#pragma once
// The in-game panel on the recording device, over a private Resources tree
// of plain pictures at the shipped sizes, with the shipped panel positions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/app_state.h"
#include "engine/kit/font.h"
#include "engine/platform/input.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"
#include "tests/support/temp_folder.h"
#include "engine/resources/resource_manager.h"
#include "game/hud/ingame_hud.h"
#include "game/profile/player.h"

// One drawn quad: the picture's file name ("font" for the test font's page)
// and its four world-space vertices.
struct DRAWN_QUAD {
    std::string m_name;
    KEL::KC_VERTEX m_v[4];

    float left() const { return m_v[0].m_x; }
    float top() const { return m_v[0].m_y; }
    float right() const { return m_v[2].m_x; }
    float bottom() const { return m_v[2].m_y; }
    float centre_x() const { return (left() + right()) * 0.5f; }
    float centre_y() const { return (top() + bottom()) * 0.5f; }
};

class HUD_TEST : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Everything drawn since the last call, in order.
    std::vector<DRAWN_QUAD> drawn();
    std::vector<std::string> drawn_names();
    std::vector<DRAWN_QUAD> drawn_named(const std::string& name);
    // One update of the input: mouse position and counters.
    void input(int x, int y, int left, int escape = 0);
    // Press then release of the left button at a point; the menu's answer to the release.
    MENU_INPUT click_menu(int x, int y);
    // The first u of a sprite's quad: which frame of a strip it shows.
    static float frame_u(const KEL::KC_SPRITE& sprite);

    static std::unique_ptr<TEMP_FOLDER> s_folder;
    static std::string s_root;
    KEL::KC_APP_STATE m_app;
    KEL::KC_RECORDING_DEVICE* m_device = nullptr;
    std::unique_ptr<KEL::KC_RENDER> m_render;
    std::unique_ptr<KEL::KC_INPUT> m_input;
    std::unique_ptr<KEL::KC_RESOURCE_MANAGER> m_resources;
    KEL::KC_TEXTURE m_font_page;
    pugi::xml_document m_font_xml;
    std::unique_ptr<KEL::KC_FONT> m_font;
    std::unique_ptr<MAHJONG_PLAYER> m_player;
    std::unique_ptr<INGAME_HUD> m_hud;
};
