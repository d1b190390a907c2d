#pragma once
#include <map>

#include "engine/kit/point.h"

namespace pugi {
class xml_node;
}

namespace KEL {

class KC_SPRITE;
class KC_TEXTURE;

// One character of a bitmap font.
struct KC_GLYPH {
    int m_code = 0;
    float m_u_left = 0.0f, m_v_top = 0.0f, m_u_right = 0.0f, m_v_bottom = 0.0f;
    int m_width = 0; // also the advance
    int m_height = 0;
    int m_x_offset = 0;
    int m_y_offset = 0;
};

// A bitmap font: a page picture (the caller's) and a ".fnt" XML description.
// Draws one character at a time through one reused glyph sprite, placed by
// one of the nine KC_ALIGN values. Narrow text is taken byte by byte; wide
// text is wchar_t, one unit per character.
class KC_FONT {
public:
    static constexpr int BUFFER_SIZE = 600;
    // printf output stops after this many characters.
    static constexpr int NARROW_LIMIT = 596;

    // element: the description's "font" element; texture: its page picture.
    KC_FONT(const pugi::xml_node& element, KC_TEXTURE* texture);
    ~KC_FONT();
    KC_FONT(const KC_FONT&) = delete;
    KC_FONT& operator=(const KC_FONT&) = delete;

    // 1, or -1 when the description holds no glyph (the font then draws
    // nothing). A glyph whose rectangle leaves the page picture is left out;
    // the line height is 0 to 16384.
    int load(const pugi::xml_node& element, KC_TEXTURE* texture);

    void draw_text(int x, int y, const char* text);
    void draw_wide_text(int x, int y, const wchar_t* text);
    // Formats with the C library into the narrow buffer, then draws.
    void printf(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
    // Formats with the engine's wide formatter into the wide buffer, then draws.
    void printf_wide(int x, int y, const wchar_t* format, ...);
    void printf_wide_at(KC_POINT point, const wchar_t* format, ...);

    // Draws one character; its advance, 0 when the font has none.
    int draw_glyph(int code, int x, int y);
    // Widths up to the first line feed or the end.
    int line_width(const char* text) const;
    int wide_line_width(const wchar_t* text) const;
    int glyph_advance(int code) const;

    int line_start_offset(const char* text) const;
    int vertical_offset(const char* text) const;
    int wide_line_start_offset(const wchar_t* text) const;
    int wide_vertical_offset(const wchar_t* text) const;

    KC_SPRITE* m_glyph_sprite = nullptr;
    int m_glyph_count = 0;
    int m_letter_spacing = 0;
    int m_line_height = 0;
    int m_inset = 0;
    std::map<int, KC_GLYPH> m_glyphs;
    char m_narrow_buffer[BUFFER_SIZE] = {};
    wchar_t m_wide_buffer[BUFFER_SIZE] = {};
    int m_texture_width = 0;
    int m_texture_height = 0;
    int m_alignment = 0;
    float m_vertical_divisor = 4.0f;

private:
    const KC_GLYPH* find_glyph(int code) const;
    int narrow_line_offset(int width) const;
    int wide_line_offset(int width) const;
    // The height of that many lines, clamped to an int.
    int lines_height(int lines) const;
};

} // namespace KEL
