#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::load_trophy_ids()
{
}

int MAHJONG_GAME_MANAGER::check_trophies(int)
{
    return 0;
}

void MAHJONG_GAME_MANAGER::award_trophy(int)
{
}

bool MAHJONG_GAME_MANAGER::player_has_trophy(int) const
{
    return false;
}

void MAHJONG_GAME_MANAGER::report_trophies()
{
}

void MAHJONG_GAME_MANAGER::on_board_event(int)
{
}
void MAHJONG_GAME_MANAGER::draw_trophy_popup()
{
}
