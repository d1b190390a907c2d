#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_trophies()
{
}

void MAHJONG_GAME_MANAGER::enter_trophies()
{
}

void MAHJONG_GAME_MANAGER::update_trophies()
{
}

void MAHJONG_GAME_MANAGER::draw_trophies()
{
}
