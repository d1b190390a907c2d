/*
 * Runs the options panel: it builds the controls, slides them in and out, reads them each frame
 * and carries the choices into the player's profile. Volumes are heard while a slider is dragged,
 * but the profile changes when the panel is confirmed; it is then saved and applied to cursor,
 * sound, window and controls. Opening and closing share m_menu_tween with the menu bar, here
 * carrying the panel's y instead of the bar's x. Controls are laid out at their open places and
 * from then on moved together. The tile set chooser counts from 0, while the profile stores the
 * number from 1 as text.
 */
#include "game/shell/game_manager.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/progress_bar.h"
#include "engine/kit/slider.h"
#include "engine/kit/sprite.h"
#include "engine/kit/toggle_button.h"
#include "engine/kit/transform.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/resources/resource_manager.h"
#include "engine/services/analytics_registry.h"
#include "game/audio/music_player.h"
#include "game/audio/sound_effects.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/taken_document.h"
#include "game/shell/shell_sprites.h"
#include "game/view/sprite_color.h"

using namespace KEL;

OPTIONS_STATE::OPTIONS_STATE() = default;
// Defined here, where the headers of the controls are included, because a unique_ptr needs the
// complete type to delete what it holds.
OPTIONS_STATE::~OPTIONS_STATE() = default;

namespace {

constexpr float NEIGHBOUR_SCALE = 0.8f;
constexpr float NEIGHBOUR_STEP = 70.0f;
// Where the chooser keeps the pictures it does not show.
constexpr float AWAY = -9000.0f;
// The knob cannot reach the ends of its bar: the slider shows volumes inside
// the range it can reach.
constexpr double SHOWN_LOWEST = 0.08;
constexpr double SHOWN_HIGHEST = 0.9;

// True for a key in its released state, not for one held down. Mouse buttons use the same table,
// and without an input object nothing counts as released.
bool key_released(int code)
{
    return g_input && g_input->m_keys[code] == KC_KEY_RELEASED;
}

std::unique_ptr<KC_BUTTON> make_button(const char* picture, float x, float y)
{
    auto button = std::make_unique<KC_BUTTON>(shell_texture(picture), nullptr, KC_HIT_CIRCLE, 0, 0);
    button->set_position_xy(x, y);
    return button;
}

std::unique_ptr<KC_TOGGLE_BUTTON> make_check_box(float x, float y)
{
    auto box = std::make_unique<KC_TOGGLE_BUTTON>(shell_texture("Options_button.png"));
    box->set_position_xy(x, y);
    return box;
}

void move_button(KC_BUTTON& button, float dy)
{
    const KC_POINT at = button.get_position();
    button.set_position_xy(at.m_x, at.m_y + dy);
}

void move_sprite(KC_SPRITE& sprite, float dy)
{
    const KC_POINT at = sprite.get_position();
    sprite.set_position(at.m_x, at.m_y + dy, 0.0f);
}

// The knob stands at the bar's fraction.
void place_knob(KC_GUI_SLIDER& slider)
{
    // The bar's position is its centre. At x 400 with a width of 200 and a fraction of 0.25 the
    // knob stands at 400 - 100 + 50 = 350.
    const KC_GUI_PROGRESS_BAR& bar = *slider.m_bar;
    const float width = static_cast<float>(bar.m_width);
    slider.m_knob->set_position(bar.m_transform->m_position_x - width * 0.5f + bar.m_fraction * width,
                                bar.m_transform->m_position_y, 0.0f);
}

// The bar moves first, because the knob's place is worked out from it.
void place_slider(KC_GUI_SLIDER& slider, float x, float y)
{
    slider.m_bar->set_position(x, y, 0.0f);
    place_knob(slider);
}

std::unique_ptr<KC_GUI_SLIDER> make_slider(float volume, CONST_POINT at)
{
    auto slider = std::make_unique<KC_GUI_SLIDER>(shell_texture("sound_slider.png"), shell_texture("Runner_button.png"));
    slider->m_bar->set_percent(volume * 100.0f);
    slider->m_bar->m_minimum = 0.0f;
    slider->m_bar->m_maximum = 100.0f;
    place_slider(*slider, at.x, at.y);
    return slider;
}

// Clamps what is shown, not the volume itself: 0 puts the knob at 8 % and 1 at 90 %. The 8 % is
// under the limit in slider_volume, so silence reads back as 0.
void show_volume(KC_GUI_SLIDER* slider, float volume)
{
    if (!slider)
        return;
    double shown = volume;
    if (shown > SHOWN_HIGHEST)
        shown = SHOWN_HIGHEST;
    if (shown < SHOWN_LOWEST)
        shown = SHOWN_LOWEST;
    slider->m_bar->set_percent(static_cast<float>(shown) * 100.0f);
    place_knob(*slider);
}

void set_checked(KC_TOGGLE_BUTTON* box, bool checked)
{
    if (!box)
        return;
    // A press or hover left from the last use is dropped, so it cannot carry over into the new
    // state. set_normal has to run before the checked state is written, or it would undo it.
    box->m_left_armed = false;
    box->m_right_armed = false;
    box->m_hovered_checked = false;
    box->set_normal();
    if (checked)
        box->m_state = KC_BUTTON_CHECKED;
}

bool is_checked(const KC_TOGGLE_BUTTON* box)
{
    return box && box->m_state == KC_BUTTON_CHECKED;
}

// One call: SDL keeps a flag, not the counter that a loop would wait on.
void show_system_cursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

// Window and renderer follow the profile's full-screen choice; either one
// lagging behind is switched as well.
void apply_full_screen(bool full_screen)
{
    if (!g_app)
        return;
    // Set ahead of the early return, so it holds even when no mode changes.
    g_app->m_use_desktop_resolution = 1;
    const bool window_differs = g_window && bool(g_window->m_full_screen) != full_screen;
    const bool render_differs = g_render && bool(g_render->m_full_screen) != full_screen;
    // Skips the mode switch when the application, window and renderer already agree with the
    // choice. A missing window or renderer counts as agreeing.
    if (!window_differs && !render_differs && bool(g_app->m_full_screen) == full_screen)
        return;
    g_app->m_full_screen = full_screen;
    const int w = game_width(), h = game_height();
    if (g_window)
        g_window->set_mode(w, h, full_screen, true);
    if (g_render)
        g_render->set_mode(w, h, full_screen, g_app->m_use_desktop_resolution != 0);
}

} // namespace

