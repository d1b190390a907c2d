#pragma once
#include <string>

#include "game/shell/game_manager.h"
#include "game/shell/message_box.h"

namespace KEL {
class KC_FONT;
class KC_GUI_LINEBOX;
} // namespace KEL

// The message box of the title and player list, with a one-line field for a
// new player's name and a hint line under it.
struct MAHJONG_GAME_MANAGER::SELECT_PLAYER_MSG_BOX : BASE_MESSAGE_BOX {
    // The field uses the given font (the manager's default font).
    explicit SELECT_PLAYER_MSG_BOX(KEL::KC_FONT* font);
    ~SELECT_PLAYER_MSG_BOX() override;

    void set_position(float x, float y) override;
    bool draw(KEL::KC_FONT* font, std::wstring hint);
    // Before update, so the typed character and the confirming Enter reach
    // the field first.
    void update_name_field();
    // The typed name, cut to the field's length.
    std::wstring typed_name() const;

    bool m_input_mode = false;
    bool m_show_hint = false;
    KEL::KC_GUI_LINEBOX* m_name_field = nullptr;
};

// The longest player name the field takes.
constexpr int PLAYER_NAME_MAX_LENGTH = 20;
