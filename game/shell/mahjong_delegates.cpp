#include "game/shell/mahjong_delegates.h"

// Placeholder until the ad delegate lands: answers nothing.
MahjongDelegates g_mahjong_delegates;

void MahjongDelegates::on_ad_ready(int, int, int) {}
void MahjongDelegates::on_ad_failed(int) {}
void MahjongDelegates::on_ad_reward(int, int) {}
void MahjongDelegates::on_ad_show_failed(int, int, int) {}
