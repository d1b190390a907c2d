#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_packs()
{
}

void MAHJONG_GAME_MANAGER::enter_packs(SCREEN_ID)
{
}

void MAHJONG_GAME_MANAGER::update_packs()
{
}

void MAHJONG_GAME_MANAGER::draw_packs()
{
}
