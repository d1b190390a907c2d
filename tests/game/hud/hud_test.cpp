/*
 * Checks what the in-game panel shows for a given state: the order and places of its pictures,
 * slot plates, multiplier digits and bar, shuffle ring and money text. A test sets values on the
 * panel or player, draws a frame and compares the recorded quads or the panel's own sprites with
 * places and sizes from the fixture. Tables of cases run on one panel, so each case starts from
 * what the previous one left. The last test builds a panel outside the fixture, without the
 * engine's globals.
 */
#include "hud_fixture.h"

#include "engine/kit/animation_bar.h"
#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"

using namespace KEL;

namespace {

// The share of the texture's width that one frame takes in the strip of multipliers 1 to 20: value
// 5 starts at 4 x 0.05 = 0.2. The drawn width uses another divisor, 1200 / 19 cut to 63 pixels.
constexpr float FRAME_20 = 1.0f / 20.0f;

} // namespace

TEST_F(HUD_TEST, DrawsThePanelInOrderAtItsPlaces)
{
    m_player->m_ability_slots = 1;
    m_player->m_bonus_slots = 1;
    // Money 5 and the 7 pairs passed to draw have one digit each, so exactly two font quads
    // appear, money first.
    m_hud->set_money(5);
    m_hud->place_slots();
    m_hud->draw(m_font.get(), 7, m_player.get());
    // Reading the record empties it, so the quads are kept and the names are taken from them.
    const std::vector<DRAWN_QUAD> quads = drawn();

    std::vector<std::string> names;
    for (const DRAWN_QUAD& quad : quads)
        names.push_back(quad.m_name);
    const std::vector<std::string> expected = {
        "Left_back.png", "Right_back.png", "Money.png", "Step_back.png", "mult_back.png", "font", "font",
        "Multiplier_numbers.png", "Slots_back.png", "Slots_back.png", "Skill_Slot1.png", "Bonus_Slot1.png",
        "Skill_01_small.png", "Skill3_s.png", "Bonus_01_small.png", "Bonus1_2s.png", "Bonus_progres.png",
        "GUI_menu_button.png"};
    // The checks below pick quads by index, so a wrong order has to stop the test here.
    ASSERT_EQ(names, expected);

    EXPECT_FLOAT_EQ(quads[0].centre_x(), 200.0f);
    EXPECT_FLOAT_EQ(quads[0].centre_y(), 36.0f);
    EXPECT_FLOAT_EQ(quads[4].centre_x(), 870.0f); // one 200 x 36 cell of the bar
    EXPECT_FLOAT_EQ(quads[4].right() - quads[4].left(), 200.0f);
    // Money text at the money field + (22, 0), pairs at the step field + (14, 0).
    EXPECT_FLOAT_EQ(quads[5].centre_x(), 127.0f);
    // Texts are centred on their points: 105 + 22 = 127 for the money and 290 + 14 = 304 for the
    // pairs.
    EXPECT_FLOAT_EQ(quads[6].centre_x(), 304.0f);
    EXPECT_EQ(quads[5].m_v[0].m_color, 0xFFEEDD00u);
    // Digits a 19th of the strip wide, centred at the bar + (-175, 0).
    EXPECT_FLOAT_EQ(quads[7].right() - quads[7].left(), 63.0f);
    // The bar's centre at 870 less 175 gives 695.
    EXPECT_FLOAT_EQ(quads[7].centre_x(), 695.0f);
    EXPECT_FLOAT_EQ(quads[12].centre_x(), 60.0f);
    // One frame is a fifth of the 420-pixel button strip, 84 pixels.
    EXPECT_FLOAT_EQ(quads[12].right() - quads[12].left(), 84.0f);
    EXPECT_FLOAT_EQ(quads[15].centre_x(), 964.0f);
    EXPECT_FLOAT_EQ(quads[15].centre_y(), 698.0f);
    EXPECT_FLOAT_EQ(quads[17].centre_x(), 512.0f);
}

