/*
 * Drives a button that stays checked between clicks. One update polls the mouse once and hands the
 * same readings to the handler for the current state, with the checked state handled apart from
 * the hover step that the other states share. That handler records hover and armed presses, and
 * draw reads these marks later to choose the frame under the check overlay.
 */
#include "engine/core/callback.h"
#include "engine/core/result.h"
#include "engine/kit/toggle_button.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/platform/input.h"

namespace KEL {

KC_TOGGLE_BUTTON::KC_TOGGLE_BUTTON(KC_TEXTURE* texture)
{
    init(texture);
}

void KC_TOGGLE_BUTTON::init(KC_TEXTURE* texture)
{
    KC_BUTTON::init(texture, nullptr, KC_HIT_RECTANGLE, 0, 0);
    m_hovered_checked = false;
}

int KC_TOGGLE_BUTTON::update()
{
    int left = 0;
    int right = 0;
    bool inside = false;
    if (m_state == KC_BUTTON_DISABLED || !poll(left, right, inside))
        return 0;

    switch (m_state) {
    case KC_BUTTON_NORMAL:
        if (inside) {
            m_state = KC_BUTTON_HOVER;
            call_slot(m_on_enter);
            refresh_frame();
        }
        return 0;
    case KC_BUTTON_PRESSED:
        if (release_click(left, right, KC_BUTTON_CHECKED) == KC_RESULT_CLICKED)
            return KC_RESULT_CLICKED;
        // No click was completed, so a pressed button gets the same hover step as an unpressed
        // one.
        [[fallthrough]];
    case KC_BUTTON_HOVER:
        return hover(left, right, inside);
    case KC_BUTTON_CHECKED:
        return update_checked(left, right, inside);
    default:
        return 0;
    }
}

int KC_TOGGLE_BUTTON::update_checked(int left, int right, bool inside)
{
    if (release_click(left, right, KC_BUTTON_HOVER, true) == KC_RESULT_CLICKED)
        return KC_RESULT_CLICKED;
    if (inside) {
        m_hovered_checked = true;
        arm_presses(left, right, false);
    } else {
        // A press does not stay armed once the pointer leaves, and draw goes back to the normal
        // base frame.
        m_hovered_checked = false;
        m_left_armed = false;
        m_right_armed = false;
    }
    return 0;
}

void KC_TOGGLE_BUTTON::draw()
{
    if (!m_sprite)
        return;
    if (m_state != KC_BUTTON_CHECKED) {
        m_sprite->draw();
        return;
    }
    int base = KC_BUTTON_NORMAL;
    if (m_hovered_checked)
        base = m_left_armed || m_right_armed ? KC_BUTTON_PRESSED : KC_BUTTON_HOVER;
    show_frame(base);
    m_sprite->draw();
    show_frame(KC_BUTTON_CHECKED);
    m_sprite->draw();
}

} // namespace KEL
