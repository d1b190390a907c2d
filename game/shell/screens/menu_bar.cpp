/*
 * Builds, updates and draws the bar beside the shell's screens, and runs the count-up of earned
 * money and XP shown on it. A frame passes through the rank flash, the count-up, a slide in
 * progress and then the buttons; a slide ends the frame before the buttons are read. A click
 * records the wanted screen and sends the current content sliding out, while the bar itself leaves
 * on the way to the title. Slides shift the parts by one common distance, measured on m_bar_back.
 * Building has to come first, because moving and drawing test m_bar_back or nothing and then use
 * the other parts directly.
 */
#include "game/shell/screens/menu_bar.h"

#include <algorithm>
#include <string>

#include "engine/core/globals.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/core/result.h"
#include "game/audio/sound_effects.h"
#include "game/view/sprite_color.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/trophies.h"

using namespace KEL;

// Money added per count-up step, for the whole run: taken from the tunings at
// the first step, lowered near a small target and never raised again.
float g_count_up_step = 0.0f;

namespace {

// Set at the first step and not cleared here, so a later change of the increment tuning does not
// reach g_count_up_step.
bool g_count_up_step_taken = false;

// The caller owns the result. For the bar's parts that is MENU_BAR_STATE, whose destructor deletes
// them.
KC_SPRITE* make_sprite(const char* name)
{
    return new KC_SPRITE(shell_texture(name));
}

KC_BUTTON* make_button(const char* name, int hit_type)
{
    auto* button = new KC_BUTTON();
    button->init(shell_texture(name), nullptr, hit_type, 0, 0);
    return button;
}

void place_middle_left(KC_SPRITE* sprite, float x, float y)
{
    sprite->set_pivot_anchor(KC_ALIGN_MIDDLE_LEFT, 0.0f, 0.0f);
    sprite->set_position(x, y, 0.0f);
}

void move_x(KC_TRANSFORM* transform, float dx)
{
    transform->m_position_x += dx;
}

// Draws the rank title and the captions as well as numbers. The casts drop the fraction, so text
// moves in whole pixels while the bar slides.
void draw_number(KC_FONT& font, float x, float y, const std::wstring& text)
{
    font.draw_wide_text(static_cast<int>(x), static_cast<int>(y), text.c_str());
}

} // namespace

// Deleting null does nothing, so a record whose bar was never built can be destroyed too.
MENU_BAR_STATE::~MENU_BAR_STATE()
{
    // The glow holds a plain pointer to the transform of one of the buttons, so the sprites go
    // while the buttons still exist.
    for (KC_SPRITE* sprite : {m_bar_back, m_buttons_back, m_up_layer, m_xp_back, m_xp_bar, m_money_back, m_selection})
        delete sprite;
    for (KC_BUTTON* button : {m_packs_button, m_trophies_button, m_options_button, m_help_button, m_back_button})
        delete button;
}

