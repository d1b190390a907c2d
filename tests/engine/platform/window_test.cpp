/*
 * Checks the window, its full-screen letterbox and the message boxes. compute_letterbox is tried
 * on its own first, then through set_mode, with mouse moves sent through the real pump to see them
 * come back as game pixels. The window tests overwrite the global desktop size to imitate other
 * screens, and the fixture puts it back. Each test destroys its SDL window itself before TearDown
 * shuts SDL down.
 */
#include "engine/platform/input.h"
#include "engine/platform/message_box.h"
#include "engine/platform/message_pump.h"
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace KEL;

namespace {

TEST(Letterbox, ScaleOffsetsAndClipPerDesktop)
{
    // The scale is the smaller of the two ratios, and the rest is split evenly. For 1920 x 1080
    // that is 1080 / 768 = 1.40625 against 1.875, so the picture is 1440 wide and (1920 - 1440) /
    // 2 = 240 is left on each side. For 1280 x 1024 it is 1.25, a height of 960 and 32 above and
    // below.
    struct CASE {
        int desktop_width, desktop_height;
        float scale, offset_x, offset_y;
        bool clipped;
        SDL_Rect clip;
    } cases[] = {
        {1920, 1080, 1.40625f, 240.0f, 0.0f, true, {240, 0, 1440, 1080}},
        {1280, 1024, 1.25f, 0.0f, 32.0f, true, {0, 32, 1280, 960}},
        {1024, 768, 1.0f, 0.0f, 0.0f, false, {0, 0, 0, 0}},
        // A desktop SDL could not measure: no letterbox rather than a zero
        // scale that mouse positions would be divided by.
        {0, 0, 1.0f, 0.0f, 0.0f, false, {0, 0, 0, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop_width << "x" << c.desktop_height);
        KC_LETTERBOX box = compute_letterbox(1024, 768, c.desktop_width, c.desktop_height);
        EXPECT_EQ(box.m_scale, c.scale);
        EXPECT_EQ(box.m_offset_x, c.offset_x);
        EXPECT_EQ(box.m_offset_y, c.offset_y);
        EXPECT_EQ(box.m_clipped, c.clipped);
        EXPECT_EQ(box.m_clip.x, c.clip.x);
        EXPECT_EQ(box.m_clip.y, c.clip.y);
        EXPECT_EQ(box.m_clip.w, c.clip.w);
        EXPECT_EQ(box.m_clip.h, c.clip.h);
    }
}

// Expects the neutral state: scale 1, no offset, no clipping, and a window point that maps to
// itself.
void expect_no_letterbox(const KC_WINDOW& window)
{
    EXPECT_EQ(window.m_scale, 1.0f);
    EXPECT_EQ(window.m_offset_x, 0.0f);
    EXPECT_EQ(window.m_offset_y, 0.0f);
    EXPECT_FALSE(window.m_clipped);
    int x = 0, y = 0;
    window.to_game_pixels(700, 20, x, y);
    EXPECT_EQ(x, 700);
    EXPECT_EQ(y, 20);
}

struct MOUSE_CASE {
    int x, y, game_x, game_y;
};

// Each window position goes through the real pump as a mouse move.
void expect_mouse_mapping(const KC_INPUT& input, const std::vector<MOUSE_CASE>& cases)
{
    for (const MOUSE_CASE& c : cases) {
        // Takes in whatever SDL queued before, so that the pushed move is the last one the input
        // sees. A KC_INPUT must be alive, and g_window set, before this helper is called.
        pump_messages();
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = c.x;
        event.motion.y = c.y;
        SDL_PushEvent(&event);
        pump_messages();
        EXPECT_EQ(input.m_mouse_x, c.game_x) << c.x << "," << c.y;
        EXPECT_EQ(input.m_mouse_y, c.game_y) << c.x << "," << c.y;
    }
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests write their own desktop size into these globals, so the values from before are
        // kept and restored.
        m_desktop_width = g_desktop_width;
        m_desktop_height = g_desktop_height;
    }
    void TearDown() override
    {
        // The window and input were locals of the test body and are already destroyed here, so the
        // globals must not keep pointing at them.
        g_window = nullptr;
        g_input = nullptr;
        g_desktop_width = m_desktop_width;
        g_desktop_height = m_desktop_height;
        SDL_Quit();
    }
    int m_desktop_width = 0;
    int m_desktop_height = 0;
};

TEST_F(WindowTest, CreatesAnOffscreenWindowAndMeasuresTheDesktop)
{
    KC_WINDOW window;
    // Read before create is called: constructing the KC_WINDOW is what measures the desktop.
    EXPECT_GT(g_desktop_width, 0);
    EXPECT_GT(g_desktop_height, 0);
    ASSERT_EQ(window.create("Mahjong"), 1) << SDL_GetError();
    ASSERT_NE(window.sdl_window(), nullptr);
    int width = 0, height = 0;
    SDL_GetWindowSize(window.sdl_window(), &width, &height);
    // create is given only a title, so this is the size it picks by itself.
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    EXPECT_NE(SDL_GetWindowFlags(window.sdl_window()) & SDL_WINDOW_OPENGL, 0u);
    window.set_title("Another title");
    EXPECT_STREQ(SDL_GetWindowTitle(window.sdl_window()), "Another title");
    SDL_DestroyWindow(window.m_handle);
}

TEST_F(WindowTest, FullScreenMapsTheMouseBackIntoGamePixels)
{
    // Mouse positions lose the offset, are divided by the scale and cut toward zero: (960 - 240) /
    // 1.40625 = 512. Points on the bars are not clamped: (100 - 240) / 1.40625 = -99.55 gives -99,
    // and (10 - 32) / 1.25 = -17.6 gives -17.
    struct DESKTOP {
        int width, height;
        float scale, offset_x, offset_y;
        std::vector<MOUSE_CASE> mouse;
    } desktops[] = {
        {1920, 1080, 1.40625f, 240.0f, 0.0f,
         {{960, 540, 512, 384}, {240, 0, 0, 0}, {1679, 1079, 1023, 767}, {100, 10, -99, 7}}},
        {1280, 1024, 1.25f, 0.0f, 32.0f,
         {{640, 512, 512, 384}, {0, 32, 0, 0}, {1279, 991, 1023, 767}, {10, 10, 8, -17}}},
    };
    for (const DESKTOP& d : desktops) {
        SCOPED_TRACE(testing::Message() << d.width << "x" << d.height);
        KC_WINDOW window;
        ASSERT_EQ(window.create("letterbox"), 1) << SDL_GetError();
        g_window = &window;
        KC_INPUT input;
        // Set after the window is constructed, which measures the real desktop, and before
        // set_mode, which works out the letterbox from these values.
        g_desktop_width = d.width;
        g_desktop_height = d.height;
        window.set_mode(1024, 768, true, true);
        EXPECT_EQ(window.m_scale, d.scale);
        EXPECT_EQ(window.m_offset_x, d.offset_x);
        EXPECT_EQ(window.m_offset_y, d.offset_y);
        EXPECT_TRUE(window.m_clipped);
        expect_mouse_mapping(input, d.mouse);

        // Back to a window: no letterbox, client pixels are game pixels.
        window.set_mode(1024, 768, false, true);
        expect_no_letterbox(window);
        SDL_DestroyWindow(window.m_handle);
    }
}

TEST_F(WindowTest, FullScreenOfTheDesktopSizeNeedsNoLetterbox)
{
    KC_WINDOW window;
    ASSERT_EQ(window.create("equal"), 1) << SDL_GetError();
    g_desktop_width = 1024;
    g_desktop_height = 768;
    window.set_mode(1024, 768, true, true);
    expect_no_letterbox(window);
    SDL_DestroyWindow(window.m_handle);
}

TEST_F(WindowTest, AWindowThatCannotBeMadeIsReportedAsFailure)
{
    // The dummy video driver has no OpenGL, so no window can be made.
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    std::string saved = previous ? previous : "";
    // SDL reads the variable when its video part starts, so it has to be shut down before another
    // driver can be chosen.
    SDL_Quit();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    KC_WINDOW window;
    EXPECT_EQ(window.create("no window"), -1);
    EXPECT_EQ(window.sdl_window(), nullptr);
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

TEST(MessageBox, HeadlessSystemBoxWritesToStderrWithoutWaiting)
{
    KC_SYSTEM_MESSAGE_BOX box;
    testing::internal::CaptureStderr();
    // Returns 1 at once with nobody to press a button; the caption and text are joined by a colon
    // on one line.
    EXPECT_EQ(box.show(KC_MESSAGE_BOX_WARNING, "Warning", "No sound device"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: No sound device\n");
}

TEST(MessageBox, TheGlobalBoxCanBeAnsweredByATest)
{
    KC_RECORDING_MESSAGE_BOX recording;
    KC_MESSAGE_BOX* previous = g_message_box;
    g_message_box = &recording;
    EXPECT_EQ(show_message_box(KC_MESSAGE_BOX_ERROR, "Error", "text"), 1);
    // Put back before the ASSERT below, which could leave the test while the global still pointed
    // at the local box.
    g_message_box = previous;
    ASSERT_EQ(recording.m_shown.size(), 1u);
    EXPECT_EQ(recording.m_shown[0].m_kind, KC_MESSAGE_BOX_ERROR);
    EXPECT_EQ(recording.m_shown[0].m_caption, "Error");
}

} // namespace
