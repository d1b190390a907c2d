/*
 * Checks the panel's two timed animations, the blink of the multiplier digits and the flash over
 * the bonus ring, by updating with chosen time steps and reading sprite colours or drawn quads.
 * Times and counts are set first, then the animation is started, then updates move it along. Where
 * exact update counts matter the steps are binary fractions such as 0.125, which add up without
 * rounding, so each phase ends on a known update.
 */
#include "hud_fixture.h"

#include <algorithm>

#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"

using namespace KEL;

namespace {

int alpha_of(const KC_SPRITE& sprite)
{
    // The alpha is the top byte of the packed colour: 0x7FFFFFFF gives 127. One vertex stands for
    // the whole sprite.
    return static_cast<int>(sprite.m_vertices[0].m_color >> 24);
}

} // namespace

class BLINK_TEST : public HUD_TEST {
protected:
    // Updates in steps until the blink stops; the number of updates it took.
    int updates_until_still(float delta, std::vector<int>* alphas = nullptr)
    {
        int updates = 0;
        // The cap keeps a blink that does not end from hanging the run.
        while (m_hud->m_blink_active && updates < 10000) {
            m_hud->update(delta);
            ++updates;
            if (alphas)
                alphas->push_back(alpha_of(*m_hud->m_blink_sprite));
        }
        return updates;
    }
};

TEST_F(BLINK_TEST, MultiplierBlinkFadesInPausesFadesOut)
{
    m_hud->m_blink_fade = 0.25f;
    m_hud->m_blink_delay = 0.25f;
    m_hud->m_blink_cycles = 1;
    m_hud->start_multiplier_blink();
    std::vector<int> alphas;
    const int updates = updates_until_still(0.125f, &alphas);
    // In to t 0.125, 0.25, 0.375 (the last step overshoots); pause 0.125, 0.25;
    // out to t 0.5, 0.625; pause 0.375, 0.5; the cycle ends.
    const std::vector<int> expected = {127, 255, 255, 255, 255, 0, 0, 0, 0, 0};
    // Three updates fade in, two pause, two fade out, two pause and one ends the cycle, which
    // makes ten. The first alpha is 0.125 / 0.25 of 255, 127.5 cut to 127; overshooting steps stay
    // at 255 or 0.
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(updates, 10);
}

TEST_F(BLINK_TEST, BlinkRunsItsCyclesAndAtLeastOne)
{
    m_hud->m_blink_fade = 0.25f;
    m_hud->m_blink_delay = 0.25f;
    const struct {
        int cycles;
        int updates;
    } cases[] = {{0, 10}, {1, 10}, {2, 20}, {3, 30}};
    // A cycle takes ten updates at these times, and a count of 0 still runs one. Each case can
    // restart the blink because the one before ran until it stopped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        m_hud->m_blink_cycles = c.cycles;
        m_hud->start_multiplier_blink();
        EXPECT_EQ(updates_until_still(0.125f), c.updates);
    }
}

TEST_F(BLINK_TEST, BlinkWithoutFadeTimeStaysInRange)
{
    m_hud->m_blink_cycles = 2;
    m_hud->start_multiplier_blink();
    std::vector<int> alphas;
    // Fade and delay keep the values the panel was built with. The first short step must already
    // give full alpha, and the blink must still come to an end.
    updates_until_still(0.016f, &alphas);
    EXPECT_FALSE(m_hud->m_blink_active);
    ASSERT_FALSE(alphas.empty());
    EXPECT_EQ(alphas.front(), 255);
}

TEST_F(BLINK_TEST, BlinkingDigitsTakeTheBlinkColour)
{
    m_hud->m_blink_fade = 0.25f;
    m_hud->m_blink_cycles = 1;
    m_hud->start_multiplier_blink();
    m_hud->update(0.125f);
    m_hud->draw(m_font.get(), 0, m_player.get());
    const std::vector<DRAWN_QUAD> lit = drawn_named("Multiplier_numbers_select.png");
    ASSERT_EQ(lit.size(), 1u);
    // Half of the 0.25 fade has passed, so the alpha is 0x7F. Two corners are compared to show
    // that the colour is not set on the first vertex alone.
    EXPECT_EQ(lit[0].m_v[0].m_color, 0x7FFFFFFFu);
    EXPECT_EQ(lit[0].m_v[3].m_color, 0x7FFFFFFFu);

    updates_until_still(0.125f);
    m_hud->draw(m_font.get(), 0, m_player.get());
    // The earlier drawn_named call emptied the record, so these names come from the second draw
    // only: the plain digits are back and the blinking ones are gone.
    const std::vector<std::string> names = drawn_names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Multiplier_numbers_select.png"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Multiplier_numbers.png"), 1);
}

