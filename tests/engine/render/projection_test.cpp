#include <gtest/gtest.h>

#include <cmath>

#include "recording_render.h"

using namespace KEL;

namespace {

// Where a game point lands in drawable pixels, y down, through the whole
// chain: world, camera view, the device's fixed view, projection.
void to_pixels(const RECORDING_RENDER& r, float x, float y, float& px, float& py)
{
    const KC_MATRIX* t = r.device->m_transforms;
    const KC_MATRIX chain = KC_MATRIX::product(
        KC_MATRIX::product(KC_MATRIX::product(r.render.m_world, r.render.m_camera->m_view), t[KC_TRANSFORM_VIEW]),
        t[KC_TRANSFORM_PROJECTION]);
    const float (&m)[4][4] = chain.m_rows;
    const float cx = x * m[0][0] + y * m[1][0] + m[3][0];
    const float cy = x * m[0][1] + y * m[1][1] + m[3][1];
    const float cw = x * m[0][3] + y * m[1][3] + m[3][3];
    px = (cx / cw + 1.0f) * 0.5f * float(r.device->m_width);
    py = (1.0f - cy / cw) * 0.5f * float(r.device->m_height);
}

// The projection's aspect is (1024 + 1) / (768 + 1), not 4 / 3: x is
// stretched about the middle by (4 / 3) / (1025 / 769) = 3076 / 3075, a sixth
// of a pixel at either edge; y keeps its place.
float stretched_x(float x, float middle = 512.0f, float scale = 1.0f)
{
    return middle + (x - 512.0f) * scale * (3076.0f / 3075.0f);
}

} // namespace

// The chain maps a game point onto its own drawable pixel but for the
// aspect's stretch, to float rounding.
TEST(PROJECTION, GamePixelsLandWithinHalfAPixel)
{
    RECORDING_RENDER r;
    ASSERT_EQ(r.result, 1);
    const float points[][2] = {{0, 0}, {1024, 768}, {512, 384}, {1023, 0}, {0, 767}, {100.5f, 700.25f}};
    for (const auto& p : points) {
        float px = 0, py = 0;
        to_pixels(r, p[0], p[1], px, py);
        EXPECT_NEAR(px, stretched_x(p[0]), 1e-3f) << p[0] << ", " << p[1];
        EXPECT_NEAR(py, p[1], 1e-3f) << p[0] << ", " << p[1];
    }
}

TEST(PROJECTION, FarPlaneIsComputedOnce)
{
    RECORDING_RENDER r;
    EXPECT_NEAR(r.render.m_far, 769.0f / std::tan(3.14159265f / 8.0f), 0.01f);
    EXPECT_NEAR(r.render.m_far, 1856.5f, 0.1f);
    const float far_plane = r.render.m_far;
    r.render.set_mode(800, 600, false, false);
    EXPECT_EQ(r.render.m_far, far_plane);
}

TEST(PROJECTION, LetterboxTable)
{
    struct CASE {
        int desktop_width, desktop_height;
        bool use_desktop;
        float x_scale, y_scale;
    } cases[] = {
        {1920, 1080, true, 0.75f, 1.0f},
        {1280, 1024, true, 1.0f, 0.9375f},
        {1024, 768, true, 1.0f, 1.0f},
        {1920, 1080, false, 1.0f, 1.0f},
    };
    for (const CASE& c : cases) {
        RECORDING_RENDER r(c.desktop_width, c.desktop_height);
        ASSERT_EQ(r.render.set_mode(1024, 768, true, c.use_desktop), 1);
        EXPECT_EQ(r.render.m_back_width, c.desktop_width);
        EXPECT_FLOAT_EQ(r.render.m_letterbox.m_rows[0][0], c.x_scale) << c.desktop_width << "x" << c.desktop_height;
        EXPECT_FLOAT_EQ(r.render.m_letterbox.m_rows[1][1], c.y_scale) << c.desktop_width << "x" << c.desktop_height;
    }
}

