#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::show_level_result()
{
}

void MAHJONG_GAME_MANAGER::update_level_result()
{
}

void MAHJONG_GAME_MANAGER::draw_level_result()
{
}
