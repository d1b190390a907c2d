// A dealt level and its in-game panel drawn through real OpenGL under the
// offscreen driver, kept as board_look.png in the build folder for looking at.
#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/resources/repository_password.h"
#include "engine/resources/resource_manager.h"
#include "game/play/board_play.h"
#include "game/board/chip.h"
#include "game/rules/tile_geometry.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "tests/support/kept_global.h"
#include "tests/support/standard_geometry.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Brings up a hidden SDL window, the real renderer and the resource folders, and points the
// engine's globals at members of the fixture. The board is a local of the test body, so it is gone
// before TearDown takes these away.
class BOARD_LOOK : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before SDL starts its video part. The last argument 0 keeps a driver already
        // chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("look", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        m_host.m_handle = m_window;
        KEL::g_app = &m_app;
        KEL::g_random_state = &m_random;
        KEL::g_frame_delta = 1.0f / 60.0f;
        m_render = std::make_unique<KEL::KC_RENDER>();
        ASSERT_EQ(m_render->init(0.1f, 0.0f, &m_host), 1) << KEL::g_engine_message;
        ASSERT_EQ(m_render->set_mode(1024, 768, false, false), 1);
        // The bytes are red 0x3A, green 0x24 and blue 0x16. The pixel checks at the end of the
        // test compare with these values, so both must change together.
        m_render->m_clear_color = 0xFF3A2416u; // warm dark wood behind the board
        m_resources = std::make_unique<KEL::KC_RESOURCE_MANAGER>(KEL_TEST_RESOURCES);
        for (const char* folder : {"XML/config", "XML/levels", "data/tiles", "data/surface", "data/btns", "data/fonts"})
            ASSERT_EQ(m_resources->register_repository(folder, KEL::KC_REPOSITORY_PASSWORD), 1) << folder;
        KEL::g_resource_manager = m_resources.get();
    }

    // Runs even when an assertion in SetUp stopped it halfway, hence the test for a null window.
    // The resources and the renderer go before the window whose OpenGL context they use.
    void TearDown() override
    {
        KEL::g_resource_manager = nullptr;
        m_resources.reset();
        m_render.reset();
        KEL::g_input = nullptr;
        KEL::g_mouse_position = nullptr;
        KEL::g_random_state = nullptr;
        KEL::g_app = nullptr;
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The frame's pixels, top row first.
    std::vector<unsigned char> read_frame()
    {
        // Quads still waiting in the renderer would be absent from the pixels, so they are sent
        // out first.
        m_render->flush();
        std::vector<unsigned char> flipped(1024 * 768 * 4), rows(flipped.size());
        glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        // OpenGL returns the bottom row first: output row 0 is copied from row 767, and row 767
        // from row 0.
        for (int y = 0; y < 768; ++y)
            std::copy_n(&flipped[size_t(767 - y) * 1024 * 4], 1024 * 4, &rows[size_t(y) * 1024 * 4]);
        return rows;
    }

    // The board reads the shipped geometry; this test's delta and geometry go afterwards.
    const STANDARD_GEOMETRY m_geometry;
    KEPT_GLOBAL<std::atomic<float>> m_kept_delta{KEL::g_frame_delta};
    KEL::KC_APP_STATE m_app;
    uint32_t m_random = 0;
    SDL_Window* m_window = nullptr;
    KEL::KC_WINDOW m_host;
    KEL::KC_INPUT m_input;
    std::unique_ptr<KEL::KC_RENDER> m_render;
    std::unique_ptr<KEL::KC_RESOURCE_MANAGER> m_resources;
};

} // namespace

TEST_F(BOARD_LOOK, ADealtLevelShowsIvoryChipsAndThePanel)
{
    MAHJONG_PLAYER player(L"Look", "");
    player.reset_to_defaults(L"Look");
    MAHJONG_BOARD board("1", &player, nullptr);
    board.load_level("pk2lv10.xml");
    ASSERT_FALSE(board.m_chips.empty());
    board.start_level(2, 10);
    // The limit keeps a drop-in that never ends from hanging the test; 2000 frames of 1/60 s are
    // about 33 s of play.
    for (int frame = 0; frame < 2000 && board.m_play->m_motion.m_dropping; ++frame)
        board.update_drop_in();
    board.update();

    ASSERT_EQ(m_render->begin_frame(), 1);
    board.draw(board.m_decor.m_font, nullptr);
    board.draw_hud(board.m_decor.m_font);
    // The pixels are read before end_frame, while the back buffer still holds this picture.
    const std::vector<unsigned char> frame = read_frame();
    m_render->end_frame();
    EXPECT_NE(stbi_write_png(KEL_LOOK_OUTPUT "/board_look.png", 1024, 768, 4, frame.data(), 1024 * 4), 0);

    // Ivory tile faces cover a good part of the board area; the top bar is drawn.
    int ivory = 0;
    // The area is 864 x 620 = 535680 pixels, so the 40000 asked for below is about 7.5 percent of
    // it. The background colour is far too dark to be counted.
    for (int y = 80; y < 700; ++y)
        for (int x = 78; x < 942; ++x) {
            const unsigned char* p = &frame[(size_t(y) * 1024 + x) * 4];
            ivory += p[0] > 200 && p[1] > 190 && p[2] > 150;
        }
    EXPECT_GT(ivory, 40000) << "tile faces";
    // Every chip of the top layer shows at its own place, not beside it.
    int top = 0;
    for (const CHIP* chip : board.m_chips)
        top = std::max(top, chip->m_layer);
    for (const CHIP* chip : board.m_chips) {
        if (chip->m_layer != top)
            continue;
        // Each layer shifts a chip right and up, and the sample uses one step more than the layer
        // number: a chip on layer 2 is read three offsets away from its stored position.
        const int x = int(chip->m_x) + (chip->m_layer + 1) * g_layer_offset_x;
        const int y = int(chip->m_y) - (chip->m_layer + 1) * g_layer_offset_y;
        const unsigned char* p = &frame[(size_t(y) * 1024 + x) * 4];
        EXPECT_FALSE(p[0] == 0x3A && p[1] == 0x24 && p[2] == 0x16) << "no chip drawn at " << x << ", " << y;
    }
    const unsigned char* bar = &frame[(size_t(36) * 1024 + 200) * 4];
    EXPECT_FALSE(bar[0] == 0x3A && bar[1] == 0x24 && bar[2] == 0x16) << "the panel's left bar covers the background";
}
