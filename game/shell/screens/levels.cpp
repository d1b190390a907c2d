/*
 * Runs the screen on which a level of the current pack is picked, with the level buttons laid out
 * on pages of ten. The buttons must be built before the screen is entered; entering marks which
 * levels are open, chooses the page and starts the slide-in. The update then handles the slide,
 * the unlock flashes, the page scroll and the clicks, and a click on a level loads the board and
 * prepares the start panel. All buttons move together, so the x of level 1's button stands for the
 * position of the whole list.
 */
#include "game/shell/screens/levels.h"

#include <algorithm>
#include <string>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/transform.h"
#include "engine/render/render.h"
#include "engine/resources/repository_password.h"
#include "engine/resources/localization.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"
#include "game/audio/sound_effects.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/shell/game_manager.h"
#include "game/shell/screens/level_start.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"
#include "game/view/sprite_color.h"

using namespace KEL;

namespace {

// Where level 1's button stands once a slide-out has ended.
constexpr float LEVELS_PARKED_X = 1590.0f;
// The content slide places level 1's button this far right of the tween's value.
constexpr float CONTENT_SHIFT = 50.0f;
// The page counter's pattern, also the width the page arrows stand around.
constexpr const char* PAGE_PATTERN = " %i/2";

// The order is that of the packs: pack 1 takes entry 0.
const char* const k_room_pictures[PLAYER_PACKS] = {"Lotus_room.jpg",  "Crane_room2.jpg",     "Bamboo_room3.jpg",
                                                   "Phoenix_room.jpg", "CherryTree_room.jpg", "Dragon_room6.jpg"};

// The result is used for array indexes and folder names, so a pack number of 0 falls back to 1 and
// one that is too high to the last pack.
int pack_in_range(int pack)
{
    return std::clamp(pack, 1, PLAYER_PACKS);
}

} // namespace

// Measures the pattern with its %i still in it, so the arrows' distance does not change with the
// page number. Without a font the width counts as 0.
float MAHJONG_GAME_MANAGER::page_pattern_width() const
{
    return m_default_font ? static_cast<float>(m_default_font->line_width(PAGE_PATTERN)) : 0.0f;
}

void MAHJONG_GAME_MANAGER::show_page_arrow(bool right)
{
    LEVELS_SCREEN_STATE& screen = m_levels_screen;
    const int w = game_width(), h = game_height();
    const int half = static_cast<int>(page_pattern_width()) / 2;
    if (!screen.m_levels_page_button)
        screen.m_levels_page_button = std::make_unique<KC_BUTTON>();
    screen.m_levels_page_button->init(right ? m_arrow_right_texture : m_arrow_left_texture, nullptr, KC_HIT_CIRCLE, 0, 0);
    // The counter is drawn around w / 2 + 152, and the arrow stands 70 pixels beyond the half
    // width on either side. With w 1024 and half 30 the counter is at 664, the right arrow at 764
    // and the left one at 564.
    const int x = right ? w / 2 + half + 222 : w / 2 - half + 82;
    screen.m_levels_page_button->set_position_xy(static_cast<float>(x), static_cast<float>(h - 37));
}

void MAHJONG_GAME_MANAGER::build_level_buttons()
{
    LEVELS_SCREEN_STATE& screen = m_levels_screen;
    for (int n = 1; n <= LEVELS_PER_PACK; ++n) {
        std::unique_ptr<KC_BUTTON>& button = screen.m_level_buttons[n - 1];
        if (!button) {
            button = std::make_unique<KC_BUTTON>();
            button->init(shell_texture("Levels_button.png"), nullptr, KC_HIT_RECTANGLE, 0, 0);
        }
        // Three rows of three, the tenth level centred below; page 2 960 pixels further right.
        const int page = (n - 1) / 10, j = (n - 1) % 10 + 1;
        // Level 10 gets column 1 and row 3, so it stands at x 1590 + 220 = 1810 and y 170 + 450 =
        // 620. Level 15 is j 5 on the second page: column 1, row 1, x 1590 + 960 + 220 = 2770 and
        // y 320.
        const int column = j == 10 ? 1 : (j - 1) % 3, row = j == 10 ? 3 : (j - 1) / 3;
        button->set_position_xy(LEVELS_PARKED_X + 960.0f * page + 220.0f * column, 170.0f + 150.0f * row);
    }
    if (!screen.m_level_flash_sprite)
        screen.m_level_flash_sprite = std::make_unique<KC_SPRITE>(shell_texture("flash.png"));
    screen.m_levels_page = 1;
}

