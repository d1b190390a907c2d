// The manager's developer keys: nothing without the constants' flag, and
// with it each key's effect, on the release only, in the order of the keys.
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "game/audio/music_player.h"
#include "game/hud/ingame_hud.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/shell/game_manager.h"
#include "tests/game/shell_options/options_fixture.h"

using namespace KEL;

namespace {

class DEBUG_KEYS : public OPTIONS_SHELL {
protected:
    void SetUp() override
    {
        OPTIONS_SHELL::SetUp();
        auto* player = new MAHJONG_PLAYER(L"", m_manager->m_player_file_path);
        player->reset_to_defaults(L"Dev");
        player->save(m_manager->m_player_file_path.c_str());
        delete m_manager->m_player;
        m_manager->m_player = player;
        get_consts().is_cheats_on = true;
    }
    void TearDown() override
    {
        get_consts().is_cheats_on = false;
        get_consts().m_show_fps = false;
        OPTIONS_SHELL::TearDown();
    }

    // The keys released since the last update, and the manager's keys run.
    void release(const char* keys, SCREEN_ID screen, uint8_t counter = KC_KEY_RELEASED)
    {
        m_manager->m_current_screen = screen;
        for (const char* key = keys; *key; ++key)
            m_input->m_keys[static_cast<unsigned char>(*key)] = counter;
        m_manager->handle_debug_keys();
        std::memset(m_input->m_keys, 0, sizeof(m_input->m_keys));
    }

    MAHJONG_PLAYER& player() { return *m_manager->m_player; }
    MAHJONG_PLAYER saved() const { return MAHJONG_PLAYER(L"Dev", m_manager->m_player_file_path); }
    int stars(int pack, int level) { return player().m_level_stars[level_stars_index(pack, level)]; }
};

TEST_F(DEBUG_KEYS, DoNothingWithoutTheFlagOrWhileHeld)
{
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        get_consts().is_cheats_on = flag;
        const bool hud = m_manager->m_show_hud;
        // Off: released keys do nothing; on: held keys do nothing.
        release("JPKMLOXRH", SCREEN_PACKS, flag ? 2 : KC_KEY_RELEASED);
        EXPECT_EQ(player().m_totalscore, 0);
        EXPECT_EQ(player().m_xp, 0.0f);
        EXPECT_EQ(player().m_pack_unlocked[5], 0);
        EXPECT_FALSE(get_consts().m_show_fps);
        EXPECT_EQ(m_manager->m_show_hud, hud);
        EXPECT_FALSE(m_manager->m_pending_xp_trophy_check);
    }
}

TEST_F(DEBUG_KEYS, EachKeyActsOnceOnItsRelease)
{
    struct CASE {
        const char* keys;
        SCREEN_ID screen;
        int64_t score;
        float xp;
        bool fps, hud_switched, all_packs_open;
    };
    const CASE cases[] = {
        {"P", SCREEN_PACKS, 0, 0.0f, true, false, false},
        {"H", SCREEN_PACKS, 0, 0.0f, false, true, false},
        {"M", SCREEN_PACKS, 100000, 0.0f, false, false, false},
        {"X", SCREEN_TROPHIES, 0, 5.0f, false, false, false},
        {"O", SCREEN_PACKS, 0, 0.0f, false, false, true},
        {"O", SCREEN_PLAYING, 0, 0.0f, false, false, false},
        {"MXPH", SCREEN_LEVELS, 100000, 5.0f, true, true, false},
        // A blocked screen: M stops the keys after it; P before it acts.
        {"MRHP", SCREEN_PLAYERS, 0, 0.0f, true, false, false},
        {"XH", SCREEN_INTRO_COMIC, 0, 0.0f, false, false, false},
        {"OH", SCREEN_FINALE_COMIC, 0, 0.0f, false, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " on screen " + std::to_string(c.screen));
        player().reset_to_defaults(L"Dev");
        player().save(m_manager->m_player_file_path.c_str());
        get_consts().m_show_fps = false;
        const bool hud = m_manager->m_show_hud;
        m_manager->m_pending_xp_trophy_check = false;
        m_manager->m_fx.m_count_increment = -7;
        const int locked = stars(6, 20);
        release(c.keys, c.screen);
        EXPECT_EQ(player().m_totalscore, c.score);
        EXPECT_EQ(player().m_xp, c.xp);
        EXPECT_EQ(get_consts().m_show_fps, c.fps);
        EXPECT_EQ(m_manager->m_show_hud != hud, c.hud_switched);
        EXPECT_EQ(m_manager->m_pending_xp_trophy_check, c.xp > 0.0f);
        EXPECT_EQ(player().m_pack_unlocked[5], c.all_packs_open ? 1 : 0);
        EXPECT_EQ(stars(6, 20), c.all_packs_open ? 1 : locked);
        const MAHJONG_PLAYER on_disk = saved();
        EXPECT_EQ(on_disk.m_totalscore, c.score) << "M saves";
        EXPECT_EQ(on_disk.m_xp, c.xp) << "X saves";
        EXPECT_EQ(on_disk.m_pack_unlocked[5], 0) << "O does not save";
        // R reads the tunings again unless a blocking key came first.
        const bool r_blocked = std::strchr(c.keys, 'R') && c.screen == SCREEN_PLAYERS;
        if (std::strchr(c.keys, 'R') && !r_blocked) {
            EXPECT_NE(m_manager->m_fx.m_count_increment, -7);
        }
        if (r_blocked) {
            EXPECT_EQ(m_manager->m_fx.m_count_increment, -7);
        }
    }
}