// Creates just the parts that are missing but places the parts on each call. Calling it again
// therefore makes no second set, yet it does put the bar back at its waiting place.
void MAHJONG_GAME_MANAGER::build_main_menu()
{
    MENU_BAR_STATE& bar = m_menu_bar;
    if (!bar.m_bar_back) bar.m_bar_back = make_sprite("MainMenu_back.png");
    if (!bar.m_buttons_back) bar.m_buttons_back = make_sprite("MainMenu_ButtonBack.png");
    if (!bar.m_up_layer) bar.m_up_layer = make_sprite("MainMenu_UpLayer.png");
    if (!bar.m_xp_back) bar.m_xp_back = make_sprite("Experience_back.png");
    if (!bar.m_xp_bar) bar.m_xp_bar = make_sprite("Experience_color.png");
    if (!bar.m_money_back) bar.m_money_back = make_sprite("Money_back.png");
    if (!bar.m_packs_button) bar.m_packs_button = make_button("MainMenu_CareerButton.png", KC_HIT_RECTANGLE);
    if (!bar.m_trophies_button) bar.m_trophies_button = make_button("MainMenu_TrophiesButton.png", KC_HIT_RECTANGLE);
    if (!bar.m_options_button) bar.m_options_button = make_button("MainMenu_OptionsButton.png", KC_HIT_RECTANGLE);
    if (!bar.m_help_button) bar.m_help_button = make_button("MainMenu_HelpButton.png", KC_HIT_RECTANGLE);
    if (!bar.m_back_button) bar.m_back_button = make_button("Back_button.png", KC_HIT_CIRCLE);
    // Needs m_packs_button, so it comes after the buttons. The glow uses that button's own
    // transform and has no position to set below.
    if (!bar.m_selection) bar.m_selection = new KC_SPRITE(shell_texture("Glow.png"), bar.m_packs_button->m_transform);

    // Built where the bar waits before it slides in, 300 pixels left of its rest.
    const MAHJONG_CONSTS& c = get_consts();
    place_middle_left(bar.m_bar_back, c.pos_left_panel.x, c.pos_left_panel.y);
    place_middle_left(bar.m_buttons_back, c.pos_back_btns_pack.x, c.pos_back_btns_pack.y);
    place_middle_left(bar.m_up_layer, static_cast<float>(c.m_slide_offset - 2), 475.0f);
    bar.m_xp_back->set_position(c.pos_left_panel_expback.x, c.pos_left_panel_expback.y, 0.0f);
    bar.m_xp_bar->set_position(c.pos_left_panel_progbar.x, c.pos_left_panel_progbar.y + 14.0f, 0.0f);
    bar.m_money_back->set_position(c.pos_left_panel_moneyback.x, c.pos_left_panel_moneyback.y + 88.0f, 0.0f);
    bar.m_packs_button->set_position_xy(c.pos_btn_pack.x, c.pos_btn_pack.y);
    bar.m_trophies_button->set_position_xy(c.pos_btn_trophies.x, c.pos_btn_trophies.y);
    bar.m_options_button->set_position_xy(c.pos_btn_options.x, c.pos_btn_options.y);
    bar.m_help_button->set_position_xy(c.pos_btn_help.x, c.pos_btn_help.y);
    bar.m_back_button->set_position_xy(c.pos_btn_back.x, c.pos_btn_back.y);
}

// While a count-up runs, the bar's own counter is the answer; otherwise it is the profile's total,
// or 0 without a player. Text on the bar should read XP through this, as the profile already holds
// the final value during the count.
float MAHJONG_GAME_MANAGER::displayed_xp() const
{
    if (m_count_up_active)
        return static_cast<float>(m_menu_bar.m_shown_xp);
    return m_player ? m_player->m_xp : 0.0f;
}

int64_t MAHJONG_GAME_MANAGER::displayed_money() const
{
    if (m_count_up_active)
        return m_menu_bar.m_shown_money;
    return m_player ? m_player->m_money : 0;
}

// Expects m_money_target and m_xp_target to hold the values from before the earnings. With 500
// coins and 40 XP there and 650 and 52 in the profile, the bar shows 500 and 40 and counts to 650
// and 52. Growth in one of the two is enough to start; without growth nothing changes.
void MAHJONG_GAME_MANAGER::start_count_up()
{
    if (!m_player)
        return;
    // A count-up still running goes on from what it shows; otherwise it
    // starts from the values shown when the level began.
    const int64_t from_money = m_count_up_active ? m_menu_bar.m_shown_money : m_money_target;
    const int from_xp = m_count_up_active ? m_menu_bar.m_shown_xp : m_xp_target;
    if (m_player->m_money <= from_money && m_player->m_xp <= static_cast<float>(from_xp))
        return;
    m_count_up_active = true;
    m_menu_bar.m_count_up_wait = 0.0f;
    m_menu_bar.m_count_up_step_time = 0.0f;
    // The smaller value is taken because one total may have fallen while the other rose. Going
    // from 500 coins to 450 with new XP shows 450 at once, and just the XP counts.
    m_menu_bar.m_shown_money = std::min(from_money, m_player->m_money);
    m_menu_bar.m_shown_xp = std::min(from_xp, static_cast<int>(m_player->m_xp));
    // The targets are replaced after from_money and from_xp have read them; earlier, the starting
    // values would be lost.
    m_money_target = static_cast<int>(m_player->m_money);
    m_xp_target = static_cast<int>(m_player->m_xp);
}

// The shown counters stay where they are. Clearing the flag is enough to make displayed_xp and
// displayed_money return the profile's totals, and it is cleared first so that update_rank already
// runs under that state.
void MAHJONG_GAME_MANAGER::finish_count_up()
{
    if (!m_count_up_active)
        return;
    m_count_up_active = false;
    // The bar now shows the totals: a pack they open opens now, not at the
    // next count-up.
    update_rank(true);
}

