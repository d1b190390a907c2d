/*
 * Runs the list where a player is picked, added or deleted; the names come from the player file.
 * build_players lays the pieces out at rest, open_players moves them away by the slide offset and
 * slides them in, and close_players stores the choice and slides them out. The header's y is the
 * reference for the slides, for the rows' layout and for the test that the list has left. While
 * the name box shows a question it takes the input alone, and m_input_mode decides whether its OK
 * creates a player or deletes the selected one.
 */
#include "game/shell/game_manager.h"

#include <cstring>

#include <pugixml.hpp>

#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/linebox.h"
#include "engine/kit/sprite.h"
#include "engine/platform/input.h"
#include "game/audio/sound_effects.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/player_file.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/screens/screen_motion.h"
#include "game/shell/select_player_msg_box.h"
#include "game/shell/shell_sprites.h"
#include "game/view/sprite_color.h"

using namespace KEL;

namespace {

// The list's anchor: x0 = W div 2, first row at y0 = H div 2 - 146.
int list_x0()
{
    return game_width() / 2;
}

int list_y0()
{
    return game_height() / 2 - 146;
}

// Rows step by 1.15 delete-button heights less 5, truncated after each row.
double row_step(const KC_BUTTON* button)
{
    return button->m_sprite->quad_height() * 1.15 - 5.0;
}

KC_BUTTON* make_circle_button(const char* picture)
{
    auto* button = new KC_BUTTON();
    button->init(shell_texture(picture), nullptr, KC_HIT_CIRCLE, 0, 0);
    return button;
}

bool key_released(int key)
{
    return g_input && g_input->m_keys[key] == KC_KEY_RELEASED;
}

// Names are compared as exact UTF-8 bytes, so "Ann" and "ann" are two players. Without a match the
// result is a null node, which tests as false. The node is a handle into doc and must not outlive
// it.
pugi::xml_node find_player(pugi::xml_document& doc, const std::wstring& name)
{
    const std::string utf8 = pugi::as_utf8(name);
    for (pugi::xml_node player : doc.children("player"))
        if (utf8 == player.attribute("name").value())
            return player;
    return pugi::xml_node();
}

} // namespace

// A file that does not read counts as holding no such name, so the answer is false then too.
bool player_name_taken(const std::string& file_path, const std::wstring& name)
{
    pugi::xml_document doc;
    return read_player_document(file_path, doc) == PLAYER_FILE_OK && find_player(doc, name);
}

PLAYERS_SCREEN_STATE::~PLAYERS_SCREEN_STATE()
{
    clear_rows();
    delete m_players_header;
    delete m_players_selection;
    delete m_add_player_button;
    delete m_players_ok_button;
}

// The buttons are held by raw pointer, so they are deleted before the rows go. With no rows left
// no index is valid, hence -1.
void PLAYERS_SCREEN_STATE::clear_rows()
{
    for (PLAYER_ROW& row : m_player_rows)
        delete row.m_delete_button;
    m_player_rows.clear();
    m_selected_row = -1;
}

// Must run after each change to the rows: it places the delete buttons, makes the add button anew
// below the last row unless the list is full, and puts the marker back on the selected row. The
// shift lets it work away from the resting place: with the header 100 higher, the pieces are laid
// out 100 higher.
void MAHJONG_GAME_MANAGER::layout_player_rows()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    const CONST_POINT del = get_consts().pos_del_button_select_player;
    // The rows hang from the header, wherever the header stands now.
    const float shift = sprite_y_of(list.m_players_header) - static_cast<float>(game_height() / 2 - 18);
    double y = list_y0();
    for (PLAYER_ROW& row : list.m_player_rows) {
        row.m_delete_button->set_position_xy(del.x + 15.0f, static_cast<float>(y) + del.y + shift);
        // With a screen height of 768 and a button 30 high the step is 29.5, and y runs 238, 267,
        // 296.
        y = static_cast<int>(y + row_step(row.m_delete_button));
    }
    delete list.m_add_player_button;
    list.m_add_player_button = nullptr;
    if (static_cast<int>(list.m_player_rows.size()) < MAX_PLAYER_ROWS) {
        list.m_add_player_button = make_circle_button("PlusButton_smoll.png");
        list.m_add_player_button->set_position_xy(static_cast<float>(list_x0() - 201), static_cast<float>(y) + shift);
    }
    place_player_selection();
}

