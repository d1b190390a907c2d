// The board's level editor: laying chips out with the mouse, the panel's
// buttons and keys, and saving and loading under the typed level name.
#include "game/editor/board_editor.h"

#include "game/editor/editor_grid.h"
#include "game/view/sprite_color.h"
#include "game/rules/tile_geometry.h"

#include "engine/core/app_state.h"
#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/platform/input.h"
#include "engine/resources/file_utils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr uint32_t TINT_WHITE = 0xFFFFFFFFu;
constexpr uint32_t TINT_BONUS = 0xFF9999FFu;
constexpr uint32_t TINT_SPECIAL = 0xFFDDCC00u;
constexpr int DEFAULT_TARGET_MOVES = 10;

void report_editor(const std::string& message)
{
    KEL::g_engine_message = message;
    std::fprintf(stderr, "%s\n", message.c_str());
    KEL::call_slot(KEL::g_on_engine_message);
}

// Asking also updates the button, so a button should be asked once per pass, and before any
// condition that could skip it.
bool clicked(KEL::KC_BUTTON& button)
{
    return button.update() == KEL::KC_RESULT_CLICKED;
}

// The panel's level name, or an empty text without a panel.
std::string level_name(const EDITOR_PANEL* panel)
{
    return panel ? EDITOR_PANEL::text_of(panel->m_name_box) : std::string();
}

// The first task's value is also the target move count.
int target_moves(const EDITOR_PANEL* panel)
{
    const std::string text = panel ? EDITOR_PANEL::text_of(panel->m_task1_box) : std::string();
    // No panel or an empty box gives the default 10; text without a leading number gives 0.
    return text.empty() ? DEFAULT_TARGET_MOVES : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// True means the caller must stop; the reason has been reported already.
bool refuse_name(const std::string& name)
{
    if (is_valid_level_name(name))
        return false;
    report_editor("The level name \"" + name + "\" may not contain \"/\", \"\\\" or \"..\"; nothing was done");
    return true;
}

} // namespace

BOARD_EDITOR::BOARD_EDITOR(int screen_width, int screen_height) : BOARD_MODEL(screen_width, screen_height) {}

void BOARD_EDITOR::tint_chip(CHIP& chip)
{
    uint32_t tint = TINT_WHITE;
    // Bonus is tested first, so a chip with both flags gets the bonus tint. Outside the editor
    // white is still written, which clears an earlier tint.
    if (m_editor_mode)
        tint = chip.m_is_bonus ? TINT_BONUS : chip.m_is_special ? TINT_SPECIAL : TINT_WHITE;
    set_first_sprite_color(chip.m_face, tint);
}

// dx and dy are pixel offsets from the layout origin. A place off the grid, a negative layer or a
// type out of range is ignored without a message.
void BOARD_EDITOR::editor_place_chip(int layer, bool bonus, bool special, int type, float dx, float dy)
{
    const EDITOR_GRID grid = editor_grid(m_origin_x, m_origin_y);
    const float x = m_origin_x + dx;
    const float y = m_origin_y + dy;
    if (layer < 0 || type < 0 || type > CHIP_TYPE_EDITOR || !grid_strictly_inside(grid, x, y)
        || !grid_on_cell(grid, x, y))
        return;
    // Two chips in one place on one layer could never be taken.
    for (const CHIP* chip : m_chips) {
        if (chip->m_x == x && chip->m_y == y && chip->m_layer == layer)
            return;
    }
    // CHIP_TYPE_EDITOR stands for a chip whose face is still open: it gets the editor picture and
    // stays unfixed, while any other type is fixed to its face.
    CHIP* chip = new CHIP(type == CHIP_TYPE_EDITOR ? m_sprites.m_pic_free_chip : m_face_atlas, x, y, layer, bonus,
                          special);
    chip->m_type = type;
    chip->m_fixed = type != CHIP_TYPE_EDITOR;
    place_on_grid(*chip);
    m_chips.push_back(chip);
    sort_chips(1, true);
    update_free_flags();
    // Both marks only rise here, and the top layer is kept at or above the edit layer.
    m_edit_layer = std::max(m_edit_layer, layer);
    m_top_layer = std::max(m_top_layer, m_edit_layer);
}

void BOARD_EDITOR::editor_shift_all(float dx, float dy)
{
    // All or nothing: either the whole list moves or no chip does.
    if (!grid_can_shift(editor_grid(m_origin_x, m_origin_y), m_chips, dx, dy))
        return;
    for (CHIP* chip : m_chips) {
        chip->m_x += dx;
        chip->m_y += dy;
        // The home place moves along, so a chip keeps its distance from it; the grid place is then
        // derived again from the new position.
        chip->m_home_x += dx;
        chip->m_home_y += dy;
        place_on_grid(*chip);
    }
}

