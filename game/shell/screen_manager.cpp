/*
 * Steers the shell through m_current_screen, by which update and draw pick the work of the frame.
 * A screen is left by setting m_requested_screen and calling change_screen, which prepares the new
 * screen and then makes it current. Help, options and the trophy popup sit above the screens:
 * update asks them first and may stop there, while draw paints popups, panels and help after the
 * screen. The overlay adds the letterbox, the cursor and the frame counters.
 */
#include "game/shell/game_manager.h"

#include <string>

#include "engine/core/app_state.h"
#include "engine/core/result.h"
#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/platform/input.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/view/sprite_color.h"
#include "game/rules/tile_geometry.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/shell/select_player_msg_box.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/trophies.h"

using namespace KEL;

namespace {

float sprite_x(const KC_SPRITE* sprite)
{
    return sprite ? sprite->get_position().m_x : 0.0f;
}

} // namespace

// Advances one step, from the topmost layer down. An open help or options panel ends the step
// early, so the screen beneath stands still.
int MAHJONG_GAME_MANAGER::update()
{
    // The fader runs before the early returns, so a fade goes on even while help or options are
    // open.
    if (m_screen_fader.m_active)
        m_screen_fader.update();
    if (m_help_open) {
        update_help();
        return 0;
    }
    if (m_options_open) {
        update_options();
        return 0;
    }
    if (m_trophy_popup) {
        const int answer = m_trophy_popup->update();
        // While the popup slides, nothing below it is updated. On OK the trophies are reported
        // before it is hidden; with another answer the step goes on to the screen.
        if (answer == KC_RESULT_STOP)
            return 0;
        if (answer == MSG_BOX_OK) {
            report_trophies();
            m_trophy_popup->hide();
            return 0;
        }
    }
    update_tutorial(0);
    // A request for one check: the flag is cleared afterwards, so the check does not repeat on the
    // next step.
    if (m_pending_xp_trophy_check) {
        check_trophies(TROPHY_CHECK_XP);
        m_pending_xp_trophy_check = false;
    }
    switch (m_current_screen) {
    case SCREEN_TITLE:
        // The title alone hands its own result to the caller, and it skips the debug keys; the
        // other screens end in 0.
        return update_title();
    case SCREEN_PLAYING:
        update_playing();
        break;
    case SCREEN_INTRO_COMIC:
        update_intro_comic();
        break;
    case SCREEN_FINALE_COMIC:
        update_finale_comic();
        break;
    case SCREEN_BOARD_ONLY:
        if (m_board)
            m_board->update();
        break;
    case SCREEN_PACKS:
        update_packs();
        update_menu_bar();
        break;
    case SCREEN_LEVEL_START:
        update_level_start();
        if (m_message_box)
            m_message_box->update();
        break;
    case SCREEN_LEVEL_RESULT:
        update_level_result();
        break;
    case SCREEN_LEVELS:
        update_menu_bar();
        update_levels(m_current_pack);
        break;
    case SCREEN_PLAYERS:
        update_players();
        break;
    case SCREEN_TROPHIES:
        update_trophies();
        update_menu_bar();
        break;
    }
    handle_debug_keys();
    return 0;
}

// Draws the room, the board and what lies on it, from back to front. The flags select the extras:
// play shows the hint and the tutorial panel, level start the tutorial panel alone, and the result
// screen, with both false, neither.
void MAHJONG_GAME_MANAGER::draw_board_layers(bool playing, bool level_start)
{
    if (m_room_back)
        m_room_back->draw();
    if (!m_board)
        return;
    m_board->draw(m_default_font, m_level_start.m_money_icon);
    if (playing && m_board->m_play && m_board->m_play->m_picking.m_hint_first)
        draw_hint();
    if ((playing || level_start) && m_tutorial.m_active && m_tutorial.m_panel)
        m_tutorial.m_panel->draw_at(m_tutorial.m_text_x, m_tutorial.m_text_y, 0.0f, 1.0f);
    // m_show_hud can hide the HUD during play alone; at level start and on the result it is drawn
    // regardless.
    if (!playing || m_show_hud)
        m_board->draw_hud(m_default_font);
}

