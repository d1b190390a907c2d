/*
 * Builds, moves and draws the grid of packs that leads on to the levels. build_packs makes the
 * pieces from the player file to the right of their resting place, enter_packs slides them in, and
 * update_packs lets the packs take input only while nothing slides and no message is shown. A
 * click on an open pack starts a slide-out and records the next screen; change_screen runs once
 * pack 1's button stands at the parked position. The x of that button is the reference for the
 * slides, and a pack's lock is read from its button's state.
 */
#include "game/shell/screens/packs.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/transform.h"
#include "engine/platform/input.h"
#include "engine/resources/localization.h"
#include "game/audio/sound_effects.h"
#include "game/board/chip.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/shell/game_manager.h"
#include "game/shell/rank_table.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"
#include "game/view/sprite_color.h"

using namespace KEL;

namespace {

// Where pack 1's button stands once a slide-out has ended.
constexpr float PACKS_PARKED_X = 1675.0f;
// The longest lock message shown.
constexpr size_t LOCK_TEXT_LIMIT = 256;

std::unique_ptr<KC_SPRITE> picture_sprite(const char* name)
{
    return std::make_unique<KC_SPRITE>(shell_texture(name));
}

void ensure_sprite(std::unique_ptr<KC_SPRITE>& sprite, const char* name)
{
    if (!sprite)
        sprite = picture_sprite(name);
}

// The left (0) or right (1) cell of a two-cell picture.
void show_cell(KC_SPRITE& sprite, int cell)
{
    sprite.set_uv(0.5f * static_cast<float>(cell), 0.0f, 0.5f * static_cast<float>(cell + 1), 1.0f);
}

void move_by(KC_TRANSFORM* transform, float dx)
{
    transform->m_position_x += dx;
}

// A key that is not in the map gives an empty string, so a pack with an unknown name or rank is
// still built, with blank text.
std::wstring localized(const std::map<std::string, std::wstring>& names, const char* key)
{
    const auto found = names.find(key);
    return found != names.end() ? found->second : std::wstring();
}

} // namespace

bool step_unlock_flash(KC_SPRITE& sprite, float& timer, float grow_time, float fade_time, float scale)
{
    // The end is tested before the timer moves, so the last step is still shown for a frame and
    // the reset comes on the following call. The size is not reset here; the next run sets it on
    // its first step.
    if (timer >= grow_time + fade_time) {
        timer = 0.0f;
        sprite.set_color(0xFFFFFFFFu);
        return false;
    }
    const bool fading = timer >= grow_time;
    timer += g_frame_delta;
    const float grown = grow_time > 0.0f ? 1.0f + (scale - 1.0f) * timer / grow_time : scale;
    sprite.m_transform->m_scale_x = sprite.m_transform->m_scale_y = grown;
    sprite.m_transform->m_scale_z = 1.0f;
    if (fading) {
        // The last step may carry the timer past the end, where left drops below 0; the clamp
        // keeps that out of the unsigned conversion.
        const float left = fade_time > 0.0f ? 1.0f - (timer - grow_time) / fade_time : 0.0f;
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(left, 0.0f, 1.0f) * 255.0f);
        sprite.set_color((alpha << 24) | 0x00FFFFFFu);
    }
    return true;
}

