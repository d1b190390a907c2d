#include "board_fixture.h"

#include "engine/core/globals.h"
#include "engine/kit/sprite.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"

#include <memory>

namespace {

TEST(ChipHitTest, BaseRectangleOfItsLayerEdgesIncluded)
{
    use_standard_geometry();
    CHIP chip(nullptr, 100, 200, 2, false, false);
    // Layer 2: shifted 10 right and 10 up; 48 x 62 from (86, 159).
    struct CASE {
        int x;
        int y;
        bool inside;
    };
    const CASE cases[] = {{86, 159, true}, {134, 221, true}, {135, 221, false}, {134, 222, false},
                          {85, 190, false}, {110, 158, false}, {110, 190, true}};
    for (const CASE& test : cases)
        EXPECT_EQ(chip.hit_test(test.x, test.y), test.inside) << test.x << ", " << test.y;
}

TEST(ChipFade, LinearToTheEndAndSkipsLongFrames)
{
    CHIP chip(nullptr, 0, 0, 0, false, false);
    chip.m_highlight_fade.start(&chip.m_highlight_alpha, 0, 200, 0.5f);
    KEL::g_frame_delta = 0.6f;   // longer than the fade: no step
    chip.update();
    EXPECT_EQ(chip.m_highlight_alpha, 0);
    KEL::g_frame_delta = 0.125f;
    chip.update();
    EXPECT_EQ(chip.m_highlight_alpha, 50);
    for (int i = 0; i < 4; ++i)
        chip.update();
    EXPECT_EQ(chip.m_highlight_alpha, 200);
    EXPECT_FALSE(chip.m_highlight_fade.m_active);
    KEL::g_frame_delta = 0.0f;
}

class CHIP_DRAW : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto device = std::make_unique<KEL::KC_RECORDING_DEVICE>();
        m_device = device.get();
        ASSERT_EQ(m_render.init_with_device(0.1f, 0.0f, std::move(device)), 1);
        m_texture = m_render.create_default_texture();
        use_standard_geometry();
    }

    KEL::KC_RENDER m_render;
    KEL::KC_RECORDING_DEVICE* m_device = nullptr;
    KEL::KC_TEXTURE* m_texture = nullptr;
};

TEST_F(CHIP_DRAW, BaseFaceAndAdditiveHighlight)
{
    KEL::KC_SPRITE base(m_texture);
    KEL::KC_SPRITE face(m_texture);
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
    for (const auto& draw : m_device->m_draws) {
        vertices.insert(vertices.end(), draw.m_vertices.begin(), draw.m_vertices.end());
        flags.push_back(draw.m_state.m_flags);
    }
    ASSERT_EQ(vertices.size(), 12u);
    // The face sits one layer shift above the base.
    auto corner = [&vertices](size_t first) {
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
    EXPECT_FLOAT_EQ(corner(4).m_u, 4.0f / 9.0f);
    EXPECT_FLOAT_EQ(corner(4).m_v, 1.0f / 6.0f);
    EXPECT_EQ(vertices[8].m_color, 0x5AFFFFFFu);
    EXPECT_EQ(vertices[0].m_color, 0xFFFFFFFFu);
    EXPECT_TRUE(flags.back() & KEL::RF_ADDITIVE);
    EXPECT_FALSE(base.m_render_state.m_flags & KEL::RF_ADDITIVE);
    EXPECT_EQ(base.m_vertices[0].m_color, 0xFFFFFFFFu);
}

} // namespace
