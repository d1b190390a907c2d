#pragma once
#include "engine/services/ad_delegate.h"

// The game's answers to the ad registry. No provider is ever active here, so
// none of these is called in a normal run.
class MahjongDelegates : public KEL::KIAdDelegate {
public:
    void on_ad_ready(int provider, int a, int b) override;
    void on_ad_failed(int provider) override;
    void on_ad_reward(int value, int provider) override;
    void on_ad_show_failed(int provider, int a, int b) override;
};

extern MahjongDelegates g_mahjong_delegates;
