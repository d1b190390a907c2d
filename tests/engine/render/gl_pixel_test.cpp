/*
 * Draws through KC_RENDER into a hidden SDL window with a real OpenGL context and compares single
 * pixels read back from the framebuffer. Each test calls start, which leaves a frame open on a
 * grey clear, then draws quads or point sprites and probes them with pixel, which flushes the
 * batch first. Positions are given in game pixels, while probes are in drawable pixels; the two
 * differ only in the letterboxed test.
 */
#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/globals.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "pictures.h"

using namespace KEL;

namespace {

// The primitive field is 2 for the states used with triangles and 3 for the one used with
// draw_points.
const KC_RENDER_STATE PLAIN{RF_BLEND | (2u << RF_PRIMITIVE_SHIFT), 0};
const KC_RENDER_STATE ADDITIVE{RF_BLEND | RF_ADDITIVE | (2u << RF_PRIMITIVE_SHIFT), 0};
const KC_RENDER_STATE TEXTURED_POINT_FILTER{RF_BLEND | RF_TEXTURED | (1u << RF_FILTER_SHIFT) | (2u << RF_PRIMITIVE_SHIFT), 0};
const KC_RENDER_STATE SPRITES{RF_BLEND | RF_TEXTURED | (1u << RF_FILTER_SHIFT) | (3u << RF_PRIMITIVE_SHIFT), 0};

struct RGB {
    int r, g, b;
};

// A renderer on a real OpenGL context of an offscreen SDL window.
class GL_PIXELS : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros leave a function by a plain return. The window must
    // exist before init, and the mode must be set before the first frame.
    void start(int width, int height, bool letterboxed)
    {
        // The final 0 keeps a video driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        m_host = std::make_unique<KC_WINDOW>();
        m_host->m_handle = m_window;
        m_render = std::make_unique<KC_RENDER>();
        ASSERT_EQ(m_render->init(0.1f, 0.0f, m_host.get()), 1) << g_engine_message;
        ASSERT_EQ(m_render->set_mode(1024, 768, letterboxed, letterboxed), 1);
        // Kept for pixel, which needs the drawable's height to turn y over.
        m_height = height;
        m_render->m_clear_color = 0xFF404040u;
        ASSERT_EQ(m_render->begin_frame(), 1);
    }
    void TearDown() override
    {
        // The renderer goes first, while the window its OpenGL context draws to still exists.
        m_render.reset();
        // Null when start stopped before the window was made.
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Drawable pixel, y down, after the pending batch has been drawn.
    RGB pixel(int x, int y)
    {
        // Without this, quads still waiting in the batch would be missing from the framebuffer.
        m_render->flush();
        unsigned char p[4] = {};
        // OpenGL counts rows from the bottom: in a drawable 768 high, y = 0 reads row 767.
        glReadPixels(x, m_height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }
    // Colours are written as alpha, red, green, blue from the high byte down, so 0xFFFF0000 is
    // opaque red. The texture is stretched once over the whole quad.
    void quad(float x0, float y0, float x1, float y1, uint32_t color, KC_TEXTURE* texture, const KC_RENDER_STATE& key)
    {
        const KC_VERTEX v[4] = {{x0, y0, 0, 0, 0, 0, color, 0, 0},
                                {x1, y0, 0, 0, 0, 0, color, 1, 0},
                                {x0, y1, 0, 0, 0, 0, color, 0, 1},
                                {x1, y1, 0, 0, 0, 0, color, 1, 1}};
        // Two triangles sharing the diagonal from top right to bottom left.
        const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
        ASSERT_EQ(m_render->submit_triangles(v, texture, &key, 4, indices, 6), 1);
    }

    SDL_Window* m_window = nullptr;
    std::unique_ptr<KC_WINDOW> m_host; // carries the test's own SDL window
    std::unique_ptr<KC_RENDER> m_render;
    int m_height = 0;
};

// A tolerance of 2 per channel absorbs rounding in blending and in the framebuffer.
void expect_rgb(const RGB& got, const RGB& want, const char* where)
{
    EXPECT_NEAR(got.r, want.r, 2) << where;
    EXPECT_NEAR(got.g, want.g, 2) << where;
    EXPECT_NEAR(got.b, want.b, 2) << where;
}

} // namespace

TEST_F(GL_PIXELS, ClearColour)
{
    start(1024, 768, false);
    expect_rgb(pixel(10, 10), {0x40, 0x40, 0x40}, "corner");
    EXPECT_EQ(m_render->end_frame(), 0);
    m_render->m_clear_color = 0xFF336699u;
    ASSERT_EQ(m_render->begin_frame(), 1);
    expect_rgb(pixel(1000, 700), {0x33, 0x66, 0x99}, "after a second clear");
}

TEST_F(GL_PIXELS, TexturedQuadLandsOnItsGamePixels)
{
    start(1024, 768, false);
    // A 2 x 1 picture: red on the left, blue on the right.
    std::vector<unsigned char> png = make_png(2, 1, 0xFF0000FFu);
    KC_TEXTURE* texture = m_render->load_texture_memory(png.data(), png.size());
    // A failed load would return the default texture, so this shows that the picture was decoded.
    ASSERT_NE(texture, m_render->m_default_texture);
    // Covers x 100 to 139 and y 200 to 239; the right and bottom edges are exclusive, which the
    // probes check on all four sides.
    quad(100, 200, 140, 240, 0xFFFFFFFFu, texture, TEXTURED_POINT_FILTER);
    expect_rgb(pixel(100, 200), {255, 0, 0}, "first pixel of the quad");
    expect_rgb(pixel(139, 239), {255, 0, 0}, "last pixel of the quad");
    expect_rgb(pixel(99, 200), {0x40, 0x40, 0x40}, "left of the quad");
    expect_rgb(pixel(100, 199), {0x40, 0x40, 0x40}, "above the quad");
    expect_rgb(pixel(140, 239), {0x40, 0x40, 0x40}, "right of the quad");
    expect_rgb(pixel(139, 240), {0x40, 0x40, 0x40}, "below the quad");

    // The vertex colour multiplies the texel.
    quad(300, 300, 310, 310, 0xFF00FF00u, texture, TEXTURED_POINT_FILTER);
    expect_rgb(pixel(305, 305), {0, 0, 0}, "red texel times green");
}

TEST_F(GL_PIXELS, LetterboxedPictureWithBars)
{
    // A 16:9 drawable: the 4:3 picture is 960 wide, 160 pixels of bar each side.
    start(1280, 720, true);
    EXPECT_FLOAT_EQ(m_render->m_letterbox.m_rows[0][0], 0.75f);
    quad(0, 0, 1024, 768, 0xFFFFFFFFu, nullptr, PLAIN);
    // A game pixel is 720 / 768 = 0.9375 drawable pixels, so x from -100 to 0 lands at about 66 to
    // 160. The bar is therefore red at 100 and still clear at 20.
    quad(-100, 0, 0, 768, 0xFFFF0000u, nullptr, PLAIN);
    expect_rgb(pixel(640, 360), {255, 255, 255}, "centre");
    // Probes stay a pixel inside the picture's edges at 160 and 1120, clear of the projection's
    // slight stretch.
    expect_rgb(pixel(161, 5), {255, 255, 255}, "left edge of the picture");
    expect_rgb(pixel(1118, 715), {255, 255, 255}, "right edge of the picture");
    expect_rgb(pixel(100, 360), {255, 0, 0}, "drawn on the left bar");
    expect_rgb(pixel(20, 360), {0x40, 0x40, 0x40}, "empty left bar");
    expect_rgb(pixel(1270, 360), {0x40, 0x40, 0x40}, "empty right bar");
}

TEST_F(GL_PIXELS, NormalAgainstAdditiveBlending)
{
    start(1024, 768, false);
    quad(0, 0, 100, 100, 0x80FF0000u, nullptr, PLAIN);
    quad(200, 0, 300, 100, 0x80FF0000u, nullptr, ADDITIVE);
    // Half red over grey 0x40: 0.5 * 255 + 0.5 * 64, and 0.5 * 255 + 64.
    expect_rgb(pixel(50, 50), {160, 32, 32}, "normal");
    expect_rgb(pixel(250, 50), {192, 64, 64}, "additive");
}

TEST_F(GL_PIXELS, PointSpritesHaveTheirOwnSize)
{
    start(1024, 768, false);
    std::vector<unsigned char> png = make_png(1, 1, 0xFFFFFFFFu);
    KC_TEXTURE* white = m_render->load_texture_memory(png.data(), png.size());
    KC_POINT_VERTEX points[2];
    points[0] = {300, 300, 0, 10, 0xFF00FF00u};
    points[1] = {500, 300, 0, 2, 0xFF0000FFu};
    // One call draws both points, so each size must come from its own vertex: 10 spans about 295
    // to 305, 2 spans 499 to 501. The white texture lets the vertex colour through unchanged.
    ASSERT_EQ(m_render->draw_points(points, 2, white, &SPRITES), 1);
    expect_rgb(pixel(300, 300), {0, 255, 0}, "centre of the big point");
    expect_rgb(pixel(296, 303), {0, 255, 0}, "inside the big point");
    expect_rgb(pixel(307, 300), {0x40, 0x40, 0x40}, "outside the big point");
    expect_rgb(pixel(500, 300), {0, 0, 255}, "small point");
    expect_rgb(pixel(503, 300), {0x40, 0x40, 0x40}, "outside the small point");
}
