#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_level_start()
{
}

void MAHJONG_GAME_MANAGER::enter_level_start()
{
}

void MAHJONG_GAME_MANAGER::update_level_start()
{
}

void MAHJONG_GAME_MANAGER::draw_level_start()
{
}
