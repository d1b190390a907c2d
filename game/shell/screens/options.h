#pragma once
#include <memory>
#include <string>
#include <vector>

namespace KEL {
class KC_BUTTON;
class KC_GUI_SLIDER;
class KC_SPRITE;
class KC_TOGGLE_BUTTON;
} // namespace KEL

// The options panel and the credits over it. Every object of the panel
// slides with m_panel; the credits panel and its OK are made on the first
// opening of the credits.
struct OPTIONS_STATE {
    OPTIONS_STATE();
    ~OPTIONS_STATE();
    OPTIONS_STATE(const OPTIONS_STATE&) = delete;
    OPTIONS_STATE& operator=(const OPTIONS_STATE&) = delete;

    std::unique_ptr<KEL::KC_SPRITE> m_panel;
    std::unique_ptr<KEL::KC_BUTTON> m_ok_button;
    std::unique_ptr<KEL::KC_GUI_SLIDER> m_sound_slider;
    std::unique_ptr<KEL::KC_GUI_SLIDER> m_music_slider;
    std::unique_ptr<KEL::KC_TOGGLE_BUTTON> m_fullscreen_checkbox;
    std::unique_ptr<KEL::KC_TOGGLE_BUTTON> m_cursor_checkbox;
    std::unique_ptr<KEL::KC_BUTTON> m_credits_button;
    // One chooser picture per tile set, in "tiles.xml" order.
    std::vector<std::unique_ptr<KEL::KC_SPRITE>> m_tile_set_pictures;
    std::unique_ptr<KEL::KC_BUTTON> m_tile_set_left_button;
    std::unique_ptr<KEL::KC_BUTTON> m_tile_set_right_button;
    // The selection last stored; another one on OK counts as a change.
    int m_tile_set_saved_index = 0;

    bool m_credits_open = false;
    std::unique_ptr<KEL::KC_SPRITE> m_credits_panel;
    std::unique_ptr<KEL::KC_BUTTON> m_credits_ok_button;
    // The legal line under the credits, read once with the credits panel.
    std::wstring m_credits_legal_text;
    int m_credits_legal_offset_x = 0;
    int m_credits_legal_offset_y = 0;
};

// The chooser's 0-based index of the set a profile names ("1", "2", ...):
// anything that names no set of the `count` there are gives the first.
int tile_set_index_of(const std::string& tile_set, int count);
// A slider's fraction as a volume: below 0.12 the knob stands at the start
// of the bar, which means silence.
float slider_volume(float fraction);
