/*
 * A single-line text box is clicked, typed into and drawn, and the tests read back its text,
 * caret, focus, events and recorded quads. Each test generates its own font with a chosen letter
 * width, which makes the expected pixel positions easy to work out. Keys and characters are placed
 * in the input object and handled by one call, and they have an effect only after a click has
 * given the box the focus. The last two tests load the background through the resource manager and
 * check who holds references to it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/linebox.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "recording_fixture.h"
#include "repository_fixture.h"

using namespace KEL;

class LineboxTest : public RECORDING_TEST {
protected:
    // A font whose letters A to Z and the caret are all `advance` wide.
    void make_font(int advance)
    {
        std::string xml = "<font><common lineHeight='20'/><chars>";
        for (int code = 'A'; code <= 'Z'; ++code)
            xml += "<char id='" + std::to_string(code) + "' width='" + std::to_string(advance) + "' height='16'/>";
        // Code 124 is 2 wide whatever the letters' advance is. Tab is the smallest code, so its 4
        // x 16 cell sets the pivot to (2, 8).
        xml += "<char id='124' width='2' height='16'/><char id='9' width='4' height='16'/><char id='32' width='5'/></chars></font>";
        ASSERT_TRUE(m_document.load_string(xml.c_str()));
        m_font = std::make_unique<KC_FONT>(m_document.child("font"), &m_page);
    }
    // A box 100 pixels wide inside (108 x 40) centred at (200, 200).
    void make_box(int advance)
    {
        make_font(advance);
        m_box = std::make_unique<KC_GUI_LINEBOX>(&m_background, m_font.get());
        m_box->set_position(200, 200, 0);
    }
    // The button goes back to 0 without another handle_input(), so a later call from type() sees
    // no new press.
    void click(int x, int y)
    {
        mouse(x, y, 1);
        m_box->handle_input();
        mouse(x, y, 0);
    }
    // Runs one input pass with the given key and character, then clears both so that the next pass
    // does not repeat them. Either may be 0: a caret key brings no character, and typed text may
    // come without a key.
    KC_GUI_EVENT* type(int key, wchar_t c)
    {
        m_input->m_last_key = key;
        m_input->m_text[0] = c;
        KC_GUI_EVENT* event = m_box->handle_input();
        m_input->m_last_key = 0;
        m_input->m_text[0] = 0;
        return event;
    }

    KC_TEXTURE m_page = texture(256, 256);
    KC_TEXTURE m_background = texture(108, 40);
    pugi::xml_document m_document;
    std::unique_ptr<KC_FONT> m_font;
    // Declared after the font and the textures, so the box is destroyed before the things it was
    // built from.
    std::unique_ptr<KC_GUI_LINEBOX> m_box;
};

TEST_F(LineboxTest, ConstructionAndHitAreaFourPixelsInside)
{
    make_box(10);
    EXPECT_EQ(m_box->m_type, 4);
    EXPECT_EQ(m_box->m_event.m_id, 1);
    EXPECT_EQ(m_box->get_width(), 108.0f);
    EXPECT_EQ(m_box->get_height(), 40.0f);
    EXPECT_EQ(m_box->m_alignment, 3);
    EXPECT_EQ(m_box->m_hit_shape->m_size_a, 100.0f);
    EXPECT_EQ(m_box->m_hit_shape->m_size_b, 32.0f);
    // The box covers 146 to 254 by 180 to 220, and its hit area 150 to 250 by 184 to 216. The
    // edges themselves do not count: x = 151 hits and x = 150 does not. A click outside also takes
    // away the focus gained by the earlier ones.
    const struct {
        int x, y;
        bool focused;
    } cases[] = {{200, 200, true}, {151, 185, true}, {249, 215, true}, {150, 200, false}, {250, 200, false},
                 {200, 184, false}, {200, 216, false}, {148, 200, false}};
    for (const auto& c : cases) {
        click(c.x, c.y);
        EXPECT_EQ(m_box->m_focused, c.focused) << c.x << "," << c.y;
    }
}

TEST_F(LineboxTest, PressReportsAndMovesTheFocus)
{
    make_box(10);
    mouse(200, 200, 1);
    KC_GUI_EVENT* event = m_box->handle_input();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->m_code, KC_GUI_EVENT_PRESSED);
    mouse(10, 10, 1);
    // Losing the focus is not reported, unlike gaining it.
    EXPECT_EQ(m_box->handle_input(), nullptr);
    EXPECT_FALSE(m_box->m_focused);
    EXPECT_EQ(type('A', L'a'), nullptr); // without the focus nothing is typed
    EXPECT_TRUE(m_box->m_text.empty());
}

TEST_F(LineboxTest, TypingEditingAndTheCaret)
{
    make_box(10);
    click(200, 200);
    ASSERT_NE(type('A', L'A'), nullptr);
    EXPECT_EQ(type('B', L'B')->m_code, KC_GUI_EVENT_TEXT_CHANGED);
    // Moving the caret changes no text and so reports nothing; the C typed next goes in between A
    // and B.
    EXPECT_EQ(type(KC_KEY_LEFT, 0), nullptr);
    type('C', L'C');
    EXPECT_EQ(m_box->get_text(), L"ACB");
    EXPECT_EQ(m_box->m_caret, 2);

    // The rows build on each other, each starting from the text and caret the last one left. Space
    // and tab insert nothing although the font has glyphs for both, and Home leaves the caret
    // where it is. At either end of the text, further caret moves and Backspace do nothing.
    const struct {
        int key;
        wchar_t c;
        const wchar_t* text;
        int caret;
    } steps[] = {
        {KC_KEY_SPACE, L' ', L"ACB", 2},  {KC_KEY_TAB, L'\t', L"ACB", 2}, {KC_KEY_RIGHT, 0, L"ACB", 3},
        {KC_KEY_RIGHT, 0, L"ACB", 3},     {KC_KEY_BACKSPACE, 8, L"AC", 2}, {KC_KEY_HOME, 0, L"AC", 2},
        {KC_KEY_LEFT, 0, L"AC", 1},       {KC_KEY_LEFT, 0, L"AC", 0},       {KC_KEY_LEFT, 0, L"AC", 0},
        {KC_KEY_BACKSPACE, 8, L"AC", 0},  {KC_KEY_DELETE, 0, L"C", 0},      {KC_KEY_ENTER, L'\r', L"C", 0},
        {'1', L'1', L"C", 0},             // the font has no glyph for it
        {0, L'D', L"DC", 1},              // typed text without a key still inserts
    };
    for (const auto& s : steps) {
        type(s.key, s.c);
        EXPECT_EQ(m_box->m_text, s.text) << s.key;
        EXPECT_EQ(m_box->m_caret, s.caret) << s.key;
    }
    // The font has glyphs for E and F, so E is refused by the exclusion alone and F by the length
    // limit, which "DC" already reaches.
    m_box->m_excluded = L"E";
    type('E', L'E');
    m_box->m_max_length = 2;
    type('F', L'F');
    EXPECT_EQ(m_box->m_text, L"DC");
    m_box->clear_text();
    EXPECT_EQ(m_box->m_caret, 0);
    // An empty text gives a null pointer, not an empty string.
    EXPECT_EQ(m_box->get_text_multibyte(), nullptr);
}

TEST_F(LineboxTest, NewCharacterMustFitWithRoomForOneMore)
{
    make_box(30);
    click(200, 200);
    // Letters are 30 wide in an area of 100. B fits because 60 plus one more letter is 90; C would
    // make 90, and another 30 no longer fits.
    for (wchar_t c : {L'A', L'B', L'C'})
        type(c, c);
    EXPECT_EQ(m_box->m_text, L"AB");
}

TEST_F(LineboxTest, CaretBlinksOnlyWithTheFocus)
{
    make_box(10);
    // A quarter is exact in binary, so two updates add up to exactly the half second after which
    // the caret flips.
    g_frame_delta = 0.25f;
    m_box->update();
    EXPECT_FALSE(m_box->m_caret_visible);
    click(200, 200);
    m_box->m_caret_visible = true;
    const bool expected[] = {true, false, false, true, true, false};
    for (bool visible : expected) {
        EXPECT_EQ(m_box->update(), nullptr);
        EXPECT_EQ(m_box->m_caret_visible, visible);
    }
    // The caret was hidden by the last update, so the key is seen both to show it and to refill
    // the timer to 0.5.
    type('A', L'A'); // a key restarts the blink
    EXPECT_TRUE(m_box->m_caret_visible);
    EXPECT_EQ(m_box->m_blink_timer, 0.5f);
}

TEST_F(LineboxTest, SubmitOnlyWhenFlagged)
{
    make_box(10);
    EXPECT_EQ(m_box->handle_submit(), nullptr);
    m_box->m_submit = true;
    ASSERT_NE(m_box->handle_submit(), nullptr);
    EXPECT_EQ(m_box->m_event.m_code, KC_GUI_EVENT_SUBMIT);
    // Submitting gives the box the focus, which it did not have, as nothing clicked it.
    EXPECT_TRUE(m_box->m_focused);
}

TEST_F(LineboxTest, DrawsBackgroundTextAndCaretThenRestoresTheFont)
{
    make_box(10);
    click(200, 200);
    type('A', L'A');
    type('B', L'B');
    type(KC_KEY_LEFT, 0);
    // An alignment the box does not use itself, so that the check after drawing proves the font's
    // own setting was put back.
    m_font->m_alignment = 7;
    m_box->m_caret_visible = true;
    m_box->draw_tree();
    const auto v = drawn();
    ASSERT_EQ(v.size(), 4u * 4); // background, A, caret, B
    EXPECT_FLOAT_EQ(v[0].m_x, 146); // background
    // Left aligned: the text origin is inset / 2 inside the hit area's left edge (150).
    // The glyph pivot (2, 8) comes from the smallest code, the tab's 4 x 16.
    EXPECT_FLOAT_EQ(v[4].m_x, 160 - 2);
    // The caret is 2 wide and ends where B begins (160 + 10 = 170), so showing it does not shift
    // the text.
    EXPECT_FLOAT_EQ(v[8].m_x, 168 - 2);  // caret before B
    EXPECT_FLOAT_EQ(v[12].m_x, 170 - 2); // B
    EXPECT_FLOAT_EQ(v[4].m_y, 200 - 8);
    EXPECT_EQ(m_font->m_alignment, 7);
    EXPECT_EQ(m_font->m_glyph_sprite->m_transform->m_parent, nullptr);
}

TEST_F(LineboxTest, AlignmentColumnsPlaceTheText)
{
    make_box(10);
    m_box->m_text = L"AB";
    m_box->m_caret_visible = false;
    // The anchor's column is kept and its row is dropped: the alignment is 3 plus the remainder by
    // 3. For text 20 wide, A starts at 160 on the left, at 200 - 10 = 190 in the centre and at 240
    // - 20 = 220 on the right, each less the pivot of 2.
    const struct {
        int anchor, alignment;
        float first_x;
    } cases[] = {{0, 3, 158}, {6, 3, 158}, {4, 4, 188}, {1, 4, 188}, {5, 5, 218}, {8, 5, 218}};
    for (const auto& c : cases) {
        m_box->set_alignment(c.anchor);
        EXPECT_EQ(m_box->m_alignment, c.alignment);
        m_box->draw();
        const auto v = drawn();
        // Background, A and B; with the caret hidden there is no fourth quad.
        ASSERT_EQ(v.size(), 12u);
        EXPECT_FLOAT_EQ(v[4].m_x, c.first_x) << c.anchor;
    }
}

TEST_F(LineboxTest, MultibyteTextIsUtf8WithRoomForEveryByte)
{
    make_box(10);
    // The characters take 1, 2, 3 and 4 bytes in UTF-8, ten in all. Where wchar_t has 16 bits the
    // last is a surrogate pair, which must be joined into one code point.
    m_box->m_text = L"A\u00E9\u4E2D\U0001F600";
    const char* text = m_box->get_text_multibyte();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    // A lone surrogate has no UTF-8 form and becomes U+FFFD, while the Z after it is kept. The
    // cast is needed because a literal may not name a surrogate.
    m_box->m_text = std::wstring(1, static_cast<wchar_t>(0xD800)) + L"Z";
    EXPECT_STREQ(m_box->get_text_multibyte(), "\xEF\xBF\xBDZ");
}

TEST_F(LineboxTest, HoldsItsOwnReferenceToTheBackground)
{
    REPOSITORY_FIXTURE repository("linebox");
    repository.add_picture("field.png", 108, 40);
    repository.scan();
    KC_TEXTURE* background = get_texture(*g_resource_manager, "field.png"); // the owner's take
    ASSERT_EQ(background->m_width, 108);
    make_font(10);
    m_box = std::make_unique<KC_GUI_LINEBOX>(background, m_font.get());
    EXPECT_EQ(repository.entry("field.png")->m_ref_count, 2);
    // The box is a fixture member and would outlive the local repository, so it is destroyed here
    // while its reference can still be given back.
    m_box.reset();
    EXPECT_EQ(repository.entry("field.png")->m_ref_count, 1); // the owner's reference is untouched
    EXPECT_TRUE(release_texture(*g_resource_manager, background));
}

TEST_F(LineboxTest, DefaultTextureIsNeitherHeldNorReleased)
{
    REPOSITORY_FIXTURE repository("linebox_default");
    repository.add_picture("other.png", 4, 4);
    repository.scan();
    // A name that is not in the repository yields the renderer's default texture.
    KC_TEXTURE* missing = get_texture(*g_resource_manager, "missing.png");
    ASSERT_EQ(missing, m_render->m_default_texture);
    make_font(10);
    m_box = std::make_unique<KC_GUI_LINEBOX>(missing, m_font.get());
    m_box.reset();
    // The renderer still lists the default texture after the box is gone, so other users of it are
    // unaffected.
    EXPECT_EQ(m_render->m_textures.count(missing->m_texture), 1u);
}
