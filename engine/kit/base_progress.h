#pragma once
#include "engine/kit/gui_object.h"

namespace KEL {

struct KC_CALLBACK;

// Base of the two bars that show a fraction. The completion callback is
// called with the bar itself, once each time the bar becomes full.
class KC_BASEPROGRESS : public KC_GUI_OBJECT {
public:
    using KC_GUI_OBJECT::KC_GUI_OBJECT;

    // Redraws from m_fraction and applies the completion rule.
    virtual void refresh() = 0;
    // fraction = percent / 100 in 0..1; value between minimum and maximum.
    void set_percent(float percent);

    bool m_complete = false;
    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
    float m_value = 0.0f;
    float m_fraction = 0.0f;
    KC_CALLBACK* m_on_complete = nullptr; // the owner's
    bool m_armed = true;

protected:
    void check_completion();
};

} // namespace KEL
