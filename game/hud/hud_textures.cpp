/*
 * Records every counted take, repeated ones included, so that the destructor releases each picture
 * as often as it was taken.
 */
#include "game/hud/hud_textures.h"

#include "engine/render/render.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"

HUD_TEXTURES::~HUD_TEXTURES()
{
    if (!KEL::g_resource_manager)
        return;
    for (KEL::KC_TEXTURE* texture : m_taken)
        KEL::release_texture(*KEL::g_resource_manager, texture);
}

KEL::KC_TEXTURE* HUD_TEXTURES::take(const char* file_name)
{
    // The fallback is not recorded, because nothing was taken from the repository.
    if (!KEL::g_resource_manager)
        return KEL::g_render ? KEL::g_render->m_default_texture : nullptr;
    KEL::KC_TEXTURE* texture = KEL::get_texture(*KEL::g_resource_manager, file_name);
    m_taken.push_back(texture);
    return texture;
}