TEST_F(HUD_TEST, SlotPlatesSlideOutwardsAndTheRightOneIsMirrored)
{
    m_hud->draw(m_font.get(), 0, m_player.get());
    const std::vector<DRAWN_QUAD> plates = drawn_named("Slots_back.png");
    ASSERT_EQ(plates.size(), 2u);
    // The plates are 200 wide and start 300 outwards from their rest places: 0 - 300 = -300 on the
    // left and 824 + 300 = 1124 on the right, both wholly outside 0 to 1024.
    EXPECT_FLOAT_EQ(plates[0].left(), -300.0f);
    EXPECT_FLOAT_EQ(plates[0].right(), -100.0f);
    EXPECT_FLOAT_EQ(plates[0].bottom(), 918.0f);
    EXPECT_FLOAT_EQ(plates[0].m_v[0].m_u, 0.0f);
    EXPECT_FLOAT_EQ(plates[1].left(), 1124.0f);
    EXPECT_FLOAT_EQ(plates[1].right(), 1324.0f);
    // Mirroring swaps the u values, so the left corner reads the picture's right edge and the
    // other way round.
    EXPECT_FLOAT_EQ(plates[1].m_v[0].m_u, 1.0f);
    EXPECT_FLOAT_EQ(plates[1].m_v[1].m_u, 0.0f);

    // An offset of 0 is the rest position, with each plate against its own side.
    m_hud->m_slots_offset = 0.0f;
    m_hud->draw(m_font.get(), 0, m_player.get());
    const std::vector<DRAWN_QUAD> rested = drawn_named("Slots_back.png");
    EXPECT_FLOAT_EQ(rested[0].left(), 0.0f);
    EXPECT_FLOAT_EQ(rested[1].right(), 1024.0f);
}

TEST_F(HUD_TEST, SlotPlatesFollowTheProfileButSlotsAlwaysShow)
{
    const struct {
        int ability_slots;
        int bonus_slots;
        bool with_profile;
    } cases[] = {{0, 0, true}, {1, 1, true}, {2, 3, true}, {-1, 0, true}, {1, 1, false}};
    // The number of plates follows the profile: three bonus slots give three plates, while -1
    // ability slots or no profile give none. The skill button and icon are drawn once in every
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ability_slots) + " " + std::to_string(c.bonus_slots));
        m_player->m_ability_slots = c.ability_slots;
        m_player->m_bonus_slots = c.bonus_slots;
        m_hud->draw(m_font.get(), 0, c.with_profile ? m_player.get() : nullptr);
        int skill_plates = 0, bonus_plates = 0, skill_buttons = 0, skill_icons = 0;
        for (const std::string& name : drawn_names()) {
            // The comparison adds 1 for a match and 0 otherwise.
            skill_plates += name == "Skill_Slot1.png";
            bonus_plates += name == "Bonus_Slot1.png";
            skill_buttons += name == "Skill_01_small.png";
            skill_icons += name == "Skill3_s.png";
        }
        EXPECT_EQ(skill_plates, c.with_profile ? std::max(c.ability_slots, 0) : 0);
        EXPECT_EQ(bonus_plates, c.with_profile ? c.bonus_slots : 0);
        EXPECT_EQ(skill_buttons, 1);
        EXPECT_EQ(skill_icons, 1);
    }
}

TEST_F(HUD_TEST, MultiplierDigitsShowOneToTwenty)
{
    const struct {
        int value;
        int stored;
        float u;
    } cases[] = {{5, 5, 4 * FRAME_20}, {0, 1, 0.0f}, {-3, 1, 0.0f}, {20, 20, 19 * FRAME_20},
                 {7, 7, 6 * FRAME_20}, {25, 25, 6 * FRAME_20}};
    // The order of the cases matters. Values below 1 are stored as 1, but 25 is stored as it is
    // and has no frame, so the digits keep the frame of the case before it, 7, at 6 x 0.05 = 0.3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        m_hud->set_multiplier(c.value);
        EXPECT_EQ(m_hud->m_multiplier, c.stored);
        EXPECT_NEAR(frame_u(*m_hud->m_mult_digits), c.u, 1e-6);
        EXPECT_NEAR(frame_u(*m_hud->m_mult_digits_select), c.u, 1e-6);
    }
}

TEST_F(HUD_TEST, MultiplierBarShowsTheCurrentStep)
{
    const struct {
        int multiplier;
        int progress;
        int step;
        float fraction;
    } cases[] = {{1, 5, 10, 0.5f}, {3, 25, 10, 0.5f}, {3, 20, 10, 0.0f}, {2, 40, 10, 1.0f},
                 {1, 7, 0, 0.0f},  {4, 7, 0, 0.0f},   {2, 3, -5, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.multiplier) + " " + std::to_string(c.progress) + " " + std::to_string(c.step));
        // The multiplier has to be set first, because the progress is measured from the start of
        // its step.
        m_hud->set_multiplier(c.multiplier);
        m_hud->set_multiplier_progress(c.progress, c.step);
        // The fraction is (progress - (multiplier - 1) x step) / step, held between 0 and 1. For
        // 3, 25 and 10 it is (25 - 20) / 10 = 0.5; for 2, 40 and 10 it would be 3 and stops at 1.
        // A step of zero or less gives 0 instead of a division.
        EXPECT_FLOAT_EQ(m_hud->m_mult_bar->m_fraction, c.fraction);
    }
}

