/*
 * Checks how a chip is hit, faded and drawn, and how a board takes its sprites and geometry from a
 * tile set. The first two tests work on a bare chip without a renderer. The drawing tests share a
 * fixture whose renderer writes to a recording device, so that after a flush the vertices, colours
 * and state flags can be read back instead of pixels. The tile set test also puts its own resource
 * manager into the engine global and has to put the previous one back. Frame time and tile
 * geometry are globals too, which is why tests set them before they use a chip.
 */
#include "board_fixture.h"

#include "engine/core/globals.h"
#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"
#include "engine/resources/resource_manager.h"

#include <filesystem>
#include <fstream>

#include <memory>

namespace {

TEST(ChipHitTest, BaseRectangleOfItsLayerEdgesIncluded)
{
    const STANDARD_GEOMETRY geometry;
    CHIP chip(nullptr, 100, 200, 2, false, false);
    // Layer 2: shifted 10 right and 10 up; 48 x 62 from (86, 159).
    struct CASE {
        int x;
        int y;
        bool inside;
    };
    // The right and bottom edges count as inside: 86 + 48 = 134 and 159 + 62 = 221 still hit, and
    // one pixel further misses.
    const CASE cases[] = {{86, 159, true}, {134, 221, true}, {135, 221, false}, {134, 222, false},
                          {85, 190, false}, {110, 158, false}, {110, 190, true}};
    for (const CASE& test : cases)
        EXPECT_EQ(chip.hit_test(test.x, test.y), test.inside) << test.x << ", " << test.y;
}

TEST(ChipFade, LinearToTheEndAndSkipsLongFrames)
{
    CHIP chip(nullptr, 0, 0, 0, false, false);
    // The fade keeps a pointer to the chip's own alpha and writes through it on each update. At
    // 0.125 s of a 0.5 s fade a quarter is done, 200 / 4 = 50. That the first counted step gives
    // exactly 50 also shows that the skipped 0.6 s frame added no elapsed time.
    chip.m_highlight_fade.start(&chip.m_highlight_alpha, 0, 200, 0.5f);
    KEL::g_frame_delta = 0.6f;   // longer than the fade: no step
    chip.update();
    EXPECT_EQ(chip.m_highlight_alpha, 0);
    KEL::g_frame_delta = 0.125f;
    chip.update();
    EXPECT_EQ(chip.m_highlight_alpha, 50);
    // Five steps of 0.125 s make 0.625 s, more than the fade lasts, so the value has to stop at
    // 200 and not run past it.
    for (int i = 0; i < 4; ++i)
        chip.update();
    EXPECT_EQ(chip.m_highlight_alpha, 200);
    EXPECT_FALSE(chip.m_highlight_fade.m_active);
    // The frame delta is a global, so it is set back for the tests that run after this one.
    KEL::g_frame_delta = 0.0f;
}

class CHIP_DRAW : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto device = std::make_unique<KEL::KC_RECORDING_DEVICE>();
        // The raw pointer has to be taken before the move, which hands the device to the renderer.
        // From then on it is a view for reading the recorded draws, valid while m_render keeps the
        // device.
        m_device = device.get();
        ASSERT_EQ(m_render.init_with_device(0.1f, 0.0f, std::move(device)), 1);
        m_texture = m_render.create_default_texture();
    }

    const STANDARD_GEOMETRY m_geometry;
    KEL::KC_RENDER m_render;
    KEL::KC_RECORDING_DEVICE* m_device = nullptr;
    KEL::KC_TEXTURE* m_texture = nullptr;
};

TEST_F(CHIP_DRAW, BaseFaceAndAdditiveHighlight)
{
    KEL::KC_SPRITE base(m_texture);
    KEL::KC_SPRITE face(m_texture);
    // 58 x 72 is the 48 x 62 tile plus two layer offsets of 5 in each direction.
    base.set_quad_size(58, 72);
    face.set_quad_size(58, 72);
    CHIP chip(&face, 300, 400, 1, false, false);
    chip.m_type = 13;   // cell (4, 1)
    chip.m_highlight_alpha = 90;
    chip.draw(&base, true, nullptr);
    m_render.flush();
    EXPECT_EQ(chip.m_base, &base);
    std::vector<KEL::KC_VERTEX> vertices;
    std::vector<uint32_t> flags;
    // The vertices are joined across draws, so the checks hold however the renderer splits its
    // batches. The 12 vertices are three quads in drawing order: 0 to 3 the base, 4 to 7 the face,
    // 8 to 11 the highlight.
    for (const auto& draw : m_device->m_draws) {
        vertices.insert(vertices.end(), draw.m_vertices.begin(), draw.m_vertices.end());
        flags.push_back(draw.m_state.m_flags);
    }
    ASSERT_EQ(vertices.size(), 12u);
    // The face sits one layer shift above the base.
    auto corner = [&vertices](size_t first) {
        // Takes the least of each coordinate on its own, so the result is the upper left corner
        // whatever order the quad's vertices come in.
        KEL::KC_VERTEX least = vertices[first];
        for (size_t i = first; i < first + 4; ++i) {
            least.m_x = std::min(least.m_x, vertices[i].m_x);
            least.m_y = std::min(least.m_y, vertices[i].m_y);
            least.m_u = std::min(least.m_u, vertices[i].m_u);
            least.m_v = std::min(least.m_v, vertices[i].m_v);
        }
        return least;
    };
    EXPECT_FLOAT_EQ(corner(4).m_x - corner(0).m_x, 5.0f);
    EXPECT_FLOAT_EQ(corner(4).m_y - corner(0).m_y, -5.0f);
    // Face 13 is 1 * 9 + 4 in an atlas of nine columns and six rows, so its cell starts at u = 4/9
    // and v = 1/6.
    EXPECT_FLOAT_EQ(corner(4).m_u, 4.0f / 9.0f);
    EXPECT_FLOAT_EQ(corner(4).m_v, 1.0f / 6.0f);
    // The highlight alpha 90 is 0x5A, in the top byte of an otherwise white colour.
    EXPECT_EQ(vertices[8].m_color, 0x5AFFFFFFu);
    EXPECT_EQ(vertices[0].m_color, 0xFFFFFFFFu);
    EXPECT_TRUE(flags.back() & KEL::RF_ADDITIVE);
    // The base sprite is passed in from outside and may serve many chips, so drawing must not
    // leave the additive flag or a changed colour on it.
    EXPECT_FALSE(base.m_render_state.m_flags & KEL::RF_ADDITIVE);
    EXPECT_EQ(base.m_vertices[0].m_color, 0xFFFFFFFFu);
}

} // namespace

