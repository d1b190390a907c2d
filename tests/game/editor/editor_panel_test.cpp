/*
 * Drives the level editor's panel through typing and clicks, then checks its controls and the
 * level data it reports. Each test gets a new panel, and the fixture stores the panel's update in
 * the inherited m_step, so no test calls update itself. Level data passes through show_level and
 * read_level, which must agree with each other. The last test counts vertices on a recording
 * device instead of looking at controls.
 */
#include "editor_fixture.h"

#include "engine/kit/sprite.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"

namespace {

class EDITOR_PANEL_TEST : public EDITOR_INPUT_TEST {
protected:
    void SetUp() override
    {
        EDITOR_INPUT_TEST::SetUp();
        m_panel = std::make_unique<EDITOR_PANEL>(m_art);
        // The lambda looks m_panel up at each call instead of holding one panel, so it must not
        // run while m_panel is empty.
        m_step = [this] { m_panel->update(); };
    }
    std::unique_ptr<EDITOR_PANEL> m_panel;
};

TEST_F(EDITOR_PANEL_TEST, TaskKindsAreARadioGroup)
{
    type_into(m_panel->m_task1_box, L"1.15");
    click(m_panel->m_task1_time);
    EXPECT_EQ(m_panel->m_task1_time.m_state, KEL::KC_BUTTON_CHECKED);
    click(m_panel->m_task1_moves);
    EXPECT_EQ(m_panel->m_task1_moves.m_state, KEL::KC_BUTTON_CHECKED);
    EXPECT_NE(m_panel->m_task1_time.m_state, KEL::KC_BUTTON_CHECKED);
    EXPECT_NE(m_panel->m_task1_money.m_state, KEL::KC_BUTTON_CHECKED);
    EXPECT_NE(m_panel->m_task2_time.m_state, KEL::KC_BUTTON_CHECKED); // the other task's group is its own

    SUIT_FLAGS suits{};
    int specials = 3;
    EXTRA_TASK tasks[2];
    m_panel->read_level(suits, specials, tasks);
    EXPECT_EQ(tasks[0].m_type, TASK_MOVES);
    // The same "1.15" that stands for 75 as a time gives 1 as a number of moves: what follows the
    // dot does not count.
    EXPECT_EQ(tasks[0].m_target, 1);
    EXPECT_EQ(tasks[1].m_type, TASK_NONE);
    EXPECT_EQ(specials, 3); // no count typed: the level's own stays
}

TEST_F(EDITOR_PANEL_TEST, PickerChoosesATypeAndCloses)
{
    EXPECT_EQ(m_panel->m_current_type, CHIP_TYPE_EDITOR);
    click(m_panel->m_type_buttons[7]); // closed: the type buttons do not listen
    EXPECT_EQ(m_panel->m_current_type, CHIP_TYPE_EDITOR);
    click(m_panel->m_picker_button);
    ASSERT_TRUE(m_panel->m_picker_open);
    click(m_panel->m_type_buttons[7]);
    EXPECT_EQ(m_panel->m_current_type, 7);
    EXPECT_FALSE(m_panel->m_picker_open);
}

TEST_F(EDITOR_PANEL_TEST, TypeButtonsShowTheirCell)
{
    // Type t shows cell t + 1 of 9 x 5: type 8 is the first cell of the second row.
    const KEL::KC_SPRITE& sprite = *m_panel->m_type_buttons[8].m_sprite;
    // Cell 9 lies in column 9 % 9 = 0 and row 9 / 9 = 1, so u is 0 and v is 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(sprite.m_vertices[0].m_u, 0.0f);
    EXPECT_FLOAT_EQ(sprite.m_vertices[0].m_v, 0.2f);
}

TEST_F(EDITOR_PANEL_TEST, TextFocusFollowsPresses)
{
    EXPECT_FALSE(m_panel->has_text_focus());
    type_into(m_panel->m_specs_box, L"4");
    EXPECT_TRUE(m_panel->has_text_focus());
    click(m_panel->m_save_button);
    EXPECT_FALSE(m_panel->has_text_focus());
}

TEST_F(EDITOR_PANEL_TEST, ShowsALoadedLevelAndReadsItBack)
{
    SUIT_FLAGS suits{};
    suits[SUIT_DOTS] = suits[SUIT_WINDS] = true;
    const EXTRA_TASK shown[2] = {{TASK_TIME, 75}, {TASK_MONEY, 2200}};
    m_panel->show_level(suits, 6, shown);
    // A time target is shown as minutes and seconds: 75 is 1 x 60 + 15. Reading it back below must
    // give 75 again.
    EXPECT_EQ(EDITOR_PANEL::text_of(m_panel->m_task1_box), "1.15");

    SUIT_FLAGS read{};
    int specials = 0;
    EXTRA_TASK tasks[2];
    m_panel->read_level(read, specials, tasks);
    EXPECT_EQ(read, suits);
    EXPECT_EQ(specials, 6);
    for (int task = 0; task < 2; ++task) {
        EXPECT_EQ(tasks[task].m_type, shown[task].m_type);
        EXPECT_EQ(tasks[task].m_target, shown[task].m_target);
    }
}

TEST_F(EDITOR_PANEL_TEST, DrawsThePickerOnlyWhileOpen)
{
    auto device = std::make_unique<KEL::KC_RECORDING_DEVICE>();
    // Taken before the move empties device; the draws are read through it afterwards.
    KEL::KC_RECORDING_DEVICE* recording = device.get();
    KEL::KC_RENDER render;
    ASSERT_EQ(render.init_with_device(0.1f, 0.0f, std::move(device)), 1);
    const auto drawn_vertices = [&] {
        m_panel->draw();
        // The flush brings the batched quads to the device, and clearing the record afterwards
        // keeps each count to a single frame.
        render.flush();
        size_t count = 0;
        for (const auto& draw : recording->m_draws)
            count += draw.m_vertices.size();
        recording->m_draws.clear();
        return count;
    };
    const size_t closed = drawn_vertices();
    EXPECT_GT(closed, 0u);
    m_panel->m_picker_open = true;
    // The open picker adds exactly four vertices, one quad, for each type.
    EXPECT_EQ(drawn_vertices(), closed + EDITOR_TYPE_COUNT * 4u);
}

} // namespace