void MAHJONG_GAME_MANAGER::place_player_selection()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    const int rows = static_cast<int>(list.m_player_rows.size());
    // After a deletion the index stays and so names the row that moved up. If the last of three
    // rows went, 2 becomes 1; with no rows left it becomes -1 and the marker is not moved.
    if (list.m_selected_row >= rows)
        list.m_selected_row = rows - 1;
    if (list.m_selected_row < 0)
        return;
    const float y = list.m_player_rows[list.m_selected_row].m_delete_button->get_position().m_y;
    list.m_players_selection->set_position(static_cast<float>(list_x0() + 52), y, 0.0f);
}

void MAHJONG_GAME_MANAGER::build_players()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    const MAHJONG_CONSTS& consts = get_consts();
    delete list.m_players_header;
    list.m_players_header = new KC_SPRITE(shell_texture("ChangePlayerScreenTitle_back.png"));
    list.m_players_header->set_position(static_cast<float>(list_x0()), static_cast<float>(game_height() / 2 - 18), 0.0f);
    delete list.m_players_selection;
    list.m_players_selection = new KC_SPRITE(shell_texture("ChangePlayerScreenTitle_select.png"));
    // One name box for the manager's life: rebuilding it while it slides out
    // (after a name was accepted) would make it vanish at once.
    if (!m_name_box)
        m_name_box = new SELECT_PLAYER_MSG_BOX(m_default_font);

    // Clearing comes before reading, so a file that does not read leaves an empty list with
    // nothing selected.
    list.clear_rows();
    pugi::xml_document doc;
    if (read_player_document(m_player_file_path, doc) == PLAYER_FILE_OK) {
        const char* last = doc.child("lastplayer").attribute("lpname").value();
        for (pugi::xml_node player : doc.children("player")) {
            if (static_cast<int>(list.m_player_rows.size()) == MAX_PLAYER_ROWS)
                break;
            // The row is not added yet, so the current size is the index it will get. If lpname
            // matches no row, the selection stays at -1.
            if (!std::strcmp(player.attribute("name").value(), last))
                list.m_selected_row = static_cast<int>(list.m_player_rows.size());
            list.m_player_rows.push_back({pugi::as_wide(player.attribute("name").value()),
                                          make_circle_button("DeleteButton_smoll.png")});
        }
    }
    layout_player_rows();
    if (!list.m_players_ok_button) {
        list.m_players_ok_button = make_circle_button("Ok_middle.png");
        list.m_players_ok_button->set_position_xy(consts.pos_btn_ok_add_player.x, consts.pos_btn_ok_add_player.y);
    }
}

// Needs build_players to have run, since the header and the OK button are used without a test. The
// pieces are first moved by the slide offset; the tween then leads the header back to rest, and
// update_players takes the other pieces along.
void MAHJONG_GAME_MANAGER::open_players()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    const MAHJONG_CONSTS& consts = get_consts();
    const float slide = static_cast<float>(consts.m_slide_offset);
    play_sound("button_click.ogg");
    m_current_screen = SCREEN_PLAYERS;
    if (m_default_font)
        m_default_font->m_alignment = KC_ALIGN_TOP_LEFT;
    move_sprite_y(list.m_players_header, slide);
    const KC_POINT header = list.m_players_header->get_position();
    // Placed from the header, so this has to follow the header's move; the button then needs no
    // move of its own.
    list.m_players_ok_button->set_position_xy(header.m_x + consts.pos_ok_button_select_player.x,
                                              header.m_y + consts.pos_ok_button_select_player.y);
    move_button_y(list.m_add_player_button, slide);
    move_sprite_y(list.m_players_selection, slide);
    for (PLAYER_ROW& row : list.m_player_rows)
        move_button_y(row.m_delete_button, slide);
    m_menu_tween.start(header.m_y, static_cast<float>(game_height() / 2 - 18), g_fade_in_out_time);
    if (m_dim_layer)
        m_screen_fader.start(g_fade_in_out_time, m_dim_layer, true);
}

