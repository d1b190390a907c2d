/*
 * Draws the in-game panel and runs its two timed effects, the bonus flash and the multiplier
 * blink. The setters store the money and multiplier and prepare their text and frames; update
 * advances the timers; draw then paints from back to front. The flash is split between the two:
 * update_flash keeps its time and count, draw_flash turns that time into scale and alpha. The
 * blink sets its alpha during update, and draw reads it back for the digits. Sprites and bars
 * belong to the panel, slot objects to their slots, and the pictures to m_textures.
 */
#include "game/hud/ingame_hud.h"

#include "game/view/chip_sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/kit/animation_bar.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "game/hud/hud_screen.h"
#include "game/profile/mahjong_consts.h"
#include "game/view/sprite_color.h"
#include "game/profile/player.h"

namespace {

// Frame n - 1 shows multiplier n, so the strips cover 1 to 20.
constexpr int MULTIPLIER_FRAMES = 20;
constexpr float BLINK_SPRITE_X = 987.0f;
constexpr float BLINK_SPRITE_Y = 69.0f;
// Slots stand this far above the bottom of the screen.
constexpr float SLOT_INSET_Y = 70.0f;
// The slot plates' bottom edge, below the screen: their lower part is never seen.
constexpr float SLOTS_BACK_DROP = 150.0f;

// alpha must lie in 0 to 255, as higher bits are shifted out: 128 with white gives 0x80FFFFFF, 256
// would give alpha 0.
uint32_t with_alpha(uint32_t argb, int alpha)
{
    return (static_cast<uint32_t>(alpha) << 24) | (argb & 0x00FFFFFFu);
}

// The shuffle's charge as a fraction of what it needs. Without a recovery
// amount a charged bonus counts as full and an uncharged one as empty.
float shuffle_charge(const MAHJONG_PLAYER* profile)
{
    // No profile, or a profile without this bonus, shows as an empty ring.
    if (!profile)
        return 0.0f;
    const PLAYER_BONUS* found = profile->find_bonus(BONUS_TOSSCHIPS);
    if (!found)
        return 0.0f;
    if (found->recover <= 0)
        return found->current > 0 ? 1.0f : 0.0f;
    // Both sides are converted before dividing, so 3 of 4 gives 0.75 and not 0; a surplus charge
    // stops at 1.
    return std::clamp(static_cast<float>(found->current) / static_cast<float>(found->recover), 0.0f, 1.0f);
}

void set_slot_objects(HUD_SLOT& slot, HUD_TEXTURES& textures, const char* button_file, const char* icon_file,
                      int id)
{
    // Creates only what is missing, so a repeated call keeps the existing button and icon, takes
    // no further picture and just sets the id.
    if (!slot.m_button)
        slot.m_button = new KEL::KC_BUTTON(textures.take(button_file), nullptr, KEL::KC_HIT_CIRCLE, 0, 0);
    if (!slot.m_icon)
        slot.m_icon = new KEL::KC_SPRITE(textures.take(icon_file));
    slot.m_id = id;
}

} // namespace