class FLASH_TEST : public HUD_TEST {
protected:
    void SetUp() override
    {
        HUD_TEST::SetUp();
        m_hud->m_flash_scale_incr = 0.5f;
        m_hud->m_flash_scale_time = 0.25f;
        m_hud->m_flash_fade_time = 0.25f;
        m_hud->m_flash_delay = 0.25f;
        m_hud->m_flash_count = 2;
        // Starts the flash once its times are set; the base set-up has to run before this because
        // it creates m_hud.
        m_hud->m_bonus_slot.restart();
    }

    // The flash as the next frame shows it; null when it is not drawn.
    std::vector<DRAWN_QUAD> flash_after(float delta)
    {
        // Time adds up over calls: steps of 0.125, 0.25 and 0.375 bring the flash to 0.125, 0.375
        // and 0.75.
        m_hud->update(delta);
        m_hud->draw(m_font.get(), 0, m_player.get());
        return drawn_named("full_bonus_pbar.png");
    }
};

TEST_F(FLASH_TEST, FlashGrowsThenFadesOverTheRing)
{
    std::vector<DRAWN_QUAD> flash = flash_after(0.125f);
    ASSERT_EQ(flash.size(), 1u);
    // Scale 0.5 + 0.125 / (1.5 x 0.25) of the 100-pixel picture, centred on the ring.
    const float scale = 0.5f + 0.125f / (1.5f * 0.25f);
    // The scale is 0.5 + 0.125 / 0.375 = 0.833, so the picture is about 83.3 pixels wide.
    EXPECT_NEAR(flash[0].right() - flash[0].left(), 100.0f * scale, 1e-3);
    EXPECT_FLOAT_EQ(flash[0].centre_x(), 964.0f);
    EXPECT_FLOAT_EQ(flash[0].centre_y(), 698.0f);
    EXPECT_EQ(flash[0].m_v[0].m_color, 0xFFFFFFFFu);

    flash = flash_after(0.25f); // t 0.375: half faded, the last scale kept
    ASSERT_EQ(flash.size(), 1u);
    // The fade starts at 0.25, so (0.375 - 0.25) / 0.25 is half, and half of 255 is cut to 127.
    // The width stays at the value worked out at 0.125, the last update that grew the flash.
    EXPECT_EQ(flash[0].m_v[0].m_color >> 24, 127u);
    EXPECT_NEAR(flash[0].right() - flash[0].left(), 100.0f * scale, 1e-3);

    flash = flash_after(0.375f); // t 0.75: the flash is counted and starts again
    // Growing, fading and the delay take 0.25 each, so 0.75 is one whole flash. The time returns
    // to 0, which brings back full alpha and the starting scale of 0.5, 50 pixels.
    EXPECT_EQ(m_hud->m_bonus_slot.m_blinks, 1);
    EXPECT_FLOAT_EQ(m_hud->m_bonus_slot.m_blink_time, 0.0f);
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_EQ(flash[0].m_v[0].m_color, 0xFFFFFFFFu);
    EXPECT_NEAR(flash[0].right() - flash[0].left(), 50.0f, 1e-3);
}

TEST_F(FLASH_TEST, FlashingEndsAfterItsCountAndAtLeastOne)
{
    const struct {
        int count;
        int flashes;
    } cases[] = {{2, 2}, {3, 3}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        m_hud->m_flash_count = c.count;
        m_hud->m_bonus_slot.restart();
        int updates = 0;
        while (m_hud->m_bonus_slot.m_blinking && updates < 1000) {
            m_hud->update(0.25f);
            ++updates;
        }
        EXPECT_EQ(m_hud->m_bonus_slot.m_blinks, c.flashes);
        // Each flash takes three updates of 0.25: one to grow, one to fade and one for the delay.
        EXPECT_EQ(updates, 3 * c.flashes);
    }
    EXPECT_TRUE(flash_after(0.25f).empty());
}