void MAHJONG_GAME_MANAGER::slide_players(float dy)
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    move_sprite_y(list.m_players_header, dy);
    move_sprite_y(list.m_players_selection, dy);
    move_button_y(list.m_players_ok_button, dy);
    move_button_y(list.m_add_player_button, dy);
    for (PLAYER_ROW& row : list.m_player_rows)
        move_button_y(row.m_delete_button, dy);
}

// Handles OK in the name box. An empty name does nothing and leaves the box open, a taken one
// shows the hint, and a failed save only sounds the error. The row is added only after
// create_player has reported success.
void MAHJONG_GAME_MANAGER::add_typed_player()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    SELECT_PLAYER_MSG_BOX* box = m_name_box;
    // A copy, as the field is cleared before the name goes into the new row.
    const std::wstring name = box->typed_name();
    if (name.empty())
        return;
    list.m_selected_name = name;
    if (player_name_taken(m_player_file_path, name)) {
        play_sound("error.ogg");
        box->m_show_hint = true;
        box->m_name_field->set_focused_tree(true);
        return;
    }
    box->m_show_hint = false;
    if (create_player(name) != 1) {
        play_sound("error.ogg");
        return;
    }
    box->hide();
    box->m_input_mode = false;
    box->m_name_field->clear_text();
    list.m_player_rows.push_back({name, make_circle_button("DeleteButton_smoll.png")});
    list.m_selected_row = static_cast<int>(list.m_player_rows.size()) - 1;
    layout_player_rows();
}

// The file changes first and the list after it, so a failed write leaves the row and the loaded
// player as they were. It works on m_selected_row, which update_players sets to the clicked row
// before it asks.
void MAHJONG_GAME_MANAGER::delete_selected_player()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    SELECT_PLAYER_MSG_BOX* box = m_name_box;
    pugi::xml_document doc;
    // A file that does not read is never written over: the deletion is dropped.
    if (list.m_selected_row < 0 || read_player_document(m_player_file_path, doc) != PLAYER_FILE_OK) {
        box->hide();
        return;
    }
    PLAYER_ROW& row = list.m_player_rows[list.m_selected_row];
    if (pugi::xml_node player = find_player(doc, row.m_name))
        doc.remove_child(player);
    box->hide();
    // The row goes only once the file no longer holds the player.
    if (write_player_document(m_player_file_path, doc) != 1) {
        play_sound("error.ogg");
        return;
    }
    // Leaving the list then reloads the profile named by lastplayer.
    if (m_player)
        m_player->m_name.clear();
    // row refers into the vector, so its button has to be freed before erase moves the later rows
    // into its place.
    delete row.m_delete_button;
    list.m_player_rows.erase(list.m_player_rows.begin() + list.m_selected_row);
    layout_player_rows();
    if (list.m_player_rows.empty()) {
        // Someone has to play: the name box opens and cannot be cancelled by its button.
        box->show_question(m_ui_texts.profiles_dlg_create, game_width() / 2, game_height() / 2 - 16);
        box->m_input_mode = true;
        // update_players_name_box also ignores a cancel while there are no rows.
        box->m_second_button->set_disabled();
        box->m_name_field->set_focused_tree(true);
    }
}