INGAME_HUD::INGAME_HUD()
{
    const MAHJONG_CONSTS& consts = get_consts();
    m_bonus_bar = new KEL::KC_GUI_ANIMATION_BAR(m_textures.take("Bonus_progres.png"));
    // The flash, the slot plates and the bonus ring get no position here, because their draw
    // methods set it on each draw.
    m_flash_sprite = new KEL::KC_SPRITE(m_textures.take("full_bonus_pbar.png"));
    m_slots_back = new KEL::KC_SPRITE(m_textures.take("Slots_back.png"));
    m_left_back = make_sprite("Left_back.png", consts.pos_left_back.x, consts.pos_left_back.y);
    m_right_back = make_sprite("Right_back.png", consts.pos_right_back.x, consts.pos_right_back.y);
    m_step_back = make_sprite("Step_back.png", consts.pos_step_back.x, consts.pos_step_back.y);
    m_money_back = make_sprite("Money.png", consts.pos_money.x, consts.pos_money.y);
    m_mult_bar = new KEL::KC_GUI_ANIMATION_BAR(m_textures.take("mult_back.png"));
    m_mult_bar->set_position(consts.pos_mult_back.x, consts.pos_mult_back.y, 0.0f);
    m_mult_digits = make_digits("Multiplier_numbers.png");
    m_mult_digits_select = make_digits("Multiplier_numbers_select.png");
    m_blink_sprite = make_sprite("Multiplier_green.png", BLINK_SPRITE_X, BLINK_SPRITE_Y);
    m_bonus_slot_back = make_sprite("Bonus_Slot1.png", consts.pos_bonus_slot.x, consts.pos_bonus_slot.y);
    m_skill_slot_back = make_sprite("Skill_Slot1.png", consts.pos_skill_slot.x, consts.pos_skill_slot.y);
    load_slot_icons();
}

INGAME_HUD::~INGAME_HUD()
{
    // The slots' buttons and icons are absent from this list because HUD_SLOT deletes them itself;
    // deleting them here too would free them twice.
    for (KEL::KC_SPRITE* sprite : {m_blink_sprite, m_flash_sprite, m_slots_back, m_left_back, m_right_back,
                                   m_step_back, m_money_back, m_mult_digits, m_mult_digits_select,
                                   m_bonus_slot_back, m_skill_slot_back})
        delete sprite;
    delete m_bonus_bar;
    delete m_mult_bar;
}

KEL::KC_SPRITE* INGAME_HUD::make_sprite(const char* file_name, float x, float y)
{
    auto* sprite = new KEL::KC_SPRITE(m_textures.take(file_name));
    sprite->set_position(x, y, 0.0f);
    return sprite;
}

// A strip of 20 frames whose quad is a 19th of the strip wide.
KEL::KC_SPRITE* INGAME_HUD::make_digits(const char* file_name)
{
    auto* digits = new KEL::KC_SPRITE(m_textures.take(file_name));
    // The division is on whole pixels: a strip 1900 wide gives a quad of 100, while one of its 20
    // frames covers 95.
    digits->set_quad_size(static_cast<float>(digits->m_width / (MULTIPLIER_FRAMES - 1)),
                          static_cast<float>(digits->m_height));
    pivot_at_quad_centre(*digits);
    digits->set_frame(MULTIPLIER_FRAMES, 1, 0);
    return digits;
}

void INGAME_HUD::load_slot_icons()
{
    set_slot_objects(m_skill_slot, m_textures, "Skill_01_small.png", "Skill3_s.png", ABILITY_FADEUNABLE);
    set_slot_objects(m_bonus_slot, m_textures, "Bonus_01_small.png", "Bonus1_2s.png", BONUS_TOSSCHIPS);
}

void INGAME_HUD::place_slots()
{
    // On a 1024 x 768 screen the slots go to (60, 698) and (964, 698). The bonus slot's x must
    // stay the expression that HUD_SLOT::is_ready compares with.
    const float y = hud_screen_height() - SLOT_INSET_Y;
    m_skill_slot.place(HUD_SLOT_INSET_X, y);
    m_bonus_slot.place(hud_screen_width() - HUD_SLOT_INSET_X, y);
}

void INGAME_HUD::set_money(int value)
{
    m_money = value;
    // Kept as text so that drawing need not format the number each time.
    m_money_text = std::to_string(value);
}

void INGAME_HUD::set_multiplier(int value)
{
    // Values below 1 become 1. Above 20 the digits keep their last frame, but m_multiplier still
    // takes the value and set_multiplier_progress counts with it.
    m_multiplier = std::max(value, 1);
    if (m_multiplier > MULTIPLIER_FRAMES)
        return;
    m_mult_digits->set_frame(MULTIPLIER_FRAMES, 1, m_multiplier - 1);
    m_mult_digits_select->set_frame(MULTIPLIER_FRAMES, 1, m_multiplier - 1);
}

