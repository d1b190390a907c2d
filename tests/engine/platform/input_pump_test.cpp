// Input ageing through the real message pump: events are pushed into SDL's
// queue of an offscreen window and taken in by pump_messages.
#include "engine/core/globals.h"
#include "engine/platform/input.h"
#include "engine/platform/message_pump.h"
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KEL;

namespace {

// The slot functions below get nothing but an intptr_t, so what they saw has to be kept in
// globals. SetUp clears them, or one test's events would count in the next.
std::vector<intptr_t> g_downs;
std::vector<intptr_t> g_ups;
int g_moves = 0;
int g_focus_gained = 0;
int g_focus_lost = 0;
int g_closes = 0;

int record_down(intptr_t code) { g_downs.push_back(code); return 0; }
int record_up(intptr_t code) { g_ups.push_back(code); return 0; }
int count_move(intptr_t) { return ++g_moves; }
int count_gained(intptr_t) { return ++g_focus_gained; }
int count_lost(intptr_t) { return ++g_focus_lost; }
int count_close(intptr_t) { return ++g_closes; }

// The engine's g_on_ pointers are aimed at these slots in SetUp, so the slots live as long as the
// program.
KC_CALLBACK g_down_slot{0, "", record_down};
KC_CALLBACK g_up_slot{0, "", record_up};
KC_CALLBACK g_move_slot{0, "", count_move};
KC_CALLBACK g_gained_slot{0, "", count_gained};
KC_CALLBACK g_lost_slot{0, "", count_lost};
KC_CALLBACK g_close_slot{0, "", count_close};

// Builds a zeroed key event and puts it in SDL's queue; nothing reaches KC_INPUT until
// pump_messages runs. A failed ASSERT here leaves only this helper, and the calling test goes on.
void push_key(Uint32 type, SDL_Keycode key, bool repeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void push_button(Uint32 type, Uint8 button)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void push_text(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The copy is cut to the event's fixed buffer and always terminated, so a long text would lose
    // its end here, before the pump sees it.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void push_motion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void push_window_event(Uint8 which)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Shares one window between all tests but gives each its own KC_INPUT. A test pushes events, calls
// next_update and reads the counters through key, or the calls recorded by the slots.
class InputPump : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Stored before create is checked, so that TearDownTestSuite has an object to delete even
        // if create fails.
        s_window = new KC_WINDOW();
        ASSERT_EQ(s_window->create("input test"), 1) << SDL_GetError();
        g_window = s_window;
    }
    static void TearDownTestSuite()
    {
        g_window = nullptr;
        SDL_DestroyWindow(s_window->m_handle);
        delete s_window;
        SDL_Quit();
    }
    void SetUp() override
    {
        // Runs before the new KC_INPUT and the slots are in place, so leftover events are not
        // counted in this test.
        pump_messages(); // whatever SDL queued on its own
        m_input = std::make_unique<KC_INPUT>();
        g_downs.clear();
        g_ups.clear();
        g_moves = g_focus_gained = g_focus_lost = g_closes = 0;
        g_on_key_down = &g_down_slot;
        g_on_key_up = &g_up_slot;
        g_on_mouse_move = &g_move_slot;
        g_on_focus_gained = &g_gained_slot;
        g_on_focus_lost = &g_lost_slot;
        g_on_close = &g_close_slot;
    }
    void TearDown() override
    {
        g_on_key_down = g_on_key_up = g_on_mouse_move = nullptr;
        g_on_focus_gained = g_on_focus_lost = g_on_close = nullptr;
        // m_input is destroyed with the fixture, after TearDown, so the global is cleared while
        // the object still exists.
        g_input = nullptr;
    }
    // One paced update's input work: ageing, then the pump.
    void next_update()
    {
        // Ageing must come first. A press pumped in before it would be aged to 2 before a test
        // could read 1, and the last key and typed text, which ageing clears, would be lost.
        m_input->update_frame();
        pump_messages();
    }
    uint8_t key(int code) const { return m_input->m_keys[code]; }

    static KC_WINDOW* s_window;
    std::unique_ptr<KC_INPUT> m_input;
};

KC_WINDOW* InputPump::s_window = nullptr;

TEST_F(InputPump, PressIsSeenAsOneThenCountsAndReleaseReads255ThenZero)
{
    // The counter goes 1, 2, then 255 for the one update of the release, then 0. m_last_key holds
    // the key only in the update of its press.
    push_key(SDL_KEYDOWN, SDLK_a);
    next_update();
    EXPECT_EQ(key(KC_KEY_A), 1);
    EXPECT_EQ(m_input->m_last_key, KC_KEY_A);
    next_update();
    EXPECT_EQ(key(KC_KEY_A), 2);
    EXPECT_EQ(m_input->m_last_key, 0);
    push_key(SDL_KEYUP, SDLK_a);
    next_update();
    EXPECT_EQ(key(KC_KEY_A), 255);
    next_update();
    EXPECT_EQ(key(KC_KEY_A), 0);
    EXPECT_EQ(g_downs, (std::vector<intptr_t>{KC_KEY_A}));
    EXPECT_EQ(g_ups, (std::vector<intptr_t>{KC_KEY_A}));
}

TEST_F(InputPump, PressAndReleaseInOneUpdateIsOnlySeenAsRelease)
{
    push_key(SDL_KEYDOWN, SDLK_RETURN);
    push_key(SDL_KEYUP, SDLK_RETURN);
    next_update();
    // The press makes 1 and the release overwrites it with 255 in the same pump, so a reader that
    // waits for 1 misses this tap.
    EXPECT_EQ(key(KC_KEY_ENTER), 255);
    next_update();
    EXPECT_EQ(key(KC_KEY_ENTER), 0);
}

TEST_F(InputPump, ReleaseAndPressAgainInOneUpdateCancelOut)
{
    push_key(SDL_KEYDOWN, SDLK_SPACE);
    next_update();
    next_update();
    ASSERT_EQ(key(KC_KEY_SPACE), 2);
    push_key(SDL_KEYUP, SDLK_SPACE);
    push_key(SDL_KEYDOWN, SDLK_SPACE);
    next_update();
    // Ageing makes 3, the release 255, and the press adds one, which wraps the 8-bit counter to 0.
    EXPECT_EQ(key(KC_KEY_SPACE), 0);
}

TEST_F(InputPump, HeldKeyCountsTo125ThenWrapsToTwoAndRepeatsAddOne)
{
    push_key(SDL_KEYDOWN, SDLK_LEFT);
    next_update();
    // Ageing alone takes the counter to 125 and then back to 2. It therefore passes neither 1 nor
    // 255, and a long hold looks like neither a new press nor a release.
    for (int expected = 2; expected <= 125; ++expected) {
        next_update();
        ASSERT_EQ(key(KC_KEY_LEFT), expected);
    }
    next_update();
    EXPECT_EQ(key(KC_KEY_LEFT), 2);
    push_key(SDL_KEYDOWN, SDLK_LEFT, true);
    next_update();
    EXPECT_EQ(key(KC_KEY_LEFT), 4); // aged to 3, then the repeat
    // A repeat on a counter above 120 starts it again at 2.
    m_input->m_keys[KC_KEY_LEFT] = 121;
    push_key(SDL_KEYDOWN, SDLK_LEFT, true);
    // Pumped without ageing, so that the repeat meets exactly 121.
    pump_messages();
    EXPECT_EQ(key(KC_KEY_LEFT), 2);
}

// A press adds one up to 120 and restarts a counter above 120 at 2; after a
// release in the same update (255) it gives 0.
TEST_F(InputPump, PressOnEachSideOfTheRepeatBoundary)
{
    const std::pair<uint8_t, uint8_t> cases[] = {{0, 1}, {1, 2}, {119, 120}, {120, 121}, {121, 2}, {125, 2}, {255, 0}};
    for (const auto& [before, after] : cases) {
        m_input->m_keys[KC_KEY_LEFT] = before;
        // Called directly, without pump or ageing, so the counter holds exactly the value from the
        // table. The limit is tested before adding: 120 still becomes 121, and 121 becomes 2.
        m_input->on_key_down(KC_KEY_LEFT);
        EXPECT_EQ(key(KC_KEY_LEFT), after) << "from " << int(before);
    }
}

TEST_F(InputPump, ShiftHoldsTheCapsEntryAndEveryPressResetsIt)
{
    push_key(SDL_KEYDOWN, SDLK_LSHIFT);
    next_update();
    EXPECT_EQ(key(KC_KEY_SHIFT), 1);
    EXPECT_EQ(key(KC_KEY_CAPS), 1);
    next_update();
    next_update();
    EXPECT_EQ(key(KC_KEY_SHIFT), 3);
    // The caps entry is not aged while shift is held, so it stays at 1 as shift counts to 3.
    EXPECT_EQ(key(KC_KEY_CAPS), 1);
    push_key(SDL_KEYDOWN, SDLK_LSHIFT, true);
    next_update();
    // Unlike other keys, a shift repeat does not add one: the counter is set to 1 again.
    EXPECT_EQ(key(KC_KEY_SHIFT), 1);
    // The left shift was pressed and the right one is released: both share one entry, so either
    // release ends it.
    push_key(SDL_KEYUP, SDLK_RSHIFT);
    next_update();
    EXPECT_EQ(key(KC_KEY_SHIFT), 255);
    EXPECT_EQ(key(KC_KEY_CAPS), 255);
    next_update();
    EXPECT_EQ(key(KC_KEY_SHIFT), 0);
    EXPECT_EQ(key(KC_KEY_CAPS), 0);
}

TEST_F(InputPump, TypedTextIsWideTerminatedAndClearedEachUpdate)
{
    push_key(SDL_KEYDOWN, SDLK_LSHIFT);
    push_key(SDL_KEYDOWN, SDLK_q);
    push_text("Q");
    next_update();
    EXPECT_EQ(std::wstring(m_input->m_text), L"Q");
    // Letter codes follow each other from KC_KEY_A. Shift changes the typed character, not the key
    // that counts.
    EXPECT_EQ(key(KC_KEY_A + ('Q' - 'A')), 1);
    next_update();
    EXPECT_EQ(m_input->m_text[0], 0);

    push_text("\xC3\xA9\xE2\x82\xAC"); // e acute, euro sign
    next_update();
    EXPECT_EQ(std::wstring(m_input->m_text), L"\u00E9\u20AC");

    push_text("abcdefgh"); // more than fits: cut, and still terminated
    next_update();
    // There is room for five characters and the terminating zero.
    EXPECT_EQ(std::wstring(m_input->m_text), L"abcde");

    // The literal is split because b is a hex digit and would be taken into the escape. The three
    // bytes of the over-long form give one replacement character, not three.
    push_text("\xFF" "b" "\xE0\x80\x80"); // a stray byte, then an over-long form
    next_update();
    EXPECT_EQ(std::wstring(m_input->m_text), L"\uFFFDb\uFFFD");
}

TEST_F(InputPump, ControlKeysTypeNothingButCountAndCallTheSlot)
{
    for (int code : {8, 13, 16, 17, 27, 35, 36, 37, 38, 39, 40, 45, 46})
        EXPECT_TRUE(is_control_key(code)) << code;
    // 34 and 41 lie on either side of the run 35 to 40, and 44 and 47 on either side of 45 and 46.
    for (int code : {1, 9, 32, 34, 41, 44, 47, 65})
        EXPECT_FALSE(is_control_key(code)) << code;
    push_key(SDL_KEYDOWN, SDLK_BACKSPACE);
    next_update();
    EXPECT_EQ(key(KC_KEY_BACKSPACE), 1);
    // No text event was pushed, so this shows that the key press itself writes no character.
    EXPECT_EQ(m_input->m_text[0], 0);
    EXPECT_EQ(g_downs, (std::vector<intptr_t>{KC_KEY_BACKSPACE}));
}

TEST_F(InputPump, MouseButtonsUseCodesOneTwoFour)
{
    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1); // not tracked
    next_update();
    EXPECT_EQ(key(KC_MOUSE_LEFT), 1);
    EXPECT_EQ(key(KC_MOUSE_RIGHT), 1);
    EXPECT_EQ(key(KC_MOUSE_MIDDLE), 1);
    // Buttons share the counters, the last key and the slots with the keyboard. The X1 press came
    // last but leaves no trace, so the middle button remains the last key.
    EXPECT_EQ(m_input->m_last_key, KC_MOUSE_MIDDLE);
    push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    next_update();
    EXPECT_EQ(key(KC_MOUSE_LEFT), 255);
    EXPECT_EQ(key(KC_MOUSE_RIGHT), 2);
    EXPECT_EQ(g_downs, (std::vector<intptr_t>{1, 2, 4}));
    EXPECT_EQ(g_ups, (std::vector<intptr_t>{1}));
}