// Two waits guard a step. The first runs once per count-up, since only start_count_up resets it;
// the second is reset after each step and sets the pace. The frame that fills a wait still
// returns, so the step itself comes a frame later at the earliest.
void MAHJONG_GAME_MANAGER::count_up_step()
{
    MENU_BAR_STATE& bar = m_menu_bar;
    if (bar.m_count_up_wait < m_fx.m_count_money_delay) {
        bar.m_count_up_wait += g_frame_delta;
        return;
    }
    if (bar.m_count_up_step_time < m_fx.m_count_step_delay) {
        bar.m_count_up_step_time += g_frame_delta;
        return;
    }
    // A step below one coin would never reach the target.
    if (!g_count_up_step_taken) {
        g_count_up_step = std::max(1.0f, static_cast<float>(m_fx.m_count_increment));
        g_count_up_step_taken = true;
    }
    if (bar.m_shown_money < m_money_target) {
        // A step as large as the whole target would finish in one jump, so it is cut to 0.4 of
        // what is left. With a target of 1000, 800 shown and a step of 1500, the step becomes 80.
        if (g_count_up_step >= static_cast<float>(m_money_target))
            g_count_up_step = std::max(1.0f, static_cast<float>(0.4 * static_cast<double>(m_money_target - bar.m_shown_money)));
        bar.m_shown_money += static_cast<int64_t>(g_count_up_step);
        play_sound("money.ogg");
    }
    // XP rises by one per step whatever the money step is, so 12 XP take 12 steps and can go on
    // after the money has arrived.
    if (bar.m_shown_xp < m_xp_target)
        ++bar.m_shown_xp;
    // Called at each step while the count-up flag is still set, so displayed_xp returns the
    // counted value here and not yet the profile's total.
    update_rank(true);
    check_trophies(TROPHY_CHECK_XP);
    bar.m_count_up_step_time = 0.0f;
    // Tests with >= because a money step need not land exactly on the target. Once the flag is
    // cleared, displayed_money returns the exact total.
    if (bar.m_shown_money >= m_money_target && bar.m_shown_xp >= m_xp_target)
        m_count_up_active = false;
}

// Shifts by a distance instead of setting a place, which keeps the parts' spacing. The selection
// glow is left out on purpose: it shares a button's transform, and moving it here would move that
// button twice.
void MAHJONG_GAME_MANAGER::move_menu_bar(float dx)
{
    MENU_BAR_STATE& bar = m_menu_bar;
    for (KC_SPRITE* sprite : {bar.m_bar_back, bar.m_buttons_back, bar.m_xp_back, bar.m_money_back, bar.m_up_layer, bar.m_xp_bar})
        move_x(sprite->m_transform, dx);
    for (KC_BUTTON* button : {bar.m_packs_button, bar.m_help_button, bar.m_options_button, bar.m_back_button, bar.m_trophies_button})
        move_x(button->m_transform, dx);
}