void MAHJONG_GAME_MANAGER::update_players_name_box()
{
    SELECT_PLAYER_MSG_BOX* box = m_name_box;
    if (box->m_input_mode) {
        // create_player turns the loaded profile into the new one even if the save then fails, so
        // the profile must be loaded again on leaving the list. Setting this as soon as a name is
        // asked for covers each way out of the box.
        m_players_screen.m_force_player_reload = true;
        box->m_name_field->set_focused_tree(true);
        box->m_name_field->m_enabled = true;
        box->update_name_field();
        const int answer = box->update();
        if (answer == MSG_BOX_OK) {
            add_typed_player();
        } else if (answer == MSG_BOX_CANCEL && !m_players_screen.m_player_rows.empty()) {
            box->m_input_mode = false;
            box->m_name_field->clear_text();
        }
        return;
    }
    if (box->update() == MSG_BOX_OK)
        delete_selected_player();
}

// Stores the selected name as lastplayer and starts the slide-out; the reload and the return to
// the title are left to update_players. With no row selected, or a file that does not read,
// m_selected_name keeps its old value.
void MAHJONG_GAME_MANAGER::close_players()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    play_sound("button_click.ogg");
    pugi::xml_document doc;
    if (read_player_document(m_player_file_path, doc) == PLAYER_FILE_OK && list.m_selected_row >= 0) {
        const std::wstring& name = list.m_player_rows[list.m_selected_row].m_name;
        if (pugi::xml_attribute last = doc.child("lastplayer").attribute("lpname")) {
            last = pugi::as_utf8(name).c_str();
            write_player_document(m_player_file_path, doc);
        }
        list.m_selected_name = name;
    }
    // The target is an absolute y, and update_players knows the closed list by a header y below 0,
    // so m_slide_offset has to be negative.
    m_menu_tween.start(sprite_y_of(list.m_players_header), static_cast<float>(get_consts().m_slide_offset),
                       g_fade_in_out_time);
    if (m_dim_layer)
        m_screen_fader.start(g_fade_in_out_time, m_dim_layer, false);
}

// Four states are checked in order: sliding, slid out, name box open, list at rest. Only the last
// one reaches the rows and their buttons.
void MAHJONG_GAME_MANAGER::update_players()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    if (m_menu_tween.m_active) {
        const float value = m_menu_tween.update();
        slide_players(value - sprite_y_of(list.m_players_header));
        return;
    }
    if (sprite_y_of(list.m_players_header) < 0.0f) {
        // The dim layer may still be fading when the slide has ended; the title waits for it.
        if (m_screen_fader.m_active)
            return;
        // The profile is loaded again if another name was chosen, if a deletion cleared the loaded
        // name, or if the box had asked for a new name. Otherwise the loaded player is kept.
        if (!m_player || m_player->m_name != list.m_selected_name || list.m_force_player_reload) {
            list.m_force_player_reload = false;
            delete m_player;
            m_player = new MAHJONG_PLAYER(L"", m_player_file_path);
            rebuild_screens();
            apply_options();
            m_count_up_active = false;
            if (m_default_font)
                m_default_font->m_alignment = KC_ALIGN_CENTER;
        }
        m_current_screen = SCREEN_TITLE;
        return;
    }
    if (m_name_box->m_question_shown) {
        update_players_name_box();
        return;
    }

    const int x0 = list_x0();
    const bool released = key_released(KC_MOUSE_LEFT);
    for (size_t i = 0; i < list.m_player_rows.size(); ++i) {
        PLAYER_ROW& row = list.m_player_rows[i];
        if (row.m_delete_button->update() == KC_RESULT_CLICKED) {
            play_sound("button_click.ogg");
            // Selected before the question is put, since delete_selected_player removes whatever
            // row is selected when OK comes.
            list.m_selected_row = static_cast<int>(i);
            place_player_selection();
            // The name is appended as it stands: the box draws its text literally.
            m_name_box->show_question(m_ui_texts.profiles_dlg_delete + L"\n" + row.m_name + L"?", game_width() / 2,
                                      game_height() / 2 - 16);
            // Makes OK mean deletion; left true from an earlier entry, it would create a player
            // instead.
            m_name_box->m_input_mode = false;
            m_name_box->m_show_hint = false;
            return;
        }
        if (released && g_mouse_position) {
            const float b = row.m_delete_button->get_position().m_y;
            const float w = row.m_delete_button->m_sprite->quad_width();
            const int mx = g_mouse_position[0], my = g_mouse_position[1];
            // The row's strip is 504 wide and as high as the button is wide, centred on the
            // button's y. With x0 = 512, a button at y 238 and w = 40 it covers 292 to 796 across
            // and 218 to 258 down.
            if (mx >= x0 - 220 && mx <= x0 - 220 + 504 && my >= b - w / 2 && my <= b - w / 2 + w) {
                list.m_selected_row = static_cast<int>(i);
                place_player_selection();
            }
        }
    }
    // Enter and Escape do the same as OK, so Escape too stores the selected player.
    if (list.m_players_ok_button->update() == KC_RESULT_CLICKED || key_released(KC_KEY_ENTER) ||
        key_released(KC_KEY_ESCAPE)) {
        close_players();
        return;
    }
    if (list.m_add_player_button && list.m_add_player_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        if (m_default_font)
            m_default_font->m_alignment = KC_ALIGN_CENTER;
        m_name_box->show_question(m_ui_texts.profiles_dlg_create, game_width() / 2, game_height() / 2 - 16);
        m_name_box->m_show_hint = false;
        m_name_box->m_input_mode = true;
        m_name_box->m_name_field->set_focused_tree(true);
    }
}