// A tap-to-click presses and releases within one update: the press is seen
// first, the release one update later, so a button still gets its click.
TEST_F(InputPump, MouseTapWithinOneUpdateIsSeenAsPressThenRelease)
{
    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    next_update();
    EXPECT_EQ(key(KC_MOUSE_LEFT), 1);
    // The held-back release appears now. With a key, 255 would have replaced the 1 in the first
    // update.
    next_update();
    EXPECT_EQ(key(KC_MOUSE_LEFT), 255);
    next_update();
    EXPECT_EQ(key(KC_MOUSE_LEFT), 0);
    // Delaying the release does not repeat it: the slot is called once.
    EXPECT_EQ(g_ups, (std::vector<intptr_t>{1}));
}

TEST_F(InputPump, UntrackedKeysNeverTouchTheCounters)
{
    push_key(SDL_KEYDOWN, SDLK_AUDIOPLAY); // an SDL key code far beyond 255
    push_key(SDL_KEYDOWN, SDLK_CAPSLOCK);
    next_update();
    // The caps lock key does not touch the KC_KEY_CAPS entry either, which only the shift keys
    // drive.
    for (int i = 0; i < KC_KEY_COUNT; ++i)
        ASSERT_EQ(key(i), 0) << i;
    EXPECT_TRUE(g_downs.empty());
}