// Swaps the pictures for those of the current pack while keeping the sprites. The renderer's
// default texture is left out of the release because it belongs to the renderer and may stand in
// several sprites at once.
void MAHJONG_GAME_MANAGER::load_level_thumbnails()
{
    LEVELS_SCREEN_STATE& screen = m_levels_screen;
    if (!g_resource_manager)
        return;
    // The previous pack's pictures leave memory before the new ones come.
    for (const std::unique_ptr<KC_SPRITE>& picture : screen.m_level_pictures)
        if (picture && picture->m_texture && (!g_render || picture->m_texture != g_render->m_default_texture))
            release_texture(*g_resource_manager, picture->m_texture);
    g_resource_manager->purge_resources();

    // Made only when there is none yet, so that loading pictures does not turn an arrow that
    // already points left.
    if (!screen.m_levels_page_button)
        show_page_arrow(true);
    // The repository is registered before its pictures are asked for. A key is the folder, a space
    // and the file name: pack 3, level 7 gives "data/bgnd/3 7.png".
    const std::string folder = "data/bgnd/" + std::to_string(pack_in_range(m_current_pack));
    register_repository(folder.c_str(), KC_REPOSITORY_PASSWORD);
    for (int n = 1; n <= LEVELS_PER_PACK; ++n) {
        const std::string key = folder + " " + std::to_string(n) + ".png";
        KC_TEXTURE* texture = get_texture(*g_resource_manager, key.c_str());
        std::unique_ptr<KC_SPRITE>& picture = screen.m_level_pictures[n - 1];
        if (picture)
            picture->set_texture(texture);
        else
            picture = std::make_unique<KC_SPRITE>(texture);
    }
}

// Coming from the packs screen keeps the board; from elsewhere it is deleted, and the null pointer
// makes start_level_from_list create a new one with the player's current tileset.
void MAHJONG_GAME_MANAGER::enter_levels(SCREEN_ID old_screen)
{
    LEVELS_SCREEN_STATE& screen = m_levels_screen;
    if (old_screen != SCREEN_PACKS) {
        rebuild_screens();
        delete m_board;
        m_board = nullptr;
    }
    if (!m_player || !screen.m_level_buttons[0])
        return;
    const int pack = pack_in_range(m_current_pack);
    screen.m_levels_page = 1;
    screen.m_levels_page_text = m_ui_texts.help_txt_pagination + widen(PAGE_PATTERN);
    show_page_arrow(true);

    // Points at level 1 of the pack, and the loops index on from there, so the pack's entries have
    // to lie next to each other. The value -1 marks a locked level.
    const int* stars = &m_player->m_level_stars[level_stars_index(pack, 1)];
    for (int n = 0; n < LEVELS_PER_PACK; ++n) {
        if (stars[n] == -1)
            screen.m_level_buttons[n]->set_disabled();
        else
            screen.m_level_buttons[n]->set_normal();
    }
    // The level after the last one won is open to play even before the
    // result has marked it.
    for (int n = 1; n < LEVELS_PER_PACK; ++n)
        if (stars[n] == -1 && stars[n - 1] >= 0) {
            // With stars 3, 2, -1, -1 this opens the third level and stops, leaving the fourth
            // locked. If the level opened is 11 or higher, the list starts on the second page.
            screen.m_level_buttons[n]->set_normal();
            if (n + 1 >= 11)
                screen.m_levels_page = 2;
            break;
        }
    // In an untouched pack all entries are -1 and the loop above finds nothing to open, so level 1
    // is opened here regardless.
    screen.m_level_buttons[0]->set_normal();

    delete m_room_back;
    m_room_back = make_centred_sprite(k_room_pictures[pack - 1]);
    m_room_back->set_color(0xFFFFFFFFu);
    if (m_menu_bar.m_packs_button)
        m_menu_bar.m_packs_button->set_normal();

    // The slide ends CONTENT_SHIFT beyond its value: 390 + 50 = 440, the place the page scroll
    // uses for page 1. For page 2 a width of 1000 gives -550 + 50 = -500, again the scroll's
    // target.
    if (screen.m_levels_page == 1) {
        slide_levels_to(390.0f);
    } else {
        slide_levels_to(static_cast<float>(-0.55 * static_cast<double>(game_width())));
        show_page_arrow(false);
    }
    if (!m_black_mask)
        return;
    if (old_screen == SCREEN_PLAYING || old_screen == SCREEN_LEVEL_START || old_screen == SCREEN_LEVEL_RESULT)
        m_black_mask->set_color(0x00FFFFFFu);
    else
        m_screen_fader.start(g_fade_in_out_time, m_black_mask, false);
}

