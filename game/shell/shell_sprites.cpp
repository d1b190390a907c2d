/*
 * Gives the shell screens textures by name, the game size with a fallback, and sprites placed at
 * the centre of that size. The caller owns each sprite returned.
 */
#include "game/shell/shell_sprites.h"

#include "engine/core/app_state.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"

using namespace KEL;

KC_TEXTURE* shell_texture(const char* name)
{
    return g_resource_manager ? get_texture(*g_resource_manager, name) : nullptr;
}

int game_width()
{
    // A width of 0 or less counts as unknown too, so layout sums never start from it.
    return g_app && g_app->m_width > 0 ? g_app->m_width : 1024;
}

int game_height()
{
    return g_app && g_app->m_height > 0 ? g_app->m_height : 768;
}

KC_SPRITE* make_centred_sprite(const char* name)
{
    auto* sprite = new KC_SPRITE(shell_texture(name));
    sprite->set_pivot_anchor(4, 0.0f, 0.0f);
    sprite->set_position(static_cast<float>(game_width() / 2), static_cast<float>(game_height() / 2), 0.0f);
    return sprite;
}

KC_SPRITE* make_full_screen_sprite(const char* name)
{
    // For an odd width of 1025 the position is 512 but the pivot below 512.5.
    KC_SPRITE* sprite = make_centred_sprite(name);
    sprite->set_quad_size(static_cast<float>(game_width()), static_cast<float>(game_height()));
    // The pivot follows the stretched quad, not the picture's own size.
    sprite->m_transform->m_pivot_x = static_cast<float>(game_width()) * 0.5f;
    sprite->m_transform->m_pivot_y = static_cast<float>(game_height()) * 0.5f;
    return sprite;
}
