/*
 * Builds, moves and draws the panel that shows a level's goals before play begins. The build step
 * reads the tasks of the loaded board, so it has to follow the board's loading; the enter step
 * then starts the slide-in. The update works through phases over many calls: the board and HUD
 * slots settle, the panel slides in, OK is awaited, the panel leaves and the screen changes.
 * m_requested_screen and m_show_start_panel carry the phase from call to call.
 */
#include "game/shell/screens/level_start.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/platform/input.h"
#include "game/audio/sound_effects.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/rules/extra_task.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"
#include "game/view/sprite_color.h"

using namespace KEL;

// The struct owns these pointers. The header only forward-declares KC_SPRITE and KC_BUTTON, and
// delete needs the full types, so the destructor has to stand in a file that includes both.
LEVEL_START_STATE::~LEVEL_START_STATE()
{
    delete m_money_icon;
    delete m_time_icon;
    delete m_steps_icon;
    delete m_special_icon;
    delete m_start_panel;
    delete m_panel_ok_button;
}

std::wstring task_target_text(int kind, int target)
{
    char text[32];
    if (kind == TASK_TIME) {
        // A negative time shows as 00:00. Minutes are not carried into hours: 125 gives 02:05 and
        // 3600 gives 60:00.
        const int seconds = std::max(0, target);
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%d", target);
    }
    return widen(text);
}

bool enter_or_escape_released()
{
    return g_input && (g_input->m_keys[KC_KEY_ENTER] == KC_KEY_RELEASED ||
                       g_input->m_keys[KC_KEY_ESCAPE] == KC_KEY_RELEASED);
}