int BOARD_EDITOR::editor_save()
{
    const std::string name = level_name(m_editor_panel.get());
    if (refuse_name(name))
        return -1;
    // The panel's values go into the board first, because save_level is given only the path and
    // writes what the board holds.
    m_target_moves = target_moves(m_editor_panel.get());
    if (m_editor_panel)
        m_editor_panel->read_level(m_suits, m_specials, m_tasks);
    const std::string path = level_path_for_name(name);
    // The folder has to exist before the file can be written.
    KEL::make_directories(std::filesystem::path(path).parent_path().c_str());
    if (save_level(path) < 0) {
        report_editor("Could not save the level to " + path + "; the old file is kept");
        return -1;
    }
    return 1;
}

int BOARD_EDITOR::editor_load()
{
    const std::string name = level_name(m_editor_panel.get());
    // An empty name is nothing to do and returns 0 without a message; a refused one has been
    // reported and returns -1.
    if (name.empty() || refuse_name(name))
        return name.empty() ? 0 : -1;
    const std::string path = level_path_for_name(name);
    std::error_code error;
    // With an error_code the call does not throw; a failed check counts as no file.
    if (!std::filesystem::exists(path, error))
        return 0;
    // A folder of that name is no level: reading it as one asks for a huge buffer.
    if (!std::filesystem::is_regular_file(path, error)) {
        report_editor("Could not read the level " + path + " (not a file); the board is unchanged");
        return -1;
    }
    m_target_moves = target_moves(m_editor_panel.get());
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) {
        report_editor("Could not read the level " + path + " (" + parsed.description() + "); the board is unchanged");
        return -1;
    }
    // A refused level has been reported and left the board as it was.
    if (load_level_document(document, path) != 1)
        return -1;
    if (m_editor_panel)
        m_editor_panel->show_level(m_suits, m_specials, m_tasks);
    return 1;
}

void BOARD_EDITOR::update_editor()
{
    if (!KEL::g_input)
        return;
    const KEL::KC_INPUT& input = *KEL::g_input;
    const EDITOR_GRID grid = editor_grid(m_origin_x, m_origin_y);
    const bool inside = grid_contains(grid, input.m_mouse_x, input.m_mouse_y);
    float x = 0.0f;
    float y = 0.0f;
    int layer = 0;
    // The snapped cell and the layer a chip would land on drive both the preview and the mouse
    // handling below.
    if (inside) {
        grid_snap(grid, input.m_mouse_x, input.m_mouse_y, x, y);
        layer = grid_target_layer(grid, m_chips, x, y, m_edit_layer);
        // The preview is made on entering the grid, reused while the cursor stays inside and
        // dropped on leaving it.
        if (!m_editor_chip)
            m_editor_chip = std::make_unique<CHIP>(m_sprites.m_pic_empty_chip, x, y, layer, false, false);
        m_editor_chip->m_x = m_editor_chip->m_home_x = x;
        m_editor_chip->m_y = m_editor_chip->m_home_y = y;
        m_editor_chip->m_layer = layer;
        place_on_grid(*m_editor_chip);
    } else {
        m_editor_chip.reset();
    }
    if (m_editor_panel)
        m_editor_type = m_editor_panel->m_current_type;
    // While the picker is open, its clicks must not also lay or delete chips on the board.
    const bool picking = m_editor_panel && m_editor_panel->m_picker_open;
    const int left = input.m_keys[KEL::KC_MOUSE_LEFT];
    const int right = input.m_keys[KEL::KC_MOUSE_RIGHT];
    // Releasing both buttons forgets the cell and the layer, so the next press may act on the same
    // cell again.
    if (left == 0 && right == 0) {
        m_editor_last_x = m_editor_last_y = -1.0f;
        m_editor_drag_layer = -1;
    } else if (inside && !picking) {
        editor_mouse(x, y, layer, left, right);
    }
    editor_commands();
    if (m_editor_panel)
        m_editor_panel->update();
}