// Turns the stored number into an index: with five sets, "3" gives 2. Text such as "2a", "0" or
// "6" gives 0, the first set, and so does any text when count is 0.
int tile_set_index_of(const std::string& tile_set, int count)
{
    const char* text = tile_set.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would otherwise reject
    // a good number.
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || number < 1 || number > count)
        return 0;
    return static_cast<int>(number - 1);
}

// The lowest part of the bar means silence, as the knob cannot be dragged down to zero. A fraction
// of 0.08 gives 0, while 0.5 stays 0.5.
float slider_volume(float fraction)
{
    // Compared in single precision: the knob at 12 % gives 0.12f, which is
    // a volume, though it lies a hair below 0.12.
    return fraction < 0.12f ? 0.0f : fraction;
}

// Replaces each control on every call. All of them are first placed where they stand when the
// panel is open and then moved out together at the end, so later slides need just one distance.
void MAHJONG_GAME_MANAGER::build_options()
{
    OPTIONS_STATE& o = m_options;
    const MAHJONG_CONSTS& c = get_consts();
    const int w = game_width(), h = game_height();
    o.m_panel = std::make_unique<KC_SPRITE>(shell_texture("OptionsPanel_back.png"));
    o.m_panel->set_position(static_cast<float>(w / 2), static_cast<float>(h / 2 - 18), 0.0f);
    // Read while the panel is at its open place, because the credits button is positioned relative
    // to it.
    const KC_POINT panel = o.m_panel->get_position();
    o.m_ok_button = make_button("Ok_middle.png", c.pos_options_ok_btn.x, c.pos_options_ok_btn.y);
    register_repository("data/surfaces/options", "");

    const float sound = m_player ? m_player->m_sound_volume : 0.0f;
    const float music = m_player ? m_player->m_music_volume : 0.0f;
    o.m_sound_slider = make_slider(sound, c.pos_sound_slider);
    o.m_music_slider = make_slider(music, c.pos_music_slider);
    o.m_fullscreen_checkbox = make_check_box(c.pos_fullscr_checkbox.x, c.pos_fullscr_checkbox.y);
    o.m_cursor_checkbox = make_check_box(c.pos_cursor_checkbox.x, c.pos_cursor_checkbox.y);
    o.m_credits_button = std::make_unique<KC_BUTTON>(shell_texture("Credits_button.png"), nullptr, KC_HIT_RECTANGLE, 0, 0);
    o.m_credits_button->set_position_xy(panel.m_x + c.pos_credits_btn.x, panel.m_y + c.pos_credits_btn.y);

    const float cx = static_cast<float>(w / 2 - 95), cy = static_cast<float>(h / 2 + 95);
    o.m_tile_set_left_button = make_button("LeftPoint_smoll.png", cx - 105.0f, cy - 18.0f);
    o.m_tile_set_right_button = make_button("RightPoint_smoll.png", cx + 294.0f + 6.0f, cy - 18.0f);

    // The pictures are appended below, so a second build would list them twice without this.
    o.m_tile_set_pictures.clear();
    const TAKEN_DOCUMENT tiles("tiles.xml");
    if (tiles.get()) {
        // The order of the elements in the document is the index of the set. Changing that order
        // changes which set a number saved in a profile selects. Without the document the list
        // stays empty and the chooser does nothing.
        for (pugi::xml_node set : tiles.get()->child("tiles").children()) {
            auto picture = std::make_unique<KC_SPRITE>(shell_texture(set.attribute("options_btn").value()));
            picture->set_position(AWAY, -AWAY, 0.0f);
            picture->m_transform->m_scale_x = picture->m_transform->m_scale_y = NEIGHBOUR_SCALE;
            o.m_tile_set_pictures.push_back(std::move(picture));
        }
    }
    const int count = static_cast<int>(o.m_tile_set_pictures.size());
    // The saved index is what confirm_options compares with to tell a new choice from an unchanged
    // one.
    m_tile_set_index = o.m_tile_set_saved_index = m_player ? tile_set_index_of(m_player->m_tileset, count) : 0;
    select_tile_set(m_tile_set_index);

    move_options_panel(static_cast<float>(c.m_slide_offset));
    m_tile_set_changed = false;
}

