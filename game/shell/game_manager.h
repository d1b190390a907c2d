#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/kit/alpha_fade.h"
#include "engine/kit/float_tween.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/message_box.h"
#include "game/shell/screen_id.h"
#include "game/shell/ui_texts.h"
#include "game/shell/screens/comics.h"
#include "game/shell/screens/help.h"
#include "game/shell/screens/level_result.h"
#include "game/shell/screens/level_start.h"
#include "game/shell/screens/levels.h"
#include "game/shell/screens/menu_bar.h"
#include "game/shell/screens/options.h"
#include "game/shell/screens/pack_item.h"
#include "game/shell/screens/packs.h"
#include "game/shell/screens/title.h"
#include "game/shell/screens/trophies.h"
#include "game/shell/tutorial.h"

namespace KEL {
class KC_FONT;
class KC_LOCALIZATION;
class KC_SPRITE;
class KC_TEXTURE;
class KC_BUTTON;
} // namespace KEL
class MAHJONG_BOARD;
class MAHJONG_PLAYER;

// The shell's one state object: the screens, their dialogs, the current
// profile and the board of the level in play. Built on first use through
// instance(); every screen polls the input state from its update.
//
// Each screen keeps its own members in a record of its own (m_title,
// m_packs_screen, ...) and defines its operations in its own source file,
// named in the section comments below. The manager's own files hold start-up,
// loading, texts, the dispatch and the screen changes.
class MAHJONG_GAME_MANAGER {
public:
    struct SELECT_PLAYER_MSG_BOX;

    static MAHJONG_GAME_MANAGER& instance();
    // True once instance() has built the manager (tests and exit hooks).
    static bool exists();

    MAHJONG_GAME_MANAGER(const MAHJONG_GAME_MANAGER&) = delete;
    MAHJONG_GAME_MANAGER& operator=(const MAHJONG_GAME_MANAGER&) = delete;
    ~MAHJONG_GAME_MANAGER();

    // ---- life (game_manager.cpp) ----
    void reset_state();

    // ---- loading (loading_steps.cpp) ----
    void load_step();

    // ---- texts and fonts (ui_text_loader.cpp) ----
    void load_strings();
    void load_fonts();

    // ---- effect tunings (effect_tunings.cpp) ----
    void load_fade_params();
    void load_fx_params();

    // ---- dispatch and screen changes (screen_manager.cpp) ----
    int update();
    void draw();
    void draw_overlay();
    SCREEN_ID change_screen();
    void rebuild_screens();

    // ---- title and player list (screens/title.cpp, screens/players.cpp) ----
    void build_title();
    void load_title_particles();
    void update_title_particles();
    // The title's particles, also behind the packs and trophies screens.
    void draw_title_particles();
    int update_title();
    void draw_title();
    void enter_title();
    void build_players();
    void update_players();
    void draw_players();
    // Makes the current profile a new player and saves it: 1, or -1 when the
    // file could not be written.
    int create_player(const std::wstring& name);
    // Steps of the title and the list (same files).
    void slide_title_group(float dy);
    void open_name_entry();
    int update_title_name_box();
    void open_players();
    void close_players();
    void slide_players(float dy);
    void layout_player_rows();
    void place_player_selection();
    void update_players_name_box();
    void add_typed_player();
    void delete_selected_player();

    // ---- comics (screens/comics.cpp) ----
    void build_intro_comic();
    void update_intro_comic();
    void draw_intro_comic();
    // The finale after the last level: the level result calls this and then
    // changes the screen; it makes the picture, the next button and the
    // particles, and requests SCREEN_FINALE_COMIC.
    void show_finale_comic();
    void load_finale_particles();
    void update_finale_particles();
    void draw_finale_particles();
    void update_finale_comic();
    void draw_finale_comic();
    // Steps of the intro comic (same file).
    void make_comic_next_button();
    void show_comic_page2();
    void end_intro_comic();

    // ---- level start and playing (screens/level_start.cpp, screens/playing.cpp) ----
    void build_level_start();
    void enter_level_start();
    void update_level_start();
    void draw_level_start();
    void enter_playing();
    void update_playing();
    void draw_hint();
    void update_tip_flicker();
    void on_menu_help();
    void on_menu_exit();
    void on_menu_restart();
    void on_menu_options();
    // Shows an in-game question (with Cancel) or message and remembers
    // which one it is, so its OK takes that action.
    void ask_in_game(PLAY_QUESTION question, bool with_cancel);
    void answer_in_game_question();
    // Reacts to one board answer; false when it stops the update before the
    // trophy check.
    bool react_to_board(int result);

