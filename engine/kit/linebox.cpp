/*
 * Edits one line of text on a background sprite, with a caret, mouse focus and a limit on width. A
 * mouse press in handle_input() decides m_focused, and only a focused box passes its keys to
 * edit(); update() blinks the caret and draw() shows it. The text hangs on the hit rectangle's
 * transform, which hangs on the box's own, so placing the box carries both along. The font's
 * sprite and alignment are borrowed while drawing and then put back.
 */
#include "engine/kit/linebox.h"

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/utf8.h"
#include "engine/platform/input.h"
#include "engine/render/render.h"
#include "engine/resources/resource_manager.h"

namespace KEL {

namespace {

constexpr int LINEBOX_ID = 1;
constexpr wchar_t CARET = L'|';

std::string g_linebox_text_buffer;

// Takes one more reference on the repository entry holding the texture, so
// that the release at destruction gives back a reference of the box's own.
void hold_texture(KC_TEXTURE* texture)
{
    if (!texture || !g_resource_manager || (g_render && texture == g_render->m_default_texture))
        return;
    KC_RESOURCE* entry = g_resource_manager->find_by_object(texture);
    if (entry && entry->m_kind == RESOURCE_TEXTURE)
        ++entry->m_ref_count;
}

} // namespace

KC_GUI_LINEBOX::KC_GUI_LINEBOX(KC_TEXTURE* texture, KC_FONT* font) : KC_GUI_OBJECT(LINEBOX_ID), m_font(font)
{
    m_type = KC_GUI_TYPE_LINEBOX;
    hold_texture(texture);
    m_background = new KC_SPRITE(texture, m_transform);
    m_transform->m_pivot_x = m_background->quad_width() * 0.5f;
    m_transform->m_pivot_y = m_background->quad_height() * 0.5f;

    // The hit rectangle lies 4 pixels inside every edge of the background.
    const float hit_width = static_cast<float>(m_background->m_width - 8);
    const float hit_height = static_cast<float>(m_background->m_height - 8);
    KC_TRANSFORM* hit_transform = new KC_TRANSFORM(*m_transform);
    // Zeroed because the parent supplies the position; kept in the copy, it would count twice.
    hit_transform->set_position(0.0f, 0.0f, 0.0f);
    hit_transform->m_pivot_x = hit_width * 0.5f;
    hit_transform->m_pivot_y = hit_height * 0.5f;
    hit_transform->m_parent = m_transform;
    m_hit_shape = new KC_HIT_SHAPE{KC_HIT_RECTANGLE, hit_width, hit_height, hit_transform};

    m_text_transform = new KC_TRANSFORM();
    m_text_transform->m_parent = hit_transform;
    // Comes last, as it reads m_hit_shape and moves m_text_transform.
    set_alignment(3);
}

KC_GUI_LINEBOX::~KC_GUI_LINEBOX()
{
    // Has to come before the background is deleted, as the texture is read from it.
    call_slot_with(g_release_resource, reinterpret_cast<intptr_t>(m_background->m_texture));
    delete m_hit_shape->m_transform;
    delete m_hit_shape;
    delete m_background;
    delete m_text_transform;
    if (m_owns_font)
        delete m_font;
}

float KC_GUI_LINEBOX::get_width() const
{
    return m_background->quad_width();
}

float KC_GUI_LINEBOX::get_height() const
{
    return m_background->quad_height();
}

void KC_GUI_LINEBOX::set_alignment(int anchor)
{
    const float inset = m_font ? static_cast<float>(m_font->m_inset / 2) : 0.0f;
    const float half_width = m_hit_shape->m_size_a * 0.5f;
    // Only the column of the anchor counts; the row becomes the middle one. A hit width of 192 and
    // a font inset of 20 put the text origin at -86, 0 or 86.
    switch (anchor % 3) {
    case 0:
        m_text_transform->set_position(inset - half_width, 0.0f, 0.0f);
        m_alignment = 3;
        break;
    case 1:
        m_text_transform->set_position(0.0f, 0.0f, 0.0f);
        m_alignment = 4;
        break;
    default:
        // Mirrors the left column: half the inset inside the right edge.
        m_text_transform->set_position(half_width - inset, 0.0f, 0.0f);
        m_alignment = 5;
        break;
    }
}

void KC_GUI_LINEBOX::clear_text()
{
    m_text.clear();
    m_caret = 0;
}

bool KC_GUI_LINEBOX::can_insert(wchar_t c) const
{
    if (m_excluded.find(c) != std::wstring::npos)
        return false;
    // A character that takes no width is refused, since the text would grow without showing it.
    return !m_font || m_font->glyph_advance(static_cast<int>(c)) > 0;
}

// The new character must fit with room for one more of its size.
bool KC_GUI_LINEBOX::fits(wchar_t c) const
{
    if (!m_font)
        return true;
    // With 170 in use, a glyph of 10 and spacing 1, needed is 170 + 22 = 192, and a box 192 wide
    // refuses it because the comparison is strict.
    const int needed = m_font->wide_line_width(m_text.c_str()) +
                       2 * (m_font->glyph_advance(static_cast<int>(c)) + m_font->m_letter_spacing);
    return m_hit_shape->m_size_a > static_cast<float>(needed);
}

KC_GUI_EVENT* KC_GUI_LINEBOX::handle_input()
{
    // Cleared first, or the event of an earlier update would be reported again.
    m_event.m_code = KC_GUI_EVENT_NONE;
    if (!g_input)
        return nullptr;
    if (g_input->m_keys[KC_MOUSE_LEFT] == 1) {
        // A press outside drops the focus and reports nothing; either way no key is edited in this
        // update.
        m_focused = m_hit_shape->contains(static_cast<float>(g_input->m_mouse_x),
                                          static_cast<float>(g_input->m_mouse_y));
        if (m_focused)
            m_event.m_code = KC_GUI_EVENT_PRESSED;
        return reported();
    }
    if (!m_focused)
        return nullptr;
    const int key = g_input->m_last_key;
    if (key != 0) {
        // A key shows the caret for a full period, so it does not blink out during steady typing.
        m_blink_timer = m_blink_period;
        m_caret_visible = true;
    }
    edit(key);
    return reported();
}

// Each caret move is checked against 0 or the text length. Only an inserted character sets an
// event code; deleting and moving the caret report nothing.
void KC_GUI_LINEBOX::edit(int key)
{
    const int length = static_cast<int>(m_text.size());
    switch (key) {
    case KC_KEY_BACKSPACE:
        // The caret steps back first, so the character to its left goes: caret 3 in "abcd" removes
        // "c".
        if (m_caret > 0)
            m_text.erase(static_cast<size_t>(--m_caret), 1);
        return;
    case KC_KEY_LEFT:
        if (m_caret > 0)
            --m_caret;
        return;
    case KC_KEY_RIGHT:
        if (m_caret < length)
            ++m_caret;
        return;
    case KC_KEY_DELETE:
        if (m_caret < length)
            m_text.erase(static_cast<size_t>(m_caret), 1);
        return;
    case KC_KEY_SPACE:
        return; // names carry no spaces
    default:
        break;
    }
    // Takes only the first character of the input text; handle_input() has already checked
    // g_input.
    const wchar_t c = g_input->m_text[0];
    if (c == 0 || c == L'\t' || length >= m_max_length)
        return;
    if (key >= KC_KEY_BACKSPACE && key <= KC_KEY_DELETE && is_control_key(key))
        return;
    if (!can_insert(c) || !fits(c))
        return;
    m_text.insert(static_cast<size_t>(m_caret), 1, c);
    ++m_caret;
    m_event.m_code = KC_GUI_EVENT_TEXT_CHANGED;
}

KC_GUI_EVENT* KC_GUI_LINEBOX::update()
{
    if (!m_focused) {
        m_caret_visible = false;
        return nullptr;
    }
    m_blink_timer -= g_frame_delta.load();
    if (m_blink_timer <= 0.0f) {
        m_blink_timer = m_blink_period;
        m_caret_visible = !m_caret_visible;
    }
    return nullptr;
}

KC_GUI_EVENT* KC_GUI_LINEBOX::handle_submit()
{
    if (!m_submit)
        return nullptr;
    // The dispatcher marks only the ancestors as focused, so the box marks itself.
    m_focused = true;
    m_event.m_code = KC_GUI_EVENT_SUBMIT;
    return &m_event;
}

void KC_GUI_LINEBOX::draw()
{
    m_background->draw_with_parents();
    if (m_font)
        draw_text();
}

void KC_GUI_LINEBOX::draw_text()
{
    KC_TRANSFORM* glyph_transform = m_font->m_glyph_sprite->m_transform;
    KC_TRANSFORM* previous_parent = glyph_transform->m_parent;
    const int previous_alignment = m_font->m_alignment;
    m_text_world = m_text_transform->get_world();
    // The copy already holds world values, so a parent left in place would be applied twice.
    m_text_world.m_parent = nullptr;
    glyph_transform->m_parent = &m_text_world;
    // Set before measuring, because wide_line_start_offset() reads it.
    m_font->m_alignment = m_alignment;

    int x = m_font->wide_line_start_offset(m_text.c_str());
    // Runs one step past the last character so that a caret at the end is drawn too. The caret's
    // own advance is ignored, so showing it does not shift the text.
    for (size_t i = 0; i <= m_text.size(); ++i) {
        if (static_cast<int>(i) == m_caret && m_caret_visible)
            m_font->draw_glyph(CARET, x - 2, 0);
        if (i == m_text.size())
            break;
        x += m_font->draw_glyph(static_cast<int>(m_text[i]), x, 0) + m_font->m_letter_spacing;
    }

    m_font->m_alignment = previous_alignment;
    glyph_transform->m_parent = previous_parent;
}

const char* KC_GUI_LINEBOX::get_text_multibyte() const
{
    if (m_text.empty())
        return nullptr;
    // All boxes share this buffer, so the returned pointer holds only until the next call on a box
    // with text.
    g_linebox_text_buffer = wide_to_utf8(m_text);
    return g_linebox_text_buffer.c_str();
}

} // namespace KEL
