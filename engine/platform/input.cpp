/*
 * Keeps the keyboard, mouse and text state that screens poll, with one byte counter per key or
 * button. Events write into it, and update_frame then ages it, so a fresh press reads 1 and a
 * release reads 255 for one round before turning into held or up. The last key and the typed text
 * are cleared in the same step. Key and mouse events also call the global slots, after the state
 * is written, so a slot sees the new values.
 */
#include "engine/platform/input.h"

#include "engine/core/globals.h"

namespace KEL {

KC_INPUT* g_input = nullptr;
int* g_mouse_position = nullptr;

namespace {

constexpr uint8_t KC_HELD_LAST = 125;   // the last held value before the count wraps to 2
constexpr int8_t KC_REPEAT_LAST = 120;  // a press on a counter above this restarts it at 2

bool valid_code(int code)
{
    return code > 0 && code < KC_KEY_COUNT;
}

// Decodes one UTF-8 sequence at text; advances text. Malformed bytes give U+FFFD.
wchar_t next_code_point(const unsigned char*& text)
{
    unsigned char lead = *text++;
    if (lead < 0x80)
        return static_cast<wchar_t>(lead);
    int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF8)
        return 0xFFFD;
    // The mask keeps the payload bits of the lead byte: for 0xC3 0xA9 it is 0x1F, leaving 3, and
    // the second byte makes that (3 << 6) | 0x29 = 0xE9.
    uint32_t value = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so a terminating zero here still ends the loop in
        // set_text.
        if ((*text & 0xC0) != 0x80)
            return 0xFFFD;
        value = (value << 6) | (*text++ & 0x3F);
    }
    static const uint32_t shortest[] = {0, 0x80, 0x800, 0x10000};
    if (value < shortest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    return static_cast<wchar_t>(value);
}

} // namespace

KC_INPUT::KC_INPUT()
    : m_keys{}, m_text{}, m_last_key(0), m_mouse_x(0), m_mouse_y(0), m_prev_mouse_x(0), m_prev_mouse_y(0)
{
    g_input = this;
    g_mouse_position = &m_mouse_x;
}

void KC_INPUT::update_frame()
{
    m_last_key = 0;
    m_text[0] = 0;
    for (int i = 0; i < KC_KEY_COUNT; ++i) {
        uint8_t& counter = m_keys[i];
        if (counter == KC_KEY_RELEASED) {
            counter = 0;
            continue;
        }
        // The Caps Lock entry only mirrors Shift and never counts.
        if (i == KC_KEY_CAPS || counter == 0)
            continue;
        counter += 1;
        // 125 becomes 126 and goes back to 2, not 1, so a long hold does not look like a new
        // press.
        if (counter > KC_HELD_LAST)
            counter = 2;
    }
}

void KC_INPUT::on_key_down(int code)
{
    if (!valid_code(code))
        return;
    m_last_key = code;
    // Shift starts again at 1 even on a key repeat, while other held keys count on.
    if (code == KC_KEY_SHIFT) {
        m_keys[KC_KEY_SHIFT] = 1;
        m_keys[KC_KEY_CAPS] = 1;
    } else {
        // Read as a signed byte: a release in this same update (255) plus a
        // press gives 0, so neither is seen.
        int8_t counter = static_cast<int8_t>(m_keys[code]);
        m_keys[code] = counter > KC_REPEAT_LAST ? 2 : static_cast<uint8_t>(counter + 1);
    }
    call_slot_with(g_on_key_down, code);
}

void KC_INPUT::on_key_up(int code)
{
    if (!valid_code(code))
        return;
    m_keys[code] = KC_KEY_RELEASED;
    if (code == KC_KEY_SHIFT)
        m_keys[KC_KEY_CAPS] = KC_KEY_RELEASED;
    call_slot_with(g_on_key_up, code);
}

void KC_INPUT::set_text(const char* utf8)
{
    const unsigned char* text = reinterpret_cast<const unsigned char*>(utf8 ? utf8 : "");
    int units = 0;
    while (*text && units < KC_TEXT_UNITS - 1)
        m_text[units++] = next_code_point(text);
    m_text[units] = 0;
}

void KC_INPUT::move_mouse(int x, int y)
{
    // The previous position is the one before the latest move event, not the one at the last
    // update.
    m_prev_mouse_x = m_mouse_x;
    m_prev_mouse_y = m_mouse_y;
    m_mouse_x = x;
    m_mouse_y = y;
    call_slot(g_on_mouse_move);
}

bool was_released(int code)
{
    return g_input && g_input->m_keys[code] == KC_KEY_RELEASED;
}

bool is_control_key(int code)
{
    switch (code) {
    case KC_KEY_BACKSPACE:
    case KC_KEY_ENTER:
    case KC_KEY_SHIFT:
    case KC_KEY_CONTROL:
    case KC_KEY_ESCAPE:
    case KC_KEY_INSERT:
    case KC_KEY_DELETE:
        return true;
    default:
        return code >= KC_KEY_END && code <= KC_KEY_DOWN;
    }
}

} // namespace KEL
