/*
 * Runs the panel shown after a level: it queues the next level for unlocking, records the score,
 * pulses the stars and leads on to the level list, the packs or the finale comic.
 * show_level_result prepares all this and saves the player; update_level_result is a chain of
 * phases, told apart by the tweens, the fader, the panel's y and m_show_start_panel.
 * draw_level_result also decides whether the extra tasks were met, and the star stages in the
 * update depend on that result. The OK button and the icons belong to the level start state and
 * are borrowed here.
 */
#include "game/shell/screens/level_result.h"

#include <cstdint>
#include <string>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/bot_blob.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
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

namespace {

// Alpha of the sprite's first corner.
unsigned corner_alpha(const KC_SPRITE& sprite)
{
    // Takes the top byte of the packed colour: 0x80FFFFFF gives 128. One corner speaks for the
    // whole sprite as long as all corners share their alpha.
    return sprite.m_vertices[0].m_color >> 24;
}

// The earned (left) or unearned (right) cell of the two-cell star.
void show_star_cell(KC_SPRITE& star, bool earned)
{
    star.set_uv(earned ? 0.0f : 0.5f, 0.0f, earned ? 0.5f : 1.0f, 1.0f);
}

// One sprite serves all the stars, so its cell is chosen anew before each draw. Of the pulse only
// the scale is used.
void draw_star(KC_SPRITE& star, const KC_TRANSFORM& pulse, float x, float y, bool earned)
{
    show_star_cell(star, earned);
    star.draw_at(x, y, 0.0f, pulse.m_scale_x, pulse.m_scale_y);
}

} // namespace

LEVEL_RESULT_STATE::LEVEL_RESULT_STATE() = default;

LEVEL_RESULT_STATE::~LEVEL_RESULT_STATE()
{
    // The state owns this raw pointer; show_level_result creates the panel once and reuses it.
    delete m_result_panel;
}

// m_lastlevel and m_lastpack are set before the save at the end, so the player is written with the
// new values.
void MAHJONG_GAME_MANAGER::show_level_result()
{
    LEVEL_RESULT_STATE& r = m_level_result;
    const int pack = m_current_pack, level = m_current_level;
    if (m_player && pack >= 1 && pack <= PLAYER_PACKS && level >= 1 && level <= PLAYER_LEVELS_PER_PACK) {
        const int next = level_stars_index(pack, level) + 1;
        // Only a next level still marked -1 is queued, so replaying a level whose successor has
        // another value changes nothing. The bound keeps the index inside the array after the very
        // last level.
        if (next < PLAYER_LEVELS && m_player->m_level_stars[next] == -1) {
            m_unlock_queue.push_back(level);
            // The last level of a pack has no successor in the same pack, so both values stay.
            // Finishing level 3 of pack 2 sets them to 4 and 2.
            if (level < PLAYER_LEVELS_PER_PACK) {
                m_player->m_lastlevel = level + 1;
                m_player->m_lastpack = pack;
            }
        }
    }
    // Stage 1 pulses the star for the level itself, stages 2 and 3 those of the two extra tasks;
    // stage n drives m_star_transforms[n - 1].
    r.m_stage = 1;
    r.m_task_met[0] = r.m_task_met[1] = false;

    const float slide_offset = static_cast<float>(get_consts().m_slide_offset);
    // On a later showing the panel already stands at the slide offset, where its closing slide
    // ended.
    if (!r.m_result_panel) {
        r.m_result_panel = new KC_SPRITE(shell_texture("ChangePlayerScreenTitle_back.png"));
        r.m_result_panel->set_pivot_anchor(KC_ALIGN_CENTER, 0.0f, 0.0f);
        r.m_result_panel->set_position(static_cast<float>(game_width() / 2), slide_offset, 0.0f);
    }
    for (KC_TRANSFORM& t : r.m_star_transforms)
        t.init();
    r.m_star_pulse = std::make_unique<KC_BOT_BLOB>(m_fx.m_stars_blob_duration, m_fx.m_stars_blob_amplitude,
                                                    &r.m_star_transforms[0], m_fx.m_stars_blob_frequency,
                                                    m_fx.m_stars_blob_decay, 1.0f, 1.0f, m_fx.m_stars_blob_delay);
    if (m_dim_layer)
        m_screen_fader.start(g_fade_in_out_time, m_dim_layer, true);
    m_menu_tween.start(r.m_result_panel->get_position().m_y, static_cast<float>(game_height() / 2 - 18),
                       g_fade_in_out_time);
    m_current_screen = SCREEN_LEVEL_RESULT;

    // Without a board or a HUD the score counts as 0.
    m_score = m_board && m_board->m_hud ? static_cast<int64_t>(m_board->m_hud->get_money()) : 0;
    if (m_player) {
        // The best score is read back after recording, so that it takes this result into account.
        m_player->record_max_score(pack, level, m_score);
        m_best_score = m_player->get_max_score(pack, level);
        m_player->save(m_player_file_path.c_str());
    } else {
        m_best_score = m_score;
    }
}