// Makes m_packs anew on each call, while the pictures in m_packs_screen are kept from the first
// build. Without a player it does nothing, and update_packs and draw_packs return early while
// m_packs is empty.
void MAHJONG_GAME_MANAGER::build_packs()
{
    if (!m_player)
        return;
    PACKS_SCREEN_STATE& screen = m_packs_screen;
    const MAHJONG_CONSTS& c = get_consts();
    if (!m_screen_back)
        m_screen_back = make_centred_sprite("screen_back.jpg");
    m_screen_back->set_position(static_cast<float>(game_width() / 2), static_cast<float>(game_height() / 2), 0.0f);
    ensure_sprite(screen.m_lock_sprite, "Lock.png");
    ensure_sprite(screen.m_lock_flash_sprite, "Lock_flash.png");
    ensure_sprite(screen.m_pack_flash_sprite, "pcbtn_flash.png");

    // pugixml gives null nodes for whatever is absent, and their attributes read as empty strings
    // or 0. A pack without an entry therefore has no name, no rank title and 0 required
    // experience.
    pugi::xml_document file;
    if (!m_player_file_path.empty())
        file.load_file(m_player_file_path.c_str());
    const pugi::xml_node packs = file.child("packs");
    const pugi::xml_node ranks = file.child("ranks");

    m_packs.clear();
    for (int k = 0; k < PLAYER_PACKS; ++k) {
        // Two columns: k = 3 gives 1675 + 362 = 2037 and 204 + 225 = 429. Pack 1's button lands at
        // 1675 - 22 = 1653 and not at PACKS_PARKED_X, so freshly built packs are not taken for a
        // finished slide-out.
        const float bx = 1675.0f + 362.0f * static_cast<float>(k % 2);
        const float by = 204.0f + 225.0f * static_cast<float>(k / 2);
        PACK_ITEM pack;
        const std::string picture = std::to_string(k + 1) + "_back.png";
        pack.m_picture = picture_sprite(picture.c_str());
        pack.m_picture->set_position(bx + c.offset_pack_btn_packs.x, by + c.offset_pack_btn_packs.y, 0.0f);
        pack.m_button = std::make_unique<KC_BUTTON>();
        pack.m_button->init(shell_texture("Pack_button.png"), nullptr, KC_HIT_RECTANGLE, 0, 0);
        pack.m_button->set_position_xy(bx - 22.0f, by - 8.0f);
        const pugi::xml_node item = packs.find_child_by_attribute("id", std::to_string(k + 1).c_str());
        const char* rank = item.attribute("rank").value();
        pack.m_name = localized(m_pack_names, item.attribute("name").value());
        pack.m_rank_title = localized(m_rank_names, rank);
        pack.m_required_xp = ranks.find_child_by_attribute("rank", "title", rank).attribute("xp").as_int();
        // Pack 1 is open whatever the profile says. From here on the disabled button is the lock:
        // locked() does not look at the profile.
        if (k > 0 && m_player->m_pack_unlocked[k] != 1)
            pack.m_button->set_disabled();
        else
            pack.m_button->set_normal();
        m_packs.push_back(std::move(pack));
    }

    if (!screen.m_rank_plaque) {
        screen.m_rank_plaque = picture_sprite("Exp_back.png");
        KC_SPRITE& plaque = *screen.m_rank_plaque;
        plaque.set_quad_size(static_cast<float>(plaque.m_width / 2), static_cast<float>(plaque.m_height));
        plaque.m_transform->m_pivot_x = static_cast<float>(plaque.m_width / 2) * 0.5f;
        plaque.m_transform->m_pivot_y = static_cast<float>(plaque.m_height) * 0.5f;
    }
    // Has to come before the level glow is placed below, which reads the position of one of these
    // buttons.
    build_level_buttons();
    if (!m_star_sprite)
        m_star_sprite = new KC_SPRITE(shell_texture("star_active_passive.png"));
    m_star_sprite->set_quad_size(static_cast<float>(m_star_sprite->m_width / 2), static_cast<float>(m_star_sprite->m_height));
    show_cell(*m_star_sprite, 1);
    select_menu_button(m_menu_bar.m_packs_button);
    load_level_thumbnails();
    ensure_sprite(screen.m_pack_glow, "Pack_button_glow.png");
    ensure_sprite(m_levels_screen.m_level_glow, "Levels_button_glow.png");

    // A profile file may hold any number here; the glows index by them.
    m_player->m_lastpack = std::clamp(m_player->m_lastpack, 1, PLAYER_PACKS);
    m_player->m_lastlevel = std::clamp(m_player->m_lastlevel, 1, PLAYER_LEVELS_PER_PACK);
    const KC_POINT level = m_levels_screen.m_level_buttons[m_player->m_lastlevel - 1]->get_position();
    m_levels_screen.m_level_glow->set_position(level.m_x, level.m_y, 0.0f);
    const KC_POINT picture = m_packs[m_player->m_lastpack - 1].m_picture->get_position();
    screen.m_pack_glow->set_position(picture.m_x, picture.m_y, 0.0f);
    update_rank(false);
}

// After a level result or the finale the screens are rebuilt and the board is freed. This comes
// before the slide, which starts from wherever pack 1's button stands at that moment.
void MAHJONG_GAME_MANAGER::enter_packs(SCREEN_ID old_screen)
{
    if (old_screen == SCREEN_LEVEL_RESULT || old_screen == SCREEN_FINALE_COMIC) {
        rebuild_screens();
        delete m_board;
        m_board = nullptr;
    }
    if (old_screen == SCREEN_INTRO_COMIC)
        update_rank(true);
    slide_packs_to(475.0f);
    reset_menu_buttons();
    select_menu_button(m_menu_bar.m_packs_button);
}

// Shifts the parts that keep a position of their own by the same amount, so their offsets to each
// other hold. Locks, stars, flashes and texts are left out because draw_packs places them from the
// button each time.
void MAHJONG_GAME_MANAGER::move_packs(float dx)
{
    move_by(m_packs_screen.m_pack_glow->m_transform, dx);
    for (PACK_ITEM& pack : m_packs) {
        move_by(pack.m_button->m_transform, dx);
        move_by(pack.m_picture->m_transform, dx);
    }
}

