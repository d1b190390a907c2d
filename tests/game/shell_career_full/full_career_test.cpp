// The whole career as a player plays it through the real screens: every
// level in order, the packs opening by rank and by the pack before, ranks
// and trophies earned on the way, the finale comic after the last level,
// and the same progress read back after the game is started again.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/kit/button.h"
#include "game/profile/mahjong_consts.h"
#include "tests/game/shell_career_full/career_player.h"

namespace {

// The sanitized build plays the first and the last level of every pack and
// finds the levels between prepared in the profile, as if played.
#ifdef CAREER_SHORT
constexpr bool SHORT_CAREER = true;
#else
constexpr bool SHORT_CAREER = false;
#endif

// The rank ladder and the packs' ranks, as the shipped player file has them.
struct LADDER {
    std::vector<std::pair<std::string, int>> ranks; // title, experience it begins at
    int pack_xp[PLAYER_PACKS] = {};

    explicit LADDER(const std::string& player_file)
    {
        pugi::xml_document doc;
        doc.load_file(player_file.c_str());
        for (pugi::xml_node rank : doc.child("ranks").children("rank"))
            ranks.emplace_back(rank.attribute("title").value(), rank.attribute("xp").as_int());
        for (pugi::xml_node pack : doc.child("packs").children("pack")) {
            const int id = pack.attribute("id").as_int();
            for (const auto& rank : ranks)
                if (id >= 1 && id <= PLAYER_PACKS && rank.first == pack.attribute("rank").value())
                    pack_xp[id - 1] = rank.second;
        }
    }

    // The rank held at xp (the last one begun) and where the next begins (0 at the top).
    size_t held(float xp) const
    {
        size_t k = 0;
        while (k + 1 < ranks.size() && static_cast<float>(ranks[k + 1].second) <= xp)
            ++k;
        return k;
    }
    int next_xp(float xp) const
    {
        const size_t k = held(xp);
        return k + 1 < ranks.size() ? ranks[k + 1].second : 0;
    }
};

bool has_trophy(const MAHJONG_PLAYER& p, int id)
{
    return std::find(p.m_trophies.begin(), p.m_trophies.end(), id) != p.m_trophies.end();
}

int stars_sum(const MAHJONG_PLAYER& p)
{
    int sum = 0;
    for (int s : p.m_level_stars)
        sum += std::max(0, s);
    return sum;
}

int three_star_levels(const MAHJONG_PLAYER& p)
{
    return static_cast<int>(std::count(std::begin(p.m_level_stars), std::end(p.m_level_stars), 3));
}

// Trophies of the score total and of the chips taken, checked at every pair.
const std::pair<int, int64_t> SCORE_TROPHIES[] = {{1, 100000}, {2, 500000}, {3, 1000000}};
const std::pair<int, int64_t> TILE_TROPHIES[] = {{15, 1000}, {16, 5000}, {17, 10000}};

class FullCareer : public ::testing::Test {
protected:
    MAHJONG_GAME_MANAGER& manager() { return game.manager(); }
    MAHJONG_PLAYER& player() { return game.player(); }

    // Pack k + 1 opens once the player holds its rank and the pack before
    // has a star on its last level; pack 1 is always open.
    bool pack_should_be_open(const LADDER& ladder, int k)
    {
        const MAHJONG_PLAYER& p = player();
        return k == 0 || (p.m_xp >= static_cast<float>(ladder.pack_xp[k]) &&
                          p.m_level_stars[level_stars_index(k, PLAYER_LEVELS_PER_PACK)] >= 1);
    }

    // Everything the career must show once the screen after a level rests.
    void check_progress(const LADDER& ladder, const std::string& where)
    {
        MAHJONG_GAME_MANAGER& m = manager();
        const MAHJONG_PLAYER& p = player();
        EXPECT_FLOAT_EQ(p.m_xp, static_cast<float>(stars_sum(p))) << where << ": experience is the sum of the best grades";
        const std::string& rank = ladder.ranks[ladder.held(p.m_xp)].first;
        EXPECT_TRUE(m.m_rank_title == m.m_rank_names[rank]) << where << ": the rank is not " << rank;
        EXPECT_EQ(m.m_next_rank_xp, ladder.next_xp(p.m_xp)) << where;
        for (int k = 0; k < PLAYER_PACKS; ++k) {
            const bool open = pack_should_be_open(ladder, k);
            EXPECT_EQ(k == 0 || p.m_pack_unlocked[k] == 1, open)
                << where << ": pack " << k + 1 << " at " << p.m_xp << " experience";
            if (m.m_current_screen == SCREEN_PACKS) {
                EXPECT_EQ(!m.m_packs[k].locked(), open) << where << ": pack " << k + 1 << " as shown";
            }
        }
        // Experience trophies, one per pack rank from pack 2 on.
        for (int k = 1; k < PLAYER_PACKS; ++k)
            EXPECT_EQ(has_trophy(p, k + 3), p.m_xp >= static_cast<float>(ladder.pack_xp[k]))
                << where << ": trophy " << k + 3;
        // A trophy earned is one deserved.
        for (const auto& [id, at] : SCORE_TROPHIES)
            EXPECT_FALSE(has_trophy(p, id) && p.m_totalscore < at) << where << ": trophy " << id;
        const std::pair<int, int> counted[] = {{15, 1000}, {16, 5000}, {17, 10000}, {18, 50}, {19, 100},
                                               {20, 250},  {24, 30},   {25, 60},    {26, 120}};
        for (const auto& [id, at] : counted) {
            const int have = id <= 17 ? p.m_totaltilesremoved : id <= 20 ? p.m_totalbonusused : three_star_levels(p);
            EXPECT_FALSE(has_trophy(p, id) && have < at) << where << ": trophy " << id;
        }
    }

