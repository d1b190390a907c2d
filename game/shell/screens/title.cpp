/*
 * Builds, updates and draws the title screen, including the box that serves for both name entry
 * and the quit question. build_title creates the parts once from layout files; enter_title and the
 * Play button then start m_menu_tween, which update_title turns into a common shift of plaque and
 * buttons. Input waits while the fade or the slide runs, and an open box takes it before the
 * buttons do. Once the group rests below the screen's bottom edge, update_title calls
 * change_screen.
 */
#include "game/shell/game_manager.h"

#include <pugixml.hpp>

#include "engine/core/attribute_reader.h"
#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/linebox.h"
#include "engine/kit/sprite.h"
#include "game/audio/sound_effects.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/player_file.h"
#include "game/profile/taken_document.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/screens/screen_motion.h"
#include "game/shell/select_player_msg_box.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"
#include "game/view/sprite_color.h"

using namespace KEL;

namespace {

// How far Play slides the button group down, and entering the title back up.
constexpr float TITLE_SLIDE = 600.0f;

// The caller owns the new sprite; those made for the title are freed by ~TITLE_SCREEN_STATE.
KC_SPRITE* make_layout_sprite(const char* picture, const pugi::xml_node& place)
{
    auto* sprite = new KC_SPRITE(shell_texture(picture));
    sprite->set_position(read_float(place, "pos_x"), read_float(place, "pos_y"), 0.0f);
    return sprite;
}

KC_BUTTON* make_layout_button(const char* picture, int hit_type, const pugi::xml_node& place)
{
    auto* button = new KC_BUTTON();
    button->init(shell_texture(picture), nullptr, hit_type, 0, 0);
    button->set_position_xy(read_float(place, "pos_x"), read_float(place, "pos_y"));
    return button;
}

TITLE_OFFSET read_offset(const pugi::xml_node& place)
{
    return {read_float(place, "pos_x"), read_float(place, "pos_y")};
}

bool read_layout_flag(const pugi::xml_node& node)
{
    // A missing node counts as false, which leaves that caption hidden.
    return node && read_flag(node, "value");
}

// The offset counts from the button, so a caption follows its button through the slide. The cast
// drops the fraction of the sum: 300.5 + 10.25 is drawn at 310.
void draw_caption(KC_FONT* font, const KC_BUTTON* button, const TITLE_OFFSET& offset, const std::wstring& text)
{
    const KC_POINT at = button->get_position();
    font->draw_wide_text(static_cast<int>(at.m_x + offset.x), static_cast<int>(at.m_y + offset.y), text.c_str());
}

} // namespace

// Parts that were never built are null, which delete accepts. The particles are freed by their own
// member's destructor.
TITLE_SCREEN_STATE::~TITLE_SCREEN_STATE()
{
    for (KC_SPRITE* sprite : {m_title_back, m_title_logo, m_buttons_back, m_title_top})
        delete sprite;
    for (KC_BUTTON* button : {m_play_button, m_quit_button, m_players_button})
        delete button;
}

void MAHJONG_GAME_MANAGER::build_title()
{
    TITLE_SCREEN_STATE& title = m_title;
    // The background is the first part created and marks the title as built, so later calls change
    // nothing.
    if (title.m_title_back)
        return;
    const int w = game_width(), h = game_height();
    title.m_title_back = new KC_SPRITE(shell_texture("title_screen.jpg"));
    title.m_title_back->set_quad_size(static_cast<float>(w), static_cast<float>(h));
    // With the pivot in the centre, the position is the screen's middle: (512, 384) on a 1024 by
    // 768 screen.
    title.m_title_back->set_pivot_anchor(KC_ALIGN_CENTER, 0.0f, 0.0f);
    title.m_title_back->set_position(w * 0.5f, h * 0.5f, 0.0f);

    {
        const TAKEN_DOCUMENT legal("legalinfo.xml");
        if (legal.get()) {
            const pugi::xml_node root = legal.get()->document_element();
            title.m_legal_pos_x = read_int(root, "pos_x");
            title.m_legal_pos_y = read_int(root, "pos_y");
            // as_wide returns a string of its own, so the text outlives the document.
            title.m_legal_text = pugi::as_wide(root.attribute("value").value());
        }
    }

    // Without a layout every part stands at (0, 0) and no caption shows.
    const TAKEN_DOCUMENT layout_file("title_screen_logo.xml");
    // A null node's children are null nodes as well, so the lines below need no check of their own
    // for a missing layout.
    const pugi::xml_node layout = layout_file.get() ? layout_file.get()->document_element() : pugi::xml_node();
    title.m_title_logo = make_layout_sprite("logo.png", layout.child("logo"));
    title.m_buttons_back = make_layout_sprite("TitleScreenButtun_back.png", layout.child("btn_back"));
    if (const pugi::xml_node top = layout.child("title_top"))
        title.m_title_top = make_layout_sprite("title_top.png", top);
    title.m_play_button = make_layout_button("PlayButton.png", KC_HIT_RECTANGLE, layout.child("btn_play"));
    title.m_quit_button = make_layout_button("QuitButtin.png", KC_HIT_CIRCLE, layout.child("btn_quit"));
    title.m_players_button = make_layout_button("PlyersButton.png", KC_HIT_RECTANGLE, layout.child("btn_select"));
    title.m_quit_text_pos = read_offset(layout.child("pos_text_quit"));
    title.m_players_text_pos = read_offset(layout.child("pos_text_players"));
    title.m_play_text_pos = read_offset(layout.child("pos_text_play"));
    title.m_text_shift = read_offset(layout.child("text_shift"));
    title.m_is_show_text_quit = read_layout_flag(layout.child("m_is_show_text_quit"));
    title.m_is_show_text_players = read_layout_flag(layout.child("m_is_show_text_players"));
    title.m_is_show_text_play = read_layout_flag(layout.child("m_is_show_text_play"));
    load_title_particles();
}

