/*
 * Cuts glyph rectangles from a page picture using an XML description, then measures and draws text
 * by moving one sprite from character to character. load() fills the glyph map that the widths and
 * draw calls look up, and creates the sprite they use. The draw calls measure a line to find its
 * start offset, step through its characters and measure again after each line feed. The printf
 * calls format into a member buffer, which the next call of the same width overwrites.
 */
#include "engine/kit/font.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/core/attribute_reader.h"
#include "engine/core/wide_format.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"

namespace KEL {

namespace {

constexpr char LINE_FEED = 10;

// The largest page picture a font is cut from: glyphs of a font without a
// page, and lines, are no larger.
constexpr long long MAX_PAGE_SIZE = 16384;

// A missing attribute reads as 0.
long long read_number(const pugi::xml_node& node, const char* name)
{
    return KEL::read_int64(node.attribute(name).value());
}

int read_int(const pugi::xml_node& node, const char* name)
{
    return KEL::read_int(node.attribute(name).value());
}

// The glyph's rectangle lies on the page (edges included); a page of no
// size stands for the largest one.
bool is_on_page(long long x, long long y, long long width, long long height, int page_width, int page_height)
{
    const long long right = page_width > 0 ? page_width : MAX_PAGE_SIZE;
    const long long bottom = page_height > 0 ? page_height : MAX_PAGE_SIZE;
    // Subtracting x and y from the edges, instead of adding the sizes to them, cannot overflow,
    // because the tests before have shown both to be at least 0. On a page 256 wide, x 250 with
    // width 6 passes and width 7 fails.
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= right - x && height <= bottom - y;
}

float texture_fraction(int pixels, int size)
{
    return size ? static_cast<float>(pixels) / static_cast<float>(size) : 0.0f;
}

int count_lines(const char* text)
{
    // Starts at 1, so empty text is one line and a trailing line feed opens another.
    int lines = 1;
    for (const char* p = text; *p; ++p)
        lines += *p == LINE_FEED;
    return lines;
}

int count_wide_lines(const wchar_t* text)
{
    int lines = 1;
    for (const wchar_t* p = text; *p; ++p)
        lines += *p == LINE_FEED;
    return lines;
}

} // namespace

KC_FONT::KC_FONT(const pugi::xml_node& element, KC_TEXTURE* texture)
{
    load(element, texture);
}

KC_FONT::~KC_FONT()
{
    delete m_glyph_sprite;
}

int KC_FONT::load(const pugi::xml_node& element, KC_TEXTURE* texture)
{
    m_line_height = static_cast<int>(std::clamp(read_number(element.child("common"), "lineHeight"), 0LL, MAX_PAGE_SIZE));
    m_letter_spacing = 0;
    delete m_glyph_sprite;
    m_glyph_sprite = new KC_SPRITE(texture);
    // The page's size is taken now because the sprite's own size is overwritten with a glyph's
    // further down.
    m_texture_width = m_glyph_sprite->m_width;
    m_texture_height = m_glyph_sprite->m_height;
    m_inset = 0;
    m_glyphs.clear();
    m_glyph_count = 0;

    // The first child of "chars" whatever its name, then every "char" after it.
    pugi::xml_node node = element.child("chars").find_child([](const pugi::xml_node& n) {
        return n.type() == pugi::node_element;
    });
    for (; node; node = node.next_sibling("char")) {
        const long long x = read_number(node, "x");
        const long long y = read_number(node, "y");
        const long long width = read_number(node, "width");
        const long long height = read_number(node, "height");
        // Texture coordinates off the page would show whatever lies beside it.
        if (!is_on_page(x, y, width, height, m_texture_width, m_texture_height))
            continue;
        KC_GLYPH glyph;
        glyph.m_code = read_int(node, "id");
        glyph.m_width = static_cast<int>(width);
        glyph.m_height = static_cast<int>(height);
        glyph.m_x_offset = read_int(node, "xoffset");
        glyph.m_y_offset = read_int(node, "yoffset");
        glyph.m_u_left = texture_fraction(static_cast<int>(x), m_texture_width);
        glyph.m_v_top = texture_fraction(static_cast<int>(y), m_texture_height);
        glyph.m_u_right = texture_fraction(static_cast<int>(x + width), m_texture_width);
        glyph.m_v_bottom = texture_fraction(static_cast<int>(y + height), m_texture_height);
        // A later glyph of the same code replaces the earlier one.
        m_glyphs[glyph.m_code] = glyph;
        // Counts accepted entries, so with a repeated code it exceeds the size of the map.
        ++m_glyph_count;
    }
    if (m_glyphs.empty())
        return -1;

    // The map is sorted by code, so this is the glyph with the lowest code, whatever its size.
    const KC_GLYPH& smallest = m_glyphs.begin()->second;
    m_glyph_sprite->m_width = smallest.m_width;
    m_glyph_sprite->m_height = smallest.m_height;
    m_glyph_sprite->set_pivot_anchor(4, 0.0f, 0.0f);
    m_inset = 20;
    m_alignment = 0;
    return 1;
}

const KC_GLYPH* KC_FONT::find_glyph(int code) const
{
    auto it = m_glyphs.find(code);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

int KC_FONT::glyph_advance(int code) const
{
    const KC_GLYPH* glyph = find_glyph(code);
    return glyph ? glyph->m_width : 0;
}

// Every glyph goes through the same sprite, so position, texture rectangle and quad size are all
// set anew before each draw. The returned width is unscaled; draw_wide_text applies the scale
// itself.
int KC_FONT::draw_glyph(int code, int x, int y)
{
    const KC_GLYPH* glyph = find_glyph(code);
    if (!glyph)
        return 0;
    KC_TRANSFORM& t = *m_glyph_sprite->m_transform;
    t.m_position_x = static_cast<float>(x);
    // The offset follows the vertical scale: 6 at scale 0.5 adds 3 to y.
    t.m_position_y = static_cast<float>(y) + static_cast<float>(glyph->m_y_offset) * t.m_scale_y;
    m_glyph_sprite->set_uv(glyph->m_u_left, glyph->m_v_top, glyph->m_u_right, glyph->m_v_bottom);
    m_glyph_sprite->set_quad_size(static_cast<float>(glyph->m_width), static_cast<float>(glyph->m_height));
    m_glyph_sprite->draw_with_parents();
    return glyph->m_width;
}

// Narrow text: 1, 4, 7 centre; 2, 5, 8 right-align; 0, 3, 6 start at x.
int KC_FONT::narrow_line_offset(int width) const
{
    // The nine alignments form rows of three, so the remainder is the column. A width of 5 is
    // centred with -2, as the cast drops the fraction.
    switch (m_alignment % 3) {
    case 1:
        return static_cast<int>(static_cast<float>(width) * -0.5f);
    case 2:
        return -width;
    default:
        return 0;
    }
}

int KC_FONT::wide_line_offset(int width) const
{
    switch (m_alignment % 3) {
    case 1:
        return -(width / 2);
    case 2:
        return -width;
    default:
        return 0;
    }
}

int KC_FONT::lines_height(int lines) const
{
    // Multiplied in 64 bits, so the product cannot wrap before it is clamped.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(m_line_height) * lines, INT_MIN, INT_MAX));
}

// Adds up advances just as draw_text steps, so the alignment fits what is drawn. Spacing follows
// every character, the last and those without a glyph included: widths 10 and 12 with spacing 2
// give 26. The signed cast makes byte 0xE9 look up code -23, as in draw_text.
int KC_FONT::line_width(const char* text) const
{
    int width = 0;
    for (const char* p = text; *p && *p != LINE_FEED; ++p)
        width += glyph_advance(static_cast<signed char>(*p)) + m_letter_spacing;
    return width;
}

int KC_FONT::line_start_offset(const char* text) const
{
    return narrow_line_offset(line_width(text));
}

int KC_FONT::vertical_offset(const char* text) const
{
    // Only alignments 1 and 3 to 5 shift the block. Two lines of height 40 move by 40 under
    // alignment 1 and, with a divisor of 4, by -20 under alignment 4.
    const int lines = count_lines(text);
    if (m_alignment == 1)
        return lines_height(lines) / 2;
    if (m_alignment >= 3 && m_alignment <= 5)
        return -static_cast<int>(static_cast<float>(lines_height(lines)) / m_vertical_divisor);
    return 0;
}

void KC_FONT::draw_text(int x, int y, const char* text)
{
    if (!text)
        return;
    int x_offset = line_start_offset(text);
    const int y_offset = vertical_offset(text);
    int advance = 0;
    int line = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == LINE_FEED) {
            ++line;
            advance = 0;
            // Each line is aligned by its own width. Reading from p + 1 stays within the text,
            // since at worst it is the terminator.
            x_offset = narrow_line_offset(line_width(p + 1));
            continue;
        }
        advance += draw_glyph(static_cast<signed char>(*p), x + x_offset + advance,
                              y + y_offset + lines_height(line));
        advance += m_letter_spacing;
    }
}

