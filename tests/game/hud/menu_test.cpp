/*
 * Drives the in-game menu through simulated input and checks the answer it returns, the callback
 * it fires and the quads it draws. The fixture puts one recording function into four callback
 * slots and gives each slot different user data, so a single global number tells which slot ran.
 * Tests open the menu with set_open where they need it open, then send clicks or key states at
 * screen coordinates.
 */
#include "hud_fixture.h"

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"

using namespace KEL;

namespace {

// Zero stands for "nothing fired", so no slot may be given 0 as its user data.
int g_fired_with = 0;

int record_item(intptr_t user_data)
{
    g_fired_with = static_cast<int>(user_data);
    return 0;
}

// Item k of the column (MainMenu 0, Options 1, Replay 2, Tutorials 3) stands at y 114 + 50 k.
constexpr int MENU_X = 512;
constexpr int MENU_Y = 34;
int item_y(int k)
{
    return 114 + 50 * k;
}

} // namespace

class MENU_TEST : public HUD_TEST {
protected:
    void SetUp() override
    {
        HUD_TEST::SetUp();
        // The number is a global that outlives a test, so a value left by an earlier test would
        // otherwise be read here.
        g_fired_with = 0;
        m_menu = &m_hud->m_menu;
        for (KC_CALLBACK* slot : {&m_menu->m_on_main_menu, &m_menu->m_on_options, &m_menu->m_on_replay,
                                  &m_menu->m_on_tutorials})
            slot->m_function = record_item;
        m_menu->m_on_main_menu.m_user_data = 10;
        m_menu->m_on_options.m_user_data = 11;
        m_menu->m_on_replay.m_user_data = 12;
        m_menu->m_on_tutorials.m_user_data = 13;
    }

    INGAME_MENU* m_menu = nullptr;
};

TEST_F(MENU_TEST, OpensFromItsButtonOrEscape)
{
    EXPECT_EQ(click_menu(MENU_X, MENU_Y), MENU_OPEN);
    // The pointer is away from the button and the mouse is idle, so the released key state alone
    // must cause the answer; the state 1 below must not.
    input(300, 400, 0, KC_KEY_RELEASED);
    EXPECT_EQ(m_menu->handle_input(), MENU_OPEN);
    input(300, 400, 0, 1);
    EXPECT_EQ(m_menu->handle_input(), MENU_NONE);
    // Closed, a click elsewhere is the board's.
    EXPECT_EQ(click_menu(300, 400), MENU_NONE);
}

TEST_F(MENU_TEST, WhileOpenReleasesCloseItExceptOnItsButtonOrEscape)
{
    m_menu->set_open(true);
    EXPECT_EQ(click_menu(MENU_X, MENU_Y), MENU_OPEN);
    input(300, 400, 0, KC_KEY_RELEASED);
    EXPECT_EQ(m_menu->handle_input(), MENU_OPEN);
    // Merely pointing outside the open menu does nothing; it takes a release there to close it.
    input(300, 400, 0);
    EXPECT_EQ(m_menu->handle_input(), MENU_NONE);
    EXPECT_EQ(click_menu(300, 400), MENU_CLOSE);
    EXPECT_EQ(g_fired_with, 0);
}

TEST_F(MENU_TEST, EachItemFiresItsOwnSlotAndCloses)
{
    const struct {
        int k;
        int fired;
    } cases[] = {{0, 10}, {1, 11}, {2, 12}, {3, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        // Cleared for each case so that a slot that fails to fire shows as 0.
        g_fired_with = 0;
        m_menu->set_open(true);
        EXPECT_EQ(click_menu(MENU_X, item_y(c.k)), MENU_CLOSE);
        EXPECT_EQ(g_fired_with, c.fired);
        input(0, 0, 0);
        m_menu->handle_input(); // the mouse leaves the item
    }
}

TEST_F(MENU_TEST, ItemWithAnEmptySlotStillCloses)
{
    // The default callback replaces the recording function as well, so closing must not depend on
    // a callback having run.
    m_menu->m_on_replay = KC_CALLBACK();
    m_menu->set_open(true);
    EXPECT_EQ(click_menu(MENU_X, item_y(2)), MENU_CLOSE);
    EXPECT_EQ(g_fired_with, 0);
}

TEST_F(MENU_TEST, ItemsAreDeadWhileClosed)
{
    EXPECT_EQ(click_menu(MENU_X, item_y(2)), MENU_NONE);
    EXPECT_EQ(g_fired_with, 0);
}

TEST_F(MENU_TEST, ButtonShowsCheckedWhileOpen)
{
    m_menu->set_open(true);
    EXPECT_TRUE(m_menu->m_open);
    EXPECT_EQ(m_menu->m_menu_button->m_state, KC_BUTTON_CHECKED);
    EXPECT_FLOAT_EQ(frame_u(*m_menu->m_menu_button->m_sprite), 0.6f);
    m_menu->set_open(false);
    EXPECT_FALSE(m_menu->m_open);
    EXPECT_EQ(m_menu->m_menu_button->m_state, KC_BUTTON_NORMAL);
    EXPECT_FLOAT_EQ(frame_u(*m_menu->m_menu_button->m_sprite), 0.0f);
}

TEST_F(MENU_TEST, OpenMenuDrawsBackButtonAndItemsBelowIt)
{
    m_menu->draw();
    EXPECT_EQ(drawn_names(), std::vector<std::string>{"GUI_menu_button.png"});

    m_menu->set_open(true);
    m_menu->draw();
    const std::vector<DRAWN_QUAD> quads = drawn();
    std::vector<std::string> names;
    for (const DRAWN_QUAD& quad : quads)
        names.push_back(quad.m_name);
    // The order is the drawing order, background first so that it lies beneath the rest. The items
    // are not drawn in column order.
    const std::vector<std::string> expected = {"Menu_back.png", "GUI_menu_button.png", "Replay.png",
                                               "Options.png",   "MainMenu.png",        "Tutorials.png"};
    ASSERT_EQ(names, expected);
    // The background hangs from the menu's point by its top centre.
    EXPECT_FLOAT_EQ(quads[0].centre_x(), 512.0f);
    EXPECT_FLOAT_EQ(quads[0].top(), 34.0f);
    EXPECT_FLOAT_EQ(quads[1].centre_x(), 512.0f);
    EXPECT_FLOAT_EQ(quads[1].centre_y(), 34.0f);
    // Centres are listed in drawing order: Replay comes first and is item 2, so 114 + 50 x 2 =
    // 214.
    const float item_centres[] = {214.0f, 164.0f, 114.0f, 264.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quads[2 + i].centre_x(), 512.0f);
        EXPECT_FLOAT_EQ(quads[2 + i].centre_y(), item_centres[i]);
        EXPECT_FLOAT_EQ(quads[2 + i].right() - quads[2 + i].left(), 200.0f);
    }
}