namespace {

// A tile set whose pictures are missing still gives every sprite (on the
// renderer's default texture) and the geometry of "tiles.xml".
TEST_F(CHIP_DRAW, TileSetFromTheRepository)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "board_tile_set";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "tiles.xml") << "<tiles sizeX=\"40\" sizeY=\"50\" layer_offsetX=\"4\" layer_offsetY=\"3\">"
                                           "<set name=\"1\" pic=\"missing.png\"/><set name=\"2\" pic=\"other.png\"/>"
                                           "</tiles><layout rows=\"8\" columns=\"12\"/>";
    KEL::KC_RESOURCE_MANAGER manager(folder.string());
    ASSERT_EQ(manager.register_repository("", ""), 1);
    // The board finds its files through this global, so it has to point at the test's folder
    // before a board loads a tile set.
    KEL::KC_RESOURCE_MANAGER* previous = KEL::g_resource_manager;
    KEL::g_resource_manager = &manager;
    {
        MAHJONG_BOARD board(1024, 768);
        EXPECT_NE(board.load_tile_set("1"), nullptr);
        EXPECT_EQ(g_tile_size_x, 40);
        EXPECT_EQ(g_layout_columns, 12);
        // Integer arithmetic: 1024 / 40 gives 25 tiles, half of that 12, less half of the 12
        // columns leaves 6 tiles of 40. With half a tile, 20, and 6 more the origin is 266.
        EXPECT_EQ(board.m_origin_x, static_cast<float>(20 + 6 + (25 / 2 - 6) * 40));
        ASSERT_NE(board.m_sprites.m_base_special, nullptr);
        // The base picture is the tile plus two layer offsets: 40 + 2 * 4 = 48 wide and 50 + 2 * 3
        // = 56 high.
        EXPECT_FLOAT_EQ(board.m_sprites.m_base_special->quad_width(), 48.0f);
        EXPECT_FLOAT_EQ(board.m_sprites.m_base_special->quad_height(), 56.0f);
        ASSERT_NE(board.m_face_atlas, nullptr);
        const float cell_width = board.m_face_atlas->quad_width();
        load_text(board, level_text({{1, 1, 0}, {3, 1, 0}, {5, 1, 0}}));
        // Drawing stores the base sprite in the chip, so that the next load has real pointers into
        // the old set to clear.
        for (CHIP* chip : board.m_chips)
            chip->draw(board.m_sprites.m_base_normal, false, nullptr);
        board.load_tile_set("2");
        // Nothing keeps the sprites of the set replaced.
        for (const CHIP* chip : board.m_chips) {
            EXPECT_EQ(chip->m_base, nullptr);
            EXPECT_TRUE(chip->m_face == board.m_sprites.m_pic_free_chip || chip->m_face == board.m_sprites.m_pic_empty_chip);
        }
        EXPECT_EQ(board.m_face_atlas, board.m_sprites.m_face_atlas);
        EXPECT_FLOAT_EQ(board.m_face_atlas->quad_width(), cell_width);
    }
    {
        KEL::KC_SPRITE dim(m_texture);
        MAHJONG_BOARD board("2", nullptr, &dim);
        EXPECT_EQ(g_tile_size_y, 50);
        ASSERT_TRUE(board.m_decor.m_selection_frame && board.m_decor.m_shade && board.m_decor.m_overlay && board.m_decor.m_font);
        EXPECT_FLOAT_EQ(board.m_decor.m_selection_frame->quad_width(), 48.0f);
        EXPECT_FLOAT_EQ(board.m_decor.m_selection_frame->quad_height(), 50.0f);
        EXPECT_FLOAT_EQ(board.m_decor.m_shade->quad_width(), 50.0f);
        EXPECT_FLOAT_EQ(board.m_decor.m_shade->quad_height(), 60.0f);
        EXPECT_EQ(board.m_decor.m_overlay->m_texture, m_texture);
        // White with alpha 0: the overlay starts out fully transparent.
        EXPECT_EQ(board.m_decor.m_overlay->m_vertices[0].m_color, 0x00FFFFFFu);
        EXPECT_EQ(board.m_decor.m_font->m_letter_spacing, -10);
    }
    // Both boards lived in blocks of their own and are destroyed by now, so the test's manager
    // outlived them.
    KEL::g_resource_manager = previous;
    std::filesystem::remove_all(folder);
}

} // namespace