// x is the target for pack 1's button, and the other parts cover the same distance. From 1653 to
// 475 each of them moves by -1178.
void MAHJONG_GAME_MANAGER::slide_packs_to(float x)
{
    if (m_packs.empty())
        return;
    const float from = m_packs[0].m_button->get_position().m_x;
    m_content_tween.start(from, x, g_fade_in_out_time);
    // A slide of no length is over at once: the packs must not wait parked.
    if (!m_content_tween.m_active)
        move_packs(x - from);
}

// Chains fades end to end: when one is over, the next starts at once in the other direction. The
// glow argument counts only at that start, and a null glow starts nothing.
void MAHJONG_GAME_MANAGER::blink_glow(KC_SPRITE* glow)
{
    KC_ALPHA_FADE& blink = m_packs_screen.m_glow_blink;
    if (blink.m_active)
        blink.update();
    if (!blink.m_active && glow) {
        blink.start(get_consts().pack_level_highlight, glow, m_packs_screen.m_glow_fades_in);
        m_packs_screen.m_glow_fades_in = !m_packs_screen.m_glow_fades_in;
    }
}

// The checks run in order of priority: a running slide, a finished slide-out, an open message, and
// only then the packs. Each of the first three ends the update, so a click cannot reach a pack
// meanwhile.
void MAHJONG_GAME_MANAGER::update_packs()
{
    update_title_particles();
    if (m_packs.empty())
        return;
    PACKS_SCREEN_STATE& screen = m_packs_screen;
    if (m_content_tween.m_active) {
        // The tween gives an absolute x for pack 1's button; the difference to where it stands now
        // is the step for the whole group.
        move_packs(m_content_tween.update() - m_packs[0].m_button->get_position().m_x);
        return;
    }
    // The click below slides to this same constant, so a match means that the slide-out has ended
    // and the requested screen can take over.
    if (m_packs[0].m_button->get_position().m_x == PACKS_PARKED_X) {
        change_screen();
        return;
    }
    if (m_message_box && m_message_box->is_shown()) {
        if (m_message_box->update() == MSG_BOX_OK)
            m_message_box->hide();
        return;
    }
    blink_glow(screen.m_pack_glow.get());

    const SHELL_FX& fx = m_fx;
    const std::vector<int> reasons = pack_lock_reasons(m_packs, m_rank_title);
    for (size_t k = 0; k < m_packs.size(); ++k) {
        PACK_ITEM& pack = m_packs[k];
        if (pack.m_newly_unlocked &&
            !step_unlock_flash(*screen.m_pack_flash_sprite, screen.m_pack_flash_timer, fx.m_pack_button_flash_grow_time,
                               fx.m_pack_button_flash_fade_time, fx.m_pack_button_flash_scale)) {
            pack.m_button->set_normal();
            pack.m_newly_unlocked = false;
        }
        if (pack.m_unlocked) {
            play_sound("pack_lock_broken.ogg");
            if (!step_unlock_flash(*screen.m_lock_flash_sprite, screen.m_pack_unlock_timer, fx.m_pack_lock_flash_grow_time,
                                   fx.m_pack_lock_flash_fade_time, fx.m_pack_lock_flash_scale)) {
                // set_normal is what ends the lock: draw_packs shows the breaking lock for as long
                // as the button is disabled.
                pack.m_unlocked = false;
                pack.m_button->set_normal();
            }
        }
        if (pack.locked() && !pack.m_unlocked && !pack.m_newly_unlocked) {
            if (!g_input || g_input->m_keys[KC_MOUSE_LEFT] != KC_KEY_RELEASED || !g_mouse_position)
                continue;
            const KC_SPRITE& frame = *pack.m_button->m_sprite;
            // A click on a locked pack is tested by hand against the button's frame. The position
            // is taken as the frame's centre: with the button at x 475 and a frame 300 wide, the
            // hits start at 325.
            const KC_POINT p = pack.m_button->get_position();
            if (!is_mouse_in_rect(p.m_x - frame.quad_width() / 2, p.m_y - frame.quad_height() / 2, frame.quad_width(),
                                  frame.quad_height(), g_mouse_position[0], g_mouse_position[1]))
                continue;
            const float cx = static_cast<float>(game_width() / 2), cy = static_cast<float>(game_height() / 2);
            if (reasons[k] == PACK_LOCK_PREVIOUS_PACK) {
                m_message_box->show_message(m_ui_texts.packs_dlg_lock_not_completed, cx, cy);
                continue;
            }
            const std::wstring premium = m_strings ? widen(m_strings->get_text("packs_dlg_lock_premium")) : std::wstring();
            std::wstring text = fill_placeholder(premium, pack.m_rank_title);
            if (text.size() > LOCK_TEXT_LIMIT)
                text.resize(LOCK_TEXT_LIMIT);
            m_message_box->show_message(text, cx, cy);
            return;
        }
        if (pack.m_button->update() == KC_RESULT_CLICKED) {
            play_sound("button_pack_click.ogg");
            if (m_menu_bar.m_packs_button)
                m_menu_bar.m_packs_button->set_normal();
            // Packs count from 1 here and k from 0. The screen does not change yet: the request
            // waits until the slide-out has parked pack 1's button.
            m_current_pack = static_cast<int>(k) + 1;
            slide_packs_to(PACKS_PARKED_X);
            if (m_black_mask)
                m_screen_fader.start(g_fade_in_out_time, m_black_mask, true);
            load_level_thumbnails();
            m_requested_screen = SCREEN_LEVELS;
            return;
        }
    }
}

