#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_players()
{
}

void MAHJONG_GAME_MANAGER::update_players()
{
}

void MAHJONG_GAME_MANAGER::draw_players()
{
}

void MAHJONG_GAME_MANAGER::create_player(const std::wstring&)
{
}