// Uses the controls without null tests, so build_options must have run. Parked pictures are
// shifted as well and remain far outside the view.
void MAHJONG_GAME_MANAGER::move_options_panel(float dy)
{
    OPTIONS_STATE& o = m_options;
    move_sprite(*o.m_panel, dy);
    for (KC_BUTTON* button : {o.m_ok_button.get(), o.m_credits_button.get(), o.m_tile_set_left_button.get(),
                              o.m_tile_set_right_button.get()})
        move_button(*button, dy);
    move_button(*o.m_fullscreen_checkbox, dy);
    move_button(*o.m_cursor_checkbox, dy);
    // Goes through place_slider, so each knob is set from its bar's new place and fraction instead
    // of being shifted separately.
    for (KC_GUI_SLIDER* slider : {o.m_sound_slider.get(), o.m_music_slider.get()})
        place_slider(*slider, slider->m_bar->m_transform->m_position_x, slider->m_bar->m_transform->m_position_y + dy);
    for (auto& picture : o.m_tile_set_pictures)
        move_sprite(*picture, dy);
}

// Shows the chosen picture at full size between the arrows, with smaller neighbours beside it. One
// step past either end wraps around: -1 becomes the last picture and count becomes 0. Places are
// taken from the arrows, so the call is also right while the panel is moved out.
void MAHJONG_GAME_MANAGER::select_tile_set(int index)
{
    OPTIONS_STATE& o = m_options;
    const int count = static_cast<int>(o.m_tile_set_pictures.size());
    if (count == 0 || !o.m_tile_set_left_button)
        return;
    if (index < 0)
        index = count - 1;
    if (index >= count)
        index = 0;
    // Every picture leaves first, so none that stood beside the old choice
    // stays drawn under or over the new one.
    for (auto& picture : o.m_tile_set_pictures) {
        picture->m_transform->m_scale_x = picture->m_transform->m_scale_y = NEIGHBOUR_SCALE;
        picture->set_position(AWAY, AWAY, 0.0f);
    }
    m_tile_set_index = index;
    const KC_POINT left = o.m_tile_set_left_button->get_position();
    const KC_POINT right = o.m_tile_set_right_button->get_position();
    // The middle between the arrows, cut to a whole pixel: arrows at 312 and 717 give 514.5 and so
    // 514.
    const float x0 = static_cast<float>(static_cast<int>(left.m_x + (right.m_x - left.m_x) * 0.5f));
    const float y0 = static_cast<float>(static_cast<int>(left.m_y));
    const int reach = count >= 5 ? 2 : 1;
    for (int step = -reach; step <= reach; ++step) {
        // The remainder of a negative number is negative in C++, so count is added before the
        // second one. Index 0 with step -1 of 5 gives -1, then 4.
        const int shown = ((index + step) % count + count) % count;
        // With a single picture the neighbours are the picture itself and are skipped. With two,
        // both sides name the same picture, and the later step leaves it on the right.
        if (step != 0 && shown == index)
            continue;
        o.m_tile_set_pictures[shown]->set_position(x0 + step * NEIGHBOUR_STEP, y0, 0.0f);
    }
    KC_TRANSFORM& selected = *o.m_tile_set_pictures[index]->m_transform;
    selected.m_scale_x = selected.m_scale_y = 1.0f;
    o.m_tile_set_pictures[index]->set_position(x0, y0, 0.0f);
}

