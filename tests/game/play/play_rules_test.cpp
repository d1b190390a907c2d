#include "play_fixture.h"

#include "engine/kit/button.h"
#include "game/board/chip.h"
#include "tests/support/level_text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

struct TILE {
    float posx;
    float posy;
    int layer;
    int type; // the face the test gives the chip after the deal
};

// A small board laid out from tiles, dealt, landed and then given the test's
// faces, so the rules can be driven chip by chip.
class PLAY_RULES : public PLAY_TEST {
protected:
    void lay_out(const std::vector<TILE>& tiles, const char* tiles_attributes = "specsTotal=\"0\"")
    {
        std::vector<GRID_TILE> places;
        for (const TILE& tile : tiles)
            places.push_back({tile.posx, tile.posy, tile.layer});
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(level_text(places, tiles_attributes).c_str()));
        m_board->load_level_document(document, "pk1lv3.xml");
        ASSERT_EQ(m_board->m_chips.size(), tiles.size());
        m_play->load_fx_params();
        m_play->start_level(1, 3);
        land();
        // The deal reorders the chips: find each tile's chip by its place.
        for (const TILE& tile : tiles) {
            CHIP* found = nullptr;
            for (CHIP* chip : m_board->m_chips) {
                if (chip->m_grid_x == tile.posx && chip->m_grid_y == tile.posy && chip->m_layer == tile.layer)
                    found = chip;
            }
            ASSERT_NE(found, nullptr) << tile.posx << " " << tile.posy << " " << tile.layer;
            found->m_type = tile.type;
            m_chips.push_back(found);
        }
        m_play->m_picking.count_available_pairs();
    }

    // Press and release of the left button over a button of the panel.
    int click_button(KEL::KC_BUTTON& button)
    {
        const KEL::KC_POINT at = button.get_position();
        m_input->m_mouse_x = static_cast<int>(at.m_x);
        m_input->m_mouse_y = static_cast<int>(at.m_y);
        m_input->m_keys[KEL::KC_MOUSE_LEFT] = 1;
        int answer = m_play->update();
        m_input->m_keys[KEL::KC_MOUSE_LEFT] = KEL::KC_KEY_RELEASED;
        answer = answer ? answer : m_play->update();
        m_input->m_keys[KEL::KC_MOUSE_LEFT] = 0;
        return answer;
    }

    std::vector<CHIP*> m_chips;
};

// Five free chips apart from each other and one chip on top of a sixth
// (an even count: the deal drops a lone chip).
const std::vector<TILE> SPREAD = {
    {3, 5, 0, 9}, {9, 5, 0, 5}, {15, 5, 0, 6}, {21, 5, 0, 7}, {3, 5, 1, 5}, {27, 5, 0, 8},
};

TEST_F(PLAY_RULES, SelectReselectMoveTheSelectionAndTakeAPair)
{
    lay_out(SPREAD);
    CHIP* lower = m_chips[0];
    CHIP* top = m_chips[4];
    EXPECT_FALSE(lower->m_free);

    EXPECT_EQ(update_at(*m_chips[2], true), BOARD_NOTHING);
    EXPECT_EQ(m_play->m_picking.m_selected_chip, m_chips[2]);
    EXPECT_EQ(update_at(*m_chips[2], true), BOARD_NOTHING);
    EXPECT_EQ(m_play->m_picking.m_selected_chip, m_chips[2]);
    EXPECT_EQ(update_at(*m_chips[3], true), BOARD_NOTHING);
    EXPECT_EQ(m_play->m_picking.m_selected_chip, m_chips[3]);

    EXPECT_EQ(update_at(*top, true), BOARD_NOTHING);
    EXPECT_EQ(update_at(*m_chips[1], true), BOARD_PAIR_REMOVED);
    EXPECT_EQ(m_play->m_picking.m_moves, 1);
    EXPECT_EQ(m_hud->get_money(), m_play->m_balance.m_score_pair);
    EXPECT_EQ(m_play->m_picking.m_selected_chip, nullptr);
    EXPECT_TRUE(top->m_removed);
    EXPECT_TRUE(lower->m_free);
    EXPECT_EQ(m_chips[1]->m_points, m_play->m_balance.m_score_pair);
}

