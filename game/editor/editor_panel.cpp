/*
 * Builds, lays out, updates and draws the level editor's tool panel, and converts between its
 * widgets and a level's suits, special count and two extra tasks. The constructor prepares every
 * widget before laying them out. Each update then handles the suit boxes, the two radio groups,
 * the text boxes and the type picker, while the other push buttons are left to the caller.
 * read_level and show_level are counterparts: what one writes into the boxes the other can parse
 * back.
 */
#include "game/editor/editor_panel.h"

#include "engine/core/result.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/transform.h"
#include "engine/render/texture.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Right of the layout: the column of buttons and suit boxes; below it: the row of text fields.
constexpr float COLUMN_X = 984.0f;
constexpr float ROW_Y = 738.0f;
constexpr float PICKER_X = 130.0f;
constexpr float PICKER_Y = 150.0f;

// Changes the state without a click, so no radio group reacts: whoever checks one kind box this
// way must uncheck the other two, as show_task does.
void set_checked(KEL::KC_TOGGLE_BUTTON& box, bool checked)
{
    box.m_state = checked ? KEL::KC_BUTTON_CHECKED : KEL::KC_BUTTON_NORMAL;
    box.m_left_armed = box.m_right_armed = false;
    if (box.m_sprite)
        box.m_sprite->set_frame(5, 1, KEL::KC_BUTTON_NORMAL);
}

bool is_checked(const KEL::KC_TOGGLE_BUTTON& box)
{
    return box.m_state == KEL::KC_BUTTON_CHECKED;
}

// Copies byte by byte without decoding, which is enough for the digits and points passed in here.
// The caret goes behind the last character.
void set_text(KEL::KC_GUI_LINEBOX& box, const std::string& text)
{
    box.m_text.assign(text.begin(), text.end());
    box.m_caret = static_cast<int>(box.m_text.size());
}

// The three kind boxes of one task, in the order time, money, moves.
struct TASK_FIELDS {
    KEL::KC_GUI_LINEBOX& m_box;
    KEL::KC_TOGGLE_BUTTON* m_kinds[3];
};

// Same order as TASK_FIELDS::m_kinds, because read_task and show_task pair the two arrays by
// index.
constexpr EXTRA_TASK_TYPE KIND_TYPES[3] = {TASK_TIME, TASK_MONEY, TASK_MOVES};

// A clicked kind box unchecks the other two.
void update_radio_group(const TASK_FIELDS& fields)
{
    for (KEL::KC_TOGGLE_BUTTON* kind : fields.m_kinds) {
        if (kind->update() != KEL::KC_RESULT_CLICKED)
            continue;
        for (KEL::KC_TOGGLE_BUTTON* other : fields.m_kinds) {
            // Only boxes that are checked are reset; the others keep whatever state their own
            // update gave them.
            if (other != kind && is_checked(*other)) {
                other->m_state = KEL::KC_BUTTON_HOVER;
                other->m_sprite->set_frame(5, 1, KEL::KC_BUTTON_HOVER);
            }
        }
    }
}

// A time is typed as minutes and two digits of seconds, "M.SS".
int task_target(EXTRA_TASK_TYPE type, const std::string& text)
{
    // Text that does not start with a number gives 0.
    const double value = std::strtod(text.c_str(), nullptr);
    if (type != TASK_TIME)
        return static_cast<int>(value);
    const int minutes = static_cast<int>(value);
    // "2.30" gives 2 minutes and 30 seconds, 150. Adding 0.5 rounds, since 2.30 - 2 may come out
    // just under 0.30 and would be cut to 29. "1.5" means 1 minute 50, not 1 minute 5.
    return minutes * 60 + static_cast<int>((value - minutes) * 100.0 + 0.5);
}

// A task needs both a text and a checked kind. Without text the default task is returned whatever
// is checked; if several kinds were checked, the last in KIND_TYPES order would win.
EXTRA_TASK read_task(const KEL::KC_GUI_LINEBOX& box, const KEL::KC_TOGGLE_BUTTON* const (&kinds)[3])
{
    EXTRA_TASK task;
    const std::string text = EDITOR_PANEL::text_of(box);
    if (text.empty())
        return task;
    for (int kind = 0; kind < 3; ++kind) {
        if (is_checked(*kinds[kind]))
            task.m_type = KIND_TYPES[kind];
    }
    if (task.m_type != TASK_NONE)
        task.m_target = task_target(task.m_type, text);
    return task;
}

// The inverse of read_task. The seconds are padded to two digits because task_target reads them as
// hundredths: 65 is shown as "1.05" and reads back as 65, while "1.5" would read back as 110. A
// task of no kind leaves the text empty and all three boxes unchecked.
void show_task(const TASK_FIELDS& fields, const EXTRA_TASK& task)
{
    char text[32] = "";
    if (task.m_type == TASK_TIME)
        std::snprintf(text, sizeof text, "%d.%02d", task.m_target / 60, task.m_target % 60);
    else if (task.m_type != TASK_NONE)
        std::snprintf(text, sizeof text, "%d", task.m_target);
    set_text(fields.m_box, text);
    for (int kind = 0; kind < 3; ++kind)
        set_checked(*fields.m_kinds[kind], task.m_type == KIND_TYPES[kind]);
}

} // namespace