// Slides from wherever the panel stands to the same height build_options used for the open place.
// Without a built panel the call does nothing, and the open flag stays unset.
void MAHJONG_GAME_MANAGER::open_options()
{
    if (!m_options.m_panel)
        return;
    if (m_dim_layer)
        m_screen_fader.start(g_fade_in_out_time, m_dim_layer, true);
    m_menu_tween.start(m_options.m_panel->get_position().m_y, static_cast<float>(game_height() / 2 - 18),
                       g_fade_in_out_time);
    m_options_open = true;
}

// Each stage that applies ends the frame: open credits take all input, then a slide, then the
// closed test. The controls respond only when the panel is at rest.
void MAHJONG_GAME_MANAGER::update_options()
{
    OPTIONS_STATE& o = m_options;
    if (!o.m_panel) {
        m_options_open = false;
        return;
    }
    if (o.m_credits_open) {
        update_credits();
        return;
    }
    if (m_menu_tween.m_active) {
        const float value = m_menu_tween.update();
        // The tween gives the panel's new y; the controls follow by the difference from its
        // present y.
        move_options_panel(value - o.m_panel->get_position().m_y);
        return;
    }
    // Slid out: closed, and nothing on it answers the mouse or keys any more.
    if (o.m_panel->get_position().m_y < 0.0f) {
        m_options_open = false;
        return;
    }
    // Updated before the keys are tested, so the button keeps its state current even in a frame
    // where a key confirms.
    const bool ok_clicked = o.m_ok_button->update() == KC_RESULT_CLICKED;
    // Escape confirms just like Enter and the OK button, so the choices are stored in each case.
    if (ok_clicked || key_released(KC_KEY_ENTER) || key_released(KC_KEY_ESCAPE)) {
        confirm_options();
        return;
    }
    if (o.m_sound_slider->update()) {
        set_sound_volume(slider_volume(o.m_sound_slider->m_bar->m_fraction));
        // The click sounds when the knob is let go, after the new volume is set, and so serves as
        // a sample of it.
        if (key_released(KC_MOUSE_LEFT))
            play_sound("button_click.ogg");
    }
    // The slider's update stands first in the condition, so the knob still moves when music is off
    // or there is no player for it.
    if (o.m_music_slider->update() && get_consts().MUSIC && g_music_player)
        g_music_player->set_volume(slider_volume(o.m_music_slider->m_bar->m_fraction));
    if (o.m_credits_button->update() == KC_RESULT_CLICKED) {
        open_credits();
        return;
    }
    // A click on a check box changes just the box; cursor and window follow in apply_options after
    // confirming.
    if (o.m_cursor_checkbox->update() == KC_RESULT_CLICKED)
        play_sound("button_click.ogg");
    if (o.m_fullscreen_checkbox->update() == KC_RESULT_CLICKED)
        play_sound("button_click.ogg");
    if (o.m_tile_set_right_button->update() == KC_RESULT_CLICKED)
        select_tile_set(m_tile_set_index + 1);
    else if (o.m_tile_set_left_button->update() == KC_RESULT_CLICKED)
        select_tile_set(m_tile_set_index - 1);
}

