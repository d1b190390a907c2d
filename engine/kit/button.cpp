/*
 * Runs a push button whose states are shown as frames of a five-frame strip. init builds the
 * sprite and hit shape on one transform, shared or owned. Each update polls the mouse and moves
 * between normal, hover and pressed, calling the slots on the way. A press arms its mouse button,
 * and a click needs the release of an armed one while the pointer is still inside.
 */
#include "engine/kit/button.h"

#include "engine/core/callback.h"
#include "engine/core/result.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"

namespace KEL {

KC_BUTTON::KC_BUTTON(KC_TEXTURE* texture, KC_TRANSFORM* shared_transform, int hit_type, int width, int height)
{
    init(texture, shared_transform, hit_type, width, height);
}

KC_BUTTON::~KC_BUTTON()
{
    release_parts();
}

void KC_BUTTON::release_parts()
{
    // Sprite and hit shape go before the transform they were built on, which is deleted only when
    // this button made it.
    delete m_sprite;
    delete m_hit_shape;
    if (m_owns_transform)
        delete m_transform;
    m_sprite = nullptr;
    m_hit_shape = nullptr;
    m_transform = nullptr;
    m_owns_transform = false;
}

void KC_BUTTON::init(KC_TEXTURE* texture, KC_TRANSFORM* shared_transform, int hit_type, int width, int height)
{
    // Lets init run again on a live button. It also clears m_owns_transform, which the shared
    // branch below relies on.
    release_parts();
    m_state = KC_BUTTON_NORMAL;
    if (shared_transform) {
        m_transform = shared_transform;
    } else {
        m_transform = new KC_TRANSFORM();
        m_owns_transform = true;
    }
    m_sprite = new KC_SPRITE(texture, m_transform);
    if (hit_type == KC_HIT_CIRCLE && height == 0)
        height = width;

    const float texture_width = static_cast<float>(m_sprite->m_width);
    // Without a width, one frame is a fifth of the strip: a 500-pixel texture gives 100.
    const float frame_width = width ? static_cast<float>(width) : texture_width * 0.2f;
    const float frame_height = height ? static_cast<float>(height) : static_cast<float>(m_sprite->m_height);
    m_hit_shape = new KC_HIT_SHAPE{hit_type, frame_width, frame_height, m_transform};
    // A circle is given by its diameter, so a width of 40 becomes a radius of 20.
    if (hit_type == KC_HIT_CIRCLE)
        m_hit_shape->m_size_a *= 0.5f;

    // Slots must be set after init, which clears them.
    m_on_enter = m_on_leave = m_on_press = m_on_left_click = m_on_right_click = nullptr;

    // The quad shows one frame; the sprite's size fields keep the strip's.
    m_sprite->set_quad_size(static_cast<float>(static_cast<int>(frame_width)),
                            static_cast<float>(static_cast<int>(frame_height)));
    m_transform->m_pivot_x = m_sprite->quad_width() * 0.5f;
    m_transform->m_pivot_y = m_sprite->quad_height() * 0.5f;
    show_frame(0);
    m_left_armed = false;
    m_right_armed = false;
}

void KC_BUTTON::show_frame(int frame)
{
    if (m_sprite)
        m_sprite->set_frame(5, 1, frame);
}

bool KC_BUTTON::poll(int& left, int& right, bool& inside) const
{
    if (!g_input || !m_hit_shape)
        return false;
    inside = m_hit_shape->contains(static_cast<float>(g_input->m_mouse_x), static_cast<float>(g_input->m_mouse_y));
    left = g_input->m_keys[KC_MOUSE_LEFT];
    right = g_input->m_keys[KC_MOUSE_RIGHT];
    return true;
}

// Dropping both armed flags means that a release outside, or after coming back, is no click.
void KC_BUTTON::leave()
{
    m_state = KC_BUTTON_NORMAL;
    m_left_armed = false;
    m_right_armed = false;
    call_slot(m_on_leave);
    refresh_frame();
}

void KC_BUTTON::arm_presses(int left, int right, bool change_state)
{
    // Both mouse buttons going down in the same update call the press slot twice.
    if (left == 1) {
        m_left_armed = true;
        if (change_state)
            m_state = KC_BUTTON_PRESSED;
        call_slot(m_on_press);
    }
    if (right == 1) {
        m_right_armed = true;
        if (change_state)
            m_state = KC_BUTTON_PRESSED;
        call_slot(m_on_press);
    }
}

// Returns 1 when the pointer has just entered, 2 when it entered with the left button going down,
// KC_RESULT_CLICKED on a release of an armed button, and 0 otherwise.
int KC_BUTTON::update()
{
    int left = 0;
    int right = 0;
    bool inside = false;
    // Checked and disabled buttons ignore the mouse; they leave those states only through other
    // calls such as set_normal.
    if (m_state == KC_BUTTON_CHECKED || m_state == KC_BUTTON_DISABLED || !poll(left, right, inside))
        return 0;

    switch (m_state) {
    case KC_BUTTON_NORMAL:
        if (!inside)
            return 0;
        m_state = KC_BUTTON_HOVER;
        call_slot(m_on_enter);
        if (left != 1)
            return 1;
        m_state = KC_BUTTON_PRESSED;
        m_left_armed = true;
        call_slot(m_on_press);
        return 2;
    case KC_BUTTON_HOVER:
        return hover(left, right, inside);
    case KC_BUTTON_PRESSED:
        if (!inside) {
            leave();
            return 0;
        }
        // Reached only with the pointer inside, so a release here counts; the button then returns
        // to hover.
        if (release_click(left, right, KC_BUTTON_HOVER) == KC_RESULT_CLICKED)
            return KC_RESULT_CLICKED;
        refresh_frame();
        return 0;
    default:
        refresh_frame();
        return 0;
    }
}

void KC_BUTTON::set_normal()
{
    m_state = KC_BUTTON_NORMAL;
    show_frame(KC_BUTTON_NORMAL);
}

void KC_BUTTON::set_disabled()
{
    m_state = KC_BUTTON_DISABLED;
    show_frame(KC_BUTTON_DISABLED);
}

KC_POINT KC_BUTTON::get_position() const
{
    return {m_transform->m_position_x, m_transform->m_position_y};
}

void KC_BUTTON::set_position_xy(float x, float y)
{
    m_transform->set_position(x, y, 0.0f);
}

// At most one side is settled per call: if left releases, right is not examined until the next
// call.
int KC_BUTTON::release_click(int left, int right, int state_after, bool settle_alone)
{
    if (release_side(m_left_armed, left, m_right_armed, m_on_left_click, state_after, settle_alone)
        || release_side(m_right_armed, right, m_left_armed, m_on_right_click, state_after, settle_alone))
        return KC_RESULT_CLICKED;
    return 0;
}

bool KC_BUTTON::release_side(bool& armed, int key, bool other_armed, KC_CALLBACK* slot, int state_after,
                             bool settle_alone)
{
    if (!armed || key != KC_KEY_RELEASED)
        return false;
    armed = false;
    // With settle_alone, the frame and state wait until the other button is no longer armed.
    if (!settle_alone || !other_armed) {
        show_frame(state_after);
        m_state = state_after;
    }
    // With both armed, the first release calls no slot, though it still reports a click; the last
    // one to be released calls its own.
    if (!other_armed)
        call_slot(slot);
    return true;
}

int KC_BUTTON::hover(int left, int right, bool inside)
{
    // Tested first, so a press made outside never arms the button.
    if (!inside) {
        leave();
        return 0;
    }
    arm_presses(left, right, true);
    refresh_frame();
    return 0;
}

} // namespace KEL
