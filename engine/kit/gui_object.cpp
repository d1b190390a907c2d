/*
 * Walks a tree of widgets once per phase and hands the first reported event up to the caller. The
 * four public dispatch calls differ only in the virtual method they pass to dispatch(). An event
 * that takes the focus marks each ancestor on its way up as focused and clears the focus in their
 * other branches.
 */
#include "engine/kit/gui_object.h"

#include "engine/kit/transform.h"

namespace KEL {

namespace {

bool takes_focus(int code)
{
    return code == KC_GUI_EVENT_FOCUS_A || code == KC_GUI_EVENT_PRESSED || code == KC_GUI_EVENT_FOCUS_B ||
           code == KC_GUI_EVENT_SUBMIT;
}

} // namespace

KC_GUI_OBJECT::KC_GUI_OBJECT(int id) : m_transform(new KC_TRANSFORM())
{
    m_event.m_id = id;
}

KC_GUI_OBJECT::~KC_GUI_OBJECT()
{
    delete m_transform;
}

void KC_GUI_OBJECT::set_position(float x, float y, float z)
{
    m_transform->set_position(x, y, z);
}

KC_GUI_EVENT* KC_GUI_OBJECT::reported()
{
    // The pointer leads into this object, so the event changes with its next phase and dies with
    // it.
    return m_event.m_code != KC_GUI_EVENT_NONE ? &m_event : nullptr;
}

KC_GUI_EVENT* KC_GUI_OBJECT::dispatch(KC_GUI_EVENT* (KC_GUI_OBJECT::*phase)())
{
    // Disabling an object silences its whole subtree, yet draw_tree still draws it, as that looks
    // at m_visible alone.
    if (!m_enabled)
        return nullptr;
    for (KC_GUI_OBJECT* child : m_children) {
        KC_GUI_EVENT* event = child->dispatch(phase);
        if (!event)
            continue;
        if (takes_focus(event->m_code)) {
            m_focused = true;
            for (KC_GUI_OBJECT* other : m_children) {
                if (other != child)
                    other->set_focused_tree(false);
            }
        }
        return event;
    }
    return (this->*phase)();
}

KC_GUI_EVENT* KC_GUI_OBJECT::dispatch_update()
{
    return dispatch(&KC_GUI_OBJECT::update);
}

KC_GUI_EVENT* KC_GUI_OBJECT::dispatch_action()
{
    return dispatch(&KC_GUI_OBJECT::handle_action);
}

KC_GUI_EVENT* KC_GUI_OBJECT::dispatch_input()
{
    return dispatch(&KC_GUI_OBJECT::handle_input);
}

KC_GUI_EVENT* KC_GUI_OBJECT::dispatch_submit()
{
    return dispatch(&KC_GUI_OBJECT::handle_submit);
}

void KC_GUI_OBJECT::draw_tree()
{
    if (!m_visible)
        return;
    draw();
    for (KC_GUI_OBJECT* child : m_children)
        child->draw_tree();
}

void KC_GUI_OBJECT::set_focused_tree(bool focused)
{
    m_focused = focused;
    for (KC_GUI_OBJECT* child : m_children)
        child->set_focused_tree(focused);
}

} // namespace KEL
