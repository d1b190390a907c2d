#pragma once

#include "engine/kit/point.h"

namespace KEL {

class KC_SPRITE;
class KC_TEXTURE;
struct KC_CALLBACK;
struct KC_HIT_SHAPE;
struct KC_TRANSFORM;

// Button states; the state is also the frame of the five-frame strip shown.
enum KC_BUTTON_STATE {
    KC_BUTTON_NORMAL = 0,
    KC_BUTTON_HOVER = 1,
    KC_BUTTON_PRESSED = 2,
    KC_BUTTON_CHECKED = 3,
    KC_BUTTON_DISABLED = 4,
};

// A push button drawn from a strip of five equal frames (normal, hover,
// pressed, check overlay, disabled) and driven by polling the mouse of
// g_input once per update. Owners draw it with m_sprite->draw().
class KC_BUTTON {
public:
    // An empty button for a later init().
    KC_BUTTON() = default;
    // Width or height 0 takes one frame of the strip; a circle's radius is half the width.
    KC_BUTTON(KC_TEXTURE* texture, KC_TRANSFORM* shared_transform, int hit_type, int width, int height);
    ~KC_BUTTON();
    KC_BUTTON(const KC_BUTTON&) = delete;
    KC_BUTTON& operator=(const KC_BUTTON&) = delete;

    // Builds sprite and hit shape, replacing what an earlier init made.
    void init(KC_TEXTURE* texture, KC_TRANSFORM* shared_transform, int hit_type, int width, int height);
    // 1 on entering, 2 on a press that entered in the same update, KC_RESULT_CLICKED
    // on a release over the button after a press on it, else 0.
    int update();
    void set_normal();
    // Ignores the mouse until set back to normal.
    void set_disabled();
    KC_POINT get_position() const;
    void set_position_xy(float x, float y);

    bool m_left_armed = false;
    bool m_right_armed = false;
    int m_state = KC_BUTTON_NORMAL;
    KC_SPRITE* m_sprite = nullptr;        // owned
    KC_HIT_SHAPE* m_hit_shape = nullptr;  // owned
    KC_TRANSFORM* m_transform = nullptr;  // shared by sprite and hit shape
    KC_CALLBACK* m_on_enter = nullptr;    // event slots, the owner's
    KC_CALLBACK* m_on_leave = nullptr;
    KC_CALLBACK* m_on_press = nullptr;
    KC_CALLBACK* m_on_left_click = nullptr;
    KC_CALLBACK* m_on_right_click = nullptr;
    bool m_owns_transform = false;

protected:
    void show_frame(int frame);
    void refresh_frame() { show_frame(m_state); }
    // Back to normal after the mouse left: both armed flags cleared.
    void leave();
    // Arms the buttons pressed in this update.
    void arm_presses(int left, int right, bool change_state);
    // The mouse this update; false without input or a hit shape.
    bool poll(int& left, int& right, bool& inside) const;
    // An armed button whose mouse button was released this update settles in
    // `state_after` and calls its slot (only when the other button is not
    // armed too): KC_RESULT_CLICKED; otherwise 0. With `settle_alone` the
    // button settles only when the other is not armed either.
    int release_click(int left, int right, int state_after, bool settle_alone = false);
    // Hovering: leaving the shape goes back to normal, a press arms the button.
    int hover(int left, int right, bool inside);

private:
    void release_parts();
    bool release_side(bool& armed, int key, bool other_armed, KC_CALLBACK* slot, int state_after, bool settle_alone);
};

} // namespace KEL
