#pragma once
#include <climits>
#include <string>

#include "engine/kit/gui_object.h"
#include "engine/kit/transform.h"

namespace KEL {

class KC_FONT;
class KC_SPRITE;
class KC_TEXTURE;
struct KC_HIT_SHAPE;

// A one-line text input with a blinking caret. It takes the focus on a press
// inside and keeps it until a press lands outside.
class KC_GUI_LINEBOX : public KC_GUI_OBJECT {
public:
    // Holds its own reference to the background texture while it lives.
    KC_GUI_LINEBOX(KC_TEXTURE* texture, KC_FONT* font);
    ~KC_GUI_LINEBOX() override;

    KC_GUI_EVENT* update() override;
    KC_GUI_EVENT* handle_input() override;
    KC_GUI_EVENT* handle_submit() override;
    void draw() override;
    float get_width() const override;
    float get_height() const override;

    // By the anchor's column: left (3), centre (4) or right (5).
    void set_alignment(int anchor);
    std::wstring get_text() const { return m_text; }
    void clear_text();
    // The text as UTF-8 in one shared buffer, valid until the next call; null when empty.
    const char* get_text_multibyte() const;
    // True without a font, or when the font draws the character; never for an excluded one.
    bool can_insert(wchar_t c) const;

    std::wstring m_text;
    std::wstring m_excluded;
    KC_HIT_SHAPE* m_hit_shape = nullptr; // owned, with its transform: 4 pixels inside every edge
    KC_FONT* m_font = nullptr;
    KC_SPRITE* m_background = nullptr;   // owned, on the object's transform
    KC_TRANSFORM* m_text_transform = nullptr; // owned; its parent is the hit shape's transform
    int m_alignment = 3;
    int m_caret = 0;
    int m_max_length = INT_MAX;
    bool m_caret_visible = true;
    bool m_submit = false;
    float m_blink_period = 0.5f;
    float m_blink_timer = 0.5f;
    bool m_owns_font = false;

private:
    void edit(int key);
    bool fits(wchar_t c) const;
    void draw_text();

    KC_TRANSFORM m_text_world; // the glyph sprite's parent while drawing
};

} // namespace KEL