// Paints from back to front, so the order of the calls decides what covers what: the screen first,
// then the tutorial, the trophy popup, the message box, the panels and help on top.
void MAHJONG_GAME_MANAGER::draw()
{
    switch (m_current_screen) {
    case SCREEN_PLAYING:
        draw_board_layers(true, false);
        break;
    case SCREEN_INTRO_COMIC:
        draw_intro_comic();
        break;
    case SCREEN_FINALE_COMIC:
        draw_finale_comic();
        break;
    case SCREEN_PACKS:
        if (m_screen_back)
            m_screen_back->draw();
        draw_title_particles();
        draw_packs();
        draw_menu_bar();
        break;
    case SCREEN_LEVEL_START:
        draw_board_layers(false, true);
        if (m_show_start_panel)
            draw_level_start();
        break;
    case SCREEN_LEVEL_RESULT:
        draw_board_layers(false, false);
        draw_level_result();
        break;
    case SCREEN_LEVELS:
        draw_levels();
        draw_menu_bar();
        break;
    case SCREEN_TITLE:
        draw_title();
        break;
    case SCREEN_PLAYERS:
        // The player list lies over the title, so the title is painted first.
        draw_title();
        draw_players();
        break;
    case SCREEN_TROPHIES:
        if (m_screen_back)
            m_screen_back->draw();
        draw_title_particles();
        draw_trophies();
        draw_menu_bar();
        break;
    // A screen without a case, such as SCREEN_BOARD_ONLY, paints nothing of its own, but the
    // layers below are still drawn.
    default:
        break;
    }
    draw_tutorial();
    // draw returns true just for a shown popup, so the extra popup content never appears without
    // its panel.
    if (m_trophy_popup && m_trophy_popup->draw(m_default_font))
        draw_trophy_popup();
    if (m_message_box)
        m_message_box->draw(m_default_font);
    draw_panels();
    draw_help();
}

// Moves from the current screen to the requested one: first the steps that depend on the screen
// being left, then the entry of the new one. It does not check that the two differ, so calling it
// again enters the same screen anew.
SCREEN_ID MAHJONG_GAME_MANAGER::change_screen()
{
    const SCREEN_ID old_screen = m_current_screen;
    const SCREEN_ID new_screen = m_requested_screen;
    const float fade = g_fade_in_out_time;

    if (old_screen == SCREEN_TITLE && m_black_mask)
        m_screen_fader.start(fade, m_black_mask, false);
    if (old_screen == SCREEN_TITLE || old_screen == SCREEN_PLAYING || old_screen == SCREEN_FINALE_COMIC ||
        old_screen == SCREEN_LEVEL_START || old_screen == SCREEN_LEVEL_RESULT) {
        // The screens in this test do not show the menu bar, so it is built afresh when they are
        // left. The build must come before the tween, which starts at the bar's new x and ends 300
        // further right; from -300 it would end at 0.
        build_main_menu();
        const float x = sprite_x(m_menu_bar.m_bar_back);
        m_menu_tween.start(x, x + 300.0f, fade);
    }
    // The count-up follows a finished level or the finale, but not when play goes straight on.
    if ((old_screen == SCREEN_LEVEL_RESULT || old_screen == SCREEN_FINALE_COMIC) && new_screen != SCREEN_PLAYING)
        start_count_up();

    switch (new_screen) {
    case SCREEN_PLAYING:
        enter_playing();
        break;
    case SCREEN_PACKS:
        enter_packs(old_screen);
        break;
    case SCREEN_LEVEL_START:
        enter_level_start();
        break;
    case SCREEN_LEVELS:
        enter_levels(old_screen);
        break;
    case SCREEN_TITLE:
        enter_title();
        break;
    case SCREEN_TROPHIES:
        enter_trophies();
        break;
    // The comics have no entry step here, because build_intro_comic and show_finale_comic set them
    // up before the change.
    default:
        break;
    }
    // Changed last, so the entry steps above run while the old screen is still the current one.
    m_current_screen = new_screen;
    return m_current_screen;
}

void MAHJONG_GAME_MANAGER::reset_shelf_offsets()
{
    m_trophies.m_shelf_row2_offset = 310.0f;
    m_trophies.m_shelf_row3_offset = 510.0f;
}

