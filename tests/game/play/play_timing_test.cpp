/*
 * Plays a landed board update by update and checks what depends on passing time: the clock, the
 * multiplier's decay, hints and the drop-in, along with the developer keys and a restart. The
 * fixture's SetUp loads one level and lets it land; the tests then write fields of m_play
 * directly, turn seconds into updates with run() and read the fields back. The two drop-in tests
 * start the level again, because SetUp has already played its drop-in to the end.
 */
#include "play_fixture.h"

#include "engine/core/globals.h"
#include "game/board/chip.h"
#include "game/profile/mahjong_consts.h"
#include "game/rules/level_grade.h"

namespace {

class PLAY_TIMING : public PLAY_TEST {
protected:
    void SetUp() override
    {
        PLAY_TEST::SetUp();
        start("pk1lv2.xml", 1, 2);
        land();
        // A count above zero keeps the idle updates from answering that no moves are left.
        m_play->m_picking.m_available_pairs = 100;
    }
    void run(float seconds)
    {
        // The time is checked before an update, so the last step may pass the given seconds by up
        // to a frame.
        for (float t = 0.0f; t < seconds; t += KEL::g_frame_delta.load())
            idle();
    }
};

TEST_F(PLAY_TIMING, ClockRunsAndStopsWhileTheMenuIsOpen)
{
    // Half a second from either change of the text, so one update more or less cannot alter the
    // result.
    run(1.5f);
    EXPECT_EQ(m_play->m_level.m_clock_text, "00:01");
    m_play->set_paused(true);
    const float paused_at = m_play->m_level.m_elapsed;
    run(2.0f);
    EXPECT_FLOAT_EQ(m_play->m_level.m_elapsed, paused_at);
    m_play->set_paused(false);
    // Sixty steps of 1/60 s add up to just under 1 in float: 61 updates.
    run(1.0f);
    EXPECT_NEAR(m_play->m_level.m_elapsed, paused_at + 61.0f / 60.0f, 1e-5f);
}

TEST_F(PLAY_TIMING, MultiplierDecaysOneStepAtATime)
{
    const int step = m_play->m_balance.m_multi_incr_ap;
    ASSERT_EQ(step, 30) << "the shipped table's 3, in tenths";
    m_hud->set_multiplier(3);
    // With a step of 30 this is 61, one above the 60 where the multiplier falls: the first decay
    // gives 60 at x3, the second leaves 60 and gives x2.
    m_play->m_picking.m_multiplier_progress = 2 * step + 1;
    // One decay interval takes the progress to the top of step 2's bar, the
    // next lowers the multiplier with the bar left full.
    const float interval = static_cast<float>(m_play->m_balance.m_multi_time_decr) / 10.0f;
    // The extra hundredth keeps float rounding from ending the run just before the interval is
    // over.
    run(interval + 0.01f);
    EXPECT_EQ(m_play->m_picking.m_multiplier_progress, 2 * step);
    EXPECT_EQ(m_hud->m_multiplier, 3);
    run(interval);
    EXPECT_EQ(m_hud->m_multiplier, 2);
    EXPECT_EQ(m_play->m_picking.m_multiplier_progress, 2 * step);
}

TEST_F(PLAY_TIMING, HintsComeAtTheirInterval)
{
    // The two runs end at about 0.3 s and 0.6 s, one on either side of this interval.
    m_play->m_picking.m_hint_interval = 0.5f;
    run(0.3f);
    EXPECT_EQ(m_play->m_picking.m_hint_first, nullptr);
    run(0.3f);
    ASSERT_NE(m_play->m_picking.m_hint_first, nullptr);
    EXPECT_TRUE(m_play->m_picking.m_hint_first->matches(*m_play->m_picking.m_hint_second));
}

TEST_F(PLAY_TIMING, DeveloperKeysOnlyWithCheatsOn)
{
    MAHJONG_CONSTS& consts = get_consts();
    const bool cheats = consts.is_cheats_on;
    consts.is_cheats_on = false;
    // The key stays released through both updates, so the cheat flag alone makes the difference
    // between them.
    m_input->m_keys['T'] = KEL::KC_KEY_RELEASED;
    idle();
    EXPECT_FLOAT_EQ(m_play->m_level.m_elapsed, 1.0f / 60.0f) << "only the update's own time";

    consts.is_cheats_on = true;
    idle();
    EXPECT_FLOAT_EQ(m_play->m_level.m_elapsed, 60.0f + 2.0f / 60.0f) << "a minute more";
    m_input->m_keys['T'] = 0;

    // U takes every special chip away and ends the level.
    m_input->m_keys['U'] = KEL::KC_KEY_RELEASED;
    EXPECT_EQ(idle(), BOARD_LEVEL_WON);
    m_input->m_keys['U'] = 0;
    for (const CHIP* chip : m_board->m_chips)
        EXPECT_FALSE(chip->m_is_special);
    const int stars = m_player->m_level_stars[level_stars_index(1, 2)];
    EXPECT_GE(stars, 1);
    EXPECT_EQ(stars, grade_level(m_board->m_tasks, m_play->m_level.m_elapsed, m_play->m_picking.m_moves, m_hud->get_money()));
    consts.is_cheats_on = cheats;
}

TEST_F(PLAY_TIMING, RestartLoadsTheLevelAgainWithoutOldReferences)
{
    CHIP* old = m_board->m_chips.front();
    // Queues bots that point at the old chip, so the restart has something to clear besides the
    // selection.
    m_play->m_picking.shake_chip(old);
    m_play->m_picking.m_selected_chip = old;
    m_play->m_picking.m_moves = 4;
    m_play->restart_level("pk1lv2.xml");
    EXPECT_TRUE(m_play->m_bots.empty());
    EXPECT_EQ(m_play->m_picking.m_selected_chip, nullptr);
    EXPECT_EQ(m_play->m_picking.m_moves, 0);
    EXPECT_TRUE(m_play->m_level.m_running);
    EXPECT_FALSE(m_board->m_editor_mode);
    EXPECT_EQ(m_board->m_pack, 1);
    EXPECT_EQ(m_board->m_level, 2);
    land();
    m_play->m_picking.m_available_pairs = 100;
    for (int frame = 0; frame < 10; ++frame)
        idle();
}

TEST_F(PLAY_TIMING, FreeChipsDuringTheDropInAreThoseOfTheLandedBoard)
{
    m_board->load_level("pk1lv2.xml");
    m_play->start_level(1, 2);
    // Steps the drop-in alone; forty steps leave the board still in the air, as the next check
    // confirms.
    for (int frame = 0; frame < 40; ++frame)
        m_play->m_motion.update_drop_in();
    ASSERT_TRUE(m_play->m_motion.m_dropping);
    m_board->update_free_flags();
    std::vector<bool> dropping;
    for (const CHIP* chip : m_board->m_chips)
        dropping.push_back(chip->m_free);
    const int pairs = m_play->m_picking.count_available_pairs();
    land();
    m_board->update_free_flags();
    // Flags are compared by index, which relies on landing to keep the order of the chips.
    for (size_t i = 0; i < m_board->m_chips.size(); ++i)
        EXPECT_EQ(m_board->m_chips[i]->m_free, dropping[i]) << i;
    EXPECT_EQ(m_play->m_picking.count_available_pairs(), pairs);
}

TEST_F(PLAY_TIMING, ClickDuringTheDropInShortensTheLaterLayers)
{
    m_board->load_level("pk1lv2.xml");
    m_play->start_level(1, 2);
    ASSERT_TRUE(m_play->m_motion.m_dropping);
    for (const CHIP* chip : m_board->m_chips)
        EXPECT_LT(chip->m_y, chip->m_home_y); // lifted off the screen
    m_input->m_keys[KEL::KC_MOUSE_LEFT] = KEL::KC_KEY_RELEASED;
    m_play->m_motion.update_drop_in();
    // The input keeps a key's state until it is set again; left released, it would count as a
    // click in the updates of land() too.
    m_input->m_keys[KEL::KC_MOUSE_LEFT] = 0;
    EXPECT_LT(g_drop_speedup, 0.0f);
    EXPECT_FLOAT_EQ(g_drop_speedup, -(m_play->m_fx.m_show_level_speed_up * g_show_level_time));
    land();
    EXPECT_FLOAT_EQ(g_drop_speedup, 0.0f);
    for (const CHIP* chip : m_board->m_chips)
        EXPECT_FLOAT_EQ(chip->m_y, chip->m_home_y);
}

} // namespace
