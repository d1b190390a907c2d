#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::enter_playing()
{
}

void MAHJONG_GAME_MANAGER::update_playing()
{
}

void MAHJONG_GAME_MANAGER::draw_hint()
{
}

void MAHJONG_GAME_MANAGER::update_tip_flicker()
{
}

void MAHJONG_GAME_MANAGER::on_menu_help()
{
}

void MAHJONG_GAME_MANAGER::on_menu_exit()
{
}

void MAHJONG_GAME_MANAGER::on_menu_restart()
{
}

void MAHJONG_GAME_MANAGER::on_menu_options()
{
}
