/*
 * Checks the generated bitmap fonts by loading each description with its page and comparing both
 * against the FONTS table. load_font() yields the glyph cells and the page pixels,
 * text_characters() gathers what the localized texts need, and the tests combine them: cells must
 * cover all the ink, required characters must have glyphs, and cell widths must make up for
 * negative letter spacing. The files come from art_output(), so the first call may trigger the
 * whole generation.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <vector>

#include "tests/resgen_art/art_output.h"

namespace {

struct GLYPH {
    int x, y, width, height, yoffset;
};

struct FONT {
    int line_height = 0;
    // Stays -1 when the first child carries no id, which the pivot check then rejects.
    int first_id = -1;
    std::map<int, GLYPH> glyphs;
    PICTURE page;
};

// Reads a description the way the game does: the first child of "chars",
// whatever its name, then every following "char".
FONT load_font(const std::string& name, const std::string& page)
{
    FONT font;
    const std::string folder = art_output() + "/data/fonts/";
    pugi::xml_document doc;
    // A failed load is only recorded here; the null nodes that follow give line height 0 and no
    // glyphs, so the callers' own checks fail too.
    EXPECT_TRUE(doc.load_file((folder + name).c_str())) << name;
    const pugi::xml_node root = doc.child("font");
    font.line_height = root.child("common").attribute("lineHeight").as_int();
    const pugi::xml_node first = root.child("chars").first_child();
    font.first_id = first.attribute("id").as_int(-1);
    // Keyed by id: if an id occurs twice, the later cell replaces the earlier one.
    for (pugi::xml_node c = first; c; c = c.next_sibling("char"))
        font.glyphs[c.attribute("id").as_int()] = {c.attribute("x").as_int(), c.attribute("y").as_int(),
                                                   c.attribute("width").as_int(), c.attribute("height").as_int(),
                                                   c.attribute("yoffset").as_int()};
    font.page = load_picture(folder + page);
    return font;
}

// Every character of the generated text tables.
std::set<int> text_characters()
{
    std::set<int> codes;
    const std::filesystem::path root = std::filesystem::path(art_output()) / "data" / "localization";
    for (const auto& language : std::filesystem::directory_iterator(root)) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file((language.path() / "strings.xml").c_str()));
        // Selects the elements that directly hold text, whatever their names, so the check does
        // not depend on the table's layout. The UTF-8 text is widened to get character codes, and
        // codes below 32, such as line breaks and tabs, are dropped because they need no glyph.
        for (pugi::xpath_node data : doc.select_nodes("//*[text()]"))
            for (wchar_t c : pugi::as_wide(data.node().child_value()))
                if (c >= 32)
                    codes.insert(static_cast<int>(c));
    }
    return codes;
}

struct FONT_CASE {
    const char* fnt;
    const char* png;
    int line_height;
    // Added to a cell's width to get the pen advance. At -10 a cell must be at least 11 px wide to
    // move the pen forward.
    int spacing;
    bool texts;   // carries every character of the texts
    bool outline; // dark outline under the white
};

const FONT_CASE FONTS[] = {
    {"font_default.fnt", "font_default.png", 24, 0, true, false},
    {"font_title.fnt", "font_title.png", 30, -5, true, false},
    {"font_loading.fnt", "font_loading.png", 48, -3, false, true},
    {"default.fnt", "default.png", 24, -10, true, false},
};

} // namespace

TEST(ArtFonts, DescriptionsParseWithAZeroPivotGlyphAndCellsOnThePage)
{
    for (const FONT_CASE& fc : FONTS) {
        SCOPED_TRACE(fc.fnt);
        const FONT font = load_font(fc.fnt, fc.png);
        EXPECT_EQ(fc.line_height, font.line_height);
        // Fatal on mismatch, because the at(1) lookups below would throw without this glyph.
        ASSERT_EQ(1, font.first_id) << "the pivot glyph comes first";
        EXPECT_EQ(0, font.glyphs.at(1).width);
        EXPECT_EQ(0, font.glyphs.at(1).height);
        ASSERT_GT(font.page.width, 0) << font.page.path;
        // Cells lie on the page; outside them the page is empty, so nothing bleeds in.
        std::vector<bool> covered(static_cast<size_t>(font.page.width) * font.page.height, false);
        // Marks each cell's pixels in a page-sized mask. The bounds checks on the right and bottom
        // edges are fatal, since a cell past the page would index outside the mask.
        for (const auto& [code, g] : font.glyphs) {
            SCOPED_TRACE(code);
            EXPECT_GE(g.x, 0);
            EXPECT_GE(g.y, 0);
            ASSERT_LE(g.x + g.width, font.page.width);
            ASSERT_LE(g.y + g.height, font.page.height);
            EXPECT_GE(g.yoffset, 0);
            for (int y = g.y; y < g.y + g.height; ++y)
                for (int x = g.x; x < g.x + g.width; ++x)
                    covered[static_cast<size_t>(y) * font.page.width + x] = true;
        }
        int stray = 0, coloured = 0, dark = 0;
        for (int y = 0; y < font.page.height; ++y)
            for (int x = 0; x < font.page.width; ++x) {
                const uint32_t c = font.page.at(x, y);
                const uint32_t a = c >> 24, r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
                // Any ink counts, however faint, if no cell claims its pixel.
                stray += a > 0 && !covered[static_cast<size_t>(y) * font.page.width + x];
                // Premultiplying scales the three channels alike, so grey stays grey at any alpha
                // and they can be compared directly.
                coloured += r != g || g != b;
                // In premultiplied white, red equals alpha: at alpha 200 it is 200, not below 100,
                // while black gives 0 and counts as dark. Faint edge pixels with alpha up to 128
                // are ignored.
                dark += a > 128 && r < a / 2;
            }
        EXPECT_EQ(0, stray);
        EXPECT_EQ(0, coloured) << "glyphs must be grey so the vertex colour tints them";
        if (fc.outline)
            EXPECT_GT(dark, 0) << "the outline must stay dark";
        else
            EXPECT_EQ(0, dark) << "glyphs must be white";
    }
}

TEST(ArtFonts, FontsCoverTheRequiredCharactersAndEveryCharacterOfTheTexts)
{
    const std::set<int> texts = text_characters();
    ASSERT_FALSE(texts.empty());
    for (const FONT_CASE& fc : FONTS) {
        SCOPED_TRACE(fc.fnt);
        const FONT font = load_font(fc.fnt, fc.png);
        std::set<int> required;
        if (fc.texts) {
            required = texts;
            // Printable ASCII is required even where the current texts do not use it; the next
            // loop adds the upper Latin-1 range and skips the control codes 127 to 159 between
            // them.
            for (int c = 32; c <= 126; ++c)
                required.insert(c);
            for (int c = 160; c <= 255; ++c)
                required.insert(c);
        } else {
            // A font without the texts needs just the digits and the percent sign.
            required = {'%', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
        }
        for (int code : required) {
            const auto it = font.glyphs.find(code);
            // Stops the whole test at the first missing glyph, because the iterator is
            // dereferenced next.
            ASSERT_NE(it, font.glyphs.end()) << "no glyph for U+" << std::hex << code;
            // A typed character needs a glyph wider than 0; every glyph must advance the pen.
            EXPECT_GT(it->second.width + fc.spacing, 0) << "U+" << std::hex << code;
        }
    }
}

TEST(ArtFonts, CellsArePaddedForTheLetterSpacing)
{
    // The board font is drawn with spacing -10 and must advance like the
    // default font at spacing 0: each cell is 10 px wider.
    const FONT plain = load_font("font_default.fnt", "font_default.png");
    const FONT board = load_font("default.fnt", "default.png");
    ASSERT_FALSE(plain.glyphs.empty());
    for (const auto& [code, g] : plain.glyphs) {
        if (code == 1)
            continue;
        // For a plain cell 12 px wide, the board cell must be 22: 22 - 10 advances the pen by the
        // same 12 as the default font at spacing 0.
        const auto it = board.glyphs.find(code);
        ASSERT_NE(it, board.glyphs.end()) << code;
        EXPECT_EQ(g.width + 10, it->second.width) << code;
    }
    // The padding is empty on the right: ink starts inside the advance, so
    // letters of a word do not overlap.
    const FONT title = load_font("font_title.fnt", "font_title.png");
    for (int code : {'M', 'W', 'm'}) {
        const GLYPH& g = title.glyphs.at(code);
        // The title font's spacing is -5, so the advance is width - 5. In a 25 px cell, columns 0
        // to 19 must hold some ink and columns 23 and 24 none; the three between are not examined.
        EXPECT_GT(title.page.inked(g.x, g.y, g.width - 5, g.height), 0) << code;
        EXPECT_EQ(0, title.page.inked(g.x + g.width - 2, g.y, 2, g.height)) << code;
    }
}