TEST_F(HUD_TEST, ShuffleRingReadsTheShuffleRecordByItsId)
{
    const struct {
        std::vector<PLAYER_BONUS> bonuses;
        float fraction;
        bool complete;
    } cases[] = {
        {{{BONUS_TOSSCHIPS, 10, 5}, {BONUS_ALLCLICKABLE, 4, 4}}, 0.5f, false},
        {{{BONUS_DELETEANY, 2, 0}, {BONUS_SHOWSPEC, 2, 2}, {BONUS_TOSSCHIPS, 8, 2}}, 0.25f, false},
        {{{BONUS_ALLCLICKABLE, 4, 4}, {BONUS_TOSSCHIPS, 4, 9}}, 1.0f, true},
        {{{BONUS_TOSSCHIPS, 0, 3}}, 1.0f, true},
        {{{BONUS_TOSSCHIPS, 0, 0}}, 0.0f, false},
        {{{BONUS_ALLCLICKABLE, 4, 4}}, 0.0f, false},
        {{}, 0.0f, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // In each record the second number is the amount needed and the third the amount held: 2
        // of 8 gives 0.25, and 9 of 4 stops at 1. When nothing is needed, holding 3 counts as full
        // and holding 0 as empty. A player without a shuffle record gets an empty ring.
        m_player->m_bonuses = cases[i].bonuses;
        m_hud->draw(m_font.get(), 0, m_player.get());
        EXPECT_FLOAT_EQ(m_hud->m_bonus_bar->m_fraction, cases[i].fraction);
        EXPECT_EQ(m_hud->m_bonus_bar->m_complete, cases[i].complete);
        const std::vector<DRAWN_QUAD> ring = drawn_named("Bonus_progres.png");
        ASSERT_EQ(ring.size(), 1u);
        // Cell trunc(32 x fraction) of the 5 x 7 sheet.
        const int cell = static_cast<int>(32.0f * cases[i].fraction);
        // Half full is cell 16, in column 16 % 5 = 1 and row 16 / 5 = 3, so u is 0.2 and v is 3 /
        // 7. A full ring is cell 32, column 2 of the last row, still inside the sheet's 35 cells.
        EXPECT_NEAR(ring[0].m_v[0].m_u, static_cast<float>(cell % 5) / 5.0f, 1e-6);
        EXPECT_NEAR(ring[0].m_v[0].m_v, static_cast<float>(cell / 5) / 7.0f, 1e-6);
    }
    m_hud->draw(m_font.get(), 0, nullptr);
    EXPECT_FLOAT_EQ(m_hud->m_bonus_bar->m_fraction, 0.0f);
}

TEST_F(HUD_TEST, MoneyTextFollowsTheMoney)
{
    m_hud->set_money(1234);
    EXPECT_EQ(m_hud->get_money(), 1234);
    EXPECT_EQ(m_hud->m_money_text, "1234");
    m_hud->draw(m_font.get(), 0, m_player.get());
    EXPECT_EQ(drawn_named("font").size(), 5u); // four money digits and one pair count
    // A null font leaves the text out, and the draw must still work.
    m_hud->draw(nullptr, 0, m_player.get());
    EXPECT_TRUE(drawn_named("font").empty());
}

// Boards are made in tests without a renderer, repository or input state.
TEST(HUD_WITHOUT_ENGINE, BuildsDrawsAndAnswersInput)
{
    // These globals are null only if every fixture that ran before has cleared them, so the checks
    // also watch over HUD_TEST::TearDown.
    ASSERT_EQ(g_render, nullptr);
    ASSERT_EQ(g_resource_manager, nullptr);
    ASSERT_EQ(g_input, nullptr);
    INGAME_HUD hud;
    hud.m_blink_cycles = 1;
    hud.start_multiplier_blink();
    hud.m_bonus_slot.restart();
    // Both animations have been started, so this update takes the panel through their code without
    // a renderer.
    hud.update(0.5f);
    hud.set_multiplier(3);
    hud.set_multiplier_progress(4, 2);
    hud.place_slots();
    // Font and player are both null here, so the draw has to manage without text and without a
    // profile.
    hud.draw(nullptr, 0, nullptr);
    EXPECT_EQ(hud.m_menu.handle_input(), MENU_NONE);
    // A slot needs a placed button to be ready, so the buttons must exist even when no pictures
    // could be loaded.
    EXPECT_TRUE(hud.m_bonus_slot.is_ready());
}
