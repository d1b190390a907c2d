#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::build_main_menu()
{
}

void MAHJONG_GAME_MANAGER::update_menu_bar()
{
}

void MAHJONG_GAME_MANAGER::draw_menu_bar()
{
}

void MAHJONG_GAME_MANAGER::reset_menu_buttons()
{
}

void MAHJONG_GAME_MANAGER::select_menu_button(KEL::KC_BUTTON*)
{
}

void MAHJONG_GAME_MANAGER::start_count_up()
{
}