EDITOR_PANEL::EDITOR_PANEL(const EDITOR_PANEL_ART& art)
    : m_kind_frame(art.m_kind_frame), m_name_box(art.m_line_box, art.m_font), m_task1_box(art.m_line_box, art.m_font),
      m_task2_box(art.m_line_box, art.m_font), m_specs_box(art.m_line_box, art.m_font),
      m_background_box(art.m_line_box, art.m_font)
{
    for (KEL::KC_BUTTON* button : push_buttons())
        button->init(art.m_button, nullptr, KEL::KC_HIT_RECTANGLE, 0, 0);
    for (KEL::KC_TOGGLE_BUTTON* box : task_kinds())
        box->init(art.m_check_box);
    for (KEL::KC_TOGGLE_BUTTON& box : m_suit_boxes) {
        box.init(art.m_check_box);
        // A new panel starts with every suit in play.
        set_checked(box, true);
    }
    // Without a types picture the cells have size 0, which avoids reading its width through a null
    // pointer.
    const int cell_width = art.m_types ? art.m_types->m_width / 9 : 0;
    const int cell_height = art.m_types ? art.m_types->m_height / 5 : 0;
    for (int type = 0; type < EDITOR_TYPE_COUNT; ++type) {
        KEL::KC_BUTTON& button = m_type_buttons[type];
        button.init(art.m_types, nullptr, KEL::KC_HIT_RECTANGLE, cell_width, cell_height);
        button.m_sprite->set_frame(9, 5, type + 1);
        // The buttons repeat the picture's 9-column arrangement, shifted by the same one cell:
        // type 0 stands in column 1 of row 0, type 8 (cell 9) in column 0 of row 1.
        button.set_position_xy(PICKER_X + static_cast<float>((type + 1) % 9 * (cell_width + 4)),
                               PICKER_Y + static_cast<float>((type + 1) / 9 * (cell_height + 4)));
    }
    // Positions must be set before the frame is placed, since mark_kind reads the button's
    // position.
    lay_out();
    mark_kind(m_normal_button);
}

// The list that the constructor initialises and draw shows: a push button left out of it gets
// neither. The order on screen comes from lay_out, which has its own list.
std::array<KEL::KC_BUTTON*, 9> EDITOR_PANEL::push_buttons()
{
    return {&m_save_button,  &m_load_button,   &m_clear_button,   &m_layer_up_button, &m_layer_down_button,
            &m_picker_button, &m_bonus_button, &m_special_button, &m_normal_button};
}

std::array<KEL::KC_TOGGLE_BUTTON*, 6> EDITOR_PANEL::task_kinds()
{
    return {&m_task1_time, &m_task1_money, &m_task1_moves, &m_task2_time, &m_task2_money, &m_task2_moves};
}

std::array<KEL::KC_GUI_LINEBOX*, 5> EDITOR_PANEL::line_boxes()
{
    return {&m_name_box, &m_task1_box, &m_task2_box, &m_background_box, &m_specs_box};
}

void EDITOR_PANEL::lay_out()
{
    const float step = 40.0f;
    KEL::KC_BUTTON* column[] = {&m_save_button, &m_load_button, &m_clear_button, &m_layer_up_button,
                                &m_layer_down_button, &m_picker_button, &m_bonus_button, &m_normal_button,
                                &m_special_button};
    // The nine buttons take y 100 to 420 in steps of 40; the suit boxes follow from 460 in steps
    // of 30.
    float y = 100.0f;
    for (KEL::KC_BUTTON* button : column) {
        button->set_position_xy(COLUMN_X, y);
        y += step;
    }
    for (KEL::KC_TOGGLE_BUTTON& box : m_suit_boxes) {
        box.set_position_xy(COLUMN_X, y);
        y += step * 0.75f;
    }
    // Both helpers advance this one x by reference, so the order of the calls below is the order
    // from left to right. A first box 200 wide is positioned at x 170, and the next item starts
    // from 280.
    float x = 70.0f;
    const auto place_box = [&x](KEL::KC_GUI_LINEBOX& box) {
        box.set_position(x + box.get_width() * 0.5f, ROW_Y, 0.0f);
        x += box.get_width() + 10.0f;
    };
    const auto place_kinds = [&x](std::initializer_list<KEL::KC_TOGGLE_BUTTON*> kinds) {
        for (KEL::KC_TOGGLE_BUTTON* kind : kinds) {
            kind->set_position_xy(x + 12.0f, ROW_Y);
            x += 30.0f;
        }
        x += 10.0f;
    };
    place_box(m_name_box);
    place_box(m_task1_box);
    place_kinds({&m_task1_time, &m_task1_money, &m_task1_moves});
    place_box(m_task2_box);
    place_kinds({&m_task2_time, &m_task2_money, &m_task2_moves});
    place_box(m_specs_box);
    place_box(m_background_box);
}

