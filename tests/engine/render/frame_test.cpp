/*
 * Checks the order of calls KC_RENDER accepts around a frame, reading the results from its own
 * counters and from a recording device instead of a screen. RECORDING_RENDER gives the renderer
 * ownership of the device and keeps a raw pointer, through which the tests read what was recorded,
 * change the drawable size and switch on failures. The last test builds its renderers by hand
 * because it needs the start itself to fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/globals.h"
#include "recording_render.h"

using namespace KEL;

TEST(FRAMES, BracketAlternatesAndClearsWithTheClearColour)
{
    RECORDING_RENDER r;
    ASSERT_EQ(r.result, 1);
    // No frame is open yet, so end_frame refuses; a second begin_frame inside an open frame is
    // refused likewise.
    EXPECT_EQ(r.render.end_frame(), -1);
    r.render.m_clear_color = 0xFF000000u;
    EXPECT_EQ(r.render.begin_frame(), 1);
    EXPECT_EQ(r.render.begin_frame(), -1);
    EXPECT_EQ(r.device->m_clear_color, 0xFF000000u);
    EXPECT_EQ(r.render.end_frame(), 0);
    EXPECT_EQ(r.device->m_presents, 1);
    EXPECT_EQ(r.render.m_frame_state, 1);
}

TEST(FRAMES, CountersStartEachFrameAtZeroAndEndFrameFlushes)
{
    RECORDING_RENDER r;
    std::vector<KC_VERTEX> vertices(3);
    const KC_RENDER_STATE key{0x2432, 0};
    ASSERT_EQ(r.render.begin_frame(), 1);
    r.render.submit_triangles(vertices.data(), nullptr, &key, 3, nullptr, 0);
    EXPECT_EQ(r.render.m_submit_count, 1);
    // The triangle may wait in the batch until here; end_frame flushes it, giving one draw and one
    // flush.
    r.render.end_frame();
    EXPECT_EQ(r.device->m_draws.size(), 1u);
    EXPECT_EQ(r.render.m_flush_count, 1);
    ASSERT_EQ(r.render.begin_frame(), 1);
    EXPECT_EQ(r.render.m_submit_count, 0);
    EXPECT_EQ(r.render.m_flush_count, 0);
    EXPECT_EQ(r.render.m_state_change_count, 0);
}

TEST(FRAMES, ModeChangeResetsAtOnceAndEqualModeDoesNothing)
{
    RECORDING_RENDER r(1920, 1080);
    // Counted after the start, so only resets caused by the calls below matter.
    const int resets = r.device->m_resets;
    EXPECT_EQ(r.render.set_mode(1024, 768, false, false), 1);
    EXPECT_EQ(r.device->m_resets, resets);
    EXPECT_EQ(r.render.set_mode(1024, 768, true, true), 1);
    EXPECT_EQ(r.device->m_resets, resets + 1);
    EXPECT_EQ(r.render.m_full_screen, 1);
    // With the desktop size in use, the back buffer takes the drawable's 1920, not the requested
    // 1024.
    EXPECT_EQ(r.render.m_back_width, 1920);
    EXPECT_EQ(r.render.begin_frame(), 1);
    EXPECT_EQ(r.device->m_resets, resets + 1);
}

TEST(FRAMES, DrawableOfANewSizeIsResetBeforeTheFrame)
{
    RECORDING_RENDER r(1024, 768);
    r.render.set_mode(1024, 768, true, true);
    r.device->m_width = 1920;
    r.device->m_height = 1080;
    EXPECT_EQ(r.render.begin_frame(), 1);
    EXPECT_EQ(r.render.m_back_width, 1920);
    // A 4:3 picture on a 16:9 drawable: (4 / 3) / (16 / 9) = 0.75.
    EXPECT_FLOAT_EQ(r.render.m_letterbox.m_rows[0][0], 0.75f);
}

TEST(FRAMES, FailedResetMeansNoFramesUntilOneSucceeds)
{
    RECORDING_RENDER r;
    r.device->m_fail_reset = true;
    EXPECT_EQ(r.render.set_mode(800, 600, false, false), -1);
    EXPECT_EQ(r.render.begin_frame(), -1);
    std::vector<KC_VERTEX> vertices(3);
    const KC_RENDER_STATE key{0x2432, 0};
    EXPECT_EQ(r.render.submit_triangles(vertices.data(), nullptr, &key, 3, nullptr, 0), -1);
    r.device->m_fail_reset = false;
    // No new set_mode is needed; begin_frame recovers once the device accepts a reset.
    EXPECT_EQ(r.render.begin_frame(), 1);
}

TEST(FRAMES, StartWithoutADeviceFailsWithAMessage)
{
    struct CASE {
        bool fail_reset;
        bool fail_textures;
    } cases[] = {{true, false}, {false, true}};
    for (const CASE& c : cases) {
        // Cleared each round so that a message left by the previous case cannot satisfy the check.
        g_engine_message.clear();
        KC_RENDER render;
        auto device = std::make_unique<KC_RECORDING_DEVICE>();
        device->m_fail_reset = c.fail_reset;
        device->m_fail_textures = c.fail_textures;
        EXPECT_EQ(render.init_with_device(0.1f, 0.0f, std::move(device)), -1);
        EXPECT_FALSE(g_engine_message.empty());
    }
    KC_RENDER render;
    EXPECT_EQ(render.init_with_device(0.1f, 0.0f, nullptr), -1);
    EXPECT_EQ(render.init(0.1f, 0.0f, nullptr), -1);
    EXPECT_EQ(g_engine_message, "There is no window to draw in.");
    EXPECT_EQ(render.begin_frame(), -1);
    EXPECT_EQ(g_render, &render);
}
