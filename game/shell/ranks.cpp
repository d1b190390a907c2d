/*
 * Brings what depends on the player's experience up to date: star averages, the next threshold,
 * the experience bar and the rank title. The rank list is read from the player file on each call
 * and goes through the rank_table functions. With unlock set, a call also opens at most one pack,
 * makes it the last one played and saves the player.
 */
#include "game/shell/game_manager.h"

#include <pugixml.hpp>

#include "engine/kit/sprite.h"
#include "engine/render/texture.h"
#include "game/profile/player.h"
#include "game/shell/rank_table.h"

using namespace KEL;

void MAHJONG_GAME_MANAGER::update_rank(bool unlock)
{
    if (!m_player)
        return;
    for (size_t k = 0; k < m_packs.size() && k < static_cast<size_t>(PLAYER_PACKS); ++k) {
        PACK_ITEM& pack = m_packs[k];
        // Pack and level numbers start at 1 here, so k = 0 averages from pack 1, level 1 onwards.
        pack.m_star_average = pack.locked() ? 0
                                            : pack_star_average(&m_player->m_level_stars[level_stars_index(k + 1, 1)],
                                                                PLAYER_LEVELS_PER_PACK);
    }

    pugi::xml_document file;
    // Without a path the document stays empty, which leads to an empty rank list, a bar of width 0
    // and an empty title.
    if (!m_player_file_path.empty())
        file.load_file(m_player_file_path.c_str());
    const std::vector<RANK_ENTRY> ranks = read_rank_table(file);
    // During a count-up the bar shows the experience it has counted so far.
    const float xp = displayed_xp();
    const RANK_STANDING standing = find_rank(ranks, xp);
    m_next_rank_xp = standing.next_rank_xp;

    if (KC_SPRITE* bar = m_menu_bar.m_xp_bar) {
        const float full = static_cast<float>(bar->m_texture ? bar->m_texture->m_width : bar->m_width);
        const float height = static_cast<float>(bar->m_texture ? bar->m_texture->m_height : bar->m_height);
        const int fill = xp_bar_fill(ranks, standing, xp, full);
        bar->set_quad_size(static_cast<float>(fill), height);
        // The texture is cut by the same share as the quad, so the bar is cropped and not
        // squeezed: 50 of 200 pixels show the left 0.25 of the picture.
        bar->set_uv(0.0f, 0.0f, full > 0 ? fill / full : 0.0f, 1.0f);
    }

    if (unlock) {
        const int k = pack_to_unlock(m_packs, m_player->m_level_stars, xp);
        if (k > 0) {
            PACK_ITEM& pack = m_packs[k];
            pack.m_unlocked = true;
            pack.m_newly_unlocked = true;
            m_packs_screen.m_pack_unlock_timer = 0.0f;
            m_player->m_pack_unlocked[k] = 1;
            // k counts from 0 but m_lastpack from 1, so index 2 is stored as pack 3.
            m_player->m_lastpack = k + 1;
            m_player->m_lastlevel = 1;
            // Both glows move to the new last level and pack, to agree with the values just
            // stored.
            if (m_levels_screen.m_level_glow && m_levels_screen.m_level_buttons[0]) {
                const KC_POINT p = m_levels_screen.m_level_buttons[0]->get_position();
                m_levels_screen.m_level_glow->set_position(p.m_x, p.m_y, 0.0f);
            }
            if (m_packs_screen.m_pack_glow && pack.m_picture) {
                const KC_POINT p = pack.m_picture->get_position();
                m_packs_screen.m_pack_glow->set_position(p.m_x, p.m_y, 0.0f);
            }
            m_player->save(m_player_file_path.c_str());
        }
        // The flash starts on each unlocking call, whether or not a pack opened.
        m_menu_bar.m_rank_flash_active = true;
        m_menu_bar.m_rank_flash_timer = 0.0f;
    }

    const std::string title = standing.index >= 0 ? ranks[standing.index].title : std::string();
    // The title from the file is a key into m_rank_names; one without an entry there shows as
    // empty text.
    const auto name = m_rank_names.find(title);
    m_rank_title = name != m_rank_names.end() ? name->second : std::wstring();
}
