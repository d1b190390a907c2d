#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_intro_comic()
{
}

void MAHJONG_GAME_MANAGER::update_intro_comic()
{
}

void MAHJONG_GAME_MANAGER::draw_intro_comic()
{
}

void MAHJONG_GAME_MANAGER::show_finale_comic()
{
}

void MAHJONG_GAME_MANAGER::load_finale_particles()
{
}

void MAHJONG_GAME_MANAGER::update_finale_comic()
{
}

void MAHJONG_GAME_MANAGER::draw_finale_comic()
{
}
