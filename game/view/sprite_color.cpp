/*
 * Writes one colour straight into a sprite's vertices; a font passes its glyph sprite through the
 * same null check.
 */
#include "game/view/sprite_color.h"

#include "engine/kit/font.h"
#include "engine/kit/sprite.h"

void set_first_sprite_color(KEL::KC_SPRITE* sprite, uint32_t argb)
{
    if (!sprite || !sprite->m_vertices)
        return;
    for (int i = 0; i < sprite->m_vertex_count; ++i)
        sprite->m_vertices[i].m_color = argb;
}

void set_first_sprite_color(KEL::KC_FONT& font, uint32_t argb)
{
    set_first_sprite_color(font.m_glyph_sprite, argb);
}