// On the way out the checks are passed from bottom to top: click, panel slides up, board and HUD
// slots slide off, black mask closes if needed, screen changes. The later phases are tested first
// and return, which shuts out the earlier ones.
void MAHJONG_GAME_MANAGER::update_level_result()
{
    LEVEL_RESULT_STATE& r = m_level_result;
    if (!m_board || !m_board->m_play || !m_board->m_hud || !r.m_result_panel)
        return;
    BOARD_PLAY& play = *m_board->m_play;
    INGAME_HUD& hud = *m_board->m_hud;
    // The board no longer runs, but its HUD stays in view: a multiplier
    // blink begun by the last pairs runs out instead of freezing half faded.
    hud.update(g_frame_delta);
    const float fade = g_fade_in_out_time;
    // Only these two screens are entered behind the black mask; the level list follows directly
    // after the slide.
    const bool covered = m_requested_screen == SCREEN_FINALE_COMIC || m_requested_screen == SCREEN_PACKS;
    if (covered && m_black_mask) {
        // While the mask darkens, nothing below may run. Once it is fully opaque, the screen is
        // changed behind it and the mask starts to fade out.
        if (m_screen_fader.m_active && m_screen_fader.m_sprite == m_black_mask)
            return;
        if (corner_alpha(*m_black_mask) == 255) {
            m_screen_fader.start(fade, m_black_mask, false);
            change_screen();
            return;
        }
    }
    // This phase lasts until both slides have stopped. Clearing the flag lets the next block know
    // that a slide has just ended.
    if (m_content_tween.m_active || play.m_motion.m_slide_tween.m_active) {
        m_show_start_panel = false;
        m_content_tween.update();
        m_board->update_slide();
        hud.m_slots_offset = m_content_tween.m_current;
        return;
    }
    // Setting the flag makes this block run once per slide; otherwise the mask's fade would be
    // started again.
    if (!m_show_start_panel) {
        m_show_start_panel = true;
        if (covered && m_black_mask)
            m_screen_fader.start(fade, m_black_mask, true);
        else
            change_screen();
        return;
    }
    const KC_POINT panel = r.m_result_panel->get_position();
    LEVEL_START_STATE& s = m_level_start;
    if (m_menu_tween.m_active) {
        // The button moves by the same step as the panel: a panel going from 100 to 120 takes it
        // 20 further down.
        const float y = m_menu_tween.update();
        r.m_result_panel->set_position(panel.m_x, y, 0.0f);
        if (s.m_panel_ok_button) {
            const KC_POINT ok = s.m_panel_ok_button->get_position();
            s.m_panel_ok_button->set_position_xy(ok.m_x, ok.m_y + (y - panel.m_y));
        }
        return;
    }
    // At rest above the screen the panel has finished closing, so the board and the HUD slots
    // leave next.
    if (panel.m_y < 0.0f) {
        m_show_start_panel = false;
        m_content_tween.start(hud.m_slots_offset, 300.0f, fade);
        play.m_motion.start_slide();
        return;
    }
    if (r.m_star_pulse && r.m_star_pulse->tick() == KC_RESULT_DONE) {
        int next_stage = r.m_stage;
        // Stages pass over tasks that were not met: with only the second one met, the stage goes
        // from 1 straight to 3. With no further met task the stage stays, and the pulse is not
        // started again.
        if (r.m_stage == 1)
            next_stage = r.m_task_met[0] ? 2 : r.m_task_met[1] ? 3 : 1;
        else if (r.m_stage == 2 && r.m_task_met[1])
            next_stage = 3;
        if (next_stage != r.m_stage) {
            r.m_stage = next_stage;
            r.m_star_pulse->restart(&r.m_star_transforms[next_stage - 1]);
        }
    }
    // The keys work even when there is no OK button.
    if ((s.m_panel_ok_button && s.m_panel_ok_button->update() == KC_RESULT_CLICKED) || enter_or_escape_released()) {
        play_sound("button_click.ogg");
        const bool last_level = m_current_pack == PLAYER_PACKS && m_current_level == PLAYER_LEVELS_PER_PACK;
        // Tested first, because the last level of the last pack also meets the next condition.
        // With the comic switched off or already seen, it leads to the packs like the end of any
        // other pack.
        if (get_consts().comics_end && last_level && m_player && !m_player->m_seen_end_comics) {
            show_finale_comic();
        } else if (m_current_level == PLAYER_LEVELS_PER_PACK) {
            m_requested_screen = SCREEN_PACKS;
            m_unlock_queue.clear();
        } else {
            m_requested_screen = SCREEN_LEVELS;
        }
        if (m_dim_layer)
            m_screen_fader.start(fade, m_dim_layer, false);
        // Only the request is noted above; the screen changes after the panel and the board have
        // left.
        m_menu_tween.start(panel.m_y, static_cast<float>(get_consts().m_slide_offset), fade);
    }
}

