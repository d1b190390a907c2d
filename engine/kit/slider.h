#pragma once

namespace KEL {

class KC_GUI_PROGRESS_BAR;
class KC_SPRITE;
class KC_TEXTURE;

// A progress bar with a knob dragged along it (the volume controls). The owner
// places the bar (its GUI transform) and the knob (its sprite transform).
class KC_GUI_SLIDER {
public:
    KC_GUI_SLIDER(KC_TEXTURE* bar_texture, KC_TEXTURE* knob_texture);
    ~KC_GUI_SLIDER();
    KC_GUI_SLIDER(const KC_GUI_SLIDER&) = delete;
    KC_GUI_SLIDER& operator=(const KC_GUI_SLIDER&) = delete;

    // 1 when the value changed or a drag ended, else 0. The fraction moves in
    // steps of 1/100, measured at the knob's centre.
    int update();
    void draw();

    KC_GUI_PROGRESS_BAR* m_bar;
    KC_SPRITE* m_knob;
    bool m_dragging = false;

private:
    bool knob_contains(int x, int y) const;
};

} // namespace KEL
