// The game's ad delegate answering the registry, with stand-in providers
// that record what they are asked.
#include <string>
#include <vector>

#include "engine/kit/button.h"
#include "engine/services/ad_registry.h"
#include "engine/services/ad_wrapper.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "game/shell/game_manager.h"
#include "game/shell/mahjong_delegates.h"
#include "tests/game/shell_options/options_fixture.h"

using namespace KEL;

namespace {

struct RECORDING_PROVIDER : KIAdWrapper {
    bool init(const KCPropertyMap&) override { return true; }
    void request_ad(int kind, const std::string& placement) override { m_calls.push_back("request " + std::to_string(kind) + " '" + placement + "'"); }
    void present_ad(int a, int b) override { m_calls.push_back("present " + std::to_string(a) + " " + std::to_string(b)); }
    std::vector<std::string> m_calls;
};

class AD_DELEGATE : public OPTIONS_SHELL {
protected:
    void SetUp() override
    {
        OPTIONS_SHELL::SetUp();
        for (int id : {AD_PROVIDER_IAD, AD_PROVIDER_ADMOB, AD_PROVIDER_CHARTBOOST, AD_PROVIDER_UNITYADS}) {
            m_providers[id] = new RECORDING_PROVIDER();
            KCAdRegistry::instance()->m_wrappers[id] = m_providers[id];
        }
    }
    void TearDown() override
    {
        KCAdRegistry::instance()->destroy_all();
        OPTIONS_SHELL::TearDown();
    }
    std::vector<std::string>& calls(int id) { return m_providers[id]->m_calls; }

    RECORDING_PROVIDER* m_providers[AD_PROVIDER_UNKNOWN] = {};
};

TEST_F(AD_DELEGATE, FailuresHandTheBannerToTheOtherProvider)
{
    struct CASE {
        int failed;
        int asked; // -1: nobody
    };
    const CASE cases[] = {{AD_PROVIDER_IAD, AD_PROVIDER_ADMOB}, {AD_PROVIDER_ADMOB, AD_PROVIDER_IAD},
                          {AD_PROVIDER_IAD_FS, -1}, {AD_PROVIDER_UNITYADS, -1}};
    for (bool show_failed : {false, true}) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(std::to_string(c.failed) + (show_failed ? " show failed" : " failed"));
            for (RECORDING_PROVIDER* p : m_providers)
                if (p)
                    p->m_calls.clear();
            if (show_failed)
                g_mahjong_delegates.on_ad_show_failed(c.failed, 5, 6);
            else
                g_mahjong_delegates.on_ad_failed(c.failed);
            for (int id : {AD_PROVIDER_IAD, AD_PROVIDER_ADMOB, AD_PROVIDER_CHARTBOOST, AD_PROVIDER_UNITYADS})
                EXPECT_EQ(calls(id), id == c.asked ? std::vector<std::string>{"request 0 ''"} : std::vector<std::string>{})
                    << id;
        }
    }
    // A provider the registry does not hold is skipped.
    KCAdRegistry::instance()->m_wrappers.erase(AD_PROVIDER_ADMOB);
    delete m_providers[AD_PROVIDER_ADMOB];
    m_providers[AD_PROVIDER_ADMOB] = nullptr;
    g_mahjong_delegates.on_ad_failed(AD_PROVIDER_IAD);
}

TEST_F(AD_DELEGATE, ReadyRemembersTheRewardedAdOrShowsChartboostAtOnce)
{
    g_rewarded_ad_ready = false;
    g_mahjong_delegates.on_ad_ready(AD_PROVIDER_ADMOB, 1, 2);
    EXPECT_FALSE(g_rewarded_ad_ready);
    g_mahjong_delegates.on_ad_ready(AD_PROVIDER_UNITYADS, 1, 2);
    EXPECT_TRUE(g_rewarded_ad_ready);
    EXPECT_TRUE(calls(AD_PROVIDER_UNITYADS).empty());
    g_mahjong_delegates.on_ad_ready(AD_PROVIDER_CHARTBOOST, 7, -3);
    EXPECT_EQ(calls(AD_PROVIDER_CHARTBOOST), std::vector<std::string>{"present 7 -3"});
}

TEST_F(AD_DELEGATE, RewardRefillsTheShuffleOfTheLevelInPlayAndAsksForTheNext)
{
    // No level in play: nothing to refill, the next ad is still asked for.
    g_mahjong_delegates.on_ad_reward(1, AD_PROVIDER_UNITYADS);
    EXPECT_EQ(calls(AD_PROVIDER_UNITYADS), std::vector<std::string>{"request 2 ''"});

    MAHJONG_PLAYER& player = *m_manager->m_player;
    player.reset_to_defaults(L"Ann");
    PLAYER_BONUS* shuffle = nullptr;
    for (PLAYER_BONUS& bonus : player.m_bonuses)
        if (bonus.id == BONUS_TOSSCHIPS)
            shuffle = &bonus;
    ASSERT_NE(shuffle, nullptr);
    ASSERT_EQ(shuffle->recover, 10) << "a new profile's shuffle, improved once";
    m_manager->m_board = new MAHJONG_BOARD(player.m_tileset, &player, m_manager->m_board_dim_layer);
    MAHJONG_BOARD& board = *m_manager->m_board;
    board.m_hud->load_slot_icons();
    ASSERT_NE(board.m_hud->m_bonus_slot.m_button, nullptr);
    shuffle->current = 0;
    board.m_hud->m_bonus_slot.m_button->set_disabled();

    g_mahjong_delegates.on_ad_reward(1, AD_PROVIDER_CHARTBOOST);
    EXPECT_EQ(shuffle->current, 0) << "only the rewarded provider refills";
    g_mahjong_delegates.on_ad_reward(1, AD_PROVIDER_UNITYADS);
    EXPECT_EQ(shuffle->current, shuffle->recover);
    EXPECT_EQ(board.m_hud->m_bonus_slot.m_button->m_state, KC_BUTTON_NORMAL);
    EXPECT_EQ(board.m_play->m_shuffle_ready, board.m_hud->m_bonus_slot.is_ready() ? 1 : 0);
    EXPECT_EQ(calls(AD_PROVIDER_UNITYADS).size(), 2u);
}

} // namespace
