#pragma once
#include "engine/services/ad_delegate.h"

// The game's answers to the ad registry: a rewarded ad refills the shuffle
// of the level in play, a failed provider hands over to the other banner
// provider, a ready one is shown or remembered. No provider is active in
// this game, so in a normal run none of these is called.
class MahjongDelegates : public KEL::KIAdDelegate {
public:
    ~MahjongDelegates() override = default;
    void on_ad_reward(int value, int provider) override;
    void on_ad_failed(int provider) override;
    void on_ad_ready(int provider, int a, int b) override;
    void on_ad_show_failed(int provider, int a, int b) override;
};

// The one delegate, handed to the ad registry at start; it holds nothing,
// so it is there before any code runs.
extern MahjongDelegates g_mahjong_delegates;