void MAHJONG_GAME_MANAGER::rebuild_screens()
{
    build_main_menu();
    build_title();
    build_players();
    m_arrow_right_texture = shell_texture("RightPoint_smoll.png");
    m_arrow_left_texture = shell_texture("LeftPoint_smoll.png");
    reset_shelf_offsets();
    // The old box is freed before a new one takes its place, so a rebuild also drops a message
    // that was showing. Pointers to the old box must not be kept across this call.
    delete m_message_box;
    m_message_box = new BASE_MESSAGE_BOX();
    build_trophies();
    build_packs();
}

// Covers the area around the game picture with two bars and marks each edge with a stripe. Both
// layouts share the same two sprites, so size and pivot are set again on each call.
void MAHJONG_GAME_MANAGER::draw_letterbox()
{
    if (!m_letterbox_bar || !m_letterbox_stripe)
        return;
    const float w = static_cast<float>(game_width());
    const float h = static_cast<float>(game_height());
    KC_SPRITE& bar = *m_letterbox_bar;
    KC_SPRITE& stripe = *m_letterbox_stripe;
    if (m_side_bars) {
        bar.set_quad_size(500.0f, 2.0f * h);
        bar.m_transform->m_pivot_x = 0.0f;
        bar.m_transform->m_pivot_y = 0.0f;
        // With the pivot at its left edge, the 500 wide bar covers -500 to 0 here and starts at
        // the right edge of the game in the next call.
        bar.draw_at(-500.0f, 0.0f, 0.0f, 1.0f);
        bar.draw_at(w, 0.0f, 0.0f, 1.0f);
        stripe.set_quad_size(static_cast<float>(stripe.m_width), h);
        // The pivot in the middle of the stripe makes it straddle the edge, half over the game and
        // half over the bar.
        stripe.m_transform->m_pivot_x = static_cast<float>(stripe.m_width) * 0.5f;
        stripe.m_transform->m_pivot_y = 0.0f;
        stripe.draw_at(0.0f, 0.0f, 0.0f, 1.0f);
        stripe.draw_at(w, 0.0f, 0.0f, 1.0f);
    } else if (m_top_bottom_bars && g_app) {
        // The bars share the height left over: a desktop of 1200 and a game of 900 give 150 each,
        // drawn at 900 and at -150.
        const float bar_height = static_cast<float>((g_app->m_desktop_height - game_height()) / 2);
        bar.set_quad_size(static_cast<float>(g_app->m_desktop_width), bar_height);
        bar.m_transform->m_pivot_x = 0.0f;
        bar.m_transform->m_pivot_y = 0.0f;
        bar.draw_at(0.0f, h, 0.0f, 1.0f);
        bar.draw_at(0.0f, -bar_height, 0.0f, 1.0f);
        stripe.set_quad_size(w, static_cast<float>(stripe.m_height));
        stripe.m_transform->m_pivot_x = 0.0f;
        stripe.m_transform->m_pivot_y = static_cast<float>(stripe.m_height) * 0.5f;
        stripe.draw_at(0.0f, 0.0f, 0.0f, 1.0f);
        stripe.draw_at(0.0f, h, 0.0f, 1.0f);
    }
}

void MAHJONG_GAME_MANAGER::draw_overlay()
{
    if (m_player && m_player->m_full_screen)
        draw_letterbox();
    // Drawn after the letterbox, so the cursor stays visible over the bars.
    if (m_player && m_player->m_custom_cursor && m_cursor_sprite && g_mouse_position)
        m_cursor_sprite->draw_at(static_cast<float>(g_mouse_position[0]), static_cast<float>(g_mouse_position[1]), 0.0f,
                                 1.0f);
    if (get_consts().m_show_fps && m_default_font && g_app) {
        set_first_sprite_color(*m_default_font, 0xFFFFFFFFu);
        const std::wstring text =
            L"FPS: " + std::to_wstring(g_app->m_fps) + L"\nUPS:" + std::to_wstring(g_app->m_ups);
        m_default_font->draw_wide_text(80, 80, text.c_str());
    }
}
