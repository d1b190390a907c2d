// The board's play entry points: a board made for play hands them to the
// play of its level; a bare board (tools, tests, the editor) only edits.
#include "game/board/mahjong_board.h"

#include "game/board/board_play.h"

int MAHJONG_BOARD::update()
{
    if (m_play)
        return m_play->update();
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
        m_play->update_drop_in();
}

bool MAHJONG_BOARD::update_slide()
{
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

void MAHJONG_BOARD::load_balance()
{
    if (m_play)
        m_play->load_balance();
}

void MAHJONG_BOARD::load_fx_params()
{
    if (m_play)
        m_play->load_fx_params();
}

void MAHJONG_BOARD::finish_level()
{
    if (m_play)
        m_play->finish_level();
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
