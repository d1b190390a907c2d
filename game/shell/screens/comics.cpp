/*
 * Plays the picture stories before the first pack and after the last events of the game, using one
 * shared state of panels, pictures and a next button. A build step loads the pictures and requests
 * the screen; the update step then reacts to clicks and leads on to the packs screen, saving that
 * the story was seen. The intro uses the opacity of the black mask as its signal for turning a
 * page, so the mask and m_screen_fader must be driven together. Pictures are counted references,
 * given back apart from the sprites that show them.
 */
#include "game/shell/game_manager.h"

#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/render/render.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"
#include "game/audio/sound_effects.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"
#include "game/view/sprite_color.h"

using namespace KEL;

namespace {

constexpr uint32_t CLEAR_WHITE = 0x00FFFFFFu;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;
const char* const PANEL_PICTURES[3] = {"Comic1.png", "Comic2.png", "Comic3.png"};

// Clears the pointer as well, so giving back twice releases the texture once.
void give_back(KC_TEXTURE*& texture)
{
    if (texture && g_resource_manager)
        release_texture(*g_resource_manager, texture);
    texture = nullptr;
}

// The top byte of the colour is the opacity, 0x80FFFFFF giving 128. The first corner stands for
// the whole sprite, which must therefore be of one colour.
unsigned alpha_of(const KC_SPRITE* sprite)
{
    return sprite->m_vertices[0].m_color >> 24;
}

bool is_default_texture(const KC_TEXTURE* texture)
{
    return !texture || (g_render && texture == g_render->m_default_texture);
}

// The caption with the player's name put into its placeholder: the text is
// never a format, so a "%" in it or in the name is drawn as it stands.
std::wstring caption_with_name(const std::wstring& caption, const MAHJONG_PLAYER* player)
{
    return fill_placeholder(caption, player ? player->m_name : std::wstring());
}

} // namespace

// The next button is freed here and not with the panels, since it is kept from one comic to the
// next.
COMICS_STATE::~COMICS_STATE()
{
    release_panels();
    release_page2();
    delete m_comic_next_button;
}

void COMICS_STATE::release_panel_pictures()
{
    for (KC_TEXTURE*& picture : m_panel_pictures)
        give_back(picture);
}

void COMICS_STATE::release_panels()
{
    release_panel_pictures();
    for (KC_SPRITE*& panel : m_comic_panels) {
        delete panel;
        panel = nullptr;
    }
}

void COMICS_STATE::release_page2()
{
    give_back(m_comic_page2);
}

// Made once and shared by both comics, so each of them must set its place and colour again.
void MAHJONG_GAME_MANAGER::make_comic_next_button()
{
    COMICS_STATE& comics = m_comics;
    if (comics.m_comic_next_button)
        return;
    comics.m_comic_next_button = new KC_BUTTON();
    comics.m_comic_next_button->init(shell_texture("nextbtn.png"), nullptr, KC_HIT_CIRCLE, 0, 0);
}

// Sets the intro up with all panels and the button fully transparent; update_intro_comic later
// fades them in one by one.
void MAHJONG_GAME_MANAGER::build_intro_comic()
{
    COMICS_STATE& comics = m_comics;
    const int w = game_width(), h = game_height();
    make_comic_next_button();
    comics.m_comic_next_button->set_position_xy(static_cast<float>(w - 50), static_cast<float>(h - 60));
    comics.m_comic_next_button->m_sprite->set_color(CLEAR_WHITE);

    // An earlier build that never ran to its end (or the finale picture)
    // gives back what it held, so each picture keeps one reference.
    comics.release_panels();
    comics.release_page2();
    for (int i = 0; i < 3; ++i) {
        comics.m_panel_pictures[i] = shell_texture(PANEL_PICTURES[i]);
        // The sprite is made before the check below, so it keeps the default texture even when the
        // stored pointer is cleared.
        comics.m_comic_panels[i] = new KC_SPRITE(comics.m_panel_pictures[i]);
        if (is_default_texture(comics.m_panel_pictures[i]))
            comics.m_panel_pictures[i] = nullptr; // never counted, nothing to give back
        comics.m_comic_panels[i]->set_color(CLEAR_WHITE);
    }
    comics.m_comic_panels[0]->set_pivot_anchor(KC_ALIGN_TOP_LEFT, 0.0f, 0.0f);
    comics.m_comic_panels[0]->set_position(1.0f, 1.0f, 0.0f);
    comics.m_comic_panels[1]->set_pivot_anchor(KC_ALIGN_TOP_RIGHT, 0.0f, 0.0f);
    comics.m_comic_panels[1]->set_position(static_cast<float>(w), 1.0f, 0.0f);
    comics.m_comic_panels[2]->set_pivot_anchor(KC_ALIGN_BOTTOM_RIGHT, 0.0f, 0.0f);
    comics.m_comic_panels[2]->set_position(static_cast<float>(w + 1), static_cast<float>(h - 1), 0.0f);
    comics.m_comic_page2 = shell_texture("Comic1-2.jpg");
    m_requested_screen = SCREEN_INTRO_COMIC;
    // With comics_start off the page begins at 3, and update_intro_comic goes straight to the end
    // once the fader is idle.
    comics.m_comic_page = get_consts().comics_start ? 1 : 3;
    if (m_default_font)
        m_default_font->m_alignment = KC_ALIGN_CENTER;
}

