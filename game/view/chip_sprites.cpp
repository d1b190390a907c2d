/*
 * Builds and owns the sprites chips are drawn with, all cut from one atlas texture or from the
 * editor pictures. A load reads the tile geometry first, because every base quad is sized from the
 * globals that step fills. The base, shade and editor sprites are thrown away and rebuilt on each
 * load, while the face atlas sprite is kept and only given the new texture. Textures are taken and
 * released through the global resource manager.
 */
#include "game/view/chip_sprites.h"

#include "game/profile/taken_document.h"
#include "game/rules/tile_geometry.h"

#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/render/texture.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"

#include <pugixml.hpp>

namespace {

constexpr int ATLAS_COLUMNS = 9;
constexpr int ATLAS_ROWS = 6;

// Answers null when no resource manager exists, so the sprite builders below can be handed a null
// texture.
KEL::KC_TEXTURE* take_texture(const std::string& name)
{
    return KEL::g_resource_manager ? KEL::get_texture(*KEL::g_resource_manager, name.c_str()) : nullptr;
}

// One atlas cell on a quad of the given size, pivoted at its centre.
KEL::KC_SPRITE* cell_sprite(KEL::KC_TEXTURE* texture, int column, int row, float width, float height)
{
    auto* sprite = new KEL::KC_SPRITE(texture);
    // Frames count along each row, so column 6 of row 4 is frame 4 * 9 + 6 = 42 of the 54 cells.
    sprite->set_frame(ATLAS_COLUMNS, ATLAS_ROWS, row * ATLAS_COLUMNS + column);
    sprite->set_quad_size(width, height);
    pivot_at_quad_centre(*sprite);
    return sprite;
}

KEL::KC_SPRITE* picture_sprite(KEL::KC_TEXTURE* texture, float width, float height)
{
    auto* sprite = new KEL::KC_SPRITE(texture);
    sprite->set_quad_size(width, height);
    pivot_at_quad_centre(*sprite);
    return sprite;
}

} // namespace

// The pivot is stored in quad units, not as a fraction: an 80 by 60 quad gets 40, 30. It therefore
// has to be set again after each change of quad size.
void pivot_at_quad_centre(KEL::KC_SPRITE& sprite)
{
    sprite.m_transform->m_pivot_x = sprite.quad_width() * 0.5f;
    sprite.m_transform->m_pivot_y = sprite.quad_height() * 0.5f;
}

CHIP_SPRITES::~CHIP_SPRITES()
{
    delete_bases();
    delete m_face_atlas;
    release(m_atlas);
}

// Takes the pointer by reference so that the member itself ends up null, and a second release of
// it does nothing.
void CHIP_SPRITES::release(KEL::KC_TEXTURE*& texture)
{
    if (texture && KEL::g_resource_manager)
        KEL::release_texture(*KEL::g_resource_manager, texture);
    texture = nullptr;
}

// Deletes the six sprites that do not outlive a load and nulls them, so the destructor can run
// this again after load. The two picture textures are released only once their sprites are gone.
void CHIP_SPRITES::delete_bases()
{
    for (KEL::KC_SPRITE** sprite : {&m_base_normal, &m_base_bonus, &m_base_special, &m_shade_cell,
                                    &m_pic_free_chip, &m_pic_empty_chip}) {
        delete *sprite;
        *sprite = nullptr;
    }
    release(m_free_picture);
    release(m_empty_picture);
}

KEL::KC_TEXTURE* CHIP_SPRITES::load(const std::string& set_name)
{
    TILE_SET_INFO set;
    const TAKEN_DOCUMENT tiles("tiles.xml", TAKEN_REPORT_MISSING);
    if (tiles.get())
        read_tile_geometry(*tiles.get(), set_name, set);
    KEL::KC_TEXTURE* atlas = take_texture(set.m_pic);
    release(m_atlas);
    m_atlas = atlas;

    delete_bases();
    // The quad is wider than the tile by one layer offset on each side: a tile 40 wide with an
    // offset of 4 gives 48.
    const float width = static_cast<float>(g_tile_size_x + 2 * g_layer_offset_x);
    const float height = static_cast<float>(g_tile_size_y + 2 * g_layer_offset_y);
    m_base_normal = cell_sprite(atlas, 6, 4, width, height);
    m_base_bonus = cell_sprite(atlas, 7, 4, width, height);
    m_base_special = cell_sprite(atlas, 8, 4, width, height);
    m_shade_cell = cell_sprite(atlas, 0, 5, width, height);
    m_empty_picture = take_texture("data/editor/ empty-chip.png");
    m_free_picture = take_texture("data/editor/ free-chip.png");
    m_pic_empty_chip = picture_sprite(m_empty_picture, static_cast<float>(g_tile_size_x),
                                      static_cast<float>(g_tile_size_y));
    m_pic_free_chip = picture_sprite(m_free_picture, static_cast<float>(g_tile_size_x),
                                     static_cast<float>(g_tile_size_y));

    if (m_face_atlas) {
        // The size is read before the texture changes and written back after it, which keeps the
        // first set's cell size. The sprite object stays the same, so pointers to it survive a
        // load, unlike pointers to the others.
        const float cell_width = m_face_atlas->quad_width();
        const float cell_height = m_face_atlas->quad_height();
        m_face_atlas->set_texture(atlas);
        m_face_atlas->set_quad_size(cell_width, cell_height);
        pivot_at_quad_centre(*m_face_atlas);
    } else {
        // Integer division drops a remainder: a 905 pixel wide atlas gives cells 100 wide. A null
        // atlas gives a 0 by 0 quad.
        const int texture_width = atlas ? atlas->m_width : 0;
        const int texture_height = atlas ? atlas->m_height : 0;
        m_face_atlas = picture_sprite(atlas, static_cast<float>(texture_width / ATLAS_COLUMNS),
                                      static_cast<float>(texture_height / ATLAS_ROWS));
    }
    return atlas;
}
