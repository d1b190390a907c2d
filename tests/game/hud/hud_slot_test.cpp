/*
 * Checks the panel's skill slot and bonus slot: what they hold, when they count as ready, and how
 * placing and drawing cope when a button or icon is absent. Other tests follow the pictures'
 * reference counts through the panel's destruction and check that a colour reaches every vertex of
 * a sprite or glyph. Slots hold raw pointers, so a test that deletes a button or icon also sets
 * its pointer to null before the panel is used again.
 */
#include "hud_fixture.h"

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/board/chip.h"
#include "game/view/sprite_color.h"

using namespace KEL;

TEST_F(HUD_TEST, SlotsHoldTheShadeSkillAndTheShuffle)
{
    EXPECT_EQ(m_hud->m_skill_slot.m_id, ABILITY_FADEUNABLE);
    EXPECT_EQ(m_hud->m_bonus_slot.m_id, BONUS_TOSSCHIPS);
    ASSERT_TRUE(m_hud->m_skill_slot.m_button && m_hud->m_skill_slot.m_icon);
    ASSERT_TRUE(m_hud->m_bonus_slot.m_button && m_hud->m_bonus_slot.m_icon);
    // A second load keeps what exists and only fills the gaps.
    KC_BUTTON* button = m_hud->m_bonus_slot.m_button;
    delete m_hud->m_skill_slot.m_icon;
    m_hud->m_skill_slot.m_icon = nullptr;
    m_hud->load_slot_icons();
    // The same address shows that the second load did not replace the button.
    EXPECT_EQ(m_hud->m_bonus_slot.m_button, button);
    EXPECT_NE(m_hud->m_skill_slot.m_icon, nullptr);
}

TEST_F(HUD_TEST, OnlyThePlacedUsableBonusSlotIsReady)
{
    // The button and icon already exist here; what the slot lacks is its place.
    EXPECT_FALSE(m_hud->m_bonus_slot.is_ready());
    m_hud->place_slots();
    EXPECT_TRUE(m_hud->m_bonus_slot.is_ready());
    // The skill slot has been placed as well, as its icon's position shows, yet it does not count
    // as ready.
    EXPECT_FALSE(m_hud->m_skill_slot.is_ready());
    EXPECT_FLOAT_EQ(m_hud->m_skill_slot.m_icon->get_position().m_y, 698.0f);

    m_hud->m_bonus_slot.m_button->set_disabled();
    EXPECT_FALSE(m_hud->m_bonus_slot.is_ready());
    m_hud->reset_bonus_icon();
    EXPECT_EQ(m_hud->m_bonus_slot.m_button->m_state, KC_BUTTON_NORMAL);
    // A u of 0 is the first frame of the button's strip, so the reset restores the picture along
    // with the state.
    EXPECT_FLOAT_EQ(frame_u(*m_hud->m_bonus_slot.m_button->m_sprite), 0.0f);
    EXPECT_TRUE(m_hud->m_bonus_slot.is_ready());

    // Without its button the slot cannot be used at all.
    delete m_hud->m_bonus_slot.m_button;
    m_hud->m_bonus_slot.m_button = nullptr;
    EXPECT_FALSE(m_hud->m_bonus_slot.is_ready());
    // Neither the reset nor the draw may depend on the button; the icon is still drawn without it.
    m_hud->reset_bonus_icon();
    m_hud->draw(m_font.get(), 0, m_player.get());
    EXPECT_EQ(drawn_named("Bonus1_2s.png").size(), 1u);
}

TEST_F(HUD_TEST, EmptySlotsDrawNothingAndAreNeverReady)
{
    for (HUD_SLOT* slot : {&m_hud->m_skill_slot, &m_hud->m_bonus_slot}) {
        delete slot->m_button;
        delete slot->m_icon;
        slot->m_button = nullptr;
        slot->m_icon = nullptr;
    }
    // Placing and drawing must both pass over the null pointers.
    m_hud->place_slots();
    m_hud->draw(m_font.get(), 0, m_player.get());
    for (const std::string& name : drawn_names()) {
        EXPECT_NE(name, "Skill_01_small.png");
        EXPECT_NE(name, "Bonus_01_small.png");
    }
    EXPECT_FALSE(m_hud->m_bonus_slot.is_ready());
}

TEST_F(HUD_TEST, PicturesGoBackToTheRepositoryWithThePanel)
{
    const KC_RESOURCE* back = m_resources->find("Left_back.png");
    const KC_RESOURCE* item = m_resources->find("Replay.png");
    ASSERT_TRUE(back && item);
    EXPECT_EQ(back->m_ref_count, 1);
    EXPECT_EQ(item->m_ref_count, 1);
    m_hud.reset();
    // The resource manager keeps its record when the count reaches 0, so both pointers can still
    // be read after the panel is gone.
    EXPECT_EQ(back->m_ref_count, 0);
    EXPECT_EQ(item->m_ref_count, 0);
}

TEST(SPRITE_COLOR, ColoursEveryVertexOfTheFirstSprite)
{
    KC_TEXTURE face;
    face.m_width = 48;
    face.m_height = 62;
    KC_SPRITE sprite(&face);
    CHIP chip(&sprite, 0.0f, 0.0f, 0, false, false);
    set_first_sprite_color(chip.m_face, 0xFF9999FFu);
    for (int i = 0; i < sprite.m_vertex_count; ++i)
        EXPECT_EQ(sprite.m_vertices[i].m_color, 0xFF9999FFu);

    CHIP faceless(nullptr, 0.0f, 0.0f, 0, false, false);
    // A chip without a face and a null sprite must both be accepted without effect. The cast below
    // gives the null pointer a type by which the call can be resolved.
    set_first_sprite_color(faceless.m_face, 0xFF000000u);
    set_first_sprite_color(static_cast<KC_SPRITE*>(nullptr), 0xFF000000u);
}

TEST_F(HUD_TEST, FontColourReachesTheGlyphsDrawn)
{
    set_first_sprite_color(*m_font, 0x80102030u);
    m_font->draw_text(10, 10, "42");
    const std::vector<DRAWN_QUAD> glyphs = drawn_named("font");
    // Each digit is one quad, so "42" gives two. The colour is set before the text is drawn
    // because the glyph quads take it at that moment.
    ASSERT_EQ(glyphs.size(), 2u);
    for (const DRAWN_QUAD& glyph : glyphs) {
        for (const KC_VERTEX& vertex : glyph.m_v)
            EXPECT_EQ(vertex.m_color, 0x80102030u);
    }
}