// Returns 0 on each path. A shown message box stops the whole bar, including the flash, the
// count-up and a slide.
int MAHJONG_GAME_MANAGER::update_menu_bar()
{
    MENU_BAR_STATE& bar = m_menu_bar;
    if (!bar.m_bar_back || (m_message_box && m_message_box->is_shown()))
        return 0;
    if (bar.m_rank_flash_active) {
        bar.m_rank_flash_timer += g_frame_delta;
        if (bar.m_rank_flash_timer > m_fx.m_rank_flash_duration) {
            bar.m_rank_flash_timer = 0.0f;
            bar.m_rank_flash_active = false;
        }
    }
    if (m_count_up_active)
        count_up_step();
    if (m_menu_tween.m_active) {
        const float value = m_menu_tween.update();
        // The tween yields the x wanted for m_bar_back, and the other parts follow by the
        // difference. With the back at -300 and a value of -240, everything moves 60 to the right.
        move_menu_bar(value - bar.m_bar_back->get_position().m_x);
        return 0;
    }
    // A slide of no length is over at once: the bar stands where it leads.
    if (m_menu_tween.m_duration <= 0.0f && bar.m_bar_back->get_position().m_x != m_menu_tween.m_target)
        move_menu_bar(m_menu_tween.m_target - bar.m_bar_back->get_position().m_x);
    // Reached when no slide is running. A bar resting more than 2 pixels left of zero has slid
    // out, which is the moment to switch screens; the margin keeps a rest at -1 from counting as
    // out.
    if (bar.m_bar_back->get_position().m_x + 2.0f < 0.0f)
        change_screen();

    // Once a click sends the content away, the remaining buttons are not updated this frame, so
    // two clicks cannot request two screens.
    bool content_leaves = false;
    if (bar.m_packs_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        // Reset comes before select, since the reset would also return the newly checked button to
        // normal.
        reset_menu_buttons();
        select_menu_button(bar.m_packs_button);
        m_requested_screen = SCREEN_PACKS;
        content_leaves = true;
    }
    if (!content_leaves && bar.m_help_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        open_help();
    }
    if (!content_leaves && bar.m_trophies_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        build_trophies();
        // A click on the screen already shown ends here, so nothing slides out and the selection
        // stays.
        if (m_current_screen == SCREEN_TROPHIES)
            return 0;
        reset_menu_buttons();
        select_menu_button(bar.m_trophies_button);
        m_requested_screen = SCREEN_TROPHIES;
        content_leaves = true;
    }
    if (!content_leaves && bar.m_options_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        open_options();
        return 0;
    }
    if (!content_leaves && bar.m_back_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        // From the levels the way back leads to the packs and the bar stays. From the other
        // screens it leads to the title, so the black mask fades and the bar leaves too.
        if (m_current_screen == SCREEN_LEVELS) {
            m_requested_screen = SCREEN_PACKS;
        } else {
            const float fade = g_fade_in_out_time;
            if (m_black_mask)
                m_screen_fader.start(fade, m_black_mask, true);
            const float x = bar.m_bar_back->get_position().m_x;
            // The target is the offset added to the present x. From 0 with an offset of -300 the
            // bar ends at -300, where the test above calls change_screen.
            m_menu_tween.start(x, x + static_cast<float>(get_consts().m_slide_offset), fade);
            m_requested_screen = SCREEN_TITLE;
            finish_count_up();
        }
        content_leaves = true;
    }
    if (content_leaves)
        start_content_slide_out();
    return 0;
}

// Chooses by m_current_screen, which still names the screen being left; the wanted one is in
// m_requested_screen. The levels case starts the black mask itself, while for packs and trophies
// the back button does so on the way to the title.
void MAHJONG_GAME_MANAGER::start_content_slide_out()
{
    const float fade = g_fade_in_out_time;
    switch (m_current_screen) {
    case SCREEN_PACKS:
        slide_packs_to(1675.0f);
        break;
    case SCREEN_LEVELS:
        // The first button stands for the whole screen: if it was not built, there is nothing to
        // slide.
        if (m_levels_screen.m_level_buttons[0])
            slide_levels_to(1540.0f);
        if (m_black_mask)
            m_screen_fader.start(fade, m_black_mask, true);
        break;
    case SCREEN_TROPHIES:
        if (m_trophies.m_shelf)
            m_content_tween.start(m_trophies.m_shelf->get_position().m_x, static_cast<float>(game_width() + 1200), fade);
        break;
    default:
        break;
    }
}

// The back button is not part of the selection and is left alone. The null tests allow a call
// before the bar is built.
void MAHJONG_GAME_MANAGER::reset_menu_buttons()
{
    for (KC_BUTTON* button : {m_menu_bar.m_packs_button, m_menu_bar.m_trophies_button, m_menu_bar.m_options_button,
                              m_menu_bar.m_help_button})
        if (button)
            button->set_normal();
}

void MAHJONG_GAME_MANAGER::select_menu_button(KC_BUTTON* button)
{
    if (!button)
        return;
    button->m_state = KC_BUTTON_CHECKED;
    button->m_sprite->set_frame(5, 1, KC_BUTTON_CHECKED);
    // The glow takes over the pointer, not a copy of the position, so it follows the button
    // through later slides.
    if (m_menu_bar.m_selection)
        m_menu_bar.m_selection->m_transform = button->m_transform;
}

