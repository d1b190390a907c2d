/*
 * Draws a progress bar as two quads cut from one texture, a fixed frame and a fill whose width and
 * texture slice follow m_fraction. The fill starts empty and is resized only in refresh, so code
 * that writes m_fraction has to call it afterwards.
 */
#include "engine/kit/progress_bar.h"

#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"

namespace KEL {

namespace {
constexpr int PROGRESS_BAR_ID = 34;
}

KC_GUI_PROGRESS_BAR::KC_GUI_PROGRESS_BAR(KC_TEXTURE* texture) : KC_BASEPROGRESS(PROGRESS_BAR_ID)
{
    m_type = KC_GUI_TYPE_PROGRESS_BAR;
    m_frame = new KC_SPRITE(texture, m_transform);
    // The frame is half the picture: a texture 200 pixels wide makes a bar of 100.
    m_width = static_cast<int>(static_cast<float>(m_frame->m_width) * 0.5f);
    m_height = m_frame->m_height;
    m_frame->set_quad_size(static_cast<float>(m_width), static_cast<float>(m_height));
    m_frame->set_uv(0.0f, 0.0f, 0.5f, 1.0f);
    m_transform->m_pivot_x = static_cast<float>(m_width) * 0.5f;
    m_transform->m_pivot_y = static_cast<float>(m_height) * 0.5f;

    m_fill = new KC_SPRITE(texture);
    m_fill->m_transform->m_parent = m_transform;
    m_fill->set_quad_size(0.0f, static_cast<float>(m_height));
    m_fill->set_uv(0.5f, 0.0f, 1.0f, 1.0f);
}

KC_GUI_PROGRESS_BAR::~KC_GUI_PROGRESS_BAR()
{
    // The frame only shares the object's transform and leaves it alone; the fill frees its own.
    delete m_frame;
    delete m_fill;
}

void KC_GUI_PROGRESS_BAR::refresh()
{
    // Size and slice shrink together, so the picture is cut off and not squeezed: a width of 200
    // at 0.25 shows 50 pixels with u from 0.5 to 0.625.
    m_fill->set_quad_size(static_cast<float>(static_cast<int>(static_cast<float>(m_width) * m_fraction)),
                          static_cast<float>(m_height));
    m_fill->set_uv(0.5f, 0.0f, 0.5f + 0.5f * m_fraction, 1.0f);
    // Fill and frame share their left edge.
    m_fill->m_transform->m_pivot_x = static_cast<float>(m_width) * 0.5f;
    m_fill->m_transform->m_pivot_y = static_cast<float>(m_height) * 0.5f;
    check_completion();
}

void KC_GUI_PROGRESS_BAR::set_size(int width, int height)
{
    m_width = width;
    m_height = height;
    m_frame->set_quad_size(static_cast<float>(width), static_cast<float>(height));
    m_transform->m_pivot_x = static_cast<float>(width) * 0.5f;
    m_transform->m_pivot_y = static_cast<float>(height) * 0.5f;
    refresh();
}

void KC_GUI_PROGRESS_BAR::draw()
{
    m_frame->draw_with_parents();
    m_fill->draw_with_parents();
}

} // namespace KEL
