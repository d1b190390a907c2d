#pragma once
#include "engine/core/callback.h"
#include "engine/kit/transform.h"
#include "game/hud/hud_textures.h"

namespace KEL {
class KC_BUTTON;
class KC_SPRITE;
}

// What the in-game menu asks of the board in one update.
enum MENU_INPUT {
    MENU_NONE = 0,
    MENU_OPEN = 1,
    MENU_CLOSE = 2,
};

// The pop-up menu of the in-game panel: its round button and, while open, a
// background with the items Main menu, Options, Replay and Tutorials. The
// items call back into the shell through slots the levels screen fills.
class INGAME_MENU {
public:
    INGAME_MENU();
    ~INGAME_MENU();
    INGAME_MENU(const INGAME_MENU&) = delete;
    INGAME_MENU& operator=(const INGAME_MENU&) = delete;

    // The menu button or Esc ask to open (also when open); while open, an
    // item click or a left release elsewhere closes it.
    MENU_INPUT handle_input();
    // The menu button shows checked while open.
    void set_open(bool open);
    // Open: background, button and items; closed: the button alone.
    void draw();

    bool m_open = false;
    KEL::KC_TRANSFORM m_transform;
    KEL::KC_SPRITE* m_back = nullptr;
    KEL::KC_BUTTON* m_menu_button = nullptr;
    KEL::KC_BUTTON* m_replay_button = nullptr;
    KEL::KC_BUTTON* m_options_button = nullptr;
    KEL::KC_BUTTON* m_main_menu_button = nullptr;
    KEL::KC_BUTTON* m_tutorials_button = nullptr;
    KEL::KC_CALLBACK m_on_replay;
    KEL::KC_CALLBACK m_on_options;
    KEL::KC_CALLBACK m_on_main_menu;
    KEL::KC_CALLBACK m_on_tutorials;

private:
    // Item k of the column below the menu button.
    KEL::KC_BUTTON* make_item(const char* file_name, int k);
    bool menu_button_clicked();

    HUD_TEXTURES m_textures;
};
