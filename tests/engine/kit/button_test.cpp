/*
 * Mouse input is scripted one frame at a time into a push button and a toggle button, and the
 * tests compare the returned code, the state, the visible frame and the callbacks that ran; a last
 * test covers the restart of a blink helper. The callbacks append their names to one shared log,
 * which is emptied before a step whose calls are checked on their own. The strip is 500 pixels
 * wide and holds five frames, so a frame is recognised by the left texture coordinate of its quad:
 * frame 1 is 0.2, frame 4 is 0.8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/result.h"
#include "engine/kit/button.h"
#include "engine/kit/toggle_button.h"
#include "engine/kit/button_blink.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "recording_fixture.h"

using namespace KEL;

namespace {

// The callbacks are plain functions with no access to the fixture, so the log lives at namespace
// scope and outlasts each test; SetUp empties it.
std::vector<std::string> g_events;

int log_enter(intptr_t) { g_events.push_back("enter"); return 0; }
int log_leave(intptr_t) { g_events.push_back("leave"); return 0; }
int log_press(intptr_t) { g_events.push_back("press"); return 0; }
int log_left(intptr_t) { g_events.push_back("left"); return 0; }
int log_right(intptr_t) { g_events.push_back("right"); return 0; }

} // namespace

class ButtonTest : public RECORDING_TEST {
protected:
    void SetUp() override
    {
        RECORDING_TEST::SetUp();
        g_events.clear();
    }
    // A template, so that the push button and the toggle button can both be wired. The button
    // receives the addresses of fixture members, which stay valid because the tests' buttons are
    // locals and are gone before the fixture is.
    template <class BUTTON>
    void connect(BUTTON& button)
    {
        button.m_on_enter = &m_enter;
        button.m_on_leave = &m_leave;
        button.m_on_press = &m_press;
        button.m_on_left_click = &m_left;
        button.m_on_right_click = &m_right;
    }
    // Vertex 0 lies on the left edge of the quad, so this gives the frame number times 0.2.
    static float frame_u(const KC_SPRITE& sprite) { return sprite.m_vertices[0].m_u; }

    KC_TEXTURE m_strip = texture(500, 60);
    KC_CALLBACK m_enter{0, "enter", log_enter};
    KC_CALLBACK m_leave{0, "leave", log_leave};
    KC_CALLBACK m_press{0, "press", log_press};
    KC_CALLBACK m_left{0, "left", log_left};
    KC_CALLBACK m_right{0, "right", log_right};
};

TEST_F(ButtonTest, DefaultSizeIsOneFrameOfTheStrip)
{
    // Zero for both sizes takes the size of a frame: 500 / 5 = 100 wide and the full 60 high, with
    // the pivot in the middle.
    KC_BUTTON button(&m_strip, nullptr, KC_HIT_RECTANGLE, 0, 0);
    EXPECT_EQ(button.m_sprite->quad_width(), 100.0f);
    EXPECT_EQ(button.m_sprite->quad_height(), 60.0f);
    EXPECT_EQ(button.m_sprite->m_width, 500); // the size fields keep the strip's
    EXPECT_EQ(button.m_transform->m_pivot_x, 50.0f);
    EXPECT_EQ(button.m_transform->m_pivot_y, 30.0f);
    EXPECT_EQ(button.m_hit_shape->m_size_a, 100.0f);
    EXPECT_EQ(button.m_hit_shape->m_size_b, 60.0f);
    EXPECT_EQ(button.m_hit_shape->m_transform, button.m_transform);
    EXPECT_EQ(button.m_sprite->m_transform, button.m_transform);
    EXPECT_FLOAT_EQ(button.m_sprite->m_vertices[1].m_u, 0.2f);
    EXPECT_TRUE(button.m_owns_transform);

    // For a circle the size is a diameter: 80 gives a radius of 40 and a quad 80 high, although
    // the height argument is 0.
    KC_BUTTON circle(&m_strip, nullptr, KC_HIT_CIRCLE, 80, 0);
    EXPECT_EQ(circle.m_hit_shape->m_size_a, 40.0f);
    EXPECT_EQ(circle.m_sprite->quad_height(), 80.0f);

    KC_TRANSFORM shared;
    KC_BUTTON on_shared(&m_strip, &shared, KC_HIT_RECTANGLE, 0, 0);
    EXPECT_FALSE(on_shared.m_owns_transform);
    on_shared.init(&m_strip, nullptr, KC_HIT_RECTANGLE, 50, 20); // a second init replaces the parts
    EXPECT_TRUE(on_shared.m_owns_transform);
    EXPECT_EQ(on_shared.m_hit_shape->m_size_a, 50.0f);
}

TEST_F(ButtonTest, ScriptedLeftClickRightClickDragOutAndDisabled)
{
    KC_BUTTON button(&m_strip, nullptr, KC_HIT_RECTANGLE, 0, 0);
    // The hit area now spans x 150 to 250 and y 170 to 230, so (210, 210) is inside and (400, 210)
    // is outside.
    button.set_position_xy(200, 200);
    connect(button);
    // In left and right, 1 starts a press, 2 holds it and 255 releases it. On the frame where the
    // pointer enters, the result is nonzero and u still shows the old picture: the second row is
    // pressed at 0.0, and 0.4 follows a frame later. Dragging out ends the press, so the later
    // release outside reports nothing.
    const struct {
        int x, y, left, right;
        int result, state;
        float u;
        std::vector<std::string> events;
    } steps[] = {
        {10, 10, 0, 0, 0, KC_BUTTON_NORMAL, 0.0f, {}},
        {200, 200, 1, 0, 2, KC_BUTTON_PRESSED, 0.0f, {"enter", "press"}}, // no refresh yet
        {200, 200, 2, 0, 0, KC_BUTTON_PRESSED, 0.4f, {}},
        {210, 210, 255, 0, KC_RESULT_CLICKED, KC_BUTTON_HOVER, 0.2f, {"left"}},
        {210, 210, 0, 0, 0, KC_BUTTON_HOVER, 0.2f, {}},
        {210, 210, 0, 1, 0, KC_BUTTON_PRESSED, 0.4f, {"press"}},
        {210, 210, 0, 255, KC_RESULT_CLICKED, KC_BUTTON_HOVER, 0.2f, {"right"}},
        {210, 210, 1, 0, 0, KC_BUTTON_PRESSED, 0.4f, {"press"}},
        {400, 210, 2, 0, 0, KC_BUTTON_NORMAL, 0.0f, {"leave"}}, // dragged out
        {400, 210, 255, 0, 0, KC_BUTTON_NORMAL, 0.0f, {}},
        {200, 200, 0, 0, 1, KC_BUTTON_HOVER, 0.0f, {"enter"}},
    };
    int n = 0;
    for (const auto& s : steps) {
        g_events.clear();
        mouse(s.x, s.y, s.left, s.right);
        EXPECT_EQ(button.update(), s.result) << "step " << n;
        EXPECT_EQ(button.m_state, s.state) << "step " << n;
        EXPECT_NEAR(frame_u(*button.m_sprite), s.u, 1e-6) << "step " << n;
        EXPECT_EQ(g_events, s.events) << "step " << n;
        ++n;
    }

    button.set_disabled();
    EXPECT_FLOAT_EQ(frame_u(*button.m_sprite), 0.8f);
    g_events.clear();
    // A complete click over the middle of the disabled button: no result, no callback, and frame 4
    // stays.
    for (int left : {1, 2, 255}) {
        mouse(200, 200, left);
        EXPECT_EQ(button.update(), 0);
    }
    EXPECT_EQ(button.m_state, KC_BUTTON_DISABLED);
    EXPECT_FLOAT_EQ(frame_u(*button.m_sprite), 0.8f);
    EXPECT_TRUE(g_events.empty());
    button.set_normal();
    EXPECT_EQ(frame_u(*button.m_sprite), 0.0f);
}

TEST_F(ButtonTest, BothButtonsArmedReportButCallNoClickSlot)
{
    KC_BUTTON button(&m_strip, nullptr, KC_HIT_RECTANGLE, 0, 0);
    connect(button);
    mouse(0, 0);
    button.update(); // enter
    mouse(0, 0, 1, 1);
    button.update();
    EXPECT_TRUE(button.m_left_armed && button.m_right_armed);
    // Drops "enter" and "press", so that the empty log below speaks for the release alone.
    g_events.clear();
    mouse(0, 0, 255, 255);
    EXPECT_EQ(button.update(), KC_RESULT_CLICKED);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(ButtonTest, ToggleChecksAndUnchecksWithTheOverlay)
{
    KC_TOGGLE_BUTTON toggle(&m_strip);
    connect(toggle);
    EXPECT_EQ(toggle.m_hit_shape->m_type, KC_HIT_RECTANGLE);
    EXPECT_TRUE(toggle.m_owns_transform);
    // The first click checks the button and the second unchecks it. A press on a checked button
    // leaves the state alone, which is why the fifth row still expects KC_BUTTON_CHECKED.
    const struct {
        int left;
        int result, state;
    } steps[] = {
        {0, 0, KC_BUTTON_HOVER}, {1, 0, KC_BUTTON_PRESSED}, {255, KC_RESULT_CLICKED, KC_BUTTON_CHECKED},
        {0, 0, KC_BUTTON_CHECKED}, {1, 0, KC_BUTTON_CHECKED}, {255, KC_RESULT_CLICKED, KC_BUTTON_HOVER},
    };
    int clicks = 0;
    for (const auto& s : steps) {
        mouse(0, 0, s.left);
        const int result = toggle.update();
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(toggle.m_state, s.state);
        clicks += result == KC_RESULT_CLICKED;
        if (s.state == KC_BUTTON_CHECKED && s.left == 0) {
            // Hovered and unarmed while checked: frame 1 under the check overlay.
            toggle.draw();
            // Two quads of four vertices each: the base frame starts at v[0] and the overlay,
            // frame 3, at v[4].
            const auto v = drawn();
            ASSERT_EQ(v.size(), 8u);
            EXPECT_FLOAT_EQ(v[0].m_u, 0.2f);
            EXPECT_FLOAT_EQ(v[4].m_u, 0.6f);
        }
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "left"), 2);
}

TEST_F(ButtonTest, ToggleCheckedBaseFramesAndLeaving)
{
    KC_TOGGLE_BUTTON toggle(&m_strip);
    toggle.m_state = KC_BUTTON_CHECKED;
    // The base frame follows the pointer even though the state stays checked: away is frame 0,
    // hovering frame 1, pressing frame 2, and dragging out while held returns to frame 0.
    const struct {
        int x, left;
        float base_u;
    } cases[] = {{500, 0, 0.0f}, {0, 0, 0.2f}, {0, 1, 0.4f}, {500, 2, 0.0f}};
    for (const auto& c : cases) {
        mouse(c.x, 0, c.left);
        EXPECT_EQ(toggle.update(), 0);
        toggle.draw();
        const auto v = drawn();
        ASSERT_EQ(v.size(), 8u);
        EXPECT_FLOAT_EQ(v[0].m_u, c.base_u) << c.x << " " << c.left;
        EXPECT_FLOAT_EQ(v[4].m_u, 0.6f);
    }
    EXPECT_FALSE(toggle.m_left_armed); // leaving clears the flags
    toggle.m_state = KC_BUTTON_DISABLED;
    mouse(0, 0, 1);
    EXPECT_EQ(toggle.update(), 0);
    EXPECT_EQ(toggle.m_state, KC_BUTTON_DISABLED);
}

TEST_F(ButtonTest, BlinkRestartSetsTheButtonNormal)
{
    KC_BUTTON button(&m_strip, nullptr, KC_HIT_RECTANGLE, 0, 0);
    // The button starts on frame 4 and the counters start nonzero, so each value reset by
    // restart() is seen to change.
    button.set_disabled();
    KC_BUTTON_BLINK blink;
    blink.m_button = &button;
    blink.m_blink_time = 3;
    blink.m_blinks = 4;
    blink.restart();
    EXPECT_TRUE(blink.m_blinking);
    EXPECT_EQ(blink.m_blink_time, 0.0f);
    EXPECT_EQ(blink.m_blinks, 0);
    EXPECT_EQ(button.m_state, KC_BUTTON_NORMAL);
    EXPECT_EQ(button.m_sprite->m_vertices[0].m_u, 0.0f);
}