TEST_F(PLAY_RULES, BlockedChipShakesAndComesBack)
{
    lay_out(SPREAD);
    CHIP* lower = m_chips[0];
    const float x = lower->m_x;
    // The lower chip's bottom-left corner, which the chip on top leaves open.
    m_input->m_mouse_x = chip_x(*lower) - 22;
    m_input->m_mouse_y = chip_y(*lower) + 28;
    m_input->m_keys[KEL::KC_MOUSE_LEFT] = KEL::KC_KEY_RELEASED;
    EXPECT_EQ(m_play->update(), BOARD_NOTHING);
    EXPECT_EQ(m_play->m_picking.m_selected_chip, nullptr);
    EXPECT_EQ(m_play->m_bots.size(), 6u);
    // A second click while it shakes queues nothing more.
    EXPECT_EQ(m_play->update(), BOARD_NOTHING);
    // The first nudge, shorter than an update, ended in this one.
    EXPECT_EQ(m_play->m_bots.size(), 5u);
    m_input->m_keys[KEL::KC_MOUSE_LEFT] = 0;
    for (int frame = 0; frame < 30; ++frame)
        m_play->update();
    EXPECT_TRUE(m_play->m_bots.empty());
    EXPECT_FLOAT_EQ(lower->m_x, x);
}

TEST_F(PLAY_RULES, TheChipOnTopWinsWhereChipsOverlap)
{
    // The upper chip, shifted up and right by its layer, reaches over the
    // left edge of a free chip next to its own stack.
    lay_out({{5, 5, 0, 1}, {7, 5, 0, 2}, {5, 5, 1, 3}, {11, 5, 0, 3}});
    CHIP* upper = m_chips[2];
    CHIP* beside = m_chips[1];
    ASSERT_TRUE(beside->m_free);
    const int x = chip_x(*beside) - 22;
    const int y = chip_y(*beside) - 20;
    ASSERT_TRUE(upper->hit_test(x, y));
    ASSERT_TRUE(beside->hit_test(x, y));
    m_input->m_mouse_x = x;
    m_input->m_mouse_y = y;
    for (int frame = 0; frame < 4; ++frame) {
        m_play->update();
        EXPECT_EQ(m_play->m_picking.m_hovered_chip, upper) << frame;
    }
    m_input->m_keys[KEL::KC_MOUSE_LEFT] = KEL::KC_KEY_RELEASED;
    m_play->update();
    EXPECT_EQ(m_play->m_picking.m_selected_chip, upper);
}

TEST_F(PLAY_RULES, NoMovesWithAndWithoutTheShuffleReady)
{
    lay_out({{3, 5, 0, 1}, {9, 5, 0, 2}});
    EXPECT_EQ(m_play->m_picking.m_available_pairs, 0);
    EXPECT_EQ(m_play->m_shuffle_ready, 1);
    EXPECT_EQ(idle(), BOARD_NO_MOVES_SHUFFLE_READY);
    EXPECT_EQ(idle(), BOARD_NO_MOVES_SHUFFLE_READY);

    m_hud->m_bonus_slot.m_button->set_disabled();
    m_play->update_shuffle_ready();
    EXPECT_EQ(idle(), BOARD_NO_MOVES);

    // The player answered the message: play goes on until the next count.
    m_play->m_picking.m_available_pairs = 100;
    EXPECT_EQ(idle(), BOARD_NOTHING);
}

TEST_F(PLAY_RULES, ShuffleSpendsTheBonusAndRedealsAfterTheSlide)
{
    lay_out({{3, 5, 0, 1}, {9, 5, 0, 2}, {15, 5, 0, 3}, {21, 5, 0, 4}});
    m_play->m_picking.m_available_pairs = 100;
    ASSERT_NE(m_hud->m_bonus_slot.m_button, nullptr);
    EXPECT_EQ(click_button(*m_hud->m_bonus_slot.m_button), BOARD_SHUFFLE_USED);
    EXPECT_TRUE(m_play->m_redeal_pending);
    EXPECT_EQ(m_player->m_totalbonusused, 1);
    EXPECT_EQ(m_play->m_shuffle_ready, 0);
    for (int frame = 0; frame < 2000 && !m_play->update_slide(); ++frame) {
    }
    EXPECT_FALSE(m_play->m_redeal_pending);
    land();
    for (const CHIP* chip : m_board->m_chips) {
        EXPECT_FLOAT_EQ(chip->m_x, chip->m_home_x);
        EXPECT_FLOAT_EQ(chip->m_y, chip->m_home_y);
    }
    EXPECT_EQ(m_play->m_picking.m_available_pairs, 2) << "four free chips dealt as two pairs";
}

