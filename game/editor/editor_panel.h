#pragma once
#include "engine/kit/button.h"
#include "engine/kit/toggle_button.h"
#include "engine/kit/linebox.h"
#include "engine/kit/sprite.h"

#include "game/board/chip.h"
#include "game/rules/extra_task.h"
#include "game/rules/pair_faces.h"

#include <array>
#include <string>

namespace KEL {
class KC_FONT;
class KC_TEXTURE;
}

// The pictures the editor's tool panel is built from. Every push button
// shares one five-frame strip and every check box another.
struct EDITOR_PANEL_ART {
    KEL::KC_TEXTURE* m_button = nullptr;
    KEL::KC_TEXTURE* m_check_box = nullptr;
    KEL::KC_TEXTURE* m_types = nullptr;   // 9 x 5 cells: cell t + 1 shows chip type t
    KEL::KC_TEXTURE* m_kind_frame = nullptr;
    KEL::KC_TEXTURE* m_line_box = nullptr;
    KEL::KC_FONT* m_font = nullptr;
};

constexpr int EDITOR_TYPE_COUNT = CHIP_TYPE_EDITOR + 1;

// The level editor's tool panel: file, layer and kind buttons, the type
// picker, the level's suits and extra tasks and its text fields. The board
// reads the buttons; the panel keeps its own radio groups and picker.
class EDITOR_PANEL {
public:
    // Laid out for a 1024 x 768 screen, around the layout.
    explicit EDITOR_PANEL(const EDITOR_PANEL_ART& art);
    EDITOR_PANEL(const EDITOR_PANEL&) = delete;
    EDITOR_PANEL& operator=(const EDITOR_PANEL&) = delete;

    void update();
    void draw();

    // One of the text boxes has the keyboard focus: keys type text then.
    bool has_text_focus() const;
    // The frame goes over the chosen kind's button.
    void mark_kind(const KEL::KC_BUTTON& button);

    // The text of a box as UTF-8.
    static std::string text_of(const KEL::KC_GUI_LINEBOX& box);
    // The level's suits, special count and tasks as the panel shows them; an
    // empty special count box leaves `specials` as it is.
    void read_level(SUIT_FLAGS& suits, int& specials, EXTRA_TASK tasks[2]) const;
    // Shows a loaded level's suits, special count and tasks.
    void show_level(const SUIT_FLAGS& suits, int specials, const EXTRA_TASK tasks[2]);

    KEL::KC_BUTTON m_save_button;
    KEL::KC_BUTTON m_load_button;
    KEL::KC_BUTTON m_clear_button;
    KEL::KC_BUTTON m_layer_up_button;
    KEL::KC_BUTTON m_layer_down_button;
    bool m_picker_open = false;
    int m_current_type = CHIP_TYPE_EDITOR;
    KEL::KC_BUTTON m_picker_button;
    KEL::KC_BUTTON m_type_buttons[EDITOR_TYPE_COUNT];
    KEL::KC_TOGGLE_BUTTON m_suit_boxes[SUIT_COUNT];
    KEL::KC_BUTTON m_bonus_button;
    KEL::KC_BUTTON m_special_button;
    KEL::KC_BUTTON m_normal_button;
    KEL::KC_SPRITE m_kind_frame;
    KEL::KC_GUI_LINEBOX m_name_box;
    KEL::KC_GUI_LINEBOX m_task1_box;
    KEL::KC_TOGGLE_BUTTON m_task1_time;
    KEL::KC_TOGGLE_BUTTON m_task1_money;
    KEL::KC_TOGGLE_BUTTON m_task1_moves;
    KEL::KC_GUI_LINEBOX m_task2_box;
    KEL::KC_TOGGLE_BUTTON m_task2_time;
    KEL::KC_TOGGLE_BUTTON m_task2_money;
    KEL::KC_TOGGLE_BUTTON m_task2_moves;
    KEL::KC_GUI_LINEBOX m_specs_box;
    KEL::KC_GUI_LINEBOX m_background_box;

private:
    std::array<KEL::KC_BUTTON*, 9> push_buttons();
    std::array<KEL::KC_TOGGLE_BUTTON*, 6> task_kinds();
    std::array<KEL::KC_GUI_LINEBOX*, 5> line_boxes();
    void lay_out();
    void update_picker();
};
