/*
 * Checks the curve a chip flies along and the fading trail behind it. The path keeps no progress
 * of its own: evaluate moves the caller's time on by the global frame delta and clears the
 * caller's flag when the flight is over. The trail gathers points in update and draws one copy of
 * its sprite for each, which a recording device captures as vertices.
 */
#include "game/play/bezier_path.h"
#include "game/view/chip_trail.h"

#include "engine/core/globals.h"
#include "engine/kit/sprite.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

class FLIGHT : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path.m_duration = 0.5f;
        m_path.m_mid_x = 100.0f;
        m_path.m_mid_y = 0.0f;
        m_path.m_end_x = 200.0f;
        m_path.m_end_y = 100.0f;
    }
    // The frame delta is global, so it is put back to 0 for whatever test runs next.
    void TearDown() override { KEL::g_frame_delta = 0.0f; }

    BEZIER_PATH m_path;
};

TEST_F(FLIGHT, FollowsTheCurveAndEndsOnItsEndPoint)
{
    KEL::g_frame_delta = 0.25f;
    float time = 0.0f;
    bool active = true;
    const BEZIER_POINT half = m_path.evaluate(0.0f, 100.0f, time, active);
    EXPECT_FLOAT_EQ(time, 0.25f);
    EXPECT_FLOAT_EQ(half.x, 100.0f); // 0.25 x 0 + 0.5 x 100 + 0.25 x 200
    // The start is at y 100, the middle at 0 and the end at 100: 0.25 x 100 + 0.5 x 0 + 0.25 x 100
    // = 50.
    EXPECT_FLOAT_EQ(half.y, 50.0f);
    EXPECT_TRUE(active);
    // Time now equals the duration of 0.5 s and the flight is still active. Only the next call
    // passes it, and that one must return the end point itself, not a point beyond it.
    m_path.evaluate(0.0f, 100.0f, time, active);
    EXPECT_TRUE(active);
    const BEZIER_POINT end = m_path.evaluate(0.0f, 100.0f, time, active);
    EXPECT_FALSE(active);
    EXPECT_FLOAT_EQ(end.x, 200.0f);
    EXPECT_FLOAT_EQ(end.y, 100.0f);
}

TEST_F(FLIGHT, HitchFrameLeavesTheChipWhereItIs)
{
    float time = 0.1f;
    bool active = true;
    // A frame as long as the whole flight is not added to the time, so a long pause does not make
    // the chip jump to its end.
    KEL::g_frame_delta = 0.5f;
    m_path.evaluate(0.0f, 100.0f, time, active);
    EXPECT_FLOAT_EQ(time, 0.1f);
    EXPECT_TRUE(active);
    KEL::g_frame_delta = 0.1f;
    m_path.evaluate(0.0f, 100.0f, time, active);
    EXPECT_FLOAT_EQ(time, 0.2f);
}

TEST_F(FLIGHT, TooShortFlightEndsAtOnce)
{
    // Both durations are shorter than the frame of about 0.0083 s. They must end the flight at
    // once, since skipping the frame as a hitch would keep it active for good.
    for (float duration : {0.0f, 0.005f}) {
        m_path.m_duration = duration;
        float time = 0.0f;
        bool active = true;
        KEL::g_frame_delta = 1.0f / 120.0f;
        const BEZIER_POINT end = m_path.evaluate(0.0f, 100.0f, time, active);
        EXPECT_FALSE(active) << duration;
        EXPECT_FLOAT_EQ(end.x, 200.0f);
    }
}

