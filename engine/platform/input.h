#pragma once
#include <cstdint>

namespace KEL {

// Key and button codes of the counters (virtual-key numbering).
enum KC_KEY_CODE {
    KC_MOUSE_LEFT = 1,
    KC_MOUSE_RIGHT = 2,
    KC_MOUSE_MIDDLE = 4,
    KC_KEY_BACKSPACE = 8,
    KC_KEY_TAB = 9,
    KC_KEY_ENTER = 13,
    KC_KEY_SHIFT = 16,
    KC_KEY_CONTROL = 17,
    KC_KEY_CAPS = 20,
    KC_KEY_ESCAPE = 27,
    KC_KEY_SPACE = 32,
    KC_KEY_END = 35,
    KC_KEY_HOME = 36,
    KC_KEY_LEFT = 37,
    KC_KEY_UP = 38,
    KC_KEY_RIGHT = 39,
    KC_KEY_DOWN = 40,
    KC_KEY_INSERT = 45,
    KC_KEY_DELETE = 46,
    KC_KEY_0 = 48,   // digits 48..57
    KC_KEY_A = 65,   // letters 65..90
    KC_KEY_ADD = 107,
    KC_KEY_SUBTRACT = 109,
    KC_KEY_F1 = 112, // F1..F12 112..123
};

constexpr int KC_KEY_COUNT = 256;
constexpr int KC_TEXT_UNITS = 6;

// Counter values: 0 up, 1 pressed since the last update, 2..125 held
// (wrapping back to 2), 255 released since the last update.
constexpr uint8_t KC_KEY_RELEASED = 255;

// The per-update input state every screen polls.
class KC_INPUT {
public:
    // Everything zero; publishes itself through g_input and g_mouse_position.
    KC_INPUT();

    // Ageing, once per paced update after the update callback.
    void update_frame();
    // A press or a release of a key or button code; codes outside 1..255 are ignored.
    void on_key_down(int code);
    void on_key_up(int code);
    // Typed text (UTF-8) as wide units; always terminated, cut to fit.
    void set_text(const char* utf8);
    // A mouse move to a position in game pixels.
    void move_mouse(int x, int y);

    uint8_t m_keys[KC_KEY_COUNT];
    wchar_t m_text[KC_TEXT_UNITS];
    int m_last_key;
    int m_mouse_x;
    int m_mouse_y;
    int m_prev_mouse_x;
    int m_prev_mouse_y;
};

// True for the keys that type no text.
bool is_control_key(int code);

extern KC_INPUT* g_input;

// The key or mouse button was released in this update; false without input.
bool was_released(int code);
// Points at m_mouse_x (followed by m_mouse_y) of the input state.
extern int* g_mouse_position;

} // namespace KEL
