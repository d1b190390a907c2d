#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_title()
{
}

void MAHJONG_GAME_MANAGER::load_title_particles()
{
}

void MAHJONG_GAME_MANAGER::update_title_particles()
{
}

void MAHJONG_GAME_MANAGER::draw_title_particles()
{
}

int MAHJONG_GAME_MANAGER::update_title()
{
    return 0;
}

void MAHJONG_GAME_MANAGER::draw_title()
{
}

void MAHJONG_GAME_MANAGER::enter_title()
{
}