// Shifting by a difference keeps the spacing of the buttons. They are used without a null check,
// so build_level_buttons must have run; the glow may be missing.
void MAHJONG_GAME_MANAGER::move_level_buttons(float dx)
{
    LEVELS_SCREEN_STATE& screen = m_levels_screen;
    if (screen.m_level_glow)
        screen.m_level_glow->m_transform->m_position_x += dx;
    for (const std::unique_ptr<KC_BUTTON>& button : screen.m_level_buttons)
        button->m_transform->m_position_x += dx;
}

void MAHJONG_GAME_MANAGER::slide_levels_to(float value)
{
    const float from = m_levels_screen.m_level_buttons[0]->get_position().m_x;
    m_content_tween.start(from, value, g_fade_in_out_time);
    // A slide of no length is over at once: the buttons must not wait parked.
    if (!m_content_tween.m_active)
        move_level_buttons(value + CONTENT_SHIFT - from);
}

void MAHJONG_GAME_MANAGER::update_levels(int pack)
{
    LEVELS_SCREEN_STATE& screen = m_levels_screen;
    if (!screen.m_level_buttons[0] || !m_player)
        return;
    const float level1_x = screen.m_level_buttons[0]->get_position().m_x;
    // Nothing else on the screen reacts until the slide has ended, which also keeps a click from
    // hitting a moving button.
    if (m_content_tween.m_active) {
        move_level_buttons(m_content_tween.update() + CONTENT_SHIFT - level1_x);
        return;
    }
    if (level1_x == LEVELS_PARKED_X) {
        if (m_screen_back)
            m_screen_back->set_texture(shell_texture("screen_back.jpg"));
        if (m_black_mask)
            m_screen_fader.start(g_fade_in_out_time, m_black_mask, false);
        change_screen();
        return;
    }
    // Entries are indexes from 0, not level numbers. Those outside the pack are dropped here, as
    // they have no button to flash on.
    while (!m_unlock_queue.empty() &&
           (m_unlock_queue.front() < 0 || m_unlock_queue.front() >= LEVELS_PER_PACK))
        m_unlock_queue.erase(m_unlock_queue.begin());
    // A false result means the flash is over. Its entry is then removed, so queued levels flash
    // one after the other.
    if (!m_unlock_queue.empty() &&
        !step_unlock_flash(*screen.m_level_flash_sprite, screen.m_unlock_timer, m_fx.m_level_unlock_grow_time,
                           m_fx.m_level_unlock_fade_time, m_fx.m_level_unlock_scale))
        m_unlock_queue.erase(m_unlock_queue.begin());

    // The arrow takes no click while a page scroll runs.
    bool scrolled = screen.m_page_scroll.m_active;
    // The flag is taken before the tween is updated. The last step, after which m_active is false,
    // therefore still moves the buttons to the target.
    if (scrolled) {
        screen.m_page_scroll.update();
    } else if (screen.m_levels_page_button && screen.m_levels_page_button->update() == KC_RESULT_CLICKED) {
        scrolled = true;
        play_sound("button_click.ogg");
        const bool to_second = screen.m_levels_page == 1;
        // With a width of 1024 level 1 goes to -512, which puts level 11 at -512 + 960 = 448,
        // close to the 440 that level 1 has on the first page.
        const float target = to_second ? static_cast<float>(-(static_cast<double>(game_width()) * 0.5)) : 440.0f;
        screen.m_page_scroll.start(level1_x, target, m_fx.m_levels_scroll_time);
        show_page_arrow(!to_second);
        screen.m_levels_page = to_second ? 2 : 1;
    }
    if (scrolled)
        move_level_buttons(screen.m_page_scroll.m_current - level1_x);
    blink_glow(screen.m_level_glow.get());

    for (int n = 1; n <= LEVELS_PER_PACK; ++n)
        if (screen.m_level_buttons[n - 1]->update() == KC_RESULT_CLICKED) {
            start_level_from_list(pack, n);
            return;
        }
}