void INGAME_HUD::set_multiplier_progress(int progress, int step)
{
    // A step of 0 would divide by zero below, so the bar is shown empty.
    if (step <= 0) {
        m_mult_bar->set_percent(0.0f);
        return;
    }
    // progress is a running total, so the part used up by earlier multipliers is taken off first:
    // with step 10 and multiplier 3, 20 is spent and a progress of 25 shows 50 percent. The
    // multiplier must therefore be set before its progress.
    const float reached = static_cast<float>(step) * static_cast<float>(m_multiplier - 1);
    m_mult_bar->set_percent((static_cast<float>(progress) - reached) / static_cast<float>(step) * 100.0f);
}

// Calling this during a blink starts it over from the first cycle.
void INGAME_HUD::start_multiplier_blink()
{
    m_blink_time = 0.0f;
    m_blink_wait = 0.0f;
    m_blink_cycle = 0;
    m_blink_active = true;
}

void INGAME_HUD::reset_bonus_icon()
{
    if (m_bonus_slot.m_button)
        m_bonus_slot.m_button->set_normal();
}

void INGAME_HUD::update(float delta)
{
    update_flash(delta);
    update_multiplier_blink(delta);
}

void INGAME_HUD::update_flash(float delta)
{
    // A flash is ended here, not started.
    if (!m_bonus_slot.m_blinking)
        return;
    m_bonus_slot.m_blink_time += delta;
    // One flash lasts the growth, the fade and the delay together: 0.3 + 0.5 + 0.2 makes 1 second.
    if (m_bonus_slot.m_blink_time < m_flash_fade_time + m_flash_scale_time + m_flash_delay)
        return;
    ++m_bonus_slot.m_blinks;
    m_bonus_slot.m_blink_time = 0.0f;
    // The fade leaves the sprite nearly transparent and the growth phase of draw_flash sets scale
    // but not colour, so without this reset the next flash would grow unseen.
    m_flash_sprite->m_transform->m_scale_x = 1.0f;
    m_flash_sprite->m_transform->m_scale_y = 1.0f;
    m_flash_sprite->m_transform->m_scale_z = 1.0f;
    m_flash_sprite->set_color(0xFFFFFFFFu);
    // A count of 0 or less (a missing key) still ends after one flash.
    if (m_bonus_slot.m_blinks >= m_flash_count)
        m_bonus_slot.m_blinking = false;
}

void INGAME_HUD::set_blink_alpha(int alpha)
{
    // Only the alpha changes; the colour is read back from the first vertex, which draw also reads
    // for the digits.
    m_blink_sprite->set_color(with_alpha(m_blink_sprite->m_vertices[0].m_color, alpha));
}

// Fade in, pause, fade out, pause; a fade of no length jumps straight to its end.
void INGAME_HUD::update_multiplier_blink(float delta)
{
    if (!m_blink_active)
        return;
    // m_blink_time runs only during the fades and m_blink_wait only during the pauses, and the
    // first branch that matches gives the phase. With a fade of 0.5 and a delay of 0.2, the time
    // passes 0.5, the wait reaches 0.2, the time passes 1.0 and the wait reaches 0.4. Neither is
    // reset halfway, hence the doubled limits.
    const float fade = m_blink_fade;
    if (m_blink_time <= fade) {
        m_blink_time += delta;
        // The step that ends the fade may overshoot it, so alpha is capped at 255.
        const float alpha = fade > 0.0f ? std::min(255.0f, std::trunc(m_blink_time / fade * 255.0f)) : 255.0f;
        set_blink_alpha(static_cast<int>(alpha));
    } else if (m_blink_wait < m_blink_delay) {
        m_blink_wait += delta;
    } else if (m_blink_time <= 2.0f * fade) {
        m_blink_time += delta;
        // Needs no check for a zero fade: the time is above fade and at most twice fade here,
        // which a fade of 0 cannot satisfy. With fade 0.5 and time 0.75, half is left and alpha is
        // 127.
        const float left = std::max(0.0f, 1.0f - (m_blink_time - fade) / fade);
        set_blink_alpha(static_cast<int>(std::trunc(left * 255.0f)));
    } else if (m_blink_wait < 2.0f * m_blink_delay) {
        m_blink_wait += delta;
    } else if (m_blink_cycle < m_blink_cycles - 1) {
        // With m_blink_cycles at 3 the index runs through 0, 1 and 2; a count of 1 plays a single
        // cycle.
        ++m_blink_cycle;
        m_blink_time = 0.0f;
        m_blink_wait = 0.0f;
    } else {
        m_blink_active = false;
    }
}

