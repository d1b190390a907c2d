/*
 * Checks how a sprite's quad, texture coordinates, colours and pivot are set up and changed, where
 * its corners land when drawn, and how an alpha fade drives its colour. Tests that draw call
 * drawn(), which flushes the renderer and returns the world-space corners. The others read the
 * sprite's own vertices, which stay in local space.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/globals.h"
#include "engine/kit/alpha_fade.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "recording_fixture.h"

using namespace KEL;

using SpriteTest = RECORDING_TEST;

TEST_F(SpriteTest, NewSpriteQuadColoursUvAndCentredPivot)
{
    KC_TEXTURE t = texture(100, 40);
    KC_SPRITE sprite(&t);
    // Each row is x, y, u, v, going round from the top left: top right, bottom right, bottom left.
    // Index 2 is therefore the corner opposite index 0, and the other tests use that pair to check
    // a whole rectangle.
    const float corners[4][4] = {{0, 0, 0, 0}, {100, 0, 1, 0}, {100, 40, 1, 1}, {0, 40, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sprite.m_vertices[i].m_x, corners[i][0]);
        EXPECT_EQ(sprite.m_vertices[i].m_y, corners[i][1]);
        EXPECT_EQ(sprite.m_vertices[i].m_u, corners[i][2]);
        EXPECT_EQ(sprite.m_vertices[i].m_v, corners[i][3]);
        EXPECT_EQ(sprite.m_vertices[i].m_color, 0xFFFFFFFFu);
        EXPECT_EQ(sprite.m_vertices[i].m_nx, 0.0f);
    }
    EXPECT_EQ(sprite.m_transform->m_pivot_x, 50.0f);
    EXPECT_EQ(sprite.m_transform->m_pivot_y, 20.0f);
    EXPECT_EQ(sprite.m_render_state.m_flags, 0x2432u);
    EXPECT_EQ(sprite.m_render_state.m_address_mode, 0);
    EXPECT_TRUE(sprite.m_owns_transform);
}

TEST_F(SpriteTest, DrawnAtItsPositionAroundThePivot)
{
    KC_TEXTURE t = texture(100, 40);
    KC_SPRITE sprite(&t);
    // The position places the pivot, not the corner: with the pivot at (50, 20) the top left lands
    // at (200 - 50, 300 - 20) = (150, 280).
    sprite.set_position(200, 300, 0);
    sprite.draw();
    const auto v = drawn();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].m_x, 150);
    EXPECT_FLOAT_EQ(v[0].m_y, 280);
    EXPECT_FLOAT_EQ(v[2].m_x, 250);
    EXPECT_FLOAT_EQ(v[2].m_y, 320);
    EXPECT_EQ(m_device->m_texture, &t);
}

TEST_F(SpriteTest, ScaleThenRotateAboutThePivot)
{
    KC_TEXTURE t = texture(100, 40);
    KC_SPRITE sprite(&t);
    sprite.set_position(200, 300, 0);
    sprite.m_transform->m_scale_x = 2;
    sprite.m_transform->m_rotation_z = 1.5707963f;
    sprite.draw();
    const auto v = drawn();
    // Top left (-50, -20) scaled to (-100, -20) and turned a quarter: (20, -100).
    EXPECT_NEAR(v[0].m_x, 220, 1e-4);
    EXPECT_NEAR(v[0].m_y, 200, 1e-4);
}

TEST_F(SpriteTest, DrawWithParentsUsesTheComposedTransform)
{
    KC_TEXTURE t = texture(10, 10);
    KC_TRANSFORM parent;
    parent.set_position(100, 100, 0);
    parent.m_scale_x = parent.m_scale_y = 2;
    KC_SPRITE sprite(&t);
    sprite.m_transform->m_parent = &parent;
    sprite.set_position(10, 0, 0);

    // Only the sprite's own position counts here: 10 minus the pivot of 5 gives 5.
    sprite.draw();
    auto v = drawn();
    EXPECT_FLOAT_EQ(v[0].m_x, 5); // the parent is ignored

    sprite.draw_with_parents();
    v = drawn();
    EXPECT_FLOAT_EQ(v[0].m_x, 120 - 10); // (10 * 2 + 100) minus the scaled pivot
    EXPECT_FLOAT_EQ(v[0].m_y, 100 - 10);
}

TEST_F(SpriteTest, SharedTransformKeepsItsPivot)
{
    KC_TEXTURE t = texture(100, 40);
    KC_TRANSFORM shared;
    shared.m_pivot_x = 3;
    {
        // The inner scope destroys the sprite before the pivot is read again. A transform passed
        // in is neither owned nor given the centred pivot of 50.
        KC_SPRITE sprite(&t, &shared);
        EXPECT_EQ(sprite.m_transform, &shared);
        EXPECT_FALSE(sprite.m_owns_transform);
    }
    EXPECT_EQ(shared.m_pivot_x, 3.0f); // still alive and untouched
}

TEST_F(SpriteTest, FramesOfASheet)
{
    KC_TEXTURE t = texture(500, 60);
    KC_SPRITE sprite(&t);
    const struct {
        int columns, rows, n;
        float u_left, v_top, u_right, v_bottom;
    } cases[] = {
        {5, 1, 3, 0.6f, 0, 0.8f, 1},
        {5, 7, 12, 0.4f, 2.0f / 7, 0.6f, 3.0f / 7},
        {5, 7, 32, 0.4f, 6.0f / 7, 0.6f, 1},
    };
    for (const auto& c : cases) {
        // Frames count from 0, along each row and then down. Frame 12 of 5 columns and 7 rows is
        // column 12 % 5 = 2, row 12 / 5 = 2, so u starts at 2/5 and v at 2/7.
        sprite.set_frame(c.columns, c.rows, c.n);
        EXPECT_NEAR(sprite.m_vertices[0].m_u, c.u_left, 1e-6);
        EXPECT_NEAR(sprite.m_vertices[0].m_v, c.v_top, 1e-6);
        EXPECT_NEAR(sprite.m_vertices[2].m_u, c.u_right, 1e-6);
        EXPECT_NEAR(sprite.m_vertices[2].m_v, c.v_bottom, 1e-6);
        EXPECT_EQ(sprite.m_vertices[1].m_u, sprite.m_vertices[2].m_u);
        EXPECT_EQ(sprite.m_vertices[3].m_v, sprite.m_vertices[2].m_v);
    }
    EXPECT_EQ(sprite.quad_width(), 500.0f); // the quad is not touched
}

TEST_F(SpriteTest, UvFromPixelsMapsOneToOne)
{
    KC_TEXTURE t = texture(200, 100);
    KC_SPRITE sprite(&t);
    sprite.set_quad_size(50.7f, 25);
    sprite.set_uv_from_pixels();
    // The width is cut to whole pixels first: 50 / 200 = 0.25, where 50.7 would give 0.2535.
    EXPECT_FLOAT_EQ(sprite.m_vertices[2].m_u, 0.25f);
    EXPECT_FLOAT_EQ(sprite.m_vertices[2].m_v, 0.25f);
    EXPECT_EQ(sprite.m_vertices[0].m_u, 0.0f);
}

TEST_F(SpriteTest, PivotAnchors)
{
    KC_TEXTURE t = texture(75, 31);
    KC_SPRITE sprite(&t);
    // Anchors 0 to 8 run through a 3 x 3 grid row by row, and dx, dy are added to the anchor
    // point. Halves are whole pixels, so the centre of 75 x 31 is (37, 15). Anchor 8 with (2, -1)
    // gives (75 + 2, 31 - 1) = (77, 30).
    const struct {
        int anchor;
        float dx, dy, x, y;
    } cases[] = {
        {4, 0, 0, 37, 15}, {8, 2, -1, 77, 30}, {0, 1, 1, 1, 1}, {2, 0, 0, 75, 0}, {6, 0, 0, 0, 31},
        {9, 0, 0, 37, 15}, {-1, 0, 0, 37, 15}, // out of range: the centre
    };
    for (const auto& c : cases) {
        sprite.set_pivot_anchor(c.anchor, c.dx, c.dy);
        EXPECT_EQ(sprite.m_transform->m_pivot_x, c.x) << c.anchor;
        EXPECT_EQ(sprite.m_transform->m_pivot_y, c.y) << c.anchor;
    }
}

TEST_F(SpriteTest, SetTextureRestoresOpaqueWhiteAndKeepsThePivot)
{
    KC_TEXTURE first = texture(100, 40);
    KC_TEXTURE second = texture(30, 20);
    KC_SPRITE sprite(&first);
    sprite.set_color(0x80FF0000u);
    // Colour and frame are both changed beforehand so that the checks can tell a reset from
    // untouched defaults.
    sprite.set_frame(5, 1, 2);
    sprite.set_texture(&second);
    EXPECT_EQ(sprite.m_vertices[2].m_color, 0xFFFFFFFFu);
    EXPECT_EQ(sprite.m_vertices[2].m_u, 1.0f);
    EXPECT_EQ(sprite.m_vertices[2].m_x, 30.0f);
    EXPECT_EQ(sprite.m_width, 30);
    // Still the centre of the first texture; the centre of the new one would be 15.
    EXPECT_EQ(sprite.m_transform->m_pivot_x, 50.0f);
}

TEST_F(SpriteTest, DrawAtRestoresThePlacement)
{
    KC_TEXTURE t = texture(10, 10);
    KC_SPRITE sprite(&t);
    KC_TRANSFORM& tr = *sprite.m_transform;
    tr.set_position(7, 8, 9);
    tr.m_rotation_x = 0.1f;
    tr.m_rotation_z = 0.3f;
    tr.m_scale_x = 2;
    tr.m_scale_y = 3;
    tr.m_scale_z = 4;
    sprite.draw_at(100, 200, 0, 0.5f);
    const auto v = drawn();
    // At scale 0.5 the pivot of 5 lies 2.5 from the corner. The tilt about x and the old rotation
    // take no part in this draw.
    EXPECT_FLOAT_EQ(v[0].m_x, 100 - 2.5f); // scale y 0 means scale x
    EXPECT_FLOAT_EQ(v[0].m_y, 200 - 2.5f);
    EXPECT_EQ(tr.m_position_x, 7.0f);
    EXPECT_EQ(tr.m_position_y, 8.0f);
    // Depth is the exception: z position and z scale are left at 0 and 1 instead of returning to 9
    // and 4.
    EXPECT_EQ(tr.m_position_z, 0.0f);
    EXPECT_EQ(tr.m_rotation_x, 0.1f);
    EXPECT_EQ(tr.m_rotation_z, 0.3f);
    EXPECT_EQ(tr.m_scale_x, 2.0f);
    EXPECT_EQ(tr.m_scale_y, 3.0f);
    EXPECT_EQ(tr.m_scale_z, 1.0f);
}

TEST_F(SpriteTest, AlphaFadeInOutAndShorterThanOneUpdate)
{
    KC_TEXTURE t = texture(10, 10);
    KC_SPRITE sprite(&t);
    sprite.set_color(0xFF123456u);
    KC_ALPHA_FADE fade;
    EXPECT_FALSE(fade.m_active);

    fade.start(0.5f, &sprite, true);
    // Starting a fade-in clears the alpha at once, before any update, and leaves the other colour
    // bytes alone.
    EXPECT_EQ(sprite.m_vertices[3].m_color, 0x00123456u);
    g_frame_delta = 0.125f;
    fade.update();
    fade.update();
    // Two updates of 0.125 s are half of 0.5 s, and 127.5 is cut down to 127.
    EXPECT_EQ(sprite.m_vertices[0].m_color >> 24, 127u);
    fade.update();
    fade.update();
    EXPECT_FALSE(fade.m_active);
    EXPECT_EQ(sprite.m_vertices[0].m_color, 0xFF123456u);

    fade.start(0.5f, &sprite, false);
    EXPECT_EQ(sprite.m_vertices[0].m_color, 0xFF123456u);
    g_frame_delta = 0.6f; // longer than the whole fade: it ends at once
    fade.update();
    EXPECT_FALSE(fade.m_active);
    EXPECT_EQ(sprite.m_vertices[0].m_color, 0x00123456u);

    // Zero, negative and NaN durations end on the first update.
    for (float duration : {0.0f, -1.0f, std::nanf("")}) {
        fade.start(duration, &sprite, true);
        g_frame_delta = 0.01f;
        // NaN fails every ordered comparison, so a fade that only waited for the elapsed time to
        // reach the duration would never end.
        fade.update();
        EXPECT_FALSE(fade.m_active) << duration;
        EXPECT_EQ(sprite.m_vertices[0].m_color >> 24, 255u) << duration;
    }
}