    // The levels screen opens the levels up to the next one to play and no more.
    void check_levels_open(int pack, int level)
    {
        for (int n = 1; n <= PLAYER_LEVELS_PER_PACK; ++n) {
            const bool open =
                manager().m_levels_screen.m_level_buttons[n - 1]->m_state != KEL::KC_BUTTON_DISABLED;
            EXPECT_EQ(open, n <= level) << "pack " << pack << " level " << n << " before level " << level;
        }
    }

    // The levels between the first and the last of a pack, as if won; saved
    // and shown when the result is left. The first two packs with one star
    // each leave the player short of the third pack's rank.
    void prepare_middle_levels(int pack)
    {
        MAHJONG_PLAYER& p = player();
        const int grade = pack <= 2 ? 1 : 3;
        for (int n = 2; n < PLAYER_LEVELS_PER_PACK; ++n) {
            int& stars = p.m_level_stars[level_stars_index(pack, n)];
            p.m_xp += static_cast<float>(grade - std::max(0, stars));
            stars = grade;
            p.record_max_score(pack, n, 1000 * n);
        }
        p.m_lastlevel = PLAYER_LEVELS_PER_PACK;
        p.save(manager().m_player_file_path.c_str());
    }

    // A pack finished without the rank for the next: levels of the packs
    // played so far are played again for more stars, the weakest first,
    // until the next pack opens. The number of levels played again.
    int replay_for_rank(const LADDER& ladder, int finished_pack)
    {
        int replays = 0;
        while (!pack_should_be_open(ladder, finished_pack) && replays < 40) {
            int weakest = -1;
            for (int i = 0; i < finished_pack * PLAYER_LEVELS_PER_PACK; ++i)
                if (weakest < 0 || player().m_level_stars[i] < player().m_level_stars[weakest])
                    weakest = i;
            const int pack = weakest / PLAYER_LEVELS_PER_PACK + 1, level = weakest % PLAYER_LEVELS_PER_PACK + 1;
            if (player().m_level_stars[weakest] == 3) {
                ADD_FAILURE() << "every level has three stars and pack " << finished_pack + 1 << " is still locked";
                return replays;
            }
            if (manager().m_current_screen != SCREEN_LEVELS || manager().m_current_pack != pack) {
                EXPECT_EQ(game.back_to_packs(), "");
                EXPECT_EQ(game.open_pack(pack), "");
            }
            const std::string where = "pack " + std::to_string(pack) + " level " + std::to_string(level) + " again";
            EXPECT_EQ(game.play_level(pack, level), "") << where;
            check_progress(ladder, where);
            ++replays;
            if (HasFailure())
                return replays;
        }
        EXPECT_EQ(game.back_to_packs(), "");
        return replays;
    }