// font and profile may be null: without a font the money and moves are left out, without a profile
// the slot backs are skipped and the ring is empty.
void INGAME_HUD::draw(KEL::KC_FONT* font, int moves, const MAHJONG_PLAYER* profile)
{
    for (KEL::KC_SPRITE* sprite : {m_left_back, m_right_back, m_money_back, m_step_back})
        sprite->draw();
    if (m_mult_bar->m_visible)
        m_mult_bar->draw();
    if (font)
        draw_texts(*font, moves);

    // The digits are placed relative to the bar, so they follow it when it moves.
    const KEL::KC_TRANSFORM& bar = *m_mult_bar->m_transform;
    const MAHJONG_CONSTS& consts = get_consts();
    KEL::KC_SPRITE* digits = m_mult_digits;
    if (m_blink_active) {
        digits = m_mult_digits_select;
        // Takes over colour and alpha of the blink sprite, so the highlighted digits fade in step
        // with it.
        digits->set_color(m_blink_sprite->m_vertices[0].m_color);
    }
    digits->draw_at(bar.m_position_x + consts.pos_text_mult.x, bar.m_position_y + consts.pos_text_mult.y, 0.0f, 1.0f);

    draw_slots_back();
    const int ability_slots = profile ? profile->m_ability_slots : 0;
    const int bonus_slots = profile ? profile->m_bonus_slots : 0;
    for (int i = 0; i < ability_slots; ++i)
        m_skill_slot_back->draw();
    for (int i = 0; i < bonus_slots; ++i)
        m_bonus_slot_back->draw();
    draw_slot(m_skill_slot, consts.pos_btn_skill.x, consts.pos_btn_skill.y);
    draw_slot(m_bonus_slot, consts.pos_btn_bonus.x, consts.pos_btn_bonus.y);

    draw_bonus_ring(profile);
    draw_flash();
    m_menu.draw();
}

void INGAME_HUD::draw_texts(KEL::KC_FONT& font, int moves)
{
    const MAHJONG_CONSTS& consts = get_consts();
    const KEL::KC_POINT money = m_money_back->get_position();
    set_first_sprite_color(font, consts.default_color);
    font.draw_text(static_cast<int>(money.m_x + consts.pos_text_money_ingame.x),
                   static_cast<int>(money.m_y + consts.pos_text_money_ingame.y), m_money_text.c_str());
    const KEL::KC_POINT steps = m_step_back->get_position();
    set_first_sprite_color(font, consts.default_color);
    font.printf(static_cast<int>(steps.m_x + consts.pos_text_steps.x),
                static_cast<int>(steps.m_y + consts.pos_text_steps.y), "%i", moves);
}

