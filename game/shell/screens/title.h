#pragma once
#include <string>
#include <vector>

#include "game/shell/screens/shell_particles.h"

namespace KEL {
class KC_BUTTON;
class KC_SPRITE;
} // namespace KEL

struct TITLE_OFFSET {
    float x = 0.0f;
    float y = 0.0f;
};

// The title screen: background, logo, the sliding group of plaque, greeting
// and three buttons, the legal line and the particles (also drawn behind the
// packs and trophies screens). Owns what it holds.
struct TITLE_SCREEN_STATE {
    TITLE_SCREEN_STATE() = default;
    ~TITLE_SCREEN_STATE();
    TITLE_SCREEN_STATE(const TITLE_SCREEN_STATE&) = delete;
    TITLE_SCREEN_STATE& operator=(const TITLE_SCREEN_STATE&) = delete;

    KEL::KC_SPRITE* m_title_back = nullptr; // the title counts as built once this exists
    KEL::KC_SPRITE* m_title_logo = nullptr;
    KEL::KC_SPRITE* m_buttons_back = nullptr; // the button group, slid by m_menu_tween
    KEL::KC_SPRITE* m_title_top = nullptr;    // only when the layout has title_top
    KEL::KC_BUTTON* m_play_button = nullptr;
    KEL::KC_BUTTON* m_quit_button = nullptr;
    KEL::KC_BUTTON* m_players_button = nullptr;
    TITLE_OFFSET m_text_shift; // greeting, from the plaque
    TITLE_OFFSET m_quit_text_pos;
    TITLE_OFFSET m_players_text_pos;
    TITLE_OFFSET m_play_text_pos;
    bool m_is_show_text_quit = false;
    bool m_is_show_text_players = false;
    bool m_is_show_text_play = false;
    std::wstring m_legal_text;
    int m_legal_pos_x = 0;
    int m_legal_pos_y = 0;
    SHELL_PARTICLES m_title_particles;
};

// One row of the player list; its delete button is owned by the list.
struct PLAYER_ROW {
    std::wstring m_name;
    KEL::KC_BUTTON* m_delete_button = nullptr;
};

// The player list drawn over the title: at most five rows with their delete
// buttons, the add button while there is room, and OK.
struct PLAYERS_SCREEN_STATE {
    PLAYERS_SCREEN_STATE() = default;
    ~PLAYERS_SCREEN_STATE();
    PLAYERS_SCREEN_STATE(const PLAYERS_SCREEN_STATE&) = delete;
    PLAYERS_SCREEN_STATE& operator=(const PLAYERS_SCREEN_STATE&) = delete;

    // Frees the rows and their buttons.
    void clear_rows();

    KEL::KC_SPRITE* m_players_header = nullptr; // the panel; anchor of the list
    KEL::KC_SPRITE* m_players_selection = nullptr;
    std::vector<PLAYER_ROW> m_player_rows;
    // The row the selection stands on, -1 for none. Rows are found by index,
    // never by comparing positions, so the list may be drawn anywhere.
    int m_selected_row = -1;
    KEL::KC_BUTTON* m_add_player_button = nullptr; // null while the list is full
    KEL::KC_BUTTON* m_players_ok_button = nullptr;
    std::wstring m_selected_name;
    bool m_force_player_reload = false;
};

// True when player.xml (read, never written) holds a player of that name.
bool player_name_taken(const std::string& file_path, const std::wstring& name);

// The list holds at most this many players.
constexpr int MAX_PLAYER_ROWS = 5;