void MAHJONG_GAME_MANAGER::draw_packs()
{
    if (m_packs.empty() || !m_default_font || !m_star_sprite)
        return;
    PACKS_SCREEN_STATE& screen = m_packs_screen;
    const MAHJONG_CONSTS& c = get_consts();
    KC_FONT& font = *m_default_font;
    KC_SPRITE& star = *m_star_sprite;
    star.m_transform->m_pivot_x = star.quad_width();
    star.m_transform->m_pivot_y = star.quad_height() * 0.5f;
    screen.m_pack_glow->draw();

    const std::vector<int> reasons = pack_lock_reasons(m_packs, m_rank_title);
    for (size_t k = 0; k < m_packs.size(); ++k) {
        PACK_ITEM& pack = m_packs[k];
        const bool locked = pack.locked();
        const KC_POINT p = pack.m_button->get_position();
        KC_SPRITE& flash = *screen.m_pack_flash_sprite;
        flash.set_position(p.m_x, p.m_y, 0.0f);
        // is_backimgpack puts the picture behind the button frame; otherwise it goes on top.
        // Either way the flash is drawn before the frame, and a locked pack shows no picture.
        if (c.is_backimgpack) {
            if (!locked)
                pack.m_picture->draw();
            if (pack.m_newly_unlocked)
                flash.draw();
            pack.m_button->m_sprite->draw_with_parents();
        } else {
            if (pack.m_newly_unlocked)
                flash.draw();
            pack.m_button->m_sprite->draw_with_parents();
            if (!locked)
                pack.m_picture->draw();
        }

        const KC_SPRITE& frame = *pack.m_button->m_sprite;
        const int x = static_cast<int>(p.m_x + frame.quad_width() / 2 + c.pos_stars_on_packs_screen.x);
        int y = static_cast<int>(p.m_y - frame.quad_height() / 2 + c.pos_stars_on_packs_screen.y);
        for (int s = 1; s <= 3; ++s) {
            show_cell(star, pack.m_star_average >= s ? 0 : 1);
            star.draw_at(static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f);
            // Each step is cut to a whole pixel before the next is added: from 100 with a step of
            // 20.6 the stars stand at 100, 120 and 140.
            y = static_cast<int>(static_cast<float>(y) + c.step_stars_on_pack_screen);
        }

        set_first_sprite_color(font, c.color_black_txt);
        if (locked) {
            KC_SPRITE& lock = *screen.m_lock_sprite;
            lock.set_position(p.m_x + c.pos_pack_lock.x, p.m_y + c.pos_pack_lock.y, 0.0f);
            if (pack.m_unlocked) {
                screen.m_lock_flash_sprite->set_position(p.m_x + c.pos_pack_lock.x, p.m_y + c.pos_pack_lock.y, 0.0f);
                screen.m_lock_flash_sprite->draw();
                // The lock takes the flash's colour, alpha included, and so fades away with it.
                // One lock sprite serves the packs in turn, so the other branch must put it back
                // to opaque white.
                lock.set_color(screen.m_lock_flash_sprite->m_vertices[0].m_color);
            } else {
                lock.set_color(0xFFFFFFFFu);
            }
            lock.draw();
            KC_SPRITE& plaque = *screen.m_rank_plaque;
            show_cell(plaque, reasons[k] == PACK_LOCK_RANK ? 0 : 1);
            plaque.draw_at(p.m_x + c.rank_pack_lock.back.x, p.m_y + c.rank_pack_lock.back.y, 0.0f, 1.0f);
            font.m_alignment = c.rank_pack_lock.hot_spot;
            font.draw_wide_text(static_cast<int>(p.m_x + c.rank_pack_lock.pos.x), static_cast<int>(p.m_y + c.rank_pack_lock.pos.y),
                                pack.m_rank_title.c_str());
        } else {
            font.m_alignment = c.pack_name.hot_spot;
            font.draw_wide_text(static_cast<int>(p.m_x + c.pack_name.pos.x), static_cast<int>(p.m_y + c.pack_name.pos.y),
                                pack.m_name.c_str());
        }
        set_first_sprite_color(font, c.default_color);
    }
    font.m_alignment = KC_ALIGN_CENTER;
    if (m_black_mask)
        m_black_mask->draw();
}