int KC_FONT::wide_line_width(const wchar_t* text) const
{
    const float scale = m_glyph_sprite->m_transform->m_scale_x;
    int width = 0;
    for (const wchar_t* p = text; *p && *p != LINE_FEED; ++p) {
        const KC_GLYPH* glyph = find_glyph(static_cast<int>(*p));
        if (glyph && glyph->m_width >= 1)
            width = static_cast<int>(static_cast<float>(width) +
                                     static_cast<float>(glyph->m_width + m_letter_spacing) * scale);
    }
    return width;
}

int KC_FONT::wide_line_start_offset(const wchar_t* text) const
{
    return wide_line_offset(wide_line_width(text));
}

int KC_FONT::wide_vertical_offset(const wchar_t* text) const
{
    const int lines = count_wide_lines(text);
    if (m_alignment == 1)
        return lines_height(lines) / 2;
    if (m_alignment >= 3 && m_alignment <= 5) {
        // Several lines move by twice the share that one line does. With height 40 and divisor 4,
        // one line gives -10 and two give 80 / -2 = -40.
        if (lines == 1)
            return -static_cast<int>(static_cast<float>(m_line_height) / m_vertical_divisor);
        return static_cast<int>(static_cast<float>(lines_height(lines)) / (m_vertical_divisor * -0.5f));
    }
    return 0;
}