namespace {

// One task line of the result: "achieved / target", its icon and whether it was met.
bool result_task_line(const MAHJONG_BOARD& board, const LEVEL_START_STATE& icons, const EXTRA_TASK& task,
                      std::wstring& text, KC_SPRITE*& icon)
{
    const BOARD_PLAY& play = *board.m_play;
    const int money = board.m_hud->get_money();
    const std::wstring target = task_target_text(task.m_type, task.m_target);
    // Money has to reach its target, while moves and time must not exceed theirs. Hitting the
    // number exactly counts as met in each case: 40 moves against a target of 40 pass.
    switch (task.m_type) {
    case TASK_MONEY:
        text = std::to_wstring(money) + L" / " + target;
        icon = icons.m_money_icon;
        return money >= task.m_target;
    case TASK_MOVES:
        text = std::to_wstring(play.m_picking.m_moves) + L" / " + target;
        icon = icons.m_steps_icon;
        return play.m_picking.m_moves <= task.m_target;
    case TASK_TIME:
        text = widen(play.m_level.m_clock_text.c_str()) + L" / " + target;
        icon = icons.m_time_icon;
        return play.m_level.m_elapsed <= static_cast<float>(task.m_target);
    // With another type the caller gets no text and no icon, and the star stays unearned.
    default:
        text.clear();
        icon = nullptr;
        return false;
    }
}

} // namespace

