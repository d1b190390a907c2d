#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::start_tutorial()
{
}

void MAHJONG_GAME_MANAGER::update_tutorial(int)
{
}

void MAHJONG_GAME_MANAGER::next_tutorial_step()
{
}

void MAHJONG_GAME_MANAGER::hide_tutorial_text()
{
}

void MAHJONG_GAME_MANAGER::draw_tutorial()
{
}
