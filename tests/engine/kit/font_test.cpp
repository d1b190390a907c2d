/*
 * Fonts are built from small XML descriptions, and the tests check the glyph table, the measured
 * widths and offsets, and the corners of the quads that drawing records. Narrow and wide text are
 * tested apart because they follow different rules for missing glyphs, horizontal scale and the
 * vertical offset of several lines. The last tests feed in rectangles that leave the page and an
 * oversized line height. Reading the recorded vertices also empties the record, so each check sees
 * what was drawn since the one before.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <cstring>
#include <string>

#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "recording_fixture.h"

using namespace KEL;

namespace {

// A, B and C of widths 10, 12 and 8; line height 30.
const char* const FONT_XML = R"(<font>
  <info face="test"/>
  <common lineHeight="30" base="24"/>
  <pages><page id="0" file="test.png"/></pages>
  <chars count="4">
    <char id="66" x="20" y="0" width="12" height="20" xoffset="1" yoffset="4"/>
    <char id="65" x="0" y="0" width="10" height="20" yoffset="2"/>
    <char id="67" x="40" y="32" width="8" height="18"/>
    <char id="45" x="60" y="0" height="20"/>
  </chars>
</font>)";

} // namespace

class FontTest : public RECORDING_TEST {
protected:
    void SetUp() override
    {
        RECORDING_TEST::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with m_font
        // unset.
        ASSERT_TRUE(m_document.load_string(FONT_XML));
        m_font = std::make_unique<KC_FONT>(m_document.child("font"), &m_page);
    }
    // The x of every glyph drawn, from the left corner of its quad.
    // One coordinate of the top-left corner of every glyph drawn.
    std::vector<float> drawn_corners(float KC_VERTEX::*coordinate)
    {
        // Reading takes the vertices out of the record, so a test that wants both x and y has to
        // draw its text twice.
        std::vector<float> values;
        const auto v = drawn();
        // A glyph is one quad of four vertices and the first is its top-left corner, hence the
        // step of 4.
        for (size_t i = 0; i < v.size(); i += 4)
            values.push_back(v[i].*coordinate);
        return values;
    }
    std::vector<float> drawn_x() { return drawn_corners(&KC_VERTEX::m_x); }
    std::vector<float> drawn_y() { return drawn_corners(&KC_VERTEX::m_y); }

    KC_TEXTURE m_page = texture(256, 128);
    pugi::xml_document m_document;
    // Declared last and so destroyed first, while the page and the document it was built from
    // still exist.
    std::unique_ptr<KC_FONT> m_font;
};

TEST_F(FontTest, LoadReadsGlyphsAndPivotsOnTheSmallestCode)
{
    EXPECT_EQ(m_font->m_glyph_count, 4);
    EXPECT_EQ(m_font->m_line_height, 30);
    EXPECT_EQ(m_font->m_inset, 20);
    EXPECT_EQ(m_font->m_alignment, 0);
    EXPECT_EQ(m_font->m_vertical_divisor, 4.0f);
    // Glyph 45 (the smallest code) has no width: pivot (0, 10).
    EXPECT_EQ(m_font->m_glyph_sprite->m_transform->m_pivot_x, 0.0f);
    // Half the height of 20 given for glyph 45. The sprite is shared by all glyphs, so this pivot
    // of 10 is taken off every expected y in the tests below.
    EXPECT_EQ(m_font->m_glyph_sprite->m_transform->m_pivot_y, 10.0f);
    // Texture coordinates are the rectangle divided by the 256 x 128 page: x runs from 40 to 40 +
    // 8, y from 32 to 32 + 18.
    const KC_GLYPH& c = m_font->m_glyphs.at(67);
    EXPECT_FLOAT_EQ(c.m_u_left, 40.0f / 256);
    EXPECT_FLOAT_EQ(c.m_v_top, 32.0f / 128);
    EXPECT_FLOAT_EQ(c.m_u_right, 48.0f / 256);
    EXPECT_FLOAT_EQ(c.m_v_bottom, 50.0f / 128);
    // A glyph without a width and a code without a glyph both advance by 0.
    EXPECT_EQ(m_font->glyph_advance(45), 0);
    EXPECT_EQ(m_font->glyph_advance(90), 0);
}

TEST_F(FontTest, DuplicateIdsReplaceAndStillCount)
{
    pugi::xml_document document;
    // Three children count: the leading "glyph", the "char" with the same id 65, and id 32. The
    // "other" element is passed over. The table ends with two entries, and 65 keeps the later
    // width of 7.
    ASSERT_TRUE(document.load_string("<font><common lineHeight='10'/><chars>"
                                     "<glyph id='65' width='3'/><char id='65' width='7'/><other id='66'/>"
                                     "<char id='32' width='4'/></chars></font>"));
    KC_FONT font(document.child("font"), &m_page);
    EXPECT_EQ(font.m_glyph_count, 3); // the first child counts whatever its name
    EXPECT_EQ(font.m_glyphs.size(), 2u);
    EXPECT_EQ(font.glyph_advance(65), 7);
}

TEST_F(FontTest, NoGlyphsDrawAndMeasureNothing)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<font><common lineHeight='10'/><chars count='0'/></font>"));
    KC_FONT font(document.child("font"), &m_page);
    // Loading returns -1 when it yields no glyph, yet the font can still be drawn with and
    // measured, giving nothing and 0.
    EXPECT_EQ(font.load(document.child("font"), &m_page), -1);
    font.draw_text(0, 0, "AB");
    font.draw_wide_text(0, 0, L"AB");
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(font.line_width("AB"), 0);
    EXPECT_EQ(font.wide_line_width(L"AB"), 0);
}

TEST_F(FontTest, GlyphQuadUsesItsRectangleAndYOffset)
{
    // The return value is the advance, here the glyph's width of 12.
    EXPECT_EQ(m_font->draw_glyph(66, 100, 50), 12);
    const auto v = drawn();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].m_x, 100);      // x offset unused, pivot x 0
    EXPECT_FLOAT_EQ(v[0].m_y, 50 + 4 - 10);
    EXPECT_FLOAT_EQ(v[2].m_x, 112);
    EXPECT_FLOAT_EQ(v[2].m_y, 64);
    EXPECT_FLOAT_EQ(v[0].m_u, 20.0f / 256);
    EXPECT_FLOAT_EQ(v[2].m_u, 32.0f / 256);
    // A code without a glyph advances by 0 and records no quad.
    EXPECT_EQ(m_font->draw_glyph(90, 0, 0), 0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(FontTest, NarrowWidthsAndOffsetsAcrossAlignments)
{
    m_font->m_letter_spacing = -5;
    // The spacing follows each character, the last one included: 10 - 5 + 12 - 5 = 12.
    EXPECT_EQ(m_font->line_width("AB"), 12);
    EXPECT_EQ(m_font->line_width("AB\nCCCC"), 12);
    EXPECT_EQ(m_font->line_width("AZB"), 7); // a missing glyph still adds the spacing
    // The remainder of the alignment by 3 picks the column: nothing, half or all of the width of
    // 12 is taken off. Vertically, alignment 1 adds half the text height (30 / 2 = 15), while 3 to
    // 5 subtract a quarter, cut towards zero: 30 / 4 gives 7, and two lines give 60 / 4 = 15.
    const struct {
        int alignment;
        int x_offset;
        int one_line_y;
        int two_lines_y;
    } cases[] = {
        {0, 0, 0, 0}, {1, -6, 15, 30}, {2, -12, 0, 0}, {3, 0, -7, -15}, {4, -6, -7, -15},
        {5, -12, -7, -15}, {6, 0, 0, 0}, {7, -6, 0, 0}, {8, -12, 0, 0},
    };
    for (const auto& c : cases) {
        m_font->m_alignment = c.alignment;
        EXPECT_EQ(m_font->line_start_offset("AB"), c.x_offset) << c.alignment;
        EXPECT_EQ(m_font->vertical_offset("AB"), c.one_line_y) << c.alignment;
        EXPECT_EQ(m_font->vertical_offset("AB\nC"), c.two_lines_y) << c.alignment;
    }
}

TEST_F(FontTest, NarrowTextLinesStartByTheirOwnWidth)
{
    m_font->m_alignment = 5;
    m_font->draw_text(100, 200, "AB\nC");
    // Each line is set back by its own width: 22 for "AB" and 8 for "C".
    EXPECT_EQ(drawn_x(), (std::vector<float>{100 - 22, 100 - 22 + 10, 100 - 8}));
    m_font->draw_text(100, 200, "AB\nC");
    const std::vector<float> ys = drawn_y();
    // v_off -15, y offsets 2 and 4 (and 0 for C), pivot y 10, second line one line height lower.
    EXPECT_EQ(ys, (std::vector<float>{200 - 15 + 2 - 10, 200 - 15 + 4 - 10, 200 - 15 + 30 - 10}));
}

TEST_F(FontTest, NarrowBytesAboveAsciiFindNoGlyph)
{
    m_font->m_letter_spacing = 1;
    // The two bytes above ASCII each add just the spacing of 1, so B starts at 10 + 1 + 1 + 1. The
    // literal is split because the B would otherwise be read as another hex digit of the escape.
    m_font->draw_text(0, 0, "A\xC3\x81" "B");
    EXPECT_EQ(drawn_x(), (std::vector<float>{0, 11 + 1 + 1}));
}

TEST_F(FontTest, WideOffsetsAcrossAlignments)
{
    // For alignments 3 to 5, two wide lines move up by 30, where narrow text moves by 15; one line
    // gives 7 in both.
    const struct {
        int alignment;
        int first_x, second_x, one_line_y, two_lines_y;
    } cases[] = {
        {0, 0, 0, 0, 0}, {1, -11, -4, 15, 30}, {2, -22, -8, 0, 0}, {3, 0, 0, -7, -30}, {4, -11, -4, -7, -30},
        {5, -22, -8, -7, -30}, {6, 0, 0, 0, 0}, {7, -11, -4, 0, 0}, {8, -22, -8, 0, 0},
    };
    for (const auto& c : cases) {
        m_font->m_alignment = c.alignment;
        EXPECT_EQ(m_font->wide_line_start_offset(L"AB\nC"), c.first_x) << c.alignment;
        EXPECT_EQ(m_font->wide_vertical_offset(L"AB"), c.one_line_y) << c.alignment;
        EXPECT_EQ(m_font->wide_vertical_offset(L"AB\nC"), c.two_lines_y) << c.alignment;
        m_font->draw_wide_text(100, 0, L"AB\nC");
        const std::vector<float> xs = drawn_x();
        // Stops the test before xs[2], the C of the second line, could be read out of range.
        ASSERT_EQ(xs.size(), 3u);
        EXPECT_EQ(xs[0], 100 + c.first_x) << c.alignment;
        EXPECT_EQ(xs[2], 100 + c.second_x) << c.alignment;
    }
}

TEST_F(FontTest, WideTextScalesAdvancesAndSkipsMissingGlyphs)
{
    m_font->m_letter_spacing = 1;
    m_font->m_glyph_sprite->m_transform->m_scale_x = 2;
    // Glyph width and spacing are both scaled: 2 * (10 + 1) + 2 * (12 + 1) = 48. In wide text a
    // missing glyph adds no spacing either, unlike in narrow text.
    EXPECT_EQ(m_font->wide_line_width(L"AB"), 2 * 11 + 2 * 13);
    EXPECT_EQ(m_font->wide_line_width(L"A-\x4E2D" L"B"), 48); // no width, no glyph: nothing added
    m_font->draw_wide_text(0, 0, L"A\x4E2D" L"B");
    const std::vector<float> xs = drawn_x();
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_EQ(xs[1], 22.0f);
}

TEST_F(FontTest, PrintfStopsAt596Characters)
{
    const std::string long_text(700, 'A');
    m_font->printf(0, 0, "%s", long_text.c_str());
    EXPECT_EQ(std::strlen(m_font->m_narrow_buffer), 596u);
    // The drawn text is cut at the same place as the buffer, one quad for each character kept.
    EXPECT_EQ(drawn().size(), 596u * 4);
    m_font->printf(0, 0, "%d%s", 12, "B");
    EXPECT_STREQ(m_font->m_narrow_buffer, "12B");
}

TEST_F(FontTest, PrintfWideFormatsIntoTheWideBuffer)
{
    m_font->printf_wide(0, 0, L"%i/%i", 3, 4);
    EXPECT_STREQ(m_font->m_wide_buffer, L"3/4");
    // The fraction of the position is cut off, not rounded: 10.9 draws at 10. The %s takes a wide
    // string, as in Microsoft's wide printf family.
    m_font->printf_wide_at(KC_POINT{10.9f, 20.7f}, L"%s", L"AB");
    const auto xs = drawn_x();
    ASSERT_EQ(xs.size(), 2u); // "3/4" has no glyphs here
    EXPECT_EQ(xs[0], 10.0f);
}

// x + width far beyond an int: the glyph is left out rather than given
// texture coordinates off the page.
TEST_F(FontTest, GlyphsOffThePageAreLeftOut)
{
    pugi::xml_document fixture;
    const std::string path = std::string(KEL_SOURCE_DIR) + "/tests/engine/kit/fixtures/font-load-x-plus-width.fnt";
    ASSERT_TRUE(fixture.load_file(path.c_str()));
    KC_FONT damaged(fixture.child("font"), &m_page);
    EXPECT_EQ(damaged.m_glyph_count, 0);
    EXPECT_EQ(damaged.line_width("AAA"), 0);
    damaged.draw_text(0, 0, "A");
    EXPECT_TRUE(drawn().empty());

    struct GLYPH_CASE {
        const char* rectangle;
        bool kept;
    };
    // On the 256 x 128 page a rectangle may end exactly on an edge: 246 + 10 = 256 and 108 + 20 =
    // 128 pass, 257 and 129 do not. Negative positions and sizes are refused even where the sum
    // would lie on the page, as with 10 - 5.
    const GLYPH_CASE cases[] = {
        {"x='246' y='108' width='10' height='20'", true},   // touches the right and bottom edges
        {"x='247' y='0' width='10' height='20'", false},
        {"x='0' y='109' width='10' height='20'", false},
        {"x='-1' y='0' width='10' height='20'", false},
        {"x='10' y='0' width='-5' height='20'", false},
        {"x='0' y='0' width='10' height='4294967297'", false},   // would narrow to 1
    };
    for (const GLYPH_CASE& test : cases) {
        pugi::xml_document document;
        const std::string text = std::string("<font><chars><char id='65' ") + test.rectangle + "/></chars></font>";
        ASSERT_TRUE(document.load_string(text.c_str()));
        KC_FONT font(document.child("font"), &m_page);
        EXPECT_EQ(font.m_glyph_count, test.kept ? 1 : 0) << test.rectangle;
        // Loading again into the same font starts the count afresh: 1 for the kept glyph, not 2,
        // and -1 when none is left.
        EXPECT_EQ(font.load(document.child("font"), &m_page), test.kept ? 1 : -1) << test.rectangle;
    }
}

// A huge line height times many lines stays a positive offset.
TEST_F(FontTest, HugeLineHeightKeepsOffsetsInRange)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<font><common lineHeight='2000000000'/><chars>"
                                     "<char id='65' width='10' height='20'/></chars></font>"));
    KC_FONT font(document.child("font"), &m_page);
    // Without the cut, 301 lines of 2000000000 would be far beyond a 32-bit int. With it the full
    // height is 4931584, so the offsets are 2465792 and -1232896.
    EXPECT_EQ(font.m_line_height, 16384); // cut to the largest page
    std::string text = "A";
    for (int i = 0; i < 300; ++i)
        text += "\nA";
    // 301 lines of 16384 pixels: half and minus a quarter of that height.
    font.m_alignment = 1;
    EXPECT_EQ(font.vertical_offset(text.c_str()), 16384 * 301 / 2);
    font.m_alignment = 4;
    EXPECT_EQ(font.vertical_offset(text.c_str()), -16384 * 301 / 4);
    font.draw_text(0, 0, text.c_str());
    EXPECT_EQ(drawn().size(), 4u * 301);
}