// Turns the first panel into the full page while the mask is opaque, then fades the mask away. The
// other two panels still point at pictures that have been given back, so they must not be drawn
// from here on; draw_intro_comic keeps to this by drawing them on page 1 alone.
void MAHJONG_GAME_MANAGER::show_comic_page2()
{
    COMICS_STATE& comics = m_comics;
    comics.release_panel_pictures();
    KC_SPRITE* page = comics.m_comic_panels[0];
    page->set_texture(comics.m_comic_page2);
    page->set_pivot_anchor(KC_ALIGN_CENTER, 0.0f, 0.0f);
    page->set_position(static_cast<float>(game_width() / 2), static_cast<float>(game_height() / 2), 0.0f);
    m_screen_fader.start(g_fade_in_out_time, m_black_mask, false);
}

// Frees the pictures, lets the black mask fade over the packs screen and records the intro as
// seen. The request must be set before change_screen, which reads it; update_rank then runs with
// the packs screen entered and may open a pack.
void MAHJONG_GAME_MANAGER::end_intro_comic()
{
    COMICS_STATE& comics = m_comics;
    comics.release_page2();
    comics.release_panels();
    m_requested_screen = SCREEN_PACKS;
    m_screen_fader.start(get_consts().comics_fadein_speed, m_black_mask, false);
    if (m_player) {
        m_player->m_seen_start_comics = true;
        m_player->save(m_player_file_path.c_str());
    }
    change_screen();
    update_rank(1);
}

// Moves the intro on whenever no fade is running. On page 1 a click darkens the screen, and the
// opaque mask then leads to page 2; a click there sets page 3, which ends the intro once the
// screen is dark again.
void MAHJONG_GAME_MANAGER::update_intro_comic()
{
    COMICS_STATE& comics = m_comics;
    if (m_screen_fader.m_active || !m_black_mask)
        return;
    const float fade_in = get_consts().comics_fadein_speed;
    if (comics.m_comic_page == 1) {
        if (alpha_of(m_black_mask) == 0) {
            KC_SPRITE* order[4] = {comics.m_comic_panels[0], comics.m_comic_panels[1], comics.m_comic_panels[2],
                                   comics.m_comic_next_button->m_sprite};
            // One fader serves all sprites, so a single fade starts per pass: the first sprite
            // still transparent gets its turn, the panels in order and the button last.
            for (KC_SPRITE* sprite : order)
                if (sprite && alpha_of(sprite) == 0) {
                    m_screen_fader.start(fade_in, sprite, true);
                    break;
                }
        }
        if (alpha_of(m_black_mask) == 255)
            comics.m_comic_page = 2;
    }
    if (comics.m_comic_page == 2 && alpha_of(m_black_mask) == 255) {
        // Without a real second picture page 2 is skipped, and the intro ends in this same call.
        if (!is_default_texture(comics.m_comic_page2) && comics.m_comic_panels[0]) {
            show_comic_page2();
            return;
        }
        comics.m_comic_page = 3;
    }
    if (comics.m_comic_page == 3) {
        end_intro_comic();
        // The panels are gone and the screen has changed, so the button must not be handled any
        // more.
        return;
    }
    KC_BUTTON* next = comics.m_comic_next_button;
    // The button is polled even while transparent, but a click counts only at full opacity, which
    // it reaches after the panels.
    if (next->update() == KC_RESULT_CLICKED && alpha_of(next->m_sprite) == 255) {
        play_sound("button_click.ogg");
        // Page 1 is not raised here, because its panels must stay in view until the mask covers
        // them; the check of the mask above raises it then.
        if (comics.m_comic_page > 1)
            ++comics.m_comic_page;
        m_screen_fader.start(fade_in, m_black_mask, true);
    }
}

