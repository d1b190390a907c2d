/*
 * Applies the cheat keys when the constants enable them, and opens levels for testing. Keys are
 * checked in a fixed order on their release. Those that change the profile return at once on a
 * blocked screen, so the keys checked after them are skipped for that call, while earlier ones
 * have already acted.
 */
#include "game/shell/game_manager.h"

#include "engine/kit/button.h"
#include "engine/platform/input.h"
#include "engine/sound/sound_stream.h"
#include "game/audio/music_player.h"
#include "game/hud/ingame_hud.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"

using namespace KEL;

namespace {

bool released(char key)
{
    // Plain char may be signed; the cast keeps the index from becoming negative.
    return g_input->m_keys[static_cast<unsigned char>(key)] == KC_KEY_RELEASED;
}

// Screens on which the keys that change the profile stop the keys after them.
bool is_blocked(SCREEN_ID screen)
{
    return screen == SCREEN_INTRO_COMIC || screen == SCREEN_FINALE_COMIC || screen == SCREEN_TITLE ||
           screen == SCREEN_PLAYERS;
}

// Both level bounds are inclusive and existing stars are overwritten, so a 3 can drop to 1.
// Nothing is checked here: the caller must pass a pack and levels inside the table.
void set_level_stars(MAHJONG_PLAYER& player, int pack, int first_level, int last_level, int stars)
{
    for (int level = first_level; level <= last_level; ++level)
        player.m_level_stars[level_stars_index(pack, level)] = stars;
}

} // namespace

void MAHJONG_GAME_MANAGER::handle_debug_keys()
{
    MAHJONG_CONSTS& consts = get_consts();
    if (!consts.is_cheats_on || !g_input)
        return;
    const bool blocked = is_blocked(m_current_screen);
    if (released('J') && consts.MUSIC && g_music_player && g_music_player->m_current) {
        g_music_player->m_current->stop();
        // Without this, on_app_update would find a current track that is not playing and start the
        // next one.
        g_music_player->m_current = nullptr;
    }
    if (released('P'))
        consts.m_show_fps = !consts.m_show_fps;
    if (released('K') && consts.MUSIC && g_music_player)
        g_music_player->play_next();
    if (released('M')) {
        // On a blocked screen a release of M also keeps O, X, R and H from being looked at in this
        // call.
        if (blocked)
            return;
        if (m_player) {
            m_player->m_totalscore += 100000;
            m_player->save(m_player_file_path.c_str());
        }
    }
    if (released('L') && (m_current_screen == SCREEN_PLAYING || m_current_screen == SCREEN_BOARD_ONLY) && m_board &&
        m_board->m_hud)
        m_board->m_hud->set_money(m_board->m_hud->get_money() + 100);
    if (released('O') && m_current_screen != SCREEN_PLAYING) {
        if (blocked)
            return;
        open_all_levels();
    }
    if (released('X')) {
        if (blocked)
            return;
        if (m_player) {
            // The experience is raised before update_rank runs, and the save comes last so the
            // file receives the new value.
            m_player->m_xp += 5.0f;
            update_rank(1);
            m_pending_xp_trophy_check = true;
            m_player->save(m_player_file_path.c_str());
        }
    }
    if (released('R'))
        load_fx_params();
    if (released('H'))
        m_show_hud = !m_show_hud;
}

void MAHJONG_GAME_MANAGER::open_all_levels()
{
    if (!m_player)
        return;
    if (m_current_screen == SCREEN_LEVELS) {
        // A pack number outside the six would write past the star table.
        if (m_current_pack < 1 || m_current_pack > PLAYER_PACKS)
            return;
        // On the levels screen only the current pack changes: its last level gets 0, open but
        // without stars, and the levels before it get one star each.
        set_level_stars(*m_player, m_current_pack, 1, PLAYER_LEVELS_PER_PACK - 1, 1);
        set_level_stars(*m_player, m_current_pack, PLAYER_LEVELS_PER_PACK, PLAYER_LEVELS_PER_PACK, 0);
        return;
    }
    for (int pack = 1; pack <= PLAYER_PACKS; ++pack) {
        // Packs count from 1 but this array from 0, so pack 1 uses entry 0.
        m_player->m_pack_unlocked[pack - 1] = 1;
        set_level_stars(*m_player, pack, 1, PLAYER_LEVELS_PER_PACK, 1);
    }
    // Taken by reference so the stored items are used; a pack without a button is passed over.
    for (PACK_ITEM& pack : m_packs)
        if (pack.m_button)
            pack.m_button->set_normal();
}