// m_default_font keeps its colour, alignment and glyph scale between calls, so each text sets what
// it needs first. The order of drawing is the layering: the glow lies over the backs and under the
// buttons.
void MAHJONG_GAME_MANAGER::draw_menu_bar()
{
    MENU_BAR_STATE& bar = m_menu_bar;
    if (!bar.m_bar_back || !m_default_font)
        return;
    bar.m_bar_back->draw();
    bar.m_buttons_back->draw();
    bar.m_selection->draw();
    for (KC_BUTTON* button : {bar.m_packs_button, bar.m_trophies_button, bar.m_options_button, bar.m_help_button, bar.m_back_button})
        button->m_sprite->draw_with_parents();
    for (KC_SPRITE* sprite : {bar.m_up_layer, bar.m_xp_back, bar.m_xp_bar, bar.m_money_back})
        sprite->draw();

    const MAHJONG_CONSTS& c = get_consts();
    KC_FONT& font = *m_default_font;
    font.m_alignment = KC_ALIGN_CENTER;
    set_first_sprite_color(font, m_count_up_active ? c.title : c.default_color);
    const KC_POINT money = bar.m_money_back->get_position();
    draw_number(font, money.m_x + c.pos_text_money.x, money.m_y + c.pos_text_money.y - 3.0f, std::to_wstring(displayed_money()));

    const KC_POINT plate = bar.m_xp_back->get_position();
    font.m_alignment = c.rank_bar.hot_spot;
    set_first_sprite_color(font, c.default_color);
    draw_number(font, plate.m_x + c.pos_rank.x, plate.m_y + c.pos_rank.y, m_rank_title);
    font.m_alignment = KC_ALIGN_CENTER;
    if (bar.m_rank_flash_active && m_fx.m_rank_flash_duration > 0.0f) {
        // Over the flash t runs from 0 to 1, so the title grows from nothing while it fades. At
        // 0.5 s of 2 s, t is 0.25, alpha is 191 and the scale is a quarter of m_rank_flash_scale.
        // The test above keeps a zero duration out of this division.
        const float t = bar.m_rank_flash_timer / m_fx.m_rank_flash_duration;
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(1.0f - t, 0.0f, 1.0f) * 255.0f);
        // Keeps the low 24 bits of the colour and replaces the top byte: 0xFF102030 with alpha 191
        // becomes 0xBF102030.
        set_first_sprite_color(font, (c.title & 0x00FFFFFFu) | (alpha << 24));
        font.m_alignment = c.rank_bar.hot_spot;
        KC_TRANSFORM& glyph = *font.m_glyph_sprite->m_transform;
        const float scale = t * m_fx.m_rank_flash_scale;
        glyph.m_scale_x = glyph.m_scale_y = glyph.m_scale_z = scale;
        draw_number(font, c.pos_flash_rank_scale.x, c.pos_flash_rank_scale.y, m_rank_title);
        // The scale sits on the font's own glyph sprite. Left unset, it would resize all later
        // text drawn with this font.
        glyph.m_scale_x = glyph.m_scale_y = glyph.m_scale_z = 1.0f;
    }
    // With no next rank value there is nothing to count towards, and the text is left out.
    // Otherwise 40.9 XP of 100 reads "40/100", as the cast drops the fraction.
    if (m_next_rank_xp != 0) {
        font.m_alignment = KC_ALIGN_CENTER;
        const KC_POINT fill = bar.m_xp_bar->get_position();
        const std::wstring text = std::to_wstring(static_cast<int>(displayed_xp())) + L"/" + std::to_wstring(m_next_rank_xp);
        draw_number(font, fill.m_x + c.pos_text_score.x, fill.m_y + c.pos_text_score.y - 6.0f, text);
    }

    font.m_alignment = KC_ALIGN_CENTER;
    set_first_sprite_color(font, c.title);
    const std::pair<KC_BUTTON*, std::pair<const std::wstring*, CONST_POINT>> captions[] = {
        {bar.m_packs_button, {&m_ui_texts.menu_btn_packs, c.pos_btn_pack_text}},
        {bar.m_help_button, {&m_ui_texts.menu_btn_help, c.pos_btn_help_text}},
        {bar.m_options_button, {&m_ui_texts.options_txt_header, c.pos_btn_options_text}},
        {bar.m_trophies_button, {&m_ui_texts.menu_btn_achievements, c.pos_btn_trophies_text}},
    };
    for (const auto& [button, caption] : captions) {
        // Captions are offset from their buttons, so they slide along without being moved
        // themselves.
        const KC_POINT p = button->get_position();
        draw_number(font, p.m_x + caption.second.x, p.m_y + caption.second.y, *caption.first);
    }
    font.m_alignment = KC_ALIGN_CENTER;
}