    // ---- level result (screens/level_result.cpp) ----
    void show_level_result();
    void update_level_result();
    void draw_level_result();

    // ---- ranks (ranks.cpp) ----
    // Star averages, rank title, next-rank experience and the bar's fill;
    // with unlock, opens the next pack the player has earned and saves.
    void update_rank(bool unlock);

    // ---- main-menu bar (screens/menu_bar.cpp) ----
    void build_main_menu();
    int update_menu_bar();
    void draw_menu_bar();
    void reset_menu_buttons();
    void select_menu_button(KEL::KC_BUTTON* button);
    // The count-up of the earnings of a level, started when the result or
    // the finale comic is left for a menu screen. The profile keeps the
    // totals; the bar counts what it shows up to them.
    void start_count_up();
    // Ends a running count-up at once, the bar showing the totals.
    void finish_count_up();
    // The money and experience the bar shows: the profile's, or the
    // count-up's values while it runs.
    int64_t displayed_money() const;
    float displayed_xp() const;
    void count_up_step();
    void move_menu_bar(float dx);
    // The content of the screen in view leaves to the right.
    void start_content_slide_out();

    // ---- packs (screens/packs.cpp) ----
    void build_packs();
    void enter_packs(SCREEN_ID old_screen);
    void update_packs();
    void draw_packs();
    // One update of the glow blink on the pack or level played last.
    void blink_glow(KEL::KC_SPRITE* glow);
    void move_packs(float dx);
    // The packs slide until pack 1's button stands at x.
    void slide_packs_to(float x);

    // ---- levels (screens/levels.cpp) ----
    void load_level_thumbnails();
    void enter_levels(SCREEN_ID old_screen);
    void update_levels(int pack);
    void draw_levels();
    // The twenty level buttons in their parked places and the unlock flash.
    void build_level_buttons();
    // Makes the board when there is none, loads and starts the level and
    // hands over to the level start.
    void start_level_from_list(int pack, int level);
    void move_level_buttons(float dx);
    // The buttons slide until level 1's stands at value + 50.
    void slide_levels_to(float value);
    // The page arrow pointing right (page 1) or left (page 2), at its place.
    void show_page_arrow(bool right);
    float page_pattern_width() const;
    // Special chips of the level just started (shown by the level result).
    int m_level_specials = 0;

    // ---- trophies (trophies.cpp, screens/trophies_screen.cpp) ----
    void load_trophy_ids();
    int check_trophies(int event);
    void award_trophy(int trophy_id);
    bool player_has_trophy(int trophy_id) const;
    void report_trophies();
    // Every board result from BOARD_PAIR_REMOVED up: the trophy check's
    // answer (1 when one was awarded); a win also ends the tutorial.
    int on_board_event(int board_result);
    void build_trophies();
    void enter_trophies();
    void update_trophies();
    void draw_trophies();
    // The pop-up's trophy over the pop-up panel, while the pop-up is shown.
    void draw_trophy_popup();

    // ---- tutorial (tutorial.cpp) ----
    void start_tutorial();
    // after_pair: called by the playing screen after BOARD_PAIR_REMOVED.
    void update_tutorial(int after_pair);
    void next_tutorial_step();
    void hide_tutorial_text();
    void draw_tutorial();
    // Ends the tutorial with its level: finished (won) clears the profile's
    // flag and saves it; left, it comes back at the next start of the level.
    void end_tutorial(bool finished);
    // The level the tutorial was started on is still the one on screen.
    bool tutorial_board_alive() const;

    // ---- options and credits (screens/options.cpp, screens/credits.cpp) ----
    void build_options();
    void open_options();
    void update_options();
    void draw_panels();
    void select_tile_set(int index);
    void apply_options();
    // OK, Enter or Esc: the settings shown are stored, saved and applied.
    void confirm_options();
    void move_options_panel(float dy);
    void open_credits();
    void update_credits();
    void draw_credits();

    // ---- help (screens/help.cpp) ----
    void build_help();
    void open_help();
    void update_help();
    void draw_help();
    // The header and lines of m_help.m_page.
    void show_help_page();

