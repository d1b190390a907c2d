/*
 * Lets the mouse drag a knob along a progress bar and turns the knob's place into the bar's
 * fraction, value and completion. update polls g_input: a left-button state of 1 over the knob
 * starts the drag, and a release ends it. The knob and the bar have separate transforms, so the
 * owner must place both; dragging changes only the knob's x and resets its z to 0.
 */
#include "engine/kit/slider.h"

#include <algorithm>

#include "engine/kit/progress_bar.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/platform/input.h"

namespace KEL {

KC_GUI_SLIDER::KC_GUI_SLIDER(KC_TEXTURE* bar_texture, KC_TEXTURE* knob_texture)
    : m_bar(new KC_GUI_PROGRESS_BAR(bar_texture)), m_knob(new KC_SPRITE(knob_texture))
{
}

KC_GUI_SLIDER::~KC_GUI_SLIDER()
{
    delete m_bar;
    delete m_knob;
}

bool KC_GUI_SLIDER::knob_contains(int x, int y) const
{
    const KC_POINT knob = m_knob->get_position();
    const float half_width = m_knob->quad_width() / 2.0f;
    const float half_height = m_knob->quad_height() / 2.0f;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    return knob.m_x - half_width <= fx && fx <= knob.m_x + half_width && knob.m_y - half_height <= fy &&
           fy <= knob.m_y + half_height;
}

int KC_GUI_SLIDER::update()
{
    if (!g_input)
        return 0;
    const int left = g_input->m_keys[KC_MOUSE_LEFT];
    const int mouse_x = g_input->m_mouse_x;
    const int mouse_y = g_input->m_mouse_y;
    if (left == KC_KEY_RELEASED) {
        const bool was_dragging = m_dragging;
        m_dragging = false;
        if (was_dragging)
            return 1;
    }
    if (left == 1 && knob_contains(mouse_x, mouse_y))
        m_dragging = true;
    // Once begun, the drag goes on even when the mouse leaves the knob.
    if (!m_dragging)
        return 0;

    const float bar_x = m_bar->m_transform->m_position_x;
    const float bar_half = static_cast<float>(m_bar->m_width) / 2.0f;
    const float knob_half = m_knob->quad_width() / 2.0f;
    // Keeps the whole knob on the bar, whose position is its centre: a bar of 200 at x 300 with a
    // knob of 20 allows 210 to 390.
    const float lowest = knob_half + bar_x - bar_half;
    const float highest = bar_x + bar_half - knob_half;
    float x = static_cast<float>(mouse_x);
    if (x < lowest)
        x = static_cast<float>(static_cast<int>(lowest));
    else if (x > highest)
        x = static_cast<float>(static_cast<int>(highest));
    m_knob->set_position(x, m_knob->get_position().m_y, 0.0f);

    // Cuts to whole hundredths: on that bar, x 251 is 25.5 percent of the way and gives 0.25.
    const float steps = static_cast<float>(static_cast<int>((x - (bar_x - bar_half)) /
                                                            static_cast<float>(m_bar->m_width) * 100.0f));
    m_bar->m_fraction = std::clamp(steps / 100.0f, 0.0f, 1.0f);
    m_bar->m_value = m_bar->m_minimum + (m_bar->m_maximum - m_bar->m_minimum) * m_bar->m_fraction;
    m_bar->m_complete = m_bar->m_fraction >= 1.0f;
    m_bar->refresh();
    return 1;
}

void KC_GUI_SLIDER::draw()
{
    // The bar's own draw covers just its two sprites, so its children are drawn here; the knob
    // does not depend on the bar's visibility.
    if (m_bar->m_visible) {
        m_bar->draw();
        for (KC_GUI_OBJECT* child : m_bar->m_children)
            child->draw_tree();
    }
    m_knob->draw();
}

} // namespace KEL