TEST_F(DEBUG_KEYS, OnTheLevelsScreenOpensOnlyTheCurrentPack)
{
    const std::vector<int> before(player().m_level_stars, player().m_level_stars + PLAYER_LEVELS);
    m_manager->m_current_pack = 3;
    release("O", SCREEN_LEVELS);
    for (int pack = 1; pack <= PLAYER_PACKS; ++pack) {
        for (int level = 1; level <= PLAYER_LEVELS_PER_PACK; ++level) {
            const int i = level_stars_index(pack, level);
            const int expected = pack != 3 ? before[size_t(i)] : level < 20 ? 1 : 0;
            EXPECT_EQ(player().m_level_stars[i], expected) << pack << "/" << level;
        }
    }
    EXPECT_EQ(player().m_pack_unlocked[3], 0);

    // A pack number outside the six touches nothing.
    player().reset_to_defaults(L"Dev");
    for (int pack : {0, 7, -1}) {
        m_manager->m_current_pack = pack;
        release("O", SCREEN_LEVELS);
    }
    EXPECT_EQ(std::vector<int>(player().m_level_stars, player().m_level_stars + PLAYER_LEVELS), before);
}

TEST_F(DEBUG_KEYS, RReadsTheTuningsAgain)
{
    const int increment = m_manager->m_fx.m_count_increment;
    m_manager->m_fx.m_count_increment = -7;
    release("R", SCREEN_PACKS);
    EXPECT_EQ(m_manager->m_fx.m_count_increment, increment);
}

TEST_F(DEBUG_KEYS, JSilencesTheMusicUntilK)
{
    ASSERT_TRUE(get_consts().MUSIC);
    g_music_player->play_next();
    ASSERT_NE(g_music_player->m_current, nullptr);
    release("J", SCREEN_PACKS);
    EXPECT_EQ(g_music_player->m_current, nullptr);
    release("J", SCREEN_PACKS); // nothing to stop
    EXPECT_EQ(g_music_player->m_current, nullptr);
    release("K", SCREEN_PACKS);
    EXPECT_NE(g_music_player->m_current, nullptr);
}

TEST_F(DEBUG_KEYS, LAddsLevelMoneyDuringPlayOnly)
{
    m_manager->m_board = new MAHJONG_BOARD(player().m_tileset, &player(), m_manager->m_board_dim_layer);
    ASSERT_TRUE(m_manager->m_board->m_hud);
    INGAME_HUD& hud = *m_manager->m_board->m_hud;
    hud.set_money(40);
    release("L", SCREEN_LEVEL_RESULT);
    EXPECT_EQ(hud.m_money, 40);
    release("L", SCREEN_PLAYING);
    EXPECT_EQ(hud.m_money, 140);
    EXPECT_EQ(hud.m_money_text, "140");
    release("L", SCREEN_BOARD_ONLY);
    EXPECT_EQ(hud.m_money, 240);
}

} // namespace
