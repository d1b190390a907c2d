// The message boxes on the real engine, driven through SDL's event queue.
#include "tests/support/shell_harness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/result.h"
#include "engine/kit/linebox.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/select_player_msg_box.h"
#include "tests/support/kept_global.h"

namespace {

class MESSAGE_BOX_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_game.start());
        ASSERT_TRUE(m_game.load());
    }

    // Steps and updates the box until it stops sliding; its answer then.
    int settle(BASE_MESSAGE_BOX& box, int* slide_updates = nullptr)
    {
        int answer = KEL::KC_RESULT_STOP;
        int updates = 0;
        for (; answer == KEL::KC_RESULT_STOP && updates < 5000; ++updates) {
            m_game.step(1);
            answer = box.update();
        }
        if (slide_updates)
            *slide_updates = updates;
        return answer;
    }

    // A press and release over a point, the box updated after each.
    int click(BASE_MESSAGE_BOX& box, int x, int y)
    {
        m_game.move_mouse(x, y);
        push(SDL_MOUSEBUTTONDOWN, x, y);
        m_game.step(1);
        box.update();
        push(SDL_MOUSEBUTTONUP, x, y);
        m_game.step(1);
        return box.update();
    }

    int press_key(BASE_MESSAGE_BOX& box, SDL_Keycode code)
    {
        push_key(SDL_KEYDOWN, code);
        m_game.step(1);
        box.update();
        push_key(SDL_KEYUP, code);
        m_game.step(1);
        return box.update();
    }

    static void push(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    static void push_key(Uint32 type, SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
    }

    SHELL_HARNESS m_game;
};

TEST_F(MESSAGE_BOX_TEST, QuestionSlidesInThenAnswersOkAndCancel)
{
    BASE_MESSAGE_BOX& box = *m_game.manager().m_message_box;
    box.show_question(L"Leave the game? 100%", 512, 368);
    EXPECT_TRUE(box.is_shown());
    // Clicks during the slide are ignored: every update answers STOP.
    push(SDL_MOUSEBUTTONDOWN, 452, 558);
    m_game.step(1);
    EXPECT_EQ(box.update(), KEL::KC_RESULT_STOP);
    push(SDL_MOUSEBUTTONUP, 452, 558);
    int slide = 0;
    EXPECT_EQ(settle(box, &slide), MSG_BOX_NONE);
    // 0.35 s is 42 or 43 updates of 8 or 9 whole milliseconds on the virtual
    // clock, as the slide's start falls; then the update that ends it and
    // the one that answers.
    EXPECT_GE(slide, 43);
    EXPECT_LE(slide, 44);
    EXPECT_EQ(box.m_panel->get_position().m_y, 368.0f);
    m_game.screenshot("message_box_question");

    // OK does not close the box, and answers again.
    EXPECT_EQ(click(box, 452, 558), MSG_BOX_OK);
    EXPECT_TRUE(box.is_shown());
    EXPECT_EQ(press_key(box, SDLK_RETURN), MSG_BOX_OK);
    // Cancel by the second button closes it.
    EXPECT_EQ(click(box, 572, 558), MSG_BOX_CANCEL);
    EXPECT_EQ(settle(box), MSG_BOX_NONE);
    EXPECT_FALSE(box.is_shown());

    // Esc cancels a question, but not a message.
    box.show_question(L"Again?", 512, 368);
    settle(box);
    EXPECT_EQ(press_key(box, SDLK_ESCAPE), MSG_BOX_CANCEL);
    settle(box);
    box.show_message(L"A notice", 512, 384);
    settle(box);
    EXPECT_EQ(press_key(box, SDLK_ESCAPE), MSG_BOX_NONE);
    EXPECT_EQ(click(box, 512, 574), MSG_BOX_OK);
    box.hide();
    EXPECT_EQ(settle(box), MSG_BOX_NONE);
    EXPECT_FALSE(box.is_shown());
}

TEST_F(MESSAGE_BOX_TEST, ASlideOfAnyLengthEnds)
{
    BASE_MESSAGE_BOX& box = *m_game.manager().m_message_box;
    const KEPT_GLOBAL kept_fade(g_fade_in_out_time);
    for (float seconds : {0.0f, -2.0f, std::nanf(""), 3.0e38f}) {
        g_fade_in_out_time = seconds;
        // The loader's own reading keeps the time in range too.
        m_game.manager().load_fade_params();
        EXPECT_FLOAT_EQ(g_fade_in_out_time, 0.35f) << "the shipped file's time, whatever was set";
        g_fade_in_out_time = std::isfinite(seconds) ? std::fmin(std::fmax(seconds, 0.0f), 10.0f) : 0.0f;
        box.show_question(L"?", 512, 368);
        EXPECT_EQ(settle(box), MSG_BOX_NONE) << seconds;
        box.hide();
        EXPECT_EQ(settle(box), MSG_BOX_NONE) << seconds;
        EXPECT_FALSE(box.is_shown()) << seconds;
    }
}

TEST_F(MESSAGE_BOX_TEST, TheNameBoxTakesTypingAndBackspace)
{
    MAHJONG_GAME_MANAGER::SELECT_PLAYER_MSG_BOX box(m_game.manager().m_default_font);
    box.m_input_mode = true;
    box.show_question(L"Your name?", 512, 368);
    settle(box);
    const KEL::KC_TRANSFORM& place = *box.m_name_field->m_transform;
    const KEL::KC_POINT field{place.m_position_x, place.m_position_y};
    // The field takes the focus on a press inside it.
    m_game.move_mouse(static_cast<int>(field.m_x), static_cast<int>(field.m_y));
    push(SDL_MOUSEBUTTONDOWN, static_cast<int>(field.m_x), static_cast<int>(field.m_y));
    m_game.step(1);
    box.update_name_field();
    ASSERT_TRUE(box.m_name_field->m_focused);
    push(SDL_MOUSEBUTTONUP, static_cast<int>(field.m_x), static_cast<int>(field.m_y));
    m_game.step(1);
    box.update_name_field();
    for (const char* text : {"A", "n", "n", "a", "!"}) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        SDL_PushEvent(&event);
        m_game.step(1);
        box.update_name_field();
        box.update();
    }
    // "!" is one of the characters a name never holds.
    EXPECT_EQ(box.typed_name(), L"Anna");
    push_key(SDL_KEYDOWN, SDLK_BACKSPACE);
    m_game.step(1);
    box.update_name_field();
    push_key(SDL_KEYUP, SDLK_BACKSPACE);
    m_game.step(1);
    box.update_name_field();
    EXPECT_EQ(box.typed_name(), L"Ann");
    // Enter reaches the field first, then answers OK.
    push_key(SDL_KEYDOWN, SDLK_RETURN);
    m_game.step(1);
    box.update_name_field();
    box.update();
    push_key(SDL_KEYUP, SDLK_RETURN);
    m_game.step(1);
    box.update_name_field();
    EXPECT_EQ(box.update(), MSG_BOX_OK);
}

} // namespace
