#include "game/shell/game_manager.h"

// Placeholder until this screen lands: does nothing.

void MAHJONG_GAME_MANAGER::update_rank(int)
{
}
