/*
 * Runs a box that slides in, waits for an answer and slides out again. The show calls set the mode
 * flags and then start the slide and the dimming; update advances both and, once the panel rests
 * on screen, turns clicks and keys into an answer. hide starts the way back but leaves the flags
 * set, so the owner must go on calling update until it finds the panel above the screen and clears
 * them.
 */
#include "game/shell/message_box.h"

#include "engine/core/app_state.h"
#include "engine/core/result.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/platform/input.h"
#include "engine/resources/resource_manager.h"
#include "game/audio/sound_effects.h"
#include "game/profile/mahjong_consts.h"
#include "game/shell/effect_tunings.h"
#include "game/view/sprite_color.h"
#include "game/shell/shell_sprites.h"

using namespace KEL;

namespace {

constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int RELEASED = 255;

KC_BUTTON* make_round_button(const char* picture)
{
    auto* button = new KC_BUTTON();
    button->init(shell_texture(picture), nullptr, KC_HIT_CIRCLE, 0, 0);
    return button;
}

// Without an input object no key counts as released.
bool key_released(int key)
{
    return g_input && g_input->m_keys[key] == RELEASED;
}

} // namespace

BASE_MESSAGE_BOX::BASE_MESSAGE_BOX()
{
    m_panel = new KC_SPRITE(shell_texture("Message_back.png"));
    m_panel->set_pivot_anchor(4, 0.0f, 0.0f);
    m_ok_button = make_round_button("Ok_middle.png");
    m_second_button = make_round_button("Delete_middle.png");
    m_dim = make_full_screen_sprite("Dark_back.png");
}

BASE_MESSAGE_BOX::~BASE_MESSAGE_BOX()
{
    delete m_panel;
    delete m_ok_button;
    delete m_second_button;
    delete m_dim;
}

void BASE_MESSAGE_BOX::start_show(std::wstring text, float x, float y)
{
    m_text = std::move(text);
    set_position(x, MSG_BOX_HIDDEN_Y);
    m_slide.start(MSG_BOX_HIDDEN_Y, y, g_fade_in_out_time);
    m_dim_fade.start(g_fade_in_out_time, m_dim, true);
}

void BASE_MESSAGE_BOX::show_question(std::wstring text, float x, float y)
{
    // The flags must be set before start_show, because set_position reads m_question_shown to
    // place the OK button.
    m_question_shown = true;
    m_message_shown = false;
    m_second_button->set_normal();
    start_show(std::move(text), x, y);
}

void BASE_MESSAGE_BOX::show_message(std::wstring text, float x, float y)
{
    m_question_shown = false;
    m_message_shown = true;
    start_show(std::move(text), x, y);
}

void BASE_MESSAGE_BOX::hide()
{
    // The way out starts from the panel's present height, so a box hidden halfway through its
    // slide does not jump.
    m_slide.start(m_panel->get_position().m_y, MSG_BOX_HIDDEN_Y, g_fade_in_out_time);
    m_dim_fade.start(g_fade_in_out_time, m_dim, false);
}

void BASE_MESSAGE_BOX::set_position(float x, float y)
{
    m_panel->set_position(x, y, 0.0f);
    // With x at 512 a question puts OK at 452 and the second button at 572, while a message
    // centres OK at 512. The second button moves along in both cases but is drawn and polled just
    // for a question.
    m_ok_button->set_position_xy(m_question_shown ? x - 60.0f : x, y + 190.0f);
    m_second_button->set_position_xy(x + 60.0f, y + 190.0f);
}

int BASE_MESSAGE_BOX::update()
{
    if (!is_shown())
        return MSG_BOX_NONE;
    if (m_dim_fade.m_active)
        m_dim_fade.update();
    const float x = m_panel->get_position().m_x;
    if (m_slide.m_active) {
        set_position(x, m_slide.update());
        return KC_RESULT_STOP;
    }
    // A panel at rest above the screen has finished hiding. This also means that the y given to
    // the show calls must not be negative, or the box would close itself after sliding in.
    if (m_panel->get_position().m_y < 0.0f) {
        m_question_shown = false;
        m_message_shown = false;
        return KC_RESULT_STOP;
    }
    if (m_ok_button->update() == KC_RESULT_CLICKED || key_released(KEY_ENTER)) {
        play_sound("button_click.ogg");
        return MSG_BOX_OK;
    }
    // Escape and the second button count for a question alone. Cancel hides the box here, unlike
    // OK.
    if (m_question_shown && (m_second_button->update() == KC_RESULT_CLICKED || key_released(KEY_ESCAPE))) {
        play_sound("button_click.ogg");
        hide();
        return MSG_BOX_CANCEL;
    }
    return MSG_BOX_NONE;
}

void BASE_MESSAGE_BOX::draw_dim_and_panel()
{
    m_dim->draw();
    m_panel->draw();
}

void BASE_MESSAGE_BOX::draw_buttons()
{
    m_ok_button->m_sprite->draw_with_parents();
    if (m_question_shown)
        m_second_button->m_sprite->draw_with_parents();
}

bool BASE_MESSAGE_BOX::draw(KC_FONT* font)
{
    if (!is_shown())
        return false;
    draw_dim_and_panel();
    if (font) {
        set_first_sprite_color(*font, get_consts().color_black_txt);
        const KC_POINT at = m_panel->get_position();
        font->draw_wide_text(static_cast<int>(at.m_x), static_cast<int>(at.m_y), m_text.c_str());
    }
    draw_buttons();
    return true;
}