void MAHJONG_GAME_MANAGER::draw_intro_comic()
{
    COMICS_STATE& comics = m_comics;
    KC_SPRITE** panels = comics.m_comic_panels;
    if (comics.m_comic_page == 1 && panels[0]) {
        panels[0]->draw();
        panels[1]->draw();
        if (KC_FONT* font = m_default_font) {
            // The font is shared, so its centre alignment is put back after the caption.
            font->m_alignment = KC_ALIGN_TOP_CENTER;
            set_first_sprite_color(*font, get_consts().default_color);
            font->draw_wide_text(742, 20, caption_with_name(m_ui_texts.intro_caption, m_player).c_str());
            font->m_alignment = KC_ALIGN_CENTER;
        }
        panels[2]->draw();
    } else if (panels[0]) {
        panels[0]->draw();
    }
    if (comics.m_comic_next_button)
        comics.m_comic_next_button->m_sprite->draw_with_parents();
    // The mask comes last, so that it darkens the caption and the button too.
    if (m_black_mask)
        m_black_mask->draw();
}

// Sets up the finale with one picture in the first panel and requests its screen; the change
// itself is left to a later change_screen. What an intro still holds is given back first, or its
// pictures would lose their owner when the pointers are overwritten.
void MAHJONG_GAME_MANAGER::show_finale_comic()
{
    COMICS_STATE& comics = m_comics;
    const int w = game_width(), h = game_height();
    comics.release_panels();
    comics.release_page2();
    comics.m_panel_pictures[0] = shell_texture("Comic_finish.jpg");
    comics.m_comic_panels[0] = new KC_SPRITE(comics.m_panel_pictures[0]);
    if (is_default_texture(comics.m_panel_pictures[0]))
        comics.m_panel_pictures[0] = nullptr;
    comics.m_comic_panels[0]->set_position(static_cast<float>(w / 2), static_cast<float>(h / 2), 0.0f);
    make_comic_next_button();
    comics.m_comic_next_button->set_position_xy(static_cast<float>(w - 50), static_cast<float>(h - 60));
    // It answers at once, so it shows at once, whatever an intro left it at.
    comics.m_comic_next_button->m_sprite->set_color(OPAQUE_WHITE);
    m_requested_screen = SCREEN_FINALE_COMIC;
    load_finale_particles();
}

void MAHJONG_GAME_MANAGER::load_finale_particles()
{
    m_comics.m_finale_particles.load("END_COMICS_PARTICLES");
}

void MAHJONG_GAME_MANAGER::update_finale_particles()
{
    m_comics.m_finale_particles.update();
}

void MAHJONG_GAME_MANAGER::draw_finale_particles()
{
    m_comics.m_finale_particles.draw();
}

// The requested screen doubles as the state: a click asks for the packs screen and saves the
// player, and the next call sees that request and makes the change.
void MAHJONG_GAME_MANAGER::update_finale_comic()
{
    COMICS_STATE& comics = m_comics;
    update_finale_particles();
    if (m_requested_screen == SCREEN_PACKS) {
        if (m_black_mask)
            m_screen_fader.start(g_fade_in_out_time, m_black_mask, false);
        change_screen();
        return;
    }
    if (comics.m_comic_next_button && comics.m_comic_next_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        if (m_black_mask)
            m_screen_fader.start(g_fade_in_out_time, m_black_mask, true);
        m_requested_screen = SCREEN_PACKS;
        if (m_player) {
            m_player->m_seen_end_comics = true;
            m_player->save(m_player_file_path.c_str());
        }
    }
}

// Paints the particles over the picture but under the button and the caption, with the mask above
// them all.
void MAHJONG_GAME_MANAGER::draw_finale_comic()
{
    COMICS_STATE& comics = m_comics;
    if (comics.m_comic_panels[0])
        comics.m_comic_panels[0]->draw();
    draw_finale_particles();
    if (comics.m_comic_next_button)
        comics.m_comic_next_button->m_sprite->draw_with_parents();
    if (KC_FONT* font = m_default_font) {
        set_first_sprite_color(*font, get_consts().default_color);
        font->draw_wide_text(512, 650, caption_with_name(m_ui_texts.finale_caption, m_player).c_str());
    }
    if (m_black_mask)
        m_black_mask->draw();
}