TEST_F(InputPump, MouseMoveKeepsThePreviousPosition)
{
    // The global points at m_mouse_x and index 1 reads m_mouse_y, so the two fields must stay next
    // to each other in this order.
    EXPECT_EQ(g_mouse_position, &m_input->m_mouse_x);
    push_motion(10, 20);
    push_motion(30, 40);
    next_update();
    EXPECT_EQ(m_input->m_mouse_x, 30);
    EXPECT_EQ(m_input->m_mouse_y, 40);
    // Both moves came in one pump, so the previous position is that of the move before, not that
    // of the update before.
    EXPECT_EQ(m_input->m_prev_mouse_x, 10);
    EXPECT_EQ(m_input->m_prev_mouse_y, 20);
    EXPECT_EQ(g_mouse_position[1], 40);
    EXPECT_EQ(g_moves, 2);
}

TEST_F(InputPump, FocusAndCloseGoToTheirSlots)
{
    push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    push_window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Pushed to show that other window events call none of the three slots: each count stays at 1.
    push_window_event(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    next_update();
    EXPECT_EQ(g_focus_lost, 1);
    EXPECT_EQ(g_focus_gained, 1);
    EXPECT_EQ(g_closes, 1);
    EXPECT_NE(s_window->sdl_window(), nullptr); // the slot decides; the window stays
}

} // namespace