// One plate in each bottom corner, the right one mirrored, slid outwards by m_slots_offset.
void INGAME_HUD::draw_slots_back()
{
    const float y = hud_screen_height() + SLOTS_BACK_DROP;
    // One sprite serves both corners, so pivot, texture range and position are all set again
    // before each draw; otherwise the left plate would inherit the right one's values from the
    // previous frame.
    m_slots_back->set_pivot_anchor(6, 0.0f, 0.0f);
    m_slots_back->set_uv(0.0f, 0.0f, 1.0f, 1.0f);
    m_slots_back->set_position(-m_slots_offset, y, 0.0f);
    m_slots_back->draw();
    m_slots_back->set_pivot_anchor(8, 0.0f, 0.0f);
    m_slots_back->set_uv(1.0f, 0.0f, 0.0f, 1.0f);
    m_slots_back->set_position(hud_screen_width() + m_slots_offset, y, 0.0f);
    m_slots_back->draw();
}

void INGAME_HUD::draw_slot(HUD_SLOT& slot, float x, float y)
{
    if (!slot.has_objects())
        return;
    // Whole pixels for both objects, so button and icon share one point: 963.7 becomes 963.
    x = std::trunc(x);
    y = std::trunc(y);
    if (slot.m_button) {
        slot.m_button->set_position_xy(x, y);
        slot.m_button->m_sprite->draw();
    }
    if (slot.m_icon)
        slot.m_icon->draw_at(x, y, 0.0f, 1.0f);
}

void INGAME_HUD::draw_bonus_ring(const MAHJONG_PLAYER* profile)
{
    const float fraction = shuffle_charge(profile);
    // Fraction, value and completion are written together to agree, and before refresh is called.
    // With a range of 0 to 100, a fraction of 0.75 gives the value 75.
    m_bonus_bar->m_fraction = fraction;
    m_bonus_bar->m_value = m_bonus_bar->m_minimum + (m_bonus_bar->m_maximum - m_bonus_bar->m_minimum) * fraction;
    m_bonus_bar->m_complete = fraction >= 1.0f;
    m_bonus_bar->refresh();
    const MAHJONG_CONSTS& consts = get_consts();
    // draw_flash takes its place from this transform, so the ring has to be drawn first.
    m_bonus_bar->set_position(consts.pos_circular_bar.x, consts.pos_circular_bar.y, 0.0f);
    if (m_bonus_bar->m_visible)
        m_bonus_bar->draw();
}

// While the bonus slot blinks the flash grows, then fades; afterwards it
// keeps its last look until the next flash begins.
void INGAME_HUD::draw_flash()
{
    if (!m_bonus_slot.m_blinking)
        return;
    const float t = m_bonus_slot.m_blink_time;
    KEL::KC_TRANSFORM& flash = *m_flash_sprite->m_transform;
    if (t <= m_flash_scale_time) {
        // With an increment of 0.5 and a scale time of 0.4, the scale starts at 0.5 and ends at
        // 0.5 + 0.4 / 0.6, about 1.17. A scale time of 0 would divide by zero, so nothing is added
        // then.
        const float grow = m_flash_scale_time > 0.0f ? t / ((m_flash_scale_incr + 1.0f) * m_flash_scale_time) : 0.0f;
        flash.m_scale_x = m_flash_scale_incr + grow;
        flash.m_scale_y = flash.m_scale_x;
        flash.m_scale_z = 1.0f;
    } else if (t <= m_flash_scale_time + m_flash_fade_time) {
        // Reached only with a fade time above 0, since t lies past the growth and within the fade.
        // A quarter of the way through, alpha is 191.
        const float x = (t - m_flash_scale_time) / m_flash_fade_time;
        m_flash_sprite->set_color(with_alpha(0xFFFFFFFFu, static_cast<int>(std::trunc((1.0f - x) * 255.0f))));
    }
    // During the delay neither branch applies, and the flash is still drawn with its last scale
    // and alpha.
    const KEL::KC_TRANSFORM& ring = *m_bonus_bar->m_transform;
    m_flash_sprite->set_position(ring.m_position_x, ring.m_position_y, 0.0f);
    m_flash_sprite->draw();
}