// A spent shuffle charges by one with each pair taken, and the pair that
// fills it makes the slot ready again; a ready shuffle takes no charge.
TEST_F(PLAY_RULES, PairsTakenChargeTheSpentShuffle)
{
    lay_out({{3, 5, 0, 1}, {9, 5, 0, 1}, {15, 5, 0, 2}, {21, 5, 0, 2}, {3, 11, 0, 3}, {9, 11, 0, 3}});
    auto found = std::find_if(m_player->m_bonuses.begin(), m_player->m_bonuses.end(),
                              [](const PLAYER_BONUS& bonus) { return bonus.id == BONUS_TOSSCHIPS; });
    ASSERT_NE(found, m_player->m_bonuses.end());
    PLAYER_BONUS& shuffle = *found;
    const int full = shuffle.recover;
    ASSERT_EQ(m_play->m_shuffle_ready, 1);
    auto take = [this](int first, int second) {
        update_at(*m_chips[static_cast<size_t>(first)], true);
        return update_at(*m_chips[static_cast<size_t>(second)], true);
    };

    ASSERT_EQ(take(0, 1), BOARD_PAIR_REMOVED);
    EXPECT_EQ(shuffle.current, full);
    EXPECT_EQ(m_play->m_shuffle_ready, 1);

    // As the slot stands after a shuffle, two pairs short of its charge.
    m_hud->m_bonus_slot.m_button->set_disabled();
    shuffle.current = full - 2;
    m_play->update_shuffle_ready();
    ASSERT_EQ(take(2, 3), BOARD_PAIR_REMOVED);
    EXPECT_EQ(shuffle.current, full - 1);
    EXPECT_EQ(m_play->m_shuffle_ready, 0);
    ASSERT_EQ(take(4, 5), BOARD_PAIR_REMOVED);
    EXPECT_EQ(shuffle.current, full);
    EXPECT_EQ(m_play->m_shuffle_ready, 1);
    EXPECT_NE(m_hud->m_bonus_slot.m_button->m_state, KEL::KC_BUTTON_DISABLED);
    EXPECT_EQ(m_player->m_totaltilesremoved, 3);
}

TEST_F(PLAY_RULES, SlotsDoNothingOnceTheLevelHasEnded)
{
    lay_out({{3, 5, 0, 1}, {9, 5, 0, 1}});
    const bool shading = m_player->m_do_tiles_shadowing;
    EXPECT_EQ(click_button(*m_hud->m_skill_slot.m_button), BOARD_SKILL_TOGGLED);
    EXPECT_NE(m_player->m_do_tiles_shadowing, shading);

    m_play->m_level.collapse_remaining();
    EXPECT_NE(click_button(*m_hud->m_skill_slot.m_button), BOARD_SKILL_TOGGLED);
    EXPECT_NE(click_button(*m_hud->m_bonus_slot.m_button), BOARD_SHUFFLE_USED);
    EXPECT_FALSE(m_play->m_redeal_pending);
}

TEST_F(PLAY_RULES, DeletingAChipClearsEveryReferenceToIt)
{
    lay_out(SPREAD);
    CHIP* chip = m_chips[1];
    update_at(*chip, true);
    m_play->m_picking.m_hint_first = m_chips[4];
    m_play->m_picking.m_hint_second = chip;
    m_play->m_picking.shake_chip(chip);
    m_play->m_motion.m_drop_ref = chip;
    ASSERT_EQ(m_play->m_picking.m_hovered_chip, chip);
    ASSERT_EQ(m_play->m_picking.m_selected_chip, chip);

    m_play->delete_chip(chip);
    EXPECT_EQ(m_play->m_picking.m_hovered_chip, nullptr);
    EXPECT_EQ(m_play->m_picking.m_selected_chip, nullptr);
    EXPECT_EQ(m_play->m_picking.m_hint_first, nullptr);
    EXPECT_EQ(m_play->m_picking.m_hint_second, nullptr);
    EXPECT_TRUE(m_play->m_bots.empty());
    EXPECT_NE(m_play->m_motion.m_drop_ref, chip);
    EXPECT_EQ(m_board->m_chips.size(), SPREAD.size() - 1);
    // The frames after go on without touching it.
    for (int frame = 0; frame < 5; ++frame)
        idle();
}

