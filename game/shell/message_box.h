#pragma once
#include <string>

#include "engine/kit/alpha_fade.h"
#include "engine/kit/float_tween.h"

namespace KEL {
class KC_BUTTON;
class KC_FONT;
class KC_SPRITE;
} // namespace KEL

enum MSG_BOX_RESULT {
    MSG_BOX_NONE = 0,
    MSG_BOX_OK = 1,
    MSG_BOX_CANCEL = -1,
};

// A panel with a text that slides in from above over a dimmed screen and
// answers with one button (message) or two (question). Polled: the owner
// calls update once per update and reads the answer, and draw once a frame.
// OK does not close the box; the owner that accepts it calls hide.
struct BASE_MESSAGE_BOX {
    BASE_MESSAGE_BOX();
    virtual ~BASE_MESSAGE_BOX();
    BASE_MESSAGE_BOX(const BASE_MESSAGE_BOX&) = delete;
    BASE_MESSAGE_BOX& operator=(const BASE_MESSAGE_BOX&) = delete;

    void show_question(std::wstring text, float x, float y);
    void show_message(std::wstring text, float x, float y);
    void hide();
    virtual void set_position(float x, float y);
    // A MSG_BOX_RESULT, or KC_RESULT_STOP while the panel slides.
    int update();
    // True when shown (and drawn).
    bool draw(KEL::KC_FONT* font);
    bool is_shown() const { return m_question_shown || m_message_shown; }

    KEL::KC_FLOAT_TWEEN m_slide;
    KEL::KC_ALPHA_FADE m_dim_fade;
    KEL::KC_SPRITE* m_dim = nullptr;
    KEL::KC_SPRITE* m_panel = nullptr;
    KEL::KC_BUTTON* m_ok_button = nullptr;
    KEL::KC_BUTTON* m_second_button = nullptr;
    std::wstring m_text;
    bool m_question_shown = false;
    bool m_message_shown = false;

protected:
    void draw_dim_and_panel();
    void draw_buttons();
    void start_show(std::wstring text, float x, float y);
};

// Where the panel stops above the screen while hidden.
constexpr float MSG_BOX_HIDDEN_Y = -300.0f;
