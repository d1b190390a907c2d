#include "game/shell/game_manager.h"

#include <cstdlib>

#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/localization.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/player_file.h"
#include "game/shell/select_player_msg_box.h"

namespace {

MAHJONG_GAME_MANAGER* g_game_manager = nullptr;

} // namespace

MAHJONG_GAME_MANAGER& MAHJONG_GAME_MANAGER::instance()
{
    if (!g_game_manager) {
        g_game_manager = new MAHJONG_GAME_MANAGER();
        std::atexit(destroy_game_manager);
    }
    return *g_game_manager;
}

bool MAHJONG_GAME_MANAGER::exists()
{
    return g_game_manager != nullptr;
}

void destroy_game_manager()
{
    delete g_game_manager;
    g_game_manager = nullptr;
}

MAHJONG_GAME_MANAGER::MAHJONG_GAME_MANAGER()
{
    m_pending_xp_trophy_check = false;
    reset_state();
    load_strings();
    m_options_open = false;
    m_show_hud = true;
    const MAHJONG_CONSTS& consts = get_consts();
    // player_file_path refuses folder names that would leave the data folder;
    // an empty path then keeps every save away from the disk.
    m_player_file_path = player_file_path(consts.company_name, consts.documents_folder_name);
}

// The screens' objects were the repository's or are freed with the process;
// what the manager owns outright goes here, so tests can build it again.
MAHJONG_GAME_MANAGER::~MAHJONG_GAME_MANAGER()
{
    delete m_board;
    delete m_player;
    delete m_name_box;
    delete m_message_box;
    delete m_trophy_popup;
    delete m_default_font;
    delete m_title_font;
    for (KEL::KC_SPRITE* sprite : {m_dim_layer, m_board_dim_layer, m_black_mask, m_screen_back, m_room_back,
                                   m_cursor_sprite, m_letterbox_bar, m_letterbox_stripe, m_hint_frame,
                                   m_star_sprite})
        delete sprite;
}

void MAHJONG_GAME_MANAGER::reset_state()
{
    m_requested_screen = SCREEN_TITLE;
    m_board = nullptr;
    m_player = nullptr;
    m_current_pack = 0;
    m_current_level = 0;
    m_score = 0;
    m_best_score = 0;
    m_show_start_panel = false;
    m_tile_set_changed = false;
    m_tile_set_index = 0;
    m_unlock_queue.clear();
}