void MAHJONG_GAME_MANAGER::draw_players()
{
    PLAYERS_SCREEN_STATE& list = m_players_screen;
    const MAHJONG_CONSTS& consts = get_consts();
    if (m_dim_layer)
        m_dim_layer->draw();
    list.m_players_header->draw();
    if (list.m_selected_row >= 0)
        list.m_players_selection->draw();
    KC_FONT* font = m_default_font;
    if (font) {
        font->m_alignment = KC_ALIGN_TOP_LEFT;
        set_first_sprite_color(*font, consts.color_black_txt);
    }
    for (PLAYER_ROW& row : list.m_player_rows) {
        const KC_POINT at = row.m_delete_button->get_position();
        if (font)
            font->draw_wide_text(list_x0() - 176, static_cast<int>(at.m_y - 10.0f), row.m_name.c_str());
        row.m_delete_button->m_sprite->draw_with_parents();
    }
    if (list.m_add_player_button)
        list.m_add_player_button->m_sprite->draw_with_parents();
    list.m_players_ok_button->m_sprite->draw_with_parents();
    if (m_title_font) {
        const KC_POINT header = list.m_players_header->get_position();
        const CONST_POINT t = consts.pos_title_text_select_player;
        set_first_sprite_color(*m_title_font, consts.color_black_txt);
        m_title_font->draw_wide_text(static_cast<int>(header.m_x + t.x), static_cast<int>(header.m_y + t.y - 10.0f),
                                     m_ui_texts.profiles_txt_header.c_str());
        // Puts the title font's usual colour back after the black used for this heading.
        set_first_sprite_color(*m_title_font, consts.title);
    }
    if (font) {
        // Drawn last, over the list, and without asking whether a question is shown, so the box
        // stays visible while it slides out.
        m_name_box->draw(font, m_ui_texts.profiles_dlg_exist);
        font->m_alignment = KC_ALIGN_CENTER;
    }
}

// Turns m_player into a fresh profile with this name and saves it; add_typed_player takes 1 as
// success. m_player stays changed and the options are applied even if the save fails.
int MAHJONG_GAME_MANAGER::create_player(const std::wstring& name)
{
    if (!m_player)
        m_player = new MAHJONG_PLAYER(name, m_player_file_path);
    m_player->reset_to_defaults(name);
    const int saved = m_player->save(m_player_file_path.c_str());
    apply_options();
    return saved;
}
