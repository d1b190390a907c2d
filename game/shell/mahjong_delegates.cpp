/*
 * Routes ad events by provider id and sends follow-up requests through request_ad, which looks the
 * wrapper up in the ad registry and does nothing when there is none. A reward works on the board
 * of the running game manager; a ready ad is either noted in g_rewarded_ad_ready or presented at
 * once.
 */
#include "game/shell/mahjong_delegates.h"

#include "engine/kit/button.h"
#include "engine/services/ad_registry.h"
#include "engine/services/ad_wrapper.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "game/shell/game_manager.h"

using namespace KEL;

MahjongDelegates g_mahjong_delegates;

namespace {

// The ad kinds asked of a provider: a banner, or the next rewarded ad.
constexpr int AD_KIND_BANNER = 0;
constexpr int AD_KIND_REWARDED = 2;

void request_ad(int provider, int kind)
{
    if (KIAdWrapper* wrapper = KCAdRegistry::instance()->find(provider))
        wrapper->request_ad(kind, "");
}

// The shuffle bonus of the level in play, full again and ready to click.
void refill_shuffle(MAHJONG_BOARD& board)
{
    if (PLAYER_BONUS* shuffle = board.m_profile ? board.m_profile->find_bonus(BONUS_TOSSCHIPS) : nullptr)
        shuffle->current = shuffle->recover;
    if (board.m_hud && board.m_hud->m_bonus_slot.m_button)
        board.m_hud->m_bonus_slot.m_button->set_normal();
    if (board.m_play)
        board.m_play->update_shuffle_ready();
}

} // namespace

// The refill needs a manager and a board, but the next rewarded ad is requested even without them,
// so one is on its way for the next level.
void MahjongDelegates::on_ad_reward(int, int provider)
{
    if (provider != AD_PROVIDER_UNITYADS)
        return;
    if (MAHJONG_GAME_MANAGER::exists() && MAHJONG_GAME_MANAGER::instance().m_board)
        refill_shuffle(*MAHJONG_GAME_MANAGER::instance().m_board);
    request_ad(AD_PROVIDER_UNITYADS, AD_KIND_REWARDED);
}

void MahjongDelegates::on_ad_failed(int provider)
{
    if (provider == AD_PROVIDER_IAD)
        request_ad(AD_PROVIDER_ADMOB, AD_KIND_BANNER);
    else if (provider == AD_PROVIDER_ADMOB)
        request_ad(AD_PROVIDER_IAD, AD_KIND_BANNER);
}

// A failure to show is handled like a failure to load, with the two extra values ignored.
void MahjongDelegates::on_ad_show_failed(int provider, int, int)
{
    on_ad_failed(provider);
}

void MahjongDelegates::on_ad_ready(int provider, int a, int b)
{
    if (provider == AD_PROVIDER_UNITYADS) {
        g_rewarded_ad_ready = true;
        return;
    }
    // This provider's ad is presented as soon as it is ready, with a and b passed on unchanged.
    if (provider == AD_PROVIDER_CHARTBOOST) {
        if (KIAdWrapper* wrapper = KCAdRegistry::instance()->find(AD_PROVIDER_CHARTBOOST))
            wrapper->present_ad(a, b);
    }
}