void KC_FONT::draw_wide_text(int x, int y, const wchar_t* text)
{
    if (!text)
        return;
    const float scale = m_glyph_sprite->m_transform->m_scale_x;
    int x_offset = wide_line_start_offset(text);
    const int y_offset = wide_vertical_offset(text);
    float advance = 0.0f;
    int line = 0;
    for (const wchar_t* p = text; *p; ++p) {
        if (*p == LINE_FEED) {
            ++line;
            advance = 0.0f;
            x_offset = wide_line_offset(wide_line_width(p + 1));
            continue;
        }
        // Only the drawing position is truncated; advance keeps its fraction, so rounding does not
        // pile up along the line.
        const int drawn_x = static_cast<int>(static_cast<float>(x) + advance + static_cast<float>(x_offset));
        const int width = draw_glyph(static_cast<int>(*p), drawn_x, y + y_offset + lines_height(line));
        // A character without a glyph adds no spacing either, in step with wide_line_width.
        if (width != 0)
            advance += static_cast<float>(width + m_letter_spacing) * scale;
    }
}

void KC_FONT::printf(int x, int y, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(m_narrow_buffer, NARROW_LIMIT + 1, format, arguments);
    va_end(arguments);
    draw_text(x, y, m_narrow_buffer);
}

void KC_FONT::printf_wide(int x, int y, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vformat_wide(m_wide_buffer, BUFFER_SIZE, format, arguments);
    va_end(arguments);
    draw_wide_text(x, y, m_wide_buffer);
}

void KC_FONT::printf_wide_at(KC_POINT point, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vformat_wide(m_wide_buffer, BUFFER_SIZE, format, arguments);
    va_end(arguments);
    draw_wide_text(static_cast<int>(point.m_x), static_cast<int>(point.m_y), m_wide_buffer);
}

} // namespace KEL