TEST_F(PLAY_RULES, RedealOfAnOddBoardLeavesNoReferenceToTheDroppedChip)
{
    lay_out({{3, 5, 0, 1}, {9, 5, 0, 2}, {15, 5, 0, 3}, {21, 5, 0, 4}, {27, 5, 0, 5}, {33, 5, 0, 6}});
    m_play->m_picking.m_available_pairs = 100;
    // A single chip taken away leaves an odd board.
    m_play->m_picking.m_single_removal = true;
    update_at(*m_chips[5], false);
    update_at(*m_chips[5], true);
    for (int frame = 0; frame < 200 && m_board->m_chips.size() == 6; ++frame)
        idle();
    ASSERT_EQ(m_board->m_chips.size(), 5u);

    const std::vector<CHIP*> standing = m_board->m_chips;
    update_at(*standing[0], false);
    m_play->m_picking.m_selected_chip = standing[4];
    m_play->m_picking.m_hint_first = standing[1];
    m_play->m_picking.m_hint_second = standing[2];
    m_play->m_picking.shake_chip(standing[3]);
    ASSERT_TRUE(m_play->use_shuffle());
    for (int frame = 0; frame < 2000 && !m_play->update_slide(); ++frame) {
    }
    ASSERT_EQ(m_board->m_chips.size(), 4u);
    auto on_board = [this](const CHIP* chip) {
        return !chip || std::find(m_board->m_chips.begin(), m_board->m_chips.end(), chip) != m_board->m_chips.end();
    };
    EXPECT_TRUE(on_board(m_play->m_picking.m_hovered_chip));
    EXPECT_TRUE(on_board(m_play->m_picking.m_selected_chip));
    EXPECT_TRUE(on_board(m_play->m_picking.m_hint_first));
    EXPECT_TRUE(on_board(m_play->m_picking.m_hint_second));
    EXPECT_TRUE(on_board(m_play->m_motion.m_drop_ref));
    for (const BOARD_BOT& bot : m_play->m_bots)
        EXPECT_TRUE(on_board(bot.m_chip));
    land();
    for (int frame = 0; frame < 30; ++frame)
        idle();
}

TEST_F(PLAY_RULES, WaitingXrayShowsOnlySpecialChips)
{
    lay_out(SPREAD);
    drawn_quads();
    m_play->draw(nullptr, nullptr);
    const size_t all = drawn_quads();
    const size_t overlay = m_board->m_decor.m_overlay ? 1u : 0u; // the pause overlay, faded out
    // Base and face of each chip, the shade over the covered one, the overlay.
    EXPECT_EQ(all, 2 * SPREAD.size() + 1 + overlay);

    m_play->start_xray();
    for (int frame = 0; frame < 1000 && !m_play->m_xray.is_waiting(); ++frame)
        m_play->update_xray();
    ASSERT_TRUE(m_play->m_xray.is_waiting());
    m_play->draw(nullptr, nullptr);
    EXPECT_EQ(drawn_quads(), overlay) << "no chip but the special ones";
    m_chips[1]->m_is_special = true;
    m_play->draw(nullptr, nullptr);
    const size_t special = drawn_quads();
    EXPECT_EQ(special, 2 + overlay) << "the free special chip's base and face";
    EXPECT_LT(special, all);
}

TEST_F(PLAY_RULES, CollapseFliesTheRestOffAndEmptiesTheBoard)
{
    lay_out(SPREAD);
    m_play->m_level.collapse_remaining();
    EXPECT_EQ(m_play->m_bots.size(), m_chips.size());
    int answer = 0;
    for (int frame = 0; frame < 2000 && answer != BOARD_EMPTY; ++frame)
        answer = idle();
    EXPECT_EQ(answer, BOARD_EMPTY);
    EXPECT_TRUE(m_play->m_bots.empty());
}

} // namespace
