#pragma once
#include "game/board/board_model.h"
#include "game/editor/editor_panel.h"

#include <memory>

// The board with its level editor: while m_editor_mode is set the mouse lays
// chips out on the layout's half-tile grid; the panel is optional.
class BOARD_EDITOR : public BOARD_MODEL {
public:
    BOARD_EDITOR(int screen_width, int screen_height);

    void update_editor();
    void editor_place_chip(int layer, bool bonus, bool special, int type, float dx, float dy);
    void editor_shift_all(float dx, float dy);
    // The face's editor tint by kind; white outside editor mode.
    void tint_chip(CHIP& chip);
    // Save and load under the panel's level name; 1, 0 when nothing was to do, -1 reported.
    int editor_save();
    int editor_load();
    // The mouse's placing and deleting, and the panel's buttons and the keys: steps of update_editor.
    void editor_mouse(float x, float y, int layer, int left, int right);
    void editor_commands();

    std::unique_ptr<EDITOR_PANEL> m_editor_panel;
    std::unique_ptr<CHIP> m_editor_chip;   // the preview under the cursor
    int m_editor_type = CHIP_TYPE_EDITOR;
    bool m_editor_special = false;
    bool m_editor_bonus = false;
    float m_editor_last_x = -1.0f;
    float m_editor_last_y = -1.0f;
    int m_editor_drag_layer = -1;
};
