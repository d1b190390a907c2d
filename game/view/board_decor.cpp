/*
 * Builds and frees the board's selection frame, font, shade and overlay. create takes two textures
 * from the resource manager and borrows two from the sprites passed in; destroy, which the
 * destructor also calls, frees the objects and releases only the textures it took. create
 * overwrites its pointers without freeing them, so destroy must come between two calls.
 */
#include "game/view/board_decor.h"

#include "game/view/chip_sprites.h"

#include "game/profile/taken_document.h"
#include "game/rules/tile_geometry.h"

#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
#include "engine/render/texture.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"

#include <pugixml.hpp>

namespace {

// Five full rows of nine cells come before it: 45 in the 9 by 6 grid, the first cell of the last
// row.
constexpr int SHADE_CELL = 5 * 9;
constexpr int FONT_LETTER_SPACING = -10;

KEL::KC_TEXTURE* take_texture(const char* name)
{
    return KEL::g_resource_manager ? KEL::get_texture(*KEL::g_resource_manager, name) : nullptr;
}

// Takes the pointer by reference and clears it, so a second destroy releases nothing twice.
void release_texture(KEL::KC_TEXTURE*& texture)
{
    if (texture && KEL::g_resource_manager)
        KEL::release_texture(*KEL::g_resource_manager, texture);
    texture = nullptr;
}

KEL::KC_FONT* make_font(KEL::KC_TEXTURE* texture)
{
    const TAKEN_DOCUMENT description("default.fnt");
    // Stands in when the description cannot be read: its "font" child is a null node, so a font
    // object exists in any case. Both documents live until the constructor has read the node.
    const pugi::xml_document empty;
    auto* font = new KEL::KC_FONT((description.get() ? *description.get() : empty).child("font"), texture);
    font->m_letter_spacing = FONT_LETTER_SPACING;
    return font;
}

} // namespace

BOARD_DECOR::~BOARD_DECOR()
{
    destroy();
}

void BOARD_DECOR::create(KEL::KC_SPRITE* shade_cell, KEL::KC_SPRITE* dim_layer, int screen_width, int screen_height)
{
    const float tile_width = static_cast<float>(g_tile_size_x);
    const float tile_height = static_cast<float>(g_tile_size_y);
    const float shift_x = static_cast<float>(g_layer_offset_x);

    m_frame_texture = take_texture("Board.png");
    m_selection_frame = new KEL::KC_SPRITE(m_frame_texture);
    m_selection_frame->set_quad_size(tile_width + 2.0f * shift_x, tile_height);
    pivot_at_quad_centre(*m_selection_frame);

    m_font_texture = take_texture("default.png");
    m_font = make_font(m_font_texture);
    KEL::register_repository("data/tiles/", "");

    m_shade = new KEL::KC_SPRITE(shade_cell ? shade_cell->m_texture : nullptr);
    m_shade->set_frame(9, 6, SHADE_CELL);
    // With tiles 60 wide and a layer offset of 4, the shade is 70 wide and the selection frame 68.
    m_shade->set_quad_size(tile_width + 2.0f + 2.0f * shift_x, tile_height + 10.0f);
    pivot_at_quad_centre(*m_shade);
    m_shade->set_color(0x00FFFFFFu);

    m_overlay = new KEL::KC_SPRITE(dim_layer ? dim_layer->m_texture : nullptr);
    m_overlay->set_quad_size(static_cast<float>(screen_width), static_cast<float>(screen_height));
    // The pivot depends on the quad, so the size is set first; placed at the screen's centre, the
    // overlay then covers it all.
    pivot_at_quad_centre(*m_overlay);
    m_overlay->set_position(static_cast<float>(screen_width / 2), static_cast<float>(screen_height / 2), 0.0f);
    m_overlay->set_color(0x00FFFFFFu);
}

void BOARD_DECOR::destroy()
{
    for (KEL::KC_SPRITE** sprite : {&m_selection_frame, &m_shade, &m_overlay}) {
        delete *sprite;
        *sprite = nullptr;
    }
    delete m_font;
    m_font = nullptr;
    // Released last, after the sprite and the font that use them are gone.
    release_texture(m_frame_texture);
    release_texture(m_font_texture);
}
