#pragma once
// The editor's tool panel on plain textures (no renderer needed for its
// input) and a fresh input state the tests drive frame by frame.
#include "game/editor/editor_panel.h"

#include "engine/kit/button.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

inline KEL::KC_TEXTURE make_texture(int width, int height)
{
    KEL::KC_TEXTURE texture;
    texture.m_width = width;
    texture.m_height = height;
    return texture;
}

class EDITOR_INPUT_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_input = std::make_unique<KEL::KC_INPUT>();
        m_art.m_button = &m_button_strip;
        m_art.m_check_box = &m_check_strip;
        m_art.m_types = &m_types;
        m_art.m_kind_frame = &m_frame;
        m_art.m_line_box = &m_box;
    }
    void TearDown() override { KEL::g_input = nullptr; }

    // One frame of input: the mouse and the counters of both buttons.
    void mouse(float x, float y, int left = 0, int right = 0)
    {
        m_input->m_mouse_x = static_cast<int>(x);
        m_input->m_mouse_y = static_cast<int>(y);
        m_input->m_keys[KEL::KC_MOUSE_LEFT] = static_cast<uint8_t>(left);
        m_input->m_keys[KEL::KC_MOUSE_RIGHT] = static_cast<uint8_t>(right);
    }
    // Hover, press and release over a button, one m_step per frame, then the mouse leaves.
    void click(const KEL::KC_BUTTON& button)
    {
        const KEL::KC_POINT at = button.get_position();
        for (int counter : {0, 1, 255}) {
            mouse(at.m_x, at.m_y, counter);
            m_step();
        }
        mouse(0, 0);
        m_step();
    }
    // Focus a box with a press inside, then type the text into it.
    void type_into(const KEL::KC_GUI_LINEBOX& box, const std::wstring& text)
    {
        const float x = box.m_transform->m_position_x;
        const float y = box.m_transform->m_position_y;
        mouse(x, y, 1);
        m_step();
        mouse(x, y);
        for (wchar_t c : text) {
            m_input->m_last_key = c == L'.' ? 190 : static_cast<int>(c); // the full stop's own key
            m_input->m_text[0] = c;
            m_step();
        }
        m_input->m_last_key = 0;
        m_input->m_text[0] = 0;
        mouse(0, 0);
    }
    // A key released in this frame.
    void release_key(int code) { m_input->m_keys[code] = KEL::KC_KEY_RELEASED; }

    std::unique_ptr<KEL::KC_INPUT> m_input;
    KEL::KC_TEXTURE m_button_strip = make_texture(200, 30);
    KEL::KC_TEXTURE m_check_strip = make_texture(100, 20);
    KEL::KC_TEXTURE m_types = make_texture(9 * 40, 5 * 50);
    KEL::KC_TEXTURE m_frame = make_texture(44, 34);
    KEL::KC_TEXTURE m_box = make_texture(108, 40);
    EDITOR_PANEL_ART m_art;
    std::function<void()> m_step; // one update of what the test drives
};