    CAREER_PLAYER game;
};

TEST_F(FullCareer, EveryLevelInOrderOpensThePacksEarnsRanksAndTrophiesAndEndsWithTheFinale)
{
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(game.begin("Career"), "");
    MAHJONG_GAME_MANAGER& m = manager();
    const LADDER ladder(m.m_player_file_path);
    ASSERT_EQ(ladder.ranks.size(), 6u);
    ASSERT_TRUE(get_consts().comics_end) << "the shipped constants end the game with the finale";
    check_progress(ladder, "before the first level");
    int rank_gates = 0; // packs finished before the rank for the next was held
    int replays = 0;

    for (int pack = 1; pack <= PLAYER_PACKS; ++pack) {
        ASSERT_EQ(game.open_pack(pack), "");
        for (int level = 1; level <= PLAYER_LEVELS_PER_PACK; ++level) {
            if (SHORT_CAREER && level > 1 && level < PLAYER_LEVELS_PER_PACK)
                continue;
            const std::string where = "pack " + std::to_string(pack) + " level " + std::to_string(level);
            ASSERT_EQ(m.m_current_screen, SCREEN_LEVELS) << where;
            check_levels_open(pack, level);
            if (pack == 1 && level == PLAYER_LEVELS_PER_PACK)
                game.m_unlock_shot = "career_pack2_opening";
            const MAHJONG_PLAYER before = player();
            ASSERT_EQ(game.play_level(pack, level, [&] {
                if (SHORT_CAREER && level == 1)
                    prepare_middle_levels(pack);
            }), "");
            const MAHJONG_PLAYER& p = player();
            const int stars = p.m_level_stars[level_stars_index(pack, level)];
            EXPECT_GE(stars, 1) << where;
            EXPECT_GT(p.get_max_score(pack, level), 0) << where;
            EXPECT_GT(p.m_totaltilesremoved, before.m_totaltilesremoved) << where;
            check_progress(ladder, where);
            // Totals reached before the level were rewarded by its pairs.
            for (const auto& [id, at] : SCORE_TROPHIES)
                EXPECT_FALSE(before.m_totalscore >= at && !has_trophy(p, id)) << where << ": trophy " << id;
            for (const auto& [id, at] : TILE_TROPHIES)
                EXPECT_FALSE(before.m_totaltilesremoved >= at && !has_trophy(p, id)) << where << ": trophy " << id;
            // A pack's last level earns that pack's trophy, no earlier.
            for (int k = 1; k <= PLAYER_PACKS; ++k)
                EXPECT_EQ(has_trophy(p, 8 + k), k < pack || (k == pack && level == PLAYER_LEVELS_PER_PACK))
                    << where << ": trophy " << 8 + k;
            if (HasFatalFailure())
                return;
        }
        if (pack < PLAYER_PACKS && !pack_should_be_open(ladder, pack)) {
            ++rank_gates;
            replays += replay_for_rank(ladder, pack);
            ASSERT_FALSE(HasFailure());
        }
    }
    // The prepared stars hold the player back once before a pack's rank.
    if (SHORT_CAREER) {
        EXPECT_EQ(rank_gates, 1);
    }

    EXPECT_TRUE(game.m_unlock_shot.empty()) << "pack 2 was never seen opening";
    ASSERT_EQ(m.m_current_screen, SCREEN_FINALE_COMIC);
    EXPECT_FALSE(player().m_seen_end_comics);
    game.run_seconds(1.5f);
    game.screenshot("career_finale");
    ASSERT_EQ(game.leave_finale(), "");
    check_progress(ladder, "after the finale");
    const MAHJONG_PLAYER finished = player();
    EXPECT_TRUE(finished.m_seen_end_comics);
    EXPECT_EQ(finished.m_xp, static_cast<float>(stars_sum(finished)));
    const auto played = std::chrono::steady_clock::now();

    // The game started again finds the same career in player.xml.
    MAHJONG_GAME_MANAGER& again = game.restart_manager();
    game.run_seconds(1.0f);
    ASSERT_EQ(again.m_current_screen, SCREEN_TITLE);
    ASSERT_NE(again.m_player, nullptr);
    const MAHJONG_PLAYER& read = *again.m_player;
    EXPECT_TRUE(read.m_name == L"Career");
    for (int i = 0; i < PLAYER_LEVELS; ++i) {
        const int pack = i / PLAYER_LEVELS_PER_PACK + 1, level = i % PLAYER_LEVELS_PER_PACK + 1;
        EXPECT_EQ(read.m_level_stars[i], finished.m_level_stars[i]) << "pack " << pack << " level " << level;
        EXPECT_EQ(read.get_max_score(pack, level), finished.get_max_score(pack, level))
            << "pack " << pack << " level " << level;
    }
    EXPECT_EQ(read.m_xp, finished.m_xp);
    EXPECT_EQ(read.m_money, finished.m_money);
    EXPECT_EQ(read.m_totalscore, finished.m_totalscore);
    EXPECT_EQ(read.m_totaltilesremoved, finished.m_totaltilesremoved);
    EXPECT_EQ(read.m_totalbonusused, finished.m_totalbonusused);
    // The file keeps which trophies were earned, read back in ascending order.
    std::vector<int> earned = finished.m_trophies;
    std::sort(earned.begin(), earned.end());
    EXPECT_EQ(read.m_trophies, earned);
    EXPECT_TRUE(read.m_seen_start_comics);
    EXPECT_TRUE(read.m_seen_end_comics);
    for (int k = 0; k < PLAYER_PACKS; ++k) {
        EXPECT_EQ(read.m_pack_unlocked[k], finished.m_pack_unlocked[k]) << "pack " << k + 1;
        EXPECT_FALSE(again.m_packs[k].locked()) << "pack " << k + 1 << " shown locked after the restart";
    }
    EXPECT_TRUE(again.m_rank_title == again.m_rank_names[ladder.ranks.back().first]);

    const double play_seconds = std::chrono::duration<double>(played - began).count();
    std::printf("career: %.1f s, %d levels played again for a rank, %d pairs, %d shuffles, %d restarts, "
                "%.0f experience, %d three-star levels, total score %lld, trophies",
                play_seconds, replays, game.m_pairs, finished.m_totalbonusused, game.m_restarts, finished.m_xp,
                three_star_levels(finished), static_cast<long long>(finished.m_totalscore));
    for (int id : finished.m_trophies)
        std::printf(" %d", id);
    std::printf("\n");
}

} // namespace