TEST(ChipTrail, GrowsWhileTheLengthLastsThenShrinks)
{
    CHIP_TRAIL trail;
    trail.start(0.3f, 0.1f, 10, false);
    KEL::KC_SPRITE sprite(static_cast<KEL::KC_TEXTURE*>(nullptr));
    // A trail without sprites takes no points, so one is needed here although nothing is drawn.
    trail.m_sprites.push_back({&sprite, 0.0f, 0.0f});
    size_t most = 0;
    for (int frame = 0; frame < 20; ++frame) {
        trail.update(0.05f, {static_cast<float>(frame), 0.0f});
        most = std::max(most, trail.m_points.size());
    }
    // A point every third update (0.1 s waited, then taken), while the
    // 0.3 s length lasts: two points, then it shrinks.
    EXPECT_EQ(most, 2u);
    EXPECT_TRUE(trail.m_points.empty());
    // Shrinking an empty trail goes on safely.
    trail.update(0.2f, {});
    trail.update(0.2f, {});
    EXPECT_TRUE(trail.m_points.empty());
}

TEST(ChipTrail, WithoutSpritesNothingIsSampled)
{
    CHIP_TRAIL trail;
    // With no wait between points each update could take one, so an empty trail can only come from
    // the missing sprite.
    trail.start(1.0f, 0.0f, 5, false);
    trail.update(0.1f, {});
    trail.update(0.1f, {});
    EXPECT_TRUE(trail.m_points.empty());
}

// Each copy is fainter and smaller than the one before; with room for one
// point the only copy is fully transparent.
TEST(ChipTrail, DrawsOlderPointsFainterAndSmaller)
{
    auto owned = std::make_unique<KEL::KC_RECORDING_DEVICE>();
    // Kept because ownership moves into the renderer below; the pointer is good for as long as the
    // renderer lives.
    KEL::KC_RECORDING_DEVICE* device = owned.get();
    KEL::KC_RENDER render;
    ASSERT_EQ(render.init_with_device(0.1f, 0.0f, std::move(owned)), 1);
    KEL::KC_TEXTURE* texture = render.create_default_texture();
    KEL::KC_SPRITE sprite(texture);
    sprite.set_quad_size(48.0f, 62.0f);

    // Copy k of n room: alpha (1 - k / n) x 255 cut to a whole number, size
    // 1 - k / (2.5 n) of the 48-pixel sprite.
    struct CASE {
        unsigned int max_points;
        std::vector<uint32_t> alphas;
        std::vector<float> widths;
    };
    const CASE cases[] = {
        {1, {0u}, {48.0f * 0.6f}},
        {4, {191u, 127u, 63u}, {48.0f * 0.9f, 48.0f * 0.8f, 48.0f * 0.7f}},
    };
    for (const CASE& c : cases) {
        const size_t points = c.alphas.size();
        CHIP_TRAIL trail;
        // For 4 points the first copy has alpha 0.75 x 255 = 191.25, cut to 191, and width 48 x (1
        // - 1 / 10) = 43.2. Copies are numbered from 1, so with room for one the alpha is already
        // 0.
        trail.start(1.0f, 0.0f, c.max_points, false);
        trail.m_sprites.push_back({&sprite, 0.0f, 0.0f});
        for (size_t i = 0; i < points; ++i)
            trail.m_points.push_back({10.0f * static_cast<float>(i), 0.0f});
        device->m_draws.clear();
        trail.draw();
        render.flush();
        // The renderer may join several copies in one draw, so the vertices are gathered first and
        // then read four to a copy.
        std::vector<KEL::KC_VERTEX> vertices;
        for (const auto& draw : device->m_draws)
            vertices.insert(vertices.end(), draw.m_vertices.begin(), draw.m_vertices.end());
        ASSERT_EQ(vertices.size(), 4 * points) << c.max_points;
        for (size_t k = 0; k < points; ++k) {
            EXPECT_EQ(vertices[4 * k].m_color >> 24, c.alphas[k]) << c.max_points << " copy " << k;
            EXPECT_NEAR(vertices[4 * k + 2].m_x - vertices[4 * k].m_x, c.widths[k], 1e-4f)
                << c.max_points << " copy " << k;
        }
        // The sprite is shared, so drawing the trail must not leave the last copy's faded colour
        // on it.
        EXPECT_EQ(sprite.m_vertices[0].m_color, 0xFFFFFFFFu);
    }
}

} // namespace
