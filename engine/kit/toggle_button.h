#pragma once
#include "engine/kit/button.h"

namespace KEL {

// A button with a checked state: a release while pressed checks it, a release
// while checked unchecks it; both report a click. Its update and draw are its
// own (not virtual): call them on the toggle, not through a KC_BUTTON pointer.
class KC_TOGGLE_BUTTON : public KC_BUTTON {
public:
    KC_TOGGLE_BUTTON() = default;
    explicit KC_TOGGLE_BUTTON(KC_TEXTURE* texture);

    // Own transform and a rectangle of one frame of the strip.
    void init(KC_TEXTURE* texture);
    int update();
    // When checked: the base frame, then the check overlay over it.
    void draw();

    bool m_hovered_checked = false;

private:
    int update_checked(int left, int right, bool inside);
};

} // namespace KEL