void MAHJONG_GAME_MANAGER::build_level_start()
{
    LEVEL_START_STATE& s = m_level_start;
    if (!m_star_sprite) {
        // One cell of the two-cell picture, pivot at the cell's centre.
        m_star_sprite = new KC_SPRITE(shell_texture("star_active_passive.png"));
        m_star_sprite->set_quad_size(static_cast<float>(m_star_sprite->m_width / 2),
                                     static_cast<float>(m_star_sprite->m_height));
        m_star_sprite->m_transform->m_pivot_x = static_cast<float>(m_star_sprite->m_width / 4);
        m_star_sprite->m_transform->m_pivot_y = static_cast<float>(m_star_sprite->m_height / 2);
    }
    // The right half is the cell of a star not earned. It is set again on each build because
    // draw_levels switches this same sprite between both halves.
    m_star_sprite->set_uv(0.5f, 0.0f, 1.0f, 1.0f);

    s.m_start_tasks.clear();
    if (m_board)
        for (const EXTRA_TASK& task : m_board->m_tasks)
            if (task.m_target != 0)
                s.m_start_tasks.emplace_back(task_target_text(task.m_type, task.m_target), task.m_type);
    // The order goes by characters, not by amount: 01:30 comes before 150, and 150 before 20. The
    // stable sort leaves equal texts in the board's order.
    std::stable_sort(s.m_start_tasks.begin(), s.m_start_tasks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const float w = static_cast<float>(game_width());
    const float h = static_cast<float>(game_height());
    // Panel and button are made as a pair: if one is missing, both are replaced. On a screen 768
    // high the panel starts at 384 - 500 = -116, a negative y that update_level_start reads as
    // slid out.
    if (!s.m_start_panel || !s.m_panel_ok_button) {
        delete s.m_start_panel;
        delete s.m_panel_ok_button;
        s.m_start_panel = new KC_SPRITE(shell_texture("FinishPanel_back.png"));
        s.m_start_panel->set_pivot_anchor(KC_ALIGN_CENTER, 0.0f, 0.0f);
        s.m_start_panel->set_position(static_cast<float>(game_width() / 2), static_cast<float>(game_height() / 2 - 500),
                                      0.0f);
        s.m_panel_ok_button = new KC_BUTTON();
        s.m_panel_ok_button->init(shell_texture("Ok_middle.png"), nullptr, KC_HIT_CIRCLE, 0, 0);
    }
    const KC_POINT panel = s.m_start_panel->get_position();
    s.m_panel_ok_button->set_position_xy(w / 2, panel.m_y + s.m_start_panel->quad_height() / 2 - 24.0f);

    if (!s.m_time_icon || !s.m_steps_icon || !s.m_special_icon || !s.m_money_icon) {
        // The order of names must match that of the members, or a task would show another kind's
        // icon.
        KC_SPRITE** icons[4] = {&s.m_time_icon, &s.m_steps_icon, &s.m_special_icon, &s.m_money_icon};
        const char* names[4] = {"Time_icon.png", "Step_icon.png", "Special_icon.png", "Money_icon.png"};
        for (int k = 0; k < 4; ++k) {
            delete *icons[k];
            *icons[k] = new KC_SPRITE(shell_texture(names[k]));
            (*icons[k])->set_pivot_anchor(KC_ALIGN_CENTER, 0.0f, 0.0f);
        }
    }

    if (m_board && m_board->m_hud) {
        m_board->m_hud->m_skill_slot.place(60.0f, h - 50.0f);
        m_board->m_hud->m_bonus_slot.place(w - 60.0f, h - 50.0f);
    }
}

void MAHJONG_GAME_MANAGER::enter_level_start()
{
    if (m_star_sprite)
        m_star_sprite->set_frame(2, 1, 1);
    m_show_start_panel = false;
    m_hud_tween.start(static_cast<float>(get_consts().m_slide_offset), 0.0f, g_fade_in_out_time);
    if (m_board && m_board->m_hud)
        m_content_tween.start(m_board->m_hud->m_slots_offset, 0.0f, g_fade_in_out_time);
}

// Each return ends a phase, so the order of the blocks is the order of the animation. Leaving for
// the levels screen passes through them again: with the panel out, the content slides to 300, and
// the first call after it has come to rest changes the screen.
void MAHJONG_GAME_MANAGER::update_level_start()
{
    LEVEL_START_STATE& s = m_level_start;
    if (!m_board || !m_board->m_play || !m_board->m_hud || !s.m_start_panel)
        return;
    BOARD_PLAY& play = *m_board->m_play;
    INGAME_HUD& hud = *m_board->m_hud;
    m_board->update_xray();
    hud.update(g_frame_delta);

    // Both the tween and the tiles have to be at rest before the panel may move. Clearing the flag
    // here lets the next block run once after each such movement.
    if (m_content_tween.m_active || play.m_motion.is_moving()) {
        m_show_start_panel = false;
        m_content_tween.update();
        m_board->update_drop_in();
        m_board->update_slide();
        hud.m_slots_offset = m_content_tween.m_current;
        return;
    }
    const float fade = g_fade_in_out_time;
    if (!m_show_start_panel) {
        m_show_start_panel = true;
        if (m_requested_screen == SCREEN_LEVEL_START) {
            m_menu_tween.start(s.m_start_panel->get_position().m_y, static_cast<float>(game_height() / 2 - 13), fade);
            if (m_dim_layer)
                m_screen_fader.start(fade, m_dim_layer, true);
        } else if (m_requested_screen == SCREEN_LEVELS) {
            change_screen();
        }
        return;
    }
    const KC_POINT panel = s.m_start_panel->get_position();
    if (m_menu_tween.m_active) {
        const float y = m_menu_tween.update();
        s.m_start_panel->set_position(panel.m_x, y, 0.0f);
        // The button moves by the panel's own step, so the panel's position has to be read before
        // it is changed: from -116 to -100 shifts the button by 16.
        const KC_POINT ok = s.m_panel_ok_button->get_position();
        s.m_panel_ok_button->set_position_xy(ok.m_x, ok.m_y + (y - panel.m_y));
        return;
    }
    // A negative y means the panel has slid out above the screen. The OK below sends it to
    // m_slide_offset, which therefore has to be negative for the change to SCREEN_PLAYING to come
    // about.
    if (panel.m_y < 0.0f) {
        if (m_requested_screen == SCREEN_PLAYING) {
            change_screen();
        } else {
            m_show_start_panel = false;
            m_content_tween.start(hud.m_slots_offset, 300.0f, fade);
            play.m_motion.start_slide();
        }
        return;
    }
    // The blocks above return while anything slides, so at these two steps the tutorial waits
    // until the panel stands still.
    if (m_tutorial.m_active && (m_tutorial.m_step == 0 || m_tutorial.m_step == 7))
        next_tutorial_step();
    // A question over the panel (the tutorial's skip) is modal: the Enter
    // that answers it must not start the level too.
    if (m_message_box && m_message_box->is_shown())
        return;
    // The button's update comes first in the condition so that it also runs when a key was
    // released. A click made while the tutorial text is still moving is used up without effect.
    if ((s.m_panel_ok_button->update() == KC_RESULT_CLICKED || enter_or_escape_released()) &&
        !m_tutorial.m_text_tween.m_active) {
        if (m_player && m_player->m_do_tiles_shadowing)
            play.start_darken_fade(true);
        hide_tutorial_text();
        play_sound("button_click.ogg");
        play.m_picking.m_score_factor = 1;
        play.m_picking.m_hint_interval = get_consts().ability_tip_lvl3;
        play.m_shade_toggle = true;
        // This also stores the last level and pack that start_level_from_list may have set.
        if (m_player)
            m_player->save(m_player_file_path.c_str());
        if (m_dim_layer)
            m_screen_fader.start(fade, m_dim_layer, false);
        m_menu_tween.start(panel.m_y, static_cast<float>(get_consts().m_slide_offset), fade);
        // The running m_menu_tween makes the following calls return early, so a second click
        // cannot start the level twice.
        m_requested_screen = SCREEN_PLAYING;
    }
}

void MAHJONG_GAME_MANAGER::draw_level_start()
{
    LEVEL_START_STATE& s = m_level_start;
    if (!s.m_start_panel)
        return;
    const MAHJONG_CONSTS& c = get_consts();
    const KC_POINT panel = s.m_start_panel->get_position();
    const float px = static_cast<float>(static_cast<int>(panel.m_x));
    const float py = static_cast<float>(static_cast<int>(panel.m_y));
    if (m_dim_layer)
        m_dim_layer->draw();
    s.m_start_panel->draw();
    if (m_title_font) {
        set_first_sprite_color(*m_title_font, c.color_black_txt);
        m_title_font->draw_wide_text(static_cast<int>(px + c.pos_title_text_start.x),
                                     static_cast<int>(py + c.pos_title_text_start.y), m_ui_texts.goal_txt_header.c_str());
    }
    float ox = px, oy = py;
    const int specials = m_board ? m_board->m_specials : 0;
    if (m_default_font) {
        set_first_sprite_color(*m_default_font, c.color_black_txt);
        m_default_font->m_alignment = KC_ALIGN_CENTER;
        const std::wstring line = fill_placeholder(m_ui_texts.goal_txt_special01_description, specials);
        m_default_font->draw_wide_text(static_cast<int>(ox + c.pos_tasks_text_start.x),
                                       static_cast<int>(oy + c.pos_tasks_text_start.y), line.c_str());
    }
    // The start panel's stars stand with their right edge on the point.
    const float star_half = m_star_sprite ? m_star_sprite->quad_width() / 2 : 0.0f;
    if (m_star_sprite)
        m_star_sprite->draw_at(ox + c.pos_stars_start.x - star_half, oy + c.pos_stars_start.y, 0.0f, 1.0f);
    if (s.m_special_icon)
        s.m_special_icon->draw_at(ox + c.pos_icons_start.x, oy + c.pos_icons_start.y, 0.0f, 1.0f);

    // These grow with each line on top of ox and oy, so stars and icons are spaced by the sum of
    // two constants. With tasks_offset_y 60 and stars_offset_y 5, texts stand 60 apart and stars
    // 65.
    float star_dx = c.pos_stars_start.x, star_dy = c.pos_stars_start.y;
    float icon_dx = c.pos_icons_start.x, icon_dy = c.pos_icons_start.y;
    for (const auto& task : s.m_start_tasks) {
        // The fraction is dropped at each line and does not add up: from 100, an offset of 60.5
        // gives 160, then 220.
        ox = static_cast<float>(static_cast<int>(ox + c.tasks_offset_x));
        oy = static_cast<float>(static_cast<int>(oy + c.tasks_offset_y));
        star_dx += c.stars_offset_x;
        star_dy += c.stars_offset_y;
        icon_dx += c.icons_offset_x;
        icon_dy += c.icons_offset_y;
        if (m_star_sprite)
            m_star_sprite->draw_at(ox + star_dx - star_half, oy + star_dy, 0.0f, 1.0f);
        const std::wstring* format = nullptr;
        KC_SPRITE* icon = nullptr;
        switch (task.second) {
        case TASK_MONEY: format = &m_ui_texts.goal_txt_score_description; icon = s.m_money_icon; break;
        case TASK_MOVES: format = &m_ui_texts.goal_txt_steps_description; icon = s.m_steps_icon; break;
        case TASK_TIME: format = &m_ui_texts.goal_txt_time_description; icon = s.m_time_icon; break;
        default: break;
        }
        if (format && m_default_font) {
            const std::wstring line = fill_placeholder(*format, task.first);
            m_default_font->draw_wide_text(static_cast<int>(ox + c.pos_tasks_text_start.x),
                                           static_cast<int>(oy + c.pos_tasks_text_start.y), line.c_str());
        }
        if (icon)
            icon->draw_at(ox + icon_dx, oy + icon_dy, 0.0f, 1.0f);
    }
    if (s.m_panel_ok_button) {
        // ox and oy now stand at the last task line, so the button's place depends on the number
        // of tasks. It is also where the next update tests the click.
        s.m_panel_ok_button->set_position_xy(ox + c.pos_ok_btn_start.x, oy + c.pos_ok_btn_start.y);
        s.m_panel_ok_button->m_sprite->draw_with_parents();
    }
    // Other screens draw with the same font object, so the black must not stay on it.
    if (m_default_font)
        set_first_sprite_color(*m_default_font, c.default_color);
}