// Copies the controls into the profile, saves it, applies it and sends the panel out. Without a
// player just the closing part runs.
void MAHJONG_GAME_MANAGER::confirm_options()
{
    OPTIONS_STATE& o = m_options;
    play_sound("button_click.ogg");
    if (MAHJONG_PLAYER* player = m_player) {
        const std::string before = player->m_tileset;
        // Without a chooser picture there is no choice to store.
        if (!o.m_tile_set_pictures.empty()) {
            player->m_tileset = std::to_string(m_tile_set_index + 1);
            // Counts and logs a change once: confirming again with the same set finds the saved
            // index equal. The event carries the index, so the third picture is stored as "3" and
            // logged as 2.
            if (m_tile_set_index != o.m_tile_set_saved_index) {
                ++player->m_count_change_title;
                o.m_tile_set_saved_index = m_tile_set_index;
                KCAnalyticsRegistry::instance()->log_event(
                    "CHANGE_TITLE", {{"current_title", std::to_string(m_tile_set_index)},
                                     {"number", std::to_string(player->m_count_change_title)}});
            }
        }
        player->m_custom_cursor = is_checked(o.m_cursor_checkbox.get());
        // A new set during play starts the slide of the board's motion and raises
        // m_tile_set_changed. On other screens the new number in the profile is enough.
        if (m_current_screen == SCREEN_PLAYING && player->m_tileset != before && m_board && m_board->m_play) {
            m_board->m_play->m_motion.start_slide();
            m_tile_set_changed = true;
        }
        player->m_sound_volume = slider_volume(o.m_sound_slider->m_bar->m_fraction);
        player->m_music_volume = slider_volume(o.m_music_slider->m_bar->m_fraction);
        player->m_full_screen = is_checked(o.m_fullscreen_checkbox.get());
        // Comes after all controls are copied. apply_options writes the profile back into the
        // controls, so a choice not yet copied would be lost there.
        player->save(m_player_file_path.c_str());
        apply_options();
    }
    if (m_dim_layer)
        m_screen_fader.start(g_fade_in_out_time, m_dim_layer, false);
    // m_options_open stays set during the slide, so the panel is still updated and drawn;
    // update_options clears it once the panel is above the screen.
    m_menu_tween.start(o.m_panel->get_position().m_y, static_cast<float>(get_consts().m_slide_offset),
                       g_fade_in_out_time);
    if (m_menu_bar.m_options_button)
        m_menu_bar.m_options_button->set_normal();
}

// Goes one way, from the profile to the system and the controls. The helpers accept missing
// controls and the chooser is skipped when empty, so it can also run before build_options.
void MAHJONG_GAME_MANAGER::apply_options()
{
    if (!m_player)
        return;
    OPTIONS_STATE& o = m_options;
    const MAHJONG_PLAYER& player = *m_player;
    show_system_cursor(!player.m_custom_cursor);
    set_checked(o.m_cursor_checkbox.get(), player.m_custom_cursor);

    set_sound_volume(player.m_sound_volume);
    show_volume(o.m_sound_slider.get(), player.m_sound_volume);
    if (get_consts().MUSIC && g_music_player)
        g_music_player->set_volume(player.m_music_volume);
    show_volume(o.m_music_slider.get(), player.m_music_volume);

    apply_full_screen(player.m_full_screen);
    set_checked(o.m_fullscreen_checkbox.get(), player.m_full_screen);
    if (player.m_full_screen) {
        m_side_bars = false;
        m_top_bottom_bars = false;
        const float dw = static_cast<float>(g_desktop_width), dh = static_cast<float>(g_desktop_height);
        const float gw = static_cast<float>(game_width()), gh = static_cast<float>(game_height());
        // A desktop of the game's own 4:3 shape needs no bars.
        if (dw > 0.0f && dh > 0.0f && dh / dw != 0.75f) {
            // The direction with the larger scale has room left over. For a 1024x768 game, a
            // 1280x1024 desktop gives 1.33 in height against 1.25 in width, so bars go at top and
            // bottom; 1920x1080 gives 1.41 against 1.88, so they go at the sides.
            if (dh / gh > dw / gw)
                m_top_bottom_bars = true;
            else
                m_side_bars = true;
        }
    }

    // The chooser shows the set of the profile now current (a change of
    // player must not carry the last player's choice into this one).
    if (!o.m_tile_set_pictures.empty()) {
        // The saved index is set along with the current one, so a change of player is not counted
        // as a new choice at the next confirm.
        m_tile_set_index = o.m_tile_set_saved_index =
            tile_set_index_of(player.m_tileset, static_cast<int>(o.m_tile_set_pictures.size()));
        select_tile_set(m_tile_set_index);
    }
}