TEST(PROJECTION, LetterboxedPictureIsCentredWithBars)
{
    RECORDING_RENDER r(1920, 1080);
    r.render.set_mode(1024, 768, true, true);
    float px = 0, py = 0;
    to_pixels(r, 0, 0, px, py);
    // 1080 / 768 = 1.40625 drawable pixels a game pixel about the middle
    // (960, 540): bars of (1920 - 1440) / 2 either side.
    EXPECT_NEAR(px, stretched_x(0, 960, 1.40625f), 1e-3f);
    EXPECT_NEAR(px, 240.0f, 0.5f);
    EXPECT_NEAR(py, 0.0f, 1e-3f);
    to_pixels(r, 1024, 768, px, py);
    EXPECT_NEAR(px, stretched_x(1024, 960, 1.40625f), 1e-3f);
    EXPECT_NEAR(px, 1680.0f, 0.5f);
    EXPECT_NEAR(py, 1080.0f, 1e-3f);
    // Left of the game picture is still on the drawable: the bar.
    to_pixels(r, -100, 0, px, py);
    EXPECT_NEAR(px, stretched_x(-100, 960, 1.40625f), 1e-3f);
    EXPECT_GT(px, 0.0f);
}

TEST(MATRIX, OperationsMultiplyFromTheLeft)
{
    KC_MATRIX m;
    m.translate(10, 20, 30);
    m.scale(2, 3, 4); // S x T: the point is scaled first, then moved
    float x = 1, y = 1, z = 1;
    m.transform_point(x, y, z);
    EXPECT_FLOAT_EQ(x, 12.0f);
    EXPECT_FLOAT_EQ(y, 23.0f);
    EXPECT_FLOAT_EQ(z, 34.0f);

    KC_MATRIX rz;
    rz.rotate(0, 0, 3.14159265f / 2.0f);
    x = 1, y = 0, z = 0;
    rz.transform_point(x, y, z);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(rz.m_rows[0][1], 1.0f);
    EXPECT_FLOAT_EQ(rz.m_rows[1][0], -1.0f);

    KC_MATRIX rx;
    rx.rotate(0.5f, 0, 0);
    EXPECT_FLOAT_EQ(rx.m_rows[1][2], std::sin(0.5f));
    EXPECT_FLOAT_EQ(rx.m_rows[2][1], -std::sin(0.5f));

    KC_MATRIX ry;
    ry.rotate(0, 0.5f, 0);
    EXPECT_FLOAT_EQ(ry.m_rows[2][0], std::sin(0.5f));
    EXPECT_FLOAT_EQ(ry.m_rows[0][2], -std::sin(0.5f));
    EXPECT_FLOAT_EQ(ry.m_rows[1][1], 1.0f);

    // X first, then Y, then Z, each from the left.
    KC_MATRIX all;
    all.rotate(0.5f, 0.25f, 0.125f);
    KC_MATRIX expected, y_only, z_only;
    expected.rotate(0.5f, 0, 0);
    y_only.rotate(0, 0.25f, 0);
    z_only.rotate(0, 0, 0.125f);
    expected.multiply(y_only);
    expected.multiply(z_only);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(all.m_rows[row][column], expected.m_rows[row][column], 1e-6f);
}

TEST(CAMERA, SetupLooksAtTheGamePicture)
{
    KC_CAMERA camera(1024, 768);
    EXPECT_FLOAT_EQ(camera.m_eye.m_x, 512.0f);
    EXPECT_FLOAT_EQ(camera.m_eye.m_y, 384.0f);
    EXPECT_NEAR(camera.m_eye.m_z, 384.0f / std::tan(3.14159265f / 8.0f), 1e-3f);
    EXPECT_FLOAT_EQ(camera.m_right.m_x, 1.0f);
    EXPECT_FLOAT_EQ(camera.m_up.m_y, 1.0f);
    EXPECT_FLOAT_EQ(camera.m_view.m_rows[3][0], -512.0f);
    EXPECT_FLOAT_EQ(camera.m_view.m_rows[3][1], -384.0f);
    EXPECT_FLOAT_EQ(camera.m_view.m_rows[2][2], 1.0f);
}