// Moves the frame and nothing else: the panel has no field for the chosen kind, so the caller has
// to keep it.
void EDITOR_PANEL::mark_kind(const KEL::KC_BUTTON& button)
{
    const KEL::KC_POINT position = button.get_position();
    m_kind_frame.set_position(position.m_x - 1.0f, position.m_y - 1.0f, 0.0f);
}

bool EDITOR_PANEL::has_text_focus() const
{
    // Names the same boxes as line_boxes; a new text box has to be added to both.
    return m_name_box.m_focused || m_task1_box.m_focused || m_task2_box.m_focused || m_specs_box.m_focused
           || m_background_box.m_focused;
}

std::string EDITOR_PANEL::text_of(const KEL::KC_GUI_LINEBOX& box)
{
    // A std::string must not be built from a null pointer, so null becomes an empty text.
    const char* text = box.get_text_multibyte();
    return text ? std::string(text) : std::string();
}

void EDITOR_PANEL::update()
{
    for (KEL::KC_TOGGLE_BUTTON& box : m_suit_boxes)
        box.update();
    update_radio_group({m_task1_box, {&m_task1_time, &m_task1_money, &m_task1_moves}});
    update_radio_group({m_task2_box, {&m_task2_time, &m_task2_money, &m_task2_moves}});
    for (KEL::KC_GUI_LINEBOX* box : line_boxes()) {
        box->dispatch_update();
        box->dispatch_input();
    }
    // The toggle comes before the picker's update, so the click that opens the picker already
    // updates the type buttons in the same pass, and the click that closes it skips them.
    if (m_picker_button.update() == KEL::KC_RESULT_CLICKED)
        m_picker_open = !m_picker_open;
    if (m_picker_open)
        update_picker();
}

// Every type button is updated in the pass that picks one, then shows its cell again.
void EDITOR_PANEL::update_picker()
{
    for (int type = 0; type < EDITOR_TYPE_COUNT; ++type) {
        KEL::KC_BUTTON& button = m_type_buttons[type];
        if (button.update() == KEL::KC_RESULT_CLICKED) {
            m_current_type = type;
            m_picker_open = false;
        }
        button.m_sprite->set_frame(9, 5, type + 1);
    }
}

void EDITOR_PANEL::read_level(SUIT_FLAGS& suits, int& specials, EXTRA_TASK tasks[2]) const
{
    for (int suit = 0; suit < SUIT_COUNT; ++suit)
        suits[suit] = is_checked(m_suit_boxes[suit]);
    const std::string specs = text_of(m_specs_box);
    // "12a" gives 12, and text without leading digits gives 0; only an empty box keeps the
    // caller's value.
    if (!specs.empty())
        specials = static_cast<int>(std::strtol(specs.c_str(), nullptr, 10));
    // TASK_FIELDS holds non-const widgets, which a const method cannot supply, so read_task gets
    // box and kinds separately.
    const KEL::KC_TOGGLE_BUTTON* const task1_kinds[3] = {&m_task1_time, &m_task1_money, &m_task1_moves};
    const KEL::KC_TOGGLE_BUTTON* const task2_kinds[3] = {&m_task2_time, &m_task2_money, &m_task2_moves};
    tasks[0] = read_task(m_task1_box, task1_kinds);
    tasks[1] = read_task(m_task2_box, task2_kinds);
}

// The name and background boxes keep their text.
void EDITOR_PANEL::show_level(const SUIT_FLAGS& suits, int specials, const EXTRA_TASK tasks[2])
{
    for (int suit = 0; suit < SUIT_COUNT; ++suit)
        set_checked(m_suit_boxes[suit], suits[suit]);
    set_text(m_specs_box, std::to_string(specials));
    show_task({m_task1_box, {&m_task1_time, &m_task1_money, &m_task1_moves}}, tasks[0]);
    show_task({m_task2_box, {&m_task2_time, &m_task2_money, &m_task2_moves}}, tasks[1]);
}

// Later items cover earlier ones: the kind frame lies over the push buttons, and the open picker
// over everything else.
void EDITOR_PANEL::draw()
{
    for (KEL::KC_BUTTON* button : push_buttons())
        button->m_sprite->draw();
    m_kind_frame.draw();
    for (KEL::KC_TOGGLE_BUTTON& box : m_suit_boxes)
        box.draw();
    for (KEL::KC_TOGGLE_BUTTON* box : task_kinds())
        box->draw();
    for (KEL::KC_GUI_LINEBOX* box : line_boxes())
        box->draw_tree();
    if (!m_picker_open)
        return;
    for (KEL::KC_BUTTON& button : m_type_buttons)
        button.m_sprite->draw();
}