    // ---- developer keys (debug_keys.cpp) ----
    void handle_debug_keys();
    // Key O: every level of the current pack, or of every pack, opened.
    void open_all_levels();

    // ---- persistence ----
    std::string m_player_file_path;

    // ---- texts (ui_text_loader.cpp) ----
    std::unique_ptr<KEL::KC_LOCALIZATION> m_strings;
    UI_TEXTS m_ui_texts;
    std::map<std::string, std::wstring> m_rank_names;
    std::map<std::string, std::wstring> m_pack_names;

    // ---- play flags ----
    bool m_show_hud = false;
    int m_current_pack = 0;
    int m_current_level = 0;
    bool m_options_open = false;
    bool m_help_open = false;
    KEL::KC_SPRITE* m_board_dim_layer = nullptr;

    // ---- shared screen motion (screen_manager.cpp drives the protocol) ----
    KEL::KC_FLOAT_TWEEN m_menu_tween;
    KEL::KC_FLOAT_TWEEN m_content_tween;
    KEL::KC_FLOAT_TWEEN m_hud_tween;
    KEL::KC_ALPHA_FADE m_screen_fader;
    SHELL_FX m_fx;

    // ---- dialogs ----
    SELECT_PLAYER_MSG_BOX* m_name_box = nullptr;
    BASE_MESSAGE_BOX* m_message_box = nullptr;
    BASE_MESSAGE_BOX* m_trophy_popup = nullptr;

    // ---- level flow ----
    bool m_show_start_panel = false;
    SCREEN_ID m_requested_screen = SCREEN_PLAYING;
    SCREEN_ID m_current_screen = SCREEN_PLAYING;
    int64_t m_best_score = 0;
    int64_t m_score = 0;
    bool m_tile_set_changed = false;
    int m_tile_set_index = 0;
    MAHJONG_BOARD* m_board = nullptr;

    // ---- progress ----
    std::wstring m_rank_title;
    int m_next_rank_xp = 0;
    int m_money_target = 0;
    int m_xp_target = 0;
    bool m_count_up_active = false;
    bool m_pending_xp_trophy_check = false;
    std::vector<PACK_ITEM> m_packs;
    std::vector<int> m_unlock_queue;

    // ---- fonts (ui_text_loader.cpp) ----
    KEL::KC_FONT* m_title_font = nullptr;
    KEL::KC_FONT* m_default_font = nullptr;

    // ---- shared pictures ----
    KEL::KC_SPRITE* m_dim_layer = nullptr;
    KEL::KC_SPRITE* m_black_mask = nullptr;
    KEL::KC_SPRITE* m_screen_back = nullptr;
    KEL::KC_SPRITE* m_room_back = nullptr;
    KEL::KC_SPRITE* m_cursor_sprite = nullptr;
    KEL::KC_SPRITE* m_letterbox_bar = nullptr;
    KEL::KC_SPRITE* m_letterbox_stripe = nullptr;
    KEL::KC_SPRITE* m_hint_frame = nullptr;
    KEL::KC_SPRITE* m_star_sprite = nullptr;
    KEL::KC_TEXTURE* m_arrow_right_texture = nullptr;
    KEL::KC_TEXTURE* m_arrow_left_texture = nullptr;
    bool m_side_bars = false;
    bool m_top_bottom_bars = false;

    // ---- the screens' own records ----
    TITLE_SCREEN_STATE m_title;
    PLAYERS_SCREEN_STATE m_players_screen;
    COMICS_STATE m_comics;
    LEVEL_START_STATE m_level_start;
    LEVEL_RESULT_STATE m_level_result;
    MENU_BAR_STATE m_menu_bar;
    PACKS_SCREEN_STATE m_packs_screen;
    LEVELS_SCREEN_STATE m_levels_screen;
    TROPHIES_STATE m_trophies;
    TUTORIAL_STATE m_tutorial;
    OPTIONS_STATE m_options;
    HELP_STATE m_help;

    // ---- current profile (owned) ----
    MAHJONG_PLAYER* m_player = nullptr;

private:
    MAHJONG_GAME_MANAGER();
    void draw_board_layers(bool playing, bool level_start);
    void reset_shelf_offsets();
    void draw_letterbox();
};

// Runs the manager's destructor at process exit (registered by instance()).
void destroy_game_manager();
