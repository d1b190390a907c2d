/*
 * Logging probes stand in for controls to show how a tree of GUI objects is walked, and real bars
 * and a slider are then checked by their values and recorded quads. Update and input visit
 * children before their parent, while drawing goes parent first. An event returned by a child ends
 * the input walk and, for some codes, moves the focus to that child's branch. The bar tests follow
 * a percentage through clamping to the fraction, the value and the visible part of the texture,
 * and the slider tests do the same for a dragged knob.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/kit/animation_bar.h"
#include "engine/kit/gui_object.h"
#include "engine/kit/progress_bar.h"
#include "engine/kit/slider.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "recording_fixture.h"

using namespace KEL;

namespace {

// Reports a scripted code from its input phase and logs every phase it runs.
class PROBE : public KC_GUI_OBJECT {
public:
    // The log is held by reference and shared by all probes of a test, so the order of its entries
    // is the order of the walk. The tests declare it before the probes, so it outlives them.
    PROBE(std::vector<std::string>& log, const char* name, int code = 0)
        : KC_GUI_OBJECT(0), m_log(log), m_name(name)
    {
        m_event.m_code = code;
    }
    KC_GUI_EVENT* update() override { return run("update"); }
    KC_GUI_EVENT* handle_input() override { return run("input"); }
    void draw() override { m_log.push_back(m_name + ":draw"); }

    // A zero code returns nullptr, which lets the walk go on; any other code hands out the address
    // of the probe's own event, so a test can tell who reported.
    KC_GUI_EVENT* run(const char* phase)
    {
        m_log.push_back(m_name + ":" + phase);
        return m_event.m_code ? &m_event : nullptr;
    }
    std::vector<std::string>& m_log;
    std::string m_name;
};

// The slot passes the bar's address as a KC_GUI_OBJECT, so it is cast back to that type first and
// then down to the progress base; a direct cast would skip any pointer adjustment between the two.
// The event id serves as the counter.
int count_completion(intptr_t bar)
{
    ++static_cast<KC_BASEPROGRESS*>(reinterpret_cast<KC_GUI_OBJECT*>(bar))->m_event.m_id;
    return 0;
}

} // namespace

TEST(GuiTree, DisabledSubtreeIsNotVisited)
{
    std::vector<std::string> log;
    PROBE root(log, "root");
    PROBE child(log, "child");
    PROBE grandchild(log, "grandchild");
    PROBE sibling(log, "sibling");
    root.m_children = {&child, &sibling};
    child.m_children = {&grandchild};
    child.m_enabled = false;
    // The same expectations hold for both phases, so they run through member pointers and compare
    // just the name in front of the colon. The grandchild is skipped along with its disabled
    // parent.
    for (auto phase : {&KC_GUI_OBJECT::dispatch_update, &KC_GUI_OBJECT::dispatch_input}) {
        log.clear();
        EXPECT_EQ((root.*phase)(), nullptr);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].substr(0, 8), "sibling:");
        EXPECT_EQ(log[1].substr(0, 5), "root:");
    }
    root.m_enabled = false;
    log.clear();
    EXPECT_EQ(root.dispatch_action(), nullptr);
    EXPECT_EQ(root.dispatch_submit(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST(GuiTree, ReportingChildTakesTheFocusFromItsSiblings)
{
    // With the first four codes the root gains the focus, and the reporter's siblings lose it
    // together with their children. With the last two nobody's focus changes.
    const struct {
        int code;
        bool moves_focus;
    } cases[] = {{2, true}, {7, true}, {8, true}, {11, true}, {10, false}, {3, false}};
    for (const auto& c : cases) {
        std::vector<std::string> log;
        PROBE root(log, "root");
        PROBE first(log, "first");
        PROBE first_child(log, "first_child");
        PROBE reporter(log, "reporter", c.code);
        PROBE reporter_child(log, "reporter_child");
        PROBE after(log, "after");
        root.m_children = {&first, &reporter, &after};
        first.m_children = {&first_child};
        reporter.m_children = {&reporter_child};
        // The root and the reporter are left unfocused and the others start focused, so both a
        // gain and a loss can be seen. The reporter's own child must keep its focus in every case.
        for (KC_GUI_OBJECT* o : {(KC_GUI_OBJECT*)&first, (KC_GUI_OBJECT*)&first_child, (KC_GUI_OBJECT*)&after,
                                 (KC_GUI_OBJECT*)&reporter_child})
            o->m_focused = true;

        EXPECT_EQ(root.dispatch_input(), &reporter.m_event) << c.code;
        EXPECT_EQ(log.back(), "reporter:input"); // neither "after" nor the root ran
        EXPECT_EQ(root.m_focused, c.moves_focus) << c.code;
        EXPECT_EQ(first.m_focused, !c.moves_focus) << c.code;
        EXPECT_EQ(first_child.m_focused, !c.moves_focus) << c.code;
        EXPECT_EQ(after.m_focused, !c.moves_focus) << c.code;
        EXPECT_TRUE(reporter_child.m_focused) << c.code;
    }
}

TEST(GuiTree, DrawTreeSkipsInvisibleSubtrees)
{
    std::vector<std::string> log;
    PROBE root(log, "root");
    PROBE hidden(log, "hidden");
    PROBE hidden_child(log, "hidden_child");
    PROBE shown(log, "shown");
    root.m_children = {&hidden, &shown};
    hidden.m_children = {&hidden_child};
    hidden.m_visible = false;
    root.draw_tree();
    EXPECT_EQ(log, (std::vector<std::string>{"root:draw", "shown:draw"}));
    // Setting the focus goes through the whole tree, hidden branches included, unlike drawing.
    root.set_focused_tree(true);
    EXPECT_TRUE(hidden_child.m_focused);
}

using GuiBarTest = RECORDING_TEST;

TEST_F(GuiBarTest, PercentClampsAndProgressFillSharesTheLeftEdge)
{
    // The texture holds the frame in its left half and the fill in its right half, so a width of
    // 400 makes a bar of 200.
    KC_TEXTURE t = texture(400, 30);
    KC_GUI_PROGRESS_BAR bar(&t);
    EXPECT_EQ(bar.m_event.m_id, 34);
    EXPECT_EQ(bar.m_type, 5);
    EXPECT_EQ(bar.m_width, 200);
    EXPECT_EQ(bar.m_frame->quad_width(), 200.0f);
    EXPECT_FLOAT_EQ(bar.m_frame->m_vertices[1].m_u, 0.5f);

    bar.set_percent(150);
    EXPECT_EQ(bar.m_fraction, 1.0f);
    EXPECT_TRUE(bar.m_complete);
    EXPECT_EQ(bar.m_value, 100.0f);
    bar.set_percent(-5);
    EXPECT_EQ(bar.m_fraction, 0.0f);
    EXPECT_FALSE(bar.m_complete);

    // At 25 percent the value is 10 + 0.25 * 10 = 12.5. The fill is 200 * 0.25 = 50 wide and shows
    // the same share of its half of the texture, ending at 0.5 + 0.25 * 0.5 = 0.625.
    bar.m_minimum = 10;
    bar.m_maximum = 20;
    bar.set_percent(25);
    EXPECT_EQ(bar.m_value, 12.5f);
    EXPECT_EQ(bar.m_fill->quad_width(), 50.0f);
    EXPECT_FLOAT_EQ(bar.m_fill->m_vertices[0].m_u, 0.5f);
    EXPECT_FLOAT_EQ(bar.m_fill->m_vertices[1].m_u, 0.625f);

    // The position is the centre: 300 - 100 = 200 for the left edge and 100 - 15 = 85 for the top.
    // The fill grows to the right from that same edge.
    bar.set_position(300, 100, 0);
    bar.draw_tree();
    const auto v = drawn();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[0].m_x, 200); // frame left edge
    EXPECT_FLOAT_EQ(v[4].m_x, 200); // fill left edge
    EXPECT_FLOAT_EQ(v[5].m_x, 250);
    EXPECT_FLOAT_EQ(v[4].m_y, 85);

    // Resizing keeps the fraction: 25 percent of the new width of 100.
    bar.set_size(100, 10);
    EXPECT_EQ(bar.m_fill->quad_width(), 25.0f);
    EXPECT_EQ(bar.m_transform->m_pivot_x, 50.0f);
}

TEST_F(GuiBarTest, AnimationBarFrames)
{
    KC_TEXTURE t = texture(500, 700);
    KC_GUI_ANIMATION_BAR bar(&t);
    EXPECT_EQ(bar.m_type, 6);
    EXPECT_EQ(bar.m_cell_width, 100);
    EXPECT_EQ(bar.m_cell_height, 100);
    EXPECT_EQ(bar.get_width(), 100.0f);
    EXPECT_EQ(bar.m_transform->m_pivot_x, 50.0f);
    // The sheet has 5 columns and 7 rows of 100 pixel cells. The expected cells fit frame 32 *
    // fraction, cut to an integer and counted along the rows: 50 percent is frame 16, row 3 and
    // column 1; 99 percent is frame 31, row 6 and column 1.
    const struct {
        float percent;
        float u, v;
    } cases[] = {{50, 0.2f, 3.0f / 7}, {100, 0.4f, 6.0f / 7}, {0, 0, 0}, {99, 0.2f, 6.0f / 7}};
    for (const auto& c : cases) {
        bar.set_percent(c.percent);
        EXPECT_NEAR(bar.m_sheet->m_vertices[0].m_u, c.u, 1e-6) << c.percent;
        EXPECT_NEAR(bar.m_sheet->m_vertices[0].m_v, c.v, 1e-6) << c.percent;
    }
    bar.set_size(40, 20);
    EXPECT_EQ(bar.get_height(), 20.0f);
    EXPECT_EQ(bar.m_transform->m_pivot_y, 10.0f);
}

TEST_F(GuiBarTest, CompletionFiresOncePerRise)
{
    KC_TEXTURE t = texture(500, 700);
    KC_GUI_PROGRESS_BAR progress(&t);
    KC_GUI_ANIMATION_BAR animation(&t);
    // The casts give the list a single element type, since the two bars are of different classes.
    for (KC_BASEPROGRESS* bar : {(KC_BASEPROGRESS*)&progress, (KC_BASEPROGRESS*)&animation}) {
        KC_CALLBACK slot{0, "complete", count_completion};
        bar->m_on_complete = &slot;
        bar->m_event.m_id = 0; // counts the calls, which receive the bar itself
        // The bar becomes complete twice, from 50 to 100 and from 99 to 100. Repeating 100, or
        // passing 120, which is clamped, is no new rise.
        for (float p : {50.0f, 100.0f, 100.0f, 120.0f, 99.0f, 100.0f, 100.0f})
            bar->set_percent(p);
        EXPECT_EQ(bar->m_event.m_id, 2);
        // The slot dies at the end of this pass while the bar lives on, so the pointer must not
        // stay behind.
        bar->m_on_complete = nullptr;
    }
}

class GuiSliderTest : public RECORDING_TEST {
protected:
    void SetUp() override
    {
        RECORDING_TEST::SetUp();
        m_slider = std::make_unique<KC_GUI_SLIDER>(&m_bar_texture, &m_knob_texture);
        m_slider->m_bar->set_position(300, 100, 0);
        m_slider->m_knob->set_position(300, 100, 0);
    }
    KC_TEXTURE m_bar_texture = texture(400, 20);
    KC_TEXTURE m_knob_texture = texture(20, 20);
    std::unique_ptr<KC_GUI_SLIDER> m_slider;
};

TEST_F(GuiSliderTest, DragClampsTheKnobAndStepsTheFraction)
{
    // The bar spans x 200 to 400, and the knob's centre stops half a knob short of either end, at
    // 210 and 390. The fraction is (x - 200) / 200 cut to hundredths: 333 gives 0.665 and so 0.66.
    // A press off the knob starts no drag, even while the button stays down, and y never moves the
    // knob.
    const struct {
        int x, y, left;
        int result;
        float knob_x, fraction;
    } steps[] = {
        {300, 200, 1, 0, 300, 0}, // press off the knob
        {300, 200, 2, 0, 300, 0},
        {310, 110, 1, 1, 310, 0.55f}, // press on the knob's corner
        {100, 500, 2, 1, 210, 0.05f},
        {500, 500, 2, 1, 390, 0.95f},
        {333, 500, 2, 1, 333, 0.66f},
        {250, 500, 255, 1, 333, 0.66f}, // the drag ends where it was
        {250, 500, 0, 0, 333, 0.66f},
    };
    int n = 0;
    for (const auto& s : steps) {
        mouse(s.x, s.y, s.left);
        EXPECT_EQ(m_slider->update(), s.result) << "step " << n;
        EXPECT_EQ(m_slider->m_knob->get_position().m_x, s.knob_x) << "step " << n;
        EXPECT_NEAR(m_slider->m_bar->m_fraction, s.fraction, 1e-6) << "step " << n;
        EXPECT_EQ(m_slider->m_knob->get_position().m_y, 100.0f);
        ++n;
    }
    EXPECT_NEAR(m_slider->m_bar->m_value, 66.0f, 1e-4);
    EXPECT_FALSE(m_slider->m_bar->m_complete);
}

TEST_F(GuiSliderTest, DrawsBarThenKnobUnlessHidden)
{
    m_slider->draw();
    // Three quads: the bar's frame, its fill, which is recorded even at fraction 0, and the knob.
    EXPECT_EQ(drawn().size(), 12u);
    m_slider->m_bar->m_visible = false;
    m_slider->draw();
    EXPECT_EQ(drawn().size(), 4u);
}