// Draws from back to front: dim layer, panel, controls, texts, then the credits over everything.
// Nothing is drawn unless the panel is open.
void MAHJONG_GAME_MANAGER::draw_panels()
{
    OPTIONS_STATE& o = m_options;
    if (!m_options_open || !o.m_panel)
        return;
    const MAHJONG_CONSTS& c = get_consts();
    if (m_dim_layer)
        m_dim_layer->draw();
    o.m_panel->draw();
    o.m_ok_button->m_sprite->draw();
    o.m_sound_slider->draw();
    o.m_music_slider->draw();
    o.m_credits_button->m_sprite->draw();
    o.m_cursor_checkbox->draw();
    o.m_fullscreen_checkbox->draw();
    // Pictures not on show are drawn too; they are invisible because select_tile_set parked them
    // far outside the view.
    for (auto& picture : o.m_tile_set_pictures)
        picture->draw();
    o.m_tile_set_right_button->m_sprite->draw();
    o.m_tile_set_left_button->m_sprite->draw();

    const KC_POINT panel = o.m_panel->get_position();
    // Texts are placed from the panel's present position, so they slide with it without being
    // moved by move_options_panel.
    auto at = [&panel](const CONST_POINT& offset, float& x, float& y) {
        x = panel.m_x + offset.x;
        y = panel.m_y + offset.y;
    };
    float x = 0.0f, y = 0.0f;
    if (m_title_font) {
        set_first_sprite_color(*m_title_font, c.color_black_txt);
        at(c.pos_title_text_options, x, y);
        m_title_font->draw_wide_text(static_cast<int>(x), static_cast<int>(y), m_ui_texts.options_txt_header.c_str());
        // The font is shared, so its colour is set back for the next text drawn with it.
        set_first_sprite_color(*m_title_font, c.title);
    }
    if (m_default_font) {
        KC_FONT& font = *m_default_font;
        set_first_sprite_color(font, c.color_black_txt);
        font.m_alignment = KC_ALIGN_TOP_LEFT;
        const std::pair<const CONST_POINT*, const std::wstring*> labels[] = {
            {&c.pos_sound_text_options, &m_ui_texts.options_txt_sound},
            {&c.pos_music_text_options, &m_ui_texts.options_txt_music},
            {&c.pos_fullscr_text_options, &m_ui_texts.options_txt_fullscreen},
            {&c.pos_cursor_text_options, &m_ui_texts.options_txt_cursor},
        };
        for (const auto& label : labels) {
            at(*label.first, x, y);
            font.draw_wide_text(static_cast<int>(x), static_cast<int>(y), label.second->c_str());
        }
        // The labels start at their left edge, while the texts below are centred. This also leaves
        // the shared font centred for whoever draws next.
        font.m_alignment = KC_ALIGN_CENTER;
        set_first_sprite_color(font, c.default_color);
        at(c.pos_tiles_text_options, x, y);
        font.draw_wide_text(static_cast<int>(x), static_cast<int>(y), m_ui_texts.options_txt_tiles.c_str());
        set_first_sprite_color(font, c.title);
        const KC_POINT credits = o.m_credits_button->get_position();
        font.draw_wide_text(static_cast<int>(credits.m_x + c.pos_txt_credits_btn.x),
                            static_cast<int>(credits.m_y + c.pos_txt_credits_btn.y),
                            m_ui_texts.options_btn_credits.c_str());
    }
    if (o.m_credits_open)
        draw_credits();
}