// The order matters: the board must exist and be loaded before build_level_start reads its tasks
// and places its HUD slots, and m_specials is copied after the level has been started. Pack 2,
// level 14 loads "pk2lv14.xml".
void MAHJONG_GAME_MANAGER::start_level_from_list(int pack, int level)
{
    play_sound("button_level_click.ogg");
    m_unlock_queue.clear();
    const std::string file = "pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
    if (!m_board) {
        m_board = new MAHJONG_BOARD(m_player->m_tileset, m_player, m_board_dim_layer);
        if (m_board->m_hud)
            fill_menu_slots(m_board->m_hud->m_menu, *this);
        if (m_board->m_play && m_strings)
            m_board->m_play->m_xray_message = m_strings->get_text("comics_txt_continue");
    }
    m_current_level = level;
    m_board->load_level(file);
    m_board->start_level(pack, level);
    if (m_board->m_hud)
        m_board->m_hud->load_slot_icons();
    build_level_start();
    if (m_player->m_seen_end_comics) {
        m_player->m_lastlevel = level;
        m_player->m_lastpack = m_current_pack;
    }
    // A tutorial left over from an earlier level is ended first, so it runs on only if the
    // condition below starts it anew.
    m_tutorial.m_text_tween.stop();
    m_tutorial.m_active = false;
    if (m_player->m_tutorial_show && pack == 1 && level == 1) {
        start_tutorial();
        // The tutorial shows the shuffle being earned: it starts uncharged.
        if (PLAYER_BONUS* shuffle = m_player->find_bonus(BONUS_TOSSCHIPS))
            shuffle->current = 0;
        if (m_board->m_hud && m_board->m_hud->m_bonus_slot.m_button)
            m_board->m_hud->m_bonus_slot.m_button->set_disabled();
    }
    m_level_specials = m_board->m_specials;
    slide_levels_to(m_levels_screen.m_level_buttons[0]->get_position().m_x + 1200.0f);
    if (m_menu_bar.m_bar_back) {
        const float bar_x = m_menu_bar.m_bar_back->get_position().m_x;
        m_menu_tween.start(bar_x, bar_x + static_cast<float>(get_consts().m_slide_offset), g_fade_in_out_time);
    }
    m_requested_screen = SCREEN_LEVEL_START;
}

// Draws nothing until the buttons, player, font and star sprite all exist. The flash and the glow
// come before the buttons and so lie beneath them.
void MAHJONG_GAME_MANAGER::draw_levels()
{
    LEVELS_SCREEN_STATE& screen = m_levels_screen;
    if (!screen.m_level_buttons[0] || !m_player || !m_default_font || !m_star_sprite)
        return;
    const MAHJONG_CONSTS& c = get_consts();
    if (m_room_back)
        m_room_back->draw();
    if (m_black_mask)
        m_black_mask->draw();
    if (screen.m_levels_page_button)
        screen.m_levels_page_button->m_sprite->draw_with_parents();
    KC_FONT& font = *m_default_font;
    set_first_sprite_color(font, c.default_color);
    font.m_alignment = KC_ALIGN_CENTER;
    const std::wstring page = fill_placeholder(screen.m_levels_page_text, screen.m_levels_page);
    font.draw_wide_text(game_width() / 2 + 152, game_height() - 37, page.c_str());

    if (!m_unlock_queue.empty() && !m_content_tween.m_active) {
        const int n = m_unlock_queue.front();
        // The range is tested again because a draw can come before the update that drops bad
        // entries.
        if (n >= 0 && n < LEVELS_PER_PACK) {
            const KC_POINT p = screen.m_level_buttons[n]->get_position();
            screen.m_level_flash_sprite->set_position(p.m_x, p.m_y, 0.0f);
            screen.m_level_flash_sprite->draw();
        }
    }
    if (m_current_pack == m_player->m_lastpack && screen.m_level_glow)
        screen.m_level_glow->draw();

    KC_SPRITE& star = *m_star_sprite;
    // The pivot goes to the middle of the right edge, so the x given to draw_at below is where
    // each star ends.
    star.m_transform->m_pivot_x = star.quad_width();
    star.m_transform->m_pivot_y = star.quad_height() * 0.5f;
    const int pack = pack_in_range(m_current_pack);
    for (int n = 1; n <= LEVELS_PER_PACK; ++n) {
        KC_BUTTON& button = *screen.m_level_buttons[n - 1];
        KC_SPRITE* picture = screen.m_level_pictures[n - 1].get();
        const KC_POINT b = button.get_position();
        // The setting decides whether the button lies under its picture or over it as a frame.
        if (!c.is_backimg_lvl)
            button.m_sprite->draw_with_parents();
        if (picture)
            picture->draw_at(b.m_x + 1.0f, b.m_y, 0.0f, 1.0f);
        if (c.is_backimg_lvl)
            button.m_sprite->draw_with_parents();
        const int stars = m_player->m_level_stars[level_stars_index(pack, n)];
        const float step = c.step_stars_on_levels_screen;
        for (int k = 1; k <= 3; ++k) {
            // The left half of the sheet is the lit star. With 2 stars, k 1 and 2 are lit and k 3
            // is not; -1 lights none. The factor k - 2 gives -1, 0 and 1, a column centred on the
            // button.
            star.set_uv(stars >= k ? 0.0f : 0.5f, 0.0f, stars >= k ? 0.5f : 1.0f, 1.0f);
            star.draw_at(b.m_x + c.pos_stars_on_levels_screen.x, b.m_y + step * static_cast<float>(k - 2), 0.0f, 1.0f);
        }
    }
}