void MAHJONG_GAME_MANAGER::load_title_particles()
{
    m_title.m_title_particles.load("TITLE_PARTICLES");
}

void MAHJONG_GAME_MANAGER::update_title_particles()
{
    m_title.m_title_particles.update();
}

void MAHJONG_GAME_MANAGER::draw_title_particles()
{
    m_title.m_title_particles.draw();
}

// The slide is relative: the group ends TITLE_SLIDE above where it stands now, so it has to be low
// beforehand. Play takes it from 200 to 800, and entering again brings it back to 200.
void MAHJONG_GAME_MANAGER::enter_title()
{
    if (m_black_mask)
        m_screen_fader.start(g_fade_in_out_time, m_black_mask, false);
    if (m_title.m_buttons_back) {
        const float y = sprite_y_of(m_title.m_buttons_back);
        m_menu_tween.start(y, y - TITLE_SLIDE, g_fade_in_out_time);
    }
    if (m_default_font)
        set_first_sprite_color(*m_default_font, get_consts().default_color);
}

// Plaque and buttons get the same shift, which keeps their spacing; greeting and captions are
// drawn from these positions and follow by themselves. The plaque must exist, which update_title
// checks first.
void MAHJONG_GAME_MANAGER::slide_title_group(float dy)
{
    TITLE_SCREEN_STATE& title = m_title;
    move_sprite_y(title.m_buttons_back, dy);
    for (KC_BUTTON* button : {title.m_play_button, title.m_quit_button, title.m_players_button})
        move_button_y(button, dy);
}

// Callers check m_name_box first, as it is used here unchecked.
void MAHJONG_GAME_MANAGER::open_name_entry()
{
    play_sound("button_click.ogg");
    if (m_default_font)
        m_default_font->m_alignment = KC_ALIGN_CENTER;
    m_name_box->show_question(m_ui_texts.profiles_dlg_create, game_width() / 2, game_height() / 2 - 16);
    // Input mode tells update_title_name_box to treat OK as a typed name instead of a confirmed
    // quit.
    m_name_box->m_input_mode = true;
}

// Returns KC_RESULT_ABORT only when the quit question gets OK; name entry returns 0 on every path,
// whether the name is accepted or not.
int MAHJONG_GAME_MANAGER::update_title_name_box()
{
    SELECT_PLAYER_MSG_BOX* box = m_name_box;
    if (!box->m_input_mode)
        return box->update() == MSG_BOX_OK ? KC_RESULT_ABORT : 0;
    // Focus is set again on each update, so typing keeps going to the name field.
    box->m_name_field->set_focused_tree(true);
    box->update_name_field();
    if (box->update() != MSG_BOX_OK)
        return 0;
    const std::wstring name = box->typed_name();
    // An empty name leaves the box open without a sound; a taken name, or a failed create_player,
    // leaves it open with the error sound.
    if (name.empty())
        return 0;
    if (player_name_taken(m_player_file_path, name)) {
        play_sound("error.ogg");
        return 0;
    }
    m_players_screen.m_selected_name = name;
    // Only a result of 1 counts as success. The box and the current player are still untouched
    // here, so a failure lets the user try again.
    if (create_player(name) != 1) {
        play_sound("error.ogg");
        return 0;
    }
    box->hide();
    box->m_input_mode = false;
    box->m_name_field->clear_text();
    // The player object is replaced, so pointers to the old one die here. rebuild_screens comes
    // after the replacement and therefore works with the new player.
    delete m_player;
    m_player = new MAHJONG_PLAYER(L"", m_player_file_path);
    rebuild_screens();
    m_count_up_active = false;
    if (m_default_font) {
        m_default_font->m_alignment = KC_ALIGN_CENTER;
        set_first_sprite_color(*m_default_font, get_consts().default_color);
    }
    build_intro_comic();
    return 0;
}

