/*
 * Draws progress by picking a cell of a sprite sheet: the constructor sizes the quad to one cell,
 * and refresh maps the fraction to a frame before applying the completion rule.
 */
#include "engine/kit/animation_bar.h"

#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"

namespace KEL {

namespace {
constexpr int ANIMATION_BAR_ID = 1;
}

KC_GUI_ANIMATION_BAR::KC_GUI_ANIMATION_BAR(KC_TEXTURE* texture) : KC_BASEPROGRESS(ANIMATION_BAR_ID)
{
    m_type = KC_GUI_TYPE_ANIMATION_BAR;
    m_sheet = new KC_SPRITE(texture, m_transform);
    m_sheet->set_frame(m_columns, m_rows, 0);
    // Integer division gives the cell size: a 500 x 700 sheet has cells of 100 x 100.
    set_size(m_sheet->m_width / m_columns, m_sheet->m_height / m_rows);
}

KC_GUI_ANIMATION_BAR::~KC_GUI_ANIMATION_BAR()
{
    delete m_sheet;
}

void KC_GUI_ANIMATION_BAR::refresh()
{
    // The product is truncated, so a fraction of 0.5 shows frame 16.
    m_sheet->set_frame(m_columns, m_rows, static_cast<int>(static_cast<float>(m_frames) * m_fraction));
    check_completion();
}

void KC_GUI_ANIMATION_BAR::set_size(int width, int height)
{
    m_cell_width = width;
    m_cell_height = height;
    m_sheet->set_quad_size(static_cast<float>(width), static_cast<float>(height));
    // Follows the quad's size, so the pivot stays at its centre after a resize.
    m_transform->m_pivot_x = m_sheet->quad_width() * 0.5f;
    m_transform->m_pivot_y = m_sheet->quad_height() * 0.5f;
}

float KC_GUI_ANIMATION_BAR::get_width() const
{
    return m_sheet->quad_width();
}

float KC_GUI_ANIMATION_BAR::get_height() const
{
    return m_sheet->quad_height();
}

void KC_GUI_ANIMATION_BAR::draw()
{
    m_sheet->draw_with_parents();
}

} // namespace KEL
