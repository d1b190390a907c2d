/*
 * Builds everything a play test needs without a window: a renderer on a recording device, the
 * resource folders, a player with a private save file, and a board. The helpers then load and
 * start a level, let the chips land, point or click at a chip and count what was drawn. Much of
 * this hangs on global pointers and times, which SetUp fills before the board is built and
 * TearDown clears again.
 */
#include "play_fixture.h"

#include "engine/core/globals.h"
#include "engine/resources/repository_password.h"
#include "game/board/chip.h"
#include "game/rules/tile_geometry.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

void PLAY_TEST::SetUp()
{
    const std::string root = KEL_TEST_RESOURCES;
    ASSERT_TRUE(std::filesystem::exists(root + "/XML/levels")) << "no generated levels in " << root;
    KEL::g_app = &m_app;
    KEL::g_random_state = &m_random;
    KEL::g_frame_delta = 1.0f / 60.0f;
    // The shell's drop-in and slide-out times of the shipped effects file.
    g_show_level_time = 0.4f;
    g_hide_level_time = 0.4f;
    m_render = std::make_unique<KEL::KC_RENDER>();
    auto device = std::make_unique<KEL::KC_RECORDING_DEVICE>();
    // Taken before ownership passes to the renderer, so drawn_quads can still read the record.
    m_device = device.get();
    ASSERT_EQ(m_render->init_with_device(0.1f, 0.0f, std::move(device)), 1);
    m_input = std::make_unique<KEL::KC_INPUT>();
    m_resources = std::make_unique<KEL::KC_RESOURCE_MANAGER>(root);
    for (const char* folder : {"XML/config", "XML/levels", "data/tiles", "data/surface", "data/btns"})
        ASSERT_EQ(m_resources->register_repository(folder, KEL::KC_REPOSITORY_PASSWORD), 1) << folder;
    KEL::g_resource_manager = m_resources.get();

    const char* data_home = std::getenv("XDG_DATA_HOME");
    // Building a string from a null pointer is undefined, so the test stops here if the variable
    // is not set.
    ASSERT_NE(data_home, nullptr);
    // ctest runs the tests of this program side by side: one folder each.
    const std::string folder = std::string(data_home) + "/play-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    m_player_file = folder + "/player.xml";
    // Process ids are reused, so a file left by an earlier run could otherwise be loaded as this
    // player.
    std::filesystem::remove(m_player_file);
    m_player = std::make_unique<MAHJONG_PLAYER>(L"Tester", m_player_file);

    m_board = std::make_unique<MAHJONG_BOARD>("1", m_player.get(), nullptr);
    ASSERT_EQ(g_tile_size_x, 48);
    m_hud = m_board->m_hud.get();
    m_play = m_board->m_play.get();
    ASSERT_NE(m_play, nullptr);
}

void PLAY_TEST::TearDown()
{
    // The two borrowed pointers are dropped before the board that owns their objects, and the
    // board goes before the player it refers to.
    m_play = nullptr;
    m_hud = nullptr;
    m_board.reset();
    m_player.reset();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(m_player_file).parent_path(), ec);
    KEL::g_resource_manager = nullptr;
    m_resources.reset();
    m_input.reset();
    KEL::g_input = nullptr;
    KEL::g_mouse_position = nullptr;
    m_render.reset();
    KEL::g_random_state = nullptr;
    KEL::g_app = nullptr;
    KEL::g_frame_delta = 0.0f;
    g_show_level_time = 0.0f;
    g_hide_level_time = 0.0f;
    g_drop_speedup = 0.0f;
}

// A failed assertion leaves only this helper, not the calling test, and the level is then not
// started.
void PLAY_TEST::start(const std::string& file, int pack, int level)
{
    m_board->load_level(file);
    ASSERT_FALSE(m_board->m_chips.empty()) << file;
    m_board->start_level(pack, level);
}

void PLAY_TEST::land()
{
    // Bounded so that a drop-in that never finishes fails the assertion below instead of hanging.
    for (int frame = 0; frame < 2000 && m_play->m_motion.m_dropping; ++frame)
        m_play->m_motion.update_drop_in();
    ASSERT_FALSE(m_play->m_motion.m_dropping);
}

int PLAY_TEST::chip_x(const CHIP& chip)
{
    // Each layer moves a chip right here and up in chip_y, so a chip on layer 2 is pointed at two
    // offsets from its stored position.
    return static_cast<int>(chip.m_x) + chip.m_layer * g_layer_offset_x;
}

int PLAY_TEST::chip_y(const CHIP& chip)
{
    return static_cast<int>(chip.m_y) - chip.m_layer * g_layer_offset_y;
}

int PLAY_TEST::update_at(const CHIP& chip, bool click)
{
    m_input->m_mouse_x = chip_x(chip);
    m_input->m_mouse_y = chip_y(chip);
    m_input->m_keys[KEL::KC_MOUSE_LEFT] = click ? KEL::KC_KEY_RELEASED : 0;
    const int answer = m_board->update();
    // The release must last for one update only, or the next one would see a second click.
    m_input->m_keys[KEL::KC_MOUSE_LEFT] = 0;
    return answer;
}

int PLAY_TEST::idle()
{
    m_input->m_keys[KEL::KC_MOUSE_LEFT] = 0;
    return m_board->update();
}

size_t PLAY_TEST::drawn_quads()
{
    // Waiting quads are sent out first, and the record is emptied afterwards, so each call counts
    // what was drawn since the last one, at four vertices a quad.
    m_render->flush();
    size_t vertices = 0;
    for (const auto& draw : m_device->m_draws)
        vertices += draw.m_vertices.size();
    m_device->m_draws.clear();
    return vertices / 4;
}