// Particles are updated before the early returns, so they keep moving through fades, slides and
// open boxes.
int MAHJONG_GAME_MANAGER::update_title()
{
    TITLE_SCREEN_STATE& title = m_title;
    update_title_particles();
    if (m_screen_fader.m_active || !title.m_buttons_back)
        return 0;
    if (m_menu_tween.m_active) {
        const float value = m_menu_tween.update();
        // The tween gives the plaque's absolute height, while the group moves by differences: a
        // value of 350 with the plaque at 320 shifts every part by 30.
        slide_title_group(value - sprite_y_of(title.m_buttons_back));
        return 0;
    }
    // Reached only with the slide at rest. On a 768-high screen, a group that Play moved from 200
    // to 800 passes the test.
    if (sprite_y_of(title.m_buttons_back) > static_cast<float>(game_height()))
        change_screen();
    if (m_name_box && m_name_box->is_shown())
        return update_title_name_box();

    // Worked out once, before the buttons are updated; Play and Players both decide by it.
    const bool has_name = m_player && !m_player->m_name.empty();
    if (title.m_play_button->update() == KC_RESULT_CLICKED) {
        // A named player starts the slide and gets the intro comic if it was not seen, or else the
        // pack screen. Without a name, Play opens name entry and the group stays in place.
        if (has_name) {
            play_sound("button_play_click.ogg");
            const float y = sprite_y_of(title.m_buttons_back);
            m_menu_tween.start(y, y + TITLE_SLIDE, g_fade_in_out_time);
            if (!m_player->m_seen_start_comics) {
                build_intro_comic();
            } else {
                m_requested_screen = SCREEN_PACKS;
                if (m_default_font)
                    m_default_font->m_alignment = KC_ALIGN_CENTER;
                // Returning here skips the other two buttons for this frame.
                return 0;
            }
        } else if (m_name_box) {
            open_name_entry();
        }
    }
    // The button's update stands first in the test, so it runs even without a box.
    if (title.m_quit_button->update() == KC_RESULT_CLICKED && m_name_box) {
        play_sound("button_click.ogg");
        m_name_box->show_question(m_ui_texts.title_dlg_exit_confirm, game_width() / 2, game_height() / 2 - 16);
        // Marks the box as the quit question, so that OK ends in KC_RESULT_ABORT.
        m_name_box->m_input_mode = false;
    }
    if (title.m_players_button->update() == KC_RESULT_CLICKED && m_name_box) {
        // Without a named player, name entry opens in place of the list.
        if (!has_name)
            open_name_entry();
        else
            open_players();
    }
    return 0;
}

// Draws from back to front: background, logo, plaque, buttons, particles, texts, box and finally
// the black mask, which has to come last to fade everything beneath it.
void MAHJONG_GAME_MANAGER::draw_title()
{
    TITLE_SCREEN_STATE& title = m_title;
    if (!title.m_title_back)
        return;
    const MAHJONG_CONSTS& consts = get_consts();
    title.m_title_back->draw();
    title.m_title_logo->draw();
    KC_FONT* font = m_default_font;
    if (font && !title.m_legal_text.empty()) {
        font->m_alignment = KC_ALIGN_CENTER;
        set_first_sprite_color(*font, consts.title);
        font->draw_wide_text(title.m_legal_pos_x, title.m_legal_pos_y, title.m_legal_text.c_str());
    }
    const KC_POINT plaque = title.m_buttons_back->get_position();
    // The greeting and the optional title_top share this point, taken from the plaque so that both
    // slide with it: a plaque at (400, 500) with a shift of (0, -30) gives (400, 470).
    const float greet_x = plaque.m_x + title.m_text_shift.x, greet_y = plaque.m_y + title.m_text_shift.y;
    title.m_buttons_back->draw();
    if (title.m_title_top)
        title.m_title_top->draw_at(greet_x, greet_y, 0.0f, 1.0f, 1.0f);
    for (KC_BUTTON* button : {title.m_quit_button, title.m_players_button, title.m_play_button})
        button->m_sprite->draw_with_parents();
    draw_title_particles();
    if (font) {
        // Table texts and names are drawn as they stand, never as formats.
        std::wstring greeting = m_ui_texts.title_txt_hello;
        // With the table text "Hello", a player named Ann is greeted as "Hello, Ann!"; without a
        // name the table text stands alone.
        if (m_player && !m_player->m_name.empty())
            greeting += L", " + m_player->m_name + L"!";
        font->m_alignment = KC_ALIGN_CENTER;
        set_first_sprite_color(*font, consts.player_name);
        font->draw_wide_text(static_cast<int>(greet_x), static_cast<int>(greet_y), greeting.c_str());
        // The colour belongs to the shared font and stays until it is set again, so the default
        // returns before the captions and the box are drawn.
        set_first_sprite_color(*font, consts.default_color);
        if (title.m_is_show_text_players)
            draw_caption(font, title.m_players_button, title.m_players_text_pos, m_ui_texts.title_btn_profiles);
        if (title.m_is_show_text_quit)
            draw_caption(font, title.m_quit_button, title.m_quit_text_pos, m_ui_texts.title_btn_exit);
        if (title.m_is_show_text_play)
            draw_caption(font, title.m_play_button, title.m_play_text_pos, m_ui_texts.title_btn_play);
        // Over the list, the list draws the box above itself.
        if (m_name_box && m_current_screen != SCREEN_PLAYERS)
            m_name_box->draw(font, L"");
    }
    if (m_black_mask)
        m_black_mask->draw();
}