void MAHJONG_GAME_MANAGER::draw_level_result()
{
    LEVEL_RESULT_STATE& r = m_level_result;
    if (!r.m_result_panel || !m_board || !m_board->m_play || !m_board->m_hud)
        return;
    const MAHJONG_CONSTS& c = get_consts();
    const KC_POINT panel = r.m_result_panel->get_position();
    // The fraction is dropped once, so that texts and pictures placed from these values move in
    // the same whole steps during the slide: 200.7 becomes 200.
    const float px = static_cast<float>(static_cast<int>(panel.m_x));
    const float py = static_cast<float>(static_cast<int>(panel.m_y));
    if (m_dim_layer)
        m_dim_layer->draw();
    r.m_result_panel->draw();
    if (m_title_font) {
        set_first_sprite_color(*m_title_font, c.color_black_txt);
        m_title_font->draw_wide_text(static_cast<int>(px + c.pos_title_text_end.x),
                                     static_cast<int>(py + c.pos_title_text_end.y),
                                     m_ui_texts.finish_txt_header.c_str());
    }
    KC_FONT* font = m_default_font;
    if (font) {
        set_first_sprite_color(*font, c.color_black_txt);
        font->m_alignment = KC_ALIGN_CENTER;
        font->draw_wide_text(static_cast<int>(px + c.pos_tasks_text_end.x + c.tasks_offset_x_end),
                             static_cast<int>(py + c.pos_tasks_text_end.y),
                             std::to_wstring(m_level_specials).c_str());
    }
    KC_SPRITE* special = m_level_start.m_special_icon;
    if (special)
        special->draw_at(px + c.pos_icons_end.x, py + c.pos_icons_end.y, 0.0f, 1.0f);
    // This star stands for finishing the level, so it is drawn as earned without a test.
    if (m_star_sprite)
        draw_star(*m_star_sprite, r.m_star_transforms[0], px + c.pos_stars_end.x, py + c.pos_stars_end.y, true);

    // The offset grows only for tasks that have a target, so no gap is left: with a step of 50 and
    // the first task absent, the second stands at py + 50, not py + 100.
    float ox = px, oy = py;
    for (int k = 0; k < 2; ++k) {
        const EXTRA_TASK& task = m_board->m_tasks[k];
        if (task.m_target == 0)
            continue;
        ox = static_cast<float>(static_cast<int>(ox + c.tasks_offset_x_end));
        oy = static_cast<float>(static_cast<int>(oy + c.tasks_offset_y_end));
        std::wstring text;
        KC_SPRITE* icon = nullptr;
        // The result is stored on each draw, for update_level_result to read when a pulse ends.
        r.m_task_met[k] = result_task_line(*m_board, m_level_start, task, text, icon);
        if (font && !text.empty())
            font->draw_wide_text(static_cast<int>(ox + c.pos_tasks_text_end.x),
                                 static_cast<int>(oy + c.pos_tasks_text_end.y), text.c_str());
        if (icon)
            icon->draw_at(ox + c.pos_icons_end.x, oy + c.pos_icons_end.y, 0.0f, 1.0f);
        // Transform and stage follow the task's index, not its line on the panel. The star turns
        // to earned only from stage k + 2 on, so met tasks light up one after another even though
        // the result is known from the first draw.
        if (m_star_sprite)
            draw_star(*m_star_sprite, r.m_star_transforms[k + 1], ox + c.pos_stars_end.x, oy + c.pos_stars_end.y,
                      r.m_task_met[k] && r.m_stage >= k + 2);
    }

    if (font) {
        // Headers are aligned left and values right; the alignment found here is put back, since
        // the font is shared.
        const int alignment = font->m_alignment;
        font->m_alignment = KC_ALIGN_MIDDLE_LEFT;
        font->draw_wide_text(static_cast<int>(px + c.pos_text_best_score.x),
                             static_cast<int>(py + c.pos_text_best_score.y),
                             m_ui_texts.finish_txt_score_best_header.c_str());
        font->draw_wide_text(static_cast<int>(px + c.pos_text_cur_score.x),
                             static_cast<int>(py + c.pos_text_cur_score.y),
                             m_ui_texts.finish_txt_score_current_header.c_str());
        font->m_alignment = KC_ALIGN_MIDDLE_RIGHT;
        font->draw_wide_text(static_cast<int>(px + c.pos_text_best_score_val.x),
                             static_cast<int>(py + c.pos_text_best_score_val.y), std::to_wstring(m_best_score).c_str());
        font->draw_wide_text(static_cast<int>(px + c.pos_text_cur_score_val.x),
                             static_cast<int>(py + c.pos_text_cur_score_val.y), std::to_wstring(m_score).c_str());
        font->m_alignment = alignment;
    }
    if (m_level_start.m_panel_ok_button) {
        // The button belongs to the level start state, so each draw sets its place for this panel.
        m_level_start.m_panel_ok_button->set_position_xy(px + c.pos_ok_btn_end.x, py + c.pos_ok_btn_end.y);
        m_level_start.m_panel_ok_button->m_sprite->draw_with_parents();
    }
    // Comes last so that the mask covers the panel and all its texts while the screen is about to
    // change.
    if ((m_requested_screen == SCREEN_FINALE_COMIC || m_requested_screen == SCREEN_PACKS) && m_black_mask)
        m_black_mask->draw();
}
