#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_help()
{
}

void MAHJONG_GAME_MANAGER::open_help()
{
}

void MAHJONG_GAME_MANAGER::update_help()
{
}

void MAHJONG_GAME_MANAGER::draw_help()
{
}
