#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::load_level_thumbnails()
{
}

void MAHJONG_GAME_MANAGER::enter_levels(SCREEN_ID)
{
}

void MAHJONG_GAME_MANAGER::update_levels(int)
{
}

void MAHJONG_GAME_MANAGER::draw_levels()
{
}
