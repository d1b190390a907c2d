#pragma once
#include <vector>

namespace KEL {

struct KC_TRANSFORM;

// Event codes a GUI object reports.
enum KC_GUI_EVENT_CODE {
    KC_GUI_EVENT_NONE = 0,
    KC_GUI_EVENT_FOCUS_A = 2, // take the focus in the dispatcher
    KC_GUI_EVENT_PRESSED = 7,
    KC_GUI_EVENT_FOCUS_B = 8, // take the focus in the dispatcher
    KC_GUI_EVENT_TEXT_CHANGED = 10,
    KC_GUI_EVENT_SUBMIT = 11,
};

// Types of the derived widgets.
enum KC_GUI_TYPE {
    KC_GUI_TYPE_OBJECT = 0,
    KC_GUI_TYPE_LINEBOX = 4,
    KC_GUI_TYPE_PROGRESS_BAR = 5,
    KC_GUI_TYPE_ANIMATION_BAR = 6,
};

struct KC_GUI_EVENT {
    int m_id = 0;
    int m_code = KC_GUI_EVENT_NONE;
};

// Base of the retained widgets: a node with its own transform and children
// (not owned). Phases are dispatched children first; the first object that
// reports an event ends the walk.
class KC_GUI_OBJECT {
public:
    explicit KC_GUI_OBJECT(int id);
    virtual ~KC_GUI_OBJECT();
    KC_GUI_OBJECT(const KC_GUI_OBJECT&) = delete;
    KC_GUI_OBJECT& operator=(const KC_GUI_OBJECT&) = delete;

    // The four phases: the reporting object's event, or null.
    virtual KC_GUI_EVENT* update() { return nullptr; }
    virtual KC_GUI_EVENT* handle_action() { return nullptr; }
    virtual KC_GUI_EVENT* handle_input() { return nullptr; }
    virtual KC_GUI_EVENT* handle_submit() { return nullptr; }
    virtual void draw() {}
    virtual void set_position(float x, float y, float z);
    virtual void set_size(int /*width*/, int /*height*/) {}
    virtual float get_width() const { return 0.0f; }
    virtual float get_height() const { return 0.0f; }

    // Owners call these once per update in the order update, input, action, submit.
    KC_GUI_EVENT* dispatch_update();
    KC_GUI_EVENT* dispatch_action();
    KC_GUI_EVENT* dispatch_input();
    KC_GUI_EVENT* dispatch_submit();
    // When visible: own draw, then each child's tree.
    void draw_tree();
    void set_focused_tree(bool focused);

    int m_type = KC_GUI_TYPE_OBJECT;
    KC_GUI_EVENT m_event;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_focused = false;
    KC_TRANSFORM* m_transform; // owned
    std::vector<KC_GUI_OBJECT*> m_children;

protected:
    // The event to report when its code is set, else null.
    KC_GUI_EVENT* reported();

private:
    KC_GUI_EVENT* dispatch(KC_GUI_EVENT* (KC_GUI_OBJECT::*phase)());
};

} // namespace KEL
