#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_options()
{
}

void MAHJONG_GAME_MANAGER::open_options()
{
}

void MAHJONG_GAME_MANAGER::update_options()
{
}

void MAHJONG_GAME_MANAGER::draw_panels()
{
}

void MAHJONG_GAME_MANAGER::select_tile_set(int)
{
}

void MAHJONG_GAME_MANAGER::apply_options()
{
}