// One chip placed or deleted per grid cell while a button is held, only on
// the layer that was under the cursor when the button went down. The last
// cell is kept from the layout origin for both buttons.
void BOARD_EDITOR::editor_mouse(float x, float y, int layer, int left, int right)
{
    const float cell_x = x - m_origin_x;
    const float cell_y = y - m_origin_y;
    // Requiring the pressed layer stops stacking while the button is held: a press on layer 0
    // stores 0, and once the new chip raises the target there to layer 1, nothing more is placed.
    const auto new_cell = [&] {
        return (cell_x != m_editor_last_x || cell_y != m_editor_last_y) && layer == m_editor_drag_layer;
    };
    // The value 1 is taken as the press itself; other nonzero values mean the button is still
    // held.
    if (left == 1)
        m_editor_drag_layer = layer;
    if (left != 0 && new_cell()) {
        editor_place_chip(layer, m_editor_bonus, m_editor_special, m_editor_type, cell_x, cell_y);
        m_editor_last_x = cell_x;
        m_editor_last_y = cell_y;
    }
    if (m_chips.empty())
        return;
    if (right == 1)
        m_editor_drag_layer = layer;
    if (right == 0 || !new_cell())
        return;
    const auto found = std::find_if(m_chips.begin(), m_chips.end(), [&](const CHIP* chip) {
        // layer is where the next chip would go, so the chip to delete lies one below: with layer
        // 2 it is on layer 1.
        return chip->m_x == x && chip->m_y == y && chip->m_layer == layer - 1;
    });
    if (found != m_chips.end()) {
        delete *found;
        m_chips.erase(found);
        m_deal_plan = DEAL_PLAN(); // it pointed at the deleted chip
        update_free_flags();
    }
    // Stored even when no chip was found, so a held button does not search the same cell again on
    // each pass.
    m_editor_last_x = cell_x;
    m_editor_last_y = cell_y;
}

// The panel's buttons and the editor keys; keys that type text wait while a
// text box has the focus.
void BOARD_EDITOR::editor_commands()
{
    EDITOR_PANEL* panel = m_editor_panel.get();
    const bool keys = !panel || !panel->has_text_focus();
    if (panel && clicked(panel->m_save_button))
        editor_save();
    if (panel && clicked(panel->m_load_button))
        editor_load();
    // The click is asked before the limit, so the button is updated even when the layer cannot go
    // higher.
    if (((panel && clicked(panel->m_layer_up_button)) || (keys && KEL::was_released(KEL::KC_KEY_ADD))) && m_edit_layer < m_top_layer)
        ++m_edit_layer;
    if (((panel && clicked(panel->m_layer_down_button)) || (keys && KEL::was_released(KEL::KC_KEY_SUBTRACT))) && m_edit_layer > 0)
        --m_edit_layer;
    // Keys 1, 2 and 3 pick the kind. The buttons are null without a panel, and the keys still work
    // then.
    const struct {
        KEL::KC_BUTTON* m_button;
        int m_key;
        bool m_bonus;
        bool m_special;
    } kinds[] = {
        {panel ? &panel->m_bonus_button : nullptr, KEL::KC_KEY_0 + 1, true, false},
        {panel ? &panel->m_normal_button : nullptr, KEL::KC_KEY_0 + 2, false, false},
        {panel ? &panel->m_special_button : nullptr, KEL::KC_KEY_0 + 3, false, true},
    };
    for (const auto& kind : kinds) {
        if ((kind.m_button && clicked(*kind.m_button)) || (keys && KEL::was_released(kind.m_key))) {
            m_editor_bonus = kind.m_bonus;
            m_editor_special = kind.m_special;
            if (panel)
                panel->mark_kind(*kind.m_button);
        }
    }
    if (panel && clicked(panel->m_clear_button)) {
        delete_chips();
        // With no chips left, editing starts again at layer 0.
        m_top_layer = m_edit_layer = 0;
    }
    // Stands before the focus check, so Escape clears m_running even while a text box is in use.
    if (KEL::was_released(KEL::KC_KEY_ESCAPE) && KEL::g_app)
        KEL::g_app->m_running = 0;
    if (!keys)
        return;
    // Shifts go by one half tile, which keeps the chips on grid steps; up is negative because y
    // grows downward.
    const float half_x = static_cast<float>(g_tile_size_x / 2);
    const float half_y = static_cast<float>(g_tile_size_y / 2);
    if (KEL::was_released(KEL::KC_KEY_RIGHT))
        editor_shift_all(half_x, 0.0f);
    if (KEL::was_released(KEL::KC_KEY_LEFT))
        editor_shift_all(-half_x, 0.0f);
    if (KEL::was_released(KEL::KC_KEY_UP))
        editor_shift_all(0.0f, -half_y);
    if (KEL::was_released(KEL::KC_KEY_DOWN))
        editor_shift_all(0.0f, half_y);
}
