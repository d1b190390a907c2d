#include "play_fixture.h"

#include "game/rules/board_pairs.h"
#include "game/board/chip.h"
#include "game/rules/level_grade.h"


namespace {

// Finds a free matching pair the way a player would see it.
bool next_pair(const std::vector<CHIP*>& chips, CHIP*& first, CHIP*& second)
{
    TILE* first_tile = nullptr;
    TILE* second_tile = nullptr;
    find_hint(tiles_of(chips), first_tile, second_tile);
    first = chip_of(first_tile);
    second = chip_of(second_tile);
    return first && second;
}

TEST_F(PLAY_TEST, WholeLevelByClickingPairsUntilTheBoardIsEmpty)
{
    start("pk1lv2.xml", 1, 2);
    land();
    const size_t chip_count = m_board->m_chips.size();
    ASSERT_GT(m_play->m_picking.m_available_pairs, 0);

    // The test player hovers a free pair's first chip, clicks it, then
    // clicks its partner, one update each; flights land in between.
    int pairs = 0;
    int won_at = -1;
    int step = 0;
    CHIP* first = nullptr;
    CHIP* second = nullptr;
    int answer = 0;
    int pair_money = 0;
    size_t chips_at_win = 0;
    size_t unpicked_at_win = 0;
    for (int frame = 0; frame < 20000 && answer != BOARD_EMPTY; ++frame) {
        if (step == 0 && m_play->m_level.m_running && won_at < 0 && next_pair(m_board->m_chips, first, second))
            step = 1;
        switch (step) {
        case 1: answer = update_at(*first, false); step = 2; break;
        case 2:
            answer = update_at(*first, true);
            EXPECT_EQ(m_play->m_picking.m_selected_chip, first);
            step = 3;
            break;
        case 3:
            answer = update_at(*second, true);
            EXPECT_EQ(answer, BOARD_PAIR_REMOVED) << "pair " << pairs;
            pairs += answer == BOARD_PAIR_REMOVED;
            pair_money = m_hud->get_money();
            step = 0;
            break;
        default: answer = idle(); break;
        }
        m_play->draw(nullptr, nullptr);
        m_play->draw_hud(nullptr);
        if (answer == BOARD_LEVEL_WON) {
            won_at = frame;
            chips_at_win = m_board->m_chips.size();
            for (const CHIP* chip : m_board->m_chips)
                unpicked_at_win += chip->m_removed ? 0 : 1;
            step = 0;
            m_play->m_level.collapse_remaining();
        }
        ASSERT_NE(answer, BOARD_NO_MOVES) << "after " << pairs << " pairs";
        ASSERT_NE(answer, BOARD_NO_MOVES_SHUFFLE_READY) << "after " << pairs << " pairs";
    }
    ASSERT_GE(won_at, 0);
    EXPECT_TRUE(m_board->m_chips.empty());
    EXPECT_EQ(idle(), BOARD_EMPTY);
    EXPECT_GT(pairs, 0);
    // Every chip was taken in a pair but those the win found unpicked.
    EXPECT_EQ(static_cast<size_t>(pairs * 2) + unpicked_at_win, chip_count);
    EXPECT_EQ(m_play->m_picking.m_moves, pairs);
    EXPECT_EQ(m_player->m_totaltilesremoved, pairs);

    // Money: every pair scores at least its base, the chips still on the
    // board at the win (those in flight too) their end bonus; the profile
    // receives the level's money.
    const int money = m_hud->get_money();
    EXPECT_GE(pair_money, pairs * m_play->m_balance.m_score_pair);
    EXPECT_EQ(money, pair_money + static_cast<int>(chips_at_win) * m_play->m_balance.m_score_end_level);
    EXPECT_EQ(m_player->m_money, money);
    EXPECT_EQ(m_player->m_totalscore, money);

    const int grade = grade_level(m_board->m_tasks, m_play->m_level.m_elapsed, m_play->m_picking.m_moves, money);
    const int stars = m_player->m_level_stars[level_stars_index(1, 2)];
    EXPECT_EQ(stars, grade);
    EXPECT_EQ(m_player->m_xp, static_cast<float>(grade)) << "a new profile earns a point a star";

    // The win saved the profile.
    MAHJONG_PLAYER reread(L"Tester", m_player_file);
    EXPECT_EQ(reread.m_level_stars[level_stars_index(1, 2)], grade);
    EXPECT_EQ(reread.m_money, money);
}

} // namespace
