/*
 * Forwards the calls of play to a BOARD_PLAY when one exists and otherwise behaves as a plain
 * editor board. Which of the two it is gets settled by the constructor, so every forwarding method
 * tests m_play first.
 */
#include "game/play/mahjong_board.h"

#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"

#include "engine/core/app_state.h"

MAHJONG_BOARD::MAHJONG_BOARD(int screen_width, int screen_height) : BOARD_EDITOR(screen_width, screen_height) {}

MAHJONG_BOARD::MAHJONG_BOARD(const std::string& tile_set, MAHJONG_PLAYER* profile, KEL::KC_SPRITE* dim_layer)
    : MAHJONG_BOARD(KEL::g_app ? KEL::g_app->m_width : 1024, KEL::g_app ? KEL::g_app->m_height : 768)
{
    // The profile is stored before the play is made, since the play reads it through the board.
    m_profile = profile;
    load_tile_set(tile_set);
    m_decor.create(m_sprites.m_shade_cell, dim_layer, screen_width(), screen_height());
    m_hud = std::make_unique<INGAME_HUD>();
    m_hud->load_slot_icons();
    // The play keeps references to the board, the decor and the panel, so all three must exist
    // before it and outlive it.
    m_play = std::make_unique<BOARD_PLAY>(*this, m_decor, *m_hud);
    m_play->load_fx_params();
}

MAHJONG_BOARD::~MAHJONG_BOARD()
{
    // The play holds bots on the chips and refers to the panel.
    m_play.reset();
    m_hud.reset();
}

int MAHJONG_BOARD::update()
{
    if (m_play)
        return m_play->update();
    // Reached only on a bare board, where the editor runs just in editor mode.
    if (m_editor_mode)
        update_editor();
    return BOARD_NOTHING;
}

void MAHJONG_BOARD::update_xray()
{
    if (m_play)
        m_play->update_xray();
}

void MAHJONG_BOARD::update_drop_in()
{
    if (m_play)
        m_play->m_motion.update_drop_in();
}

bool MAHJONG_BOARD::update_slide()
{
    // True means that no slide is running, so a bare board reports it as finished.
    return m_play ? m_play->update_slide() : true;
}

void MAHJONG_BOARD::start_level(int pack, int level)
{
    if (m_play)
        m_play->start_level(pack, level);
}

void MAHJONG_BOARD::restart_level(const std::string& level_file)
{
    if (m_play)
        m_play->restart_level(level_file);
}

void MAHJONG_BOARD::draw(KEL::KC_FONT* font, KEL::KC_SPRITE* popup)
{
    if (m_play)
        m_play->draw(font, popup);
}

void MAHJONG_BOARD::draw_hud(KEL::KC_FONT* font)
{
    if (m_play)
        m_play->draw_hud(font);
}
