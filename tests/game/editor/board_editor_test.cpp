/*
 * Drives the board's level editor through simulated mouse and keyboard input and checks the chips,
 * the panel and the files that result. The fixture's helpers set the input state and then run one
 * editor update per frame, so a click or a drag is a series of updates with changing button
 * counters. Tests that need text boxes or buttons attach a panel first; the others run the board
 * without one. Saves and loads use paths relative to the working directory, which is a scratch
 * folder while a test runs.
 */
#include "editor_fixture.h"

#include "game/play/mahjong_board.h"
#include "game/rules/tile_geometry.h"
#include "tests/support/standard_geometry.h"
#include "tests/support/temp_folder.h"

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/kit/sprite.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Layout origin on a 1024 x 768 screen, in pixels. Cell n lies at OX + 24 * n and OY + 31 * n,
// while editor_place_chip takes offsets from the origin, so (48, 62) there is cell (2, 2).
constexpr float OX = 78.0f;
constexpr float OY = 80.0f;

// A board constructed and not started is in editor mode; the tests run it
// from a scratch folder, where it saves "XML/levels/...".
class BOARD_EDITOR : public EDITOR_INPUT_TEST, private STANDARD_GEOMETRY {
protected:
    // The base must run first, since it creates m_input and fills m_art. Setting m_step lets the
    // inherited click and type_into drive this board, and clearing the engine message keeps text
    // from an earlier test out of the searches below.
    void SetUp() override
    {
        EDITOR_INPUT_TEST::SetUp();
        m_step = [this] { m_board.update_editor(); };
        m_previous = fs::current_path();
        fs::current_path(m_folder.path());
        KEL::g_engine_message.clear();
    }
    // The working directory is put back here because m_folder is destroyed later, with the fixture
    // object, and the process should not be standing in it by then.
    void TearDown() override
    {
        fs::current_path(m_previous);
        EDITOR_INPUT_TEST::TearDown();
    }
    // Call it after SetUp has filled m_art. The textures m_art points to belong to the base
    // fixture, so they outlive m_board and the panel it owns.
    void with_panel() { m_board.m_editor_panel = std::make_unique<EDITOR_PANEL>(m_art); }

    // One update with the mouse at a screen point and the counters of both buttons.
    void frame(float x, float y, int left = 0, int right = 0)
    {
        mouse(x, y, left, right);
        m_board.update_editor();
    }
    // Press at the first point, hold through the others, release at the last.
    void drag(const std::vector<std::pair<float, float>>& points, bool right_button = false)
    {
        for (size_t i = 0; i < points.size(); ++i) {
            // Counter 1 marks the frame of the press and 2 a button still held. The editor sees a
            // new stroke only at the first point, which is where the layer of the whole drag is
            // settled.
            const int counter = i == 0 ? 1 : 2;
            frame(points[i].first, points[i].second, right_button ? 0 : counter, right_button ? counter : 0);
        }
        // 255 marks the release. The frame after it, with both counters at 0, leaves the buttons
        // idle so that the next drag starts with a fresh press.
        frame(points.back().first, points.back().second, right_button ? 0 : 255, right_button ? 255 : 0);
        frame(points.back().first, points.back().second);
    }
    // The editor acts on the frame in which a key is released. The state is cleared after one
    // update, or the next frame would act on the same key again.
    void key(int code)
    {
        release_key(code);
        m_board.update_editor();
        m_input->m_keys[code] = 0;
    }
    // Grid places of the board's chips, sorted.
    std::vector<std::tuple<float, float, int, int>> places() const
    {
        std::vector<std::tuple<float, float, int, int>> result;
        for (const CHIP* chip : m_board.m_chips)
            result.emplace_back(chip->m_grid_x, chip->m_grid_y, chip->m_layer, chip->m_type);
        // Sorted by column, row, layer and type, so tests can compare whole layouts without
        // relying on the order of m_chips.
        std::sort(result.begin(), result.end());
        return result;
    }

    MAHJONG_BOARD m_board{1024, 768};
    fs::path m_previous;
    TEMP_FOLDER m_folder{"editor-test"};
};

// The point (130, 150) is 52 and 70 pixels from the origin; 52 / 24 and 70 / 31 both round down to
// 2, so the chip lands at (126, 142).
TEST_F(BOARD_EDITOR, ClickPlacesOnTheLevelGridAndStacks)
{
    ASSERT_TRUE(m_board.m_editor_mode);
    ASSERT_EQ(m_board.m_origin_x, OX);
    ASSERT_EQ(m_board.m_origin_y, OY);
    drag({{130, 150}});
    ASSERT_EQ(m_board.m_chips.size(), 1u);
    const CHIP& chip = *m_board.m_chips[0];
    EXPECT_EQ(chip.m_x, OX + 48);   // cell (2, 2) from the origin
    EXPECT_EQ(chip.m_y, OY + 62);
    EXPECT_EQ(chip.m_grid_x, 2.0f);
    EXPECT_EQ(chip.m_grid_y, 2.0f);
    EXPECT_EQ(chip.m_layer, 0);
    EXPECT_EQ(chip.m_type, CHIP_TYPE_EDITOR);
    EXPECT_FALSE(chip.m_fixed);

    // The third click reaches layer 2 only because the edit layer has moved up with the chips
    // placed; with it still at 0 the target would be layer 1 again, as the step further down
    // shows.
    drag({{130, 150}}); // on a chip of the edit layer: one layer up
    drag({{130, 150}});
    EXPECT_EQ(places(), (std::vector<std::tuple<float, float, int, int>>{
                            {2, 2, 0, 42}, {2, 2, 1, 42}, {2, 2, 2, 42}}));
    EXPECT_EQ(m_board.m_top_layer, 2);

    m_board.m_edit_layer = 0; // the chips above the edit layer are passed over
    drag({{130, 150}});
    // With the edit layer back at 0 the target is layer 1, which is taken at this place, so the
    // click adds nothing. The preview still shows the layer that was aimed at.
    EXPECT_EQ(m_board.m_chips.size(), 3u) << "a second chip in one place on layer 1";
    ASSERT_TRUE(m_board.m_editor_chip);
    EXPECT_EQ(m_board.m_editor_chip->m_layer, 1);
    frame(10, 10); // outside the layout the preview goes
    EXPECT_FALSE(m_board.m_editor_chip);
}

// The press fixes the layer for the whole drag, and a later cell gets a chip only if its own
// target layer is the same. That keeps one stroke from climbing onto the chips it has just placed.
TEST_F(BOARD_EDITOR, DragPlacesOnePerCellOnTheStartingLayer)
{
    m_board.editor_place_chip(0, false, false, CHIP_TYPE_EDITOR, 48, 62); // under the start
    // From layer 1 over the chip onto empty cells: nothing there is on layer 1.
    drag({{130, 150}, {154, 150}, {178, 150}, {202, 150}, {226, 150}});
    // The stroke starts above the chip at cell 2, hence on layer 1. Cells 4 to 6 are empty and
    // would take layer 0, so they are skipped.
    EXPECT_EQ(places(), (std::vector<std::tuple<float, float, int, int>>{{2, 2, 0, 42}, {2, 2, 1, 42}}));

    // On empty cells: one chip a whole tile apart; the half-tile cells between are covered.
    drag({{300, 400}, {324, 400}, {348, 400}, {372, 400}, {396, 400}});
    // Screen y 400 is 320 pixels below the origin, and 320 / 31 rounds down to row 10. The x
    // points fall in cells 9 to 13, of which 10 and 12 are half covered by the chip placed just
    // before.
    int on_row = 0;
    for (const CHIP* chip : m_board.m_chips) {
        if (chip->m_grid_y == 10.0f) {
            EXPECT_EQ(chip->m_layer, 0);
            EXPECT_EQ(static_cast<int>(chip->m_grid_x) % 2, 1);
            ++on_row;
        }
    }
    EXPECT_EQ(on_row, 3); // x cells 9, 11, 13
}

// The three points lie over cells 2, 4 and 6. The stroke begins on a layer 0 chip and removes only
// chips that are topmost on that layer, so the stack at cell 4 keeps both of its chips, including
// the one on layer 0.
TEST_F(BOARD_EDITOR, RightDragDeletesOnTheStartingLayer)
{
    for (float dx : {48.0f, 96.0f, 144.0f})
        m_board.editor_place_chip(0, false, false, CHIP_TYPE_EDITOR, dx, 62);
    m_board.editor_place_chip(1, false, false, CHIP_TYPE_EDITOR, 96, 62);
    // Starting over the lone chip at cell 2: the layer 0 chips go; the stack at cell 4 is higher.
    drag({{130, 150}, {178, 150}, {226, 150}}, true);
    EXPECT_EQ(places(), (std::vector<std::tuple<float, float, int, int>>{{4, 2, 0, 42}, {4, 2, 1, 42}}));
    // A new press starts a new stroke, whose layer is now 1, and one click takes one chip.
    drag({{178, 150}}, true); // the top of the stack
    EXPECT_EQ(places(), (std::vector<std::tuple<float, float, int, int>>{{4, 2, 0, 42}}));
}

// A chip is refused for a type outside 0 to CHIP_TYPE_EDITOR, for a place on the layout's edge, or
// for an offset that is no multiple of the half tile. 864 is the layout's width, 18 tiles of 48.
// The cases with a bad type use a free, valid cell, so that the type alone can be the reason.
TEST_F(BOARD_EDITOR, PlacementRules)
{
    struct CASE {
        int type;
        float dx, dy;
        bool placed;
    } cases[] = {
        {7, 48, 62, true},                   // a face: fixed
        {CHIP_TYPE_EDITOR, 96, 62, true},    // the editor's own: dealt later
        {CHIP_TYPE_EDITOR + 1, 144, 62, false},
        {-1, 144, 62, false},
        {7, 0, 62, false},                   // on the layout's edge
        {7, 864, 62, false},
        {7, 50, 62, false},                  // between cells
    };
    for (const CASE& c : cases) {
        const size_t before = m_board.m_chips.size();
        m_board.editor_place_chip(0, false, false, c.type, c.dx, c.dy);
        // A refusal is silent for the caller here: it shows only in the number of chips staying
        // the same.
        EXPECT_EQ(m_board.m_chips.size(), before + (c.placed ? 1 : 0)) << c.type << " at " << c.dx;
    }
    // Only the chip given a real face becomes fixed; the editor's own type stays unfixed.
    for (const CHIP* chip : m_board.m_chips)
        EXPECT_EQ(chip->m_fixed, chip->m_type == 7);
}

// Shifting is all or nothing. The chip at cell (1, 1) cannot go left or up, so the one at (10,
// 10), which has room, stays put as well.
TEST_F(BOARD_EDITOR, ShiftingStopsAtTheEdges)
{
    m_board.editor_place_chip(0, false, false, CHIP_TYPE_EDITOR, 24, 31); // leftmost, topmost cell
    m_board.editor_place_chip(0, false, false, CHIP_TYPE_EDITOR, 240, 310);
    key(KEL::KC_KEY_LEFT);
    key(KEL::KC_KEY_UP);
    EXPECT_EQ(places(), (std::vector<std::tuple<float, float, int, int>>{{1, 1, 0, 42}, {10, 10, 0, 42}}));
    key(KEL::KC_KEY_RIGHT);
    key(KEL::KC_KEY_DOWN);
    EXPECT_EQ(places(), (std::vector<std::tuple<float, float, int, int>>{{2, 2, 0, 42}, {11, 11, 0, 42}}));
    // Which of the two chips comes first in m_chips is not assumed, so the one to inspect is found
    // by its column.
    const CHIP* moved = m_board.m_chips[0]->m_grid_x == 2 ? m_board.m_chips[0] : m_board.m_chips[1];
    EXPECT_EQ(moved->m_x, OX + 48);
    // The home position has to move together with the drawn one, or the two would disagree after a
    // shift.
    EXPECT_EQ(moved->m_home_x, OX + 48);
    // The right edge: the last cell is one half tile inside.
    m_board.editor_shift_all(864 - 24 - 11 * 24, 0);
    // The shift was 864 - 24 - 264 = 576 pixels, or 24 cells, taking the chip from column 11 to
    // 35. That is 840 pixels from the origin; one more half tile would put it on the edge at 864,
    // so the next key press changes nothing.
    EXPECT_EQ(std::get<0>(places().back()), 35.0f);
    key(KEL::KC_KEY_RIGHT);
    EXPECT_EQ(std::get<0>(places().back()), 35.0f);
}

// While a text box has the focus, a key belongs to the text: the digit must not change the kind,
// plus must not change the layer and the arrow must not shift the chips.
TEST_F(BOARD_EDITOR, KindsAndLayersByKeysOnlyWithoutTextFocus)
{
    with_panel();
    m_board.editor_place_chip(2, false, false, CHIP_TYPE_EDITOR, 48, 62);
    m_board.m_edit_layer = 1;
    type_into(m_board.m_editor_panel->m_name_box, L"1");
    ASSERT_TRUE(m_board.m_editor_panel->has_text_focus());
    // A braced list in a range for needs a single element type; the first entry is an int because
    // of the addition, so the others are made int too.
    for (int code : {KEL::KC_KEY_0 + 1, int{KEL::KC_KEY_ADD}, int{KEL::KC_KEY_RIGHT}})
        key(code);
    EXPECT_FALSE(m_board.m_editor_bonus);
    EXPECT_EQ(m_board.m_edit_layer, 1);
    EXPECT_EQ(std::get<0>(places()[0]), 2.0f);

    click(m_board.m_editor_panel->m_clear_button); // the press outside the box ends its focus
    EXPECT_TRUE(m_board.m_chips.empty());
    EXPECT_EQ(m_board.m_top_layer, 0);
    // The board is empty by now, so the top layer is set by hand to give the layer keys a range to
    // move in.
    m_board.m_top_layer = 2;
    key(KEL::KC_KEY_0 + 3);
    EXPECT_TRUE(m_board.m_editor_special);
    // The kinds exclude each other: choosing bonus takes special off again.
    key(KEL::KC_KEY_0 + 1);
    EXPECT_TRUE(m_board.m_editor_bonus);
    EXPECT_FALSE(m_board.m_editor_special);
    // The frame around the chosen kind follows the key press and sits one pixel to the left of its
    // button. This local hides the fixture's frame() for the rest of the test.
    const KEL::KC_POINT frame = m_board.m_editor_panel->m_kind_frame.get_position();
    const KEL::KC_POINT bonus = m_board.m_editor_panel->m_bonus_button.get_position();
    EXPECT_EQ(frame.m_x, bonus.m_x - 1);
    key(KEL::KC_KEY_ADD);
    key(KEL::KC_KEY_ADD);
    key(KEL::KC_KEY_ADD);
    // Three presses end at 2 because the edit layer cannot pass the top layer.
    EXPECT_EQ(m_board.m_edit_layer, 2);
    key(KEL::KC_KEY_SUBTRACT);
    EXPECT_EQ(m_board.m_edit_layer, 1);
}

TEST_F(BOARD_EDITOR, SaveWithAnEmptyNameWritesTheDefaultLevel)
{
    with_panel();
    m_board.editor_place_chip(0, false, false, CHIP_TYPE_EDITOR, 48, 62);
    click(m_board.m_editor_panel->m_save_button);
    // The scratch folder has no XML/levels at the start, so the save creates the folders as well
    // as the file.
    EXPECT_TRUE(fs::is_regular_file("XML/levels/default.xml"));
    EXPECT_EQ(m_board.m_target_moves, 10);
    // Loading with an empty name does nothing.
    click(m_board.m_editor_panel->m_clear_button);
    // An empty name means the default level only when saving. Loading returns 0 and leaves the
    // board empty, although default.xml now exists.
    EXPECT_EQ(m_board.editor_load(), 0);
    EXPECT_TRUE(m_board.m_chips.empty());
}

// The arguments of editor_place_chip are layer, bonus, special, type and the two offsets. The
// layer 1 chip at offset 72 sits on column 3, halfway over the chips at columns 2 and 4, so
// half-tile places are covered too.
TEST_F(BOARD_EDITOR, SaveThenLoadGivesTheSameChipsOnTheLevelGrid)
{
    with_panel();
    EDITOR_PANEL& panel = *m_board.m_editor_panel;
    m_board.editor_place_chip(0, true, false, 7, 48, 62);
    m_board.editor_place_chip(0, false, true, CHIP_TYPE_EDITOR, 96, 62);
    m_board.editor_place_chip(1, false, false, CHIP_TYPE_EDITOR, 72, 62);
    type_into(panel.m_name_box, L"mine");
    type_into(panel.m_task1_box, L"1.15");
    click(panel.m_task1_time);
    type_into(panel.m_specs_box, L"2");
    click(panel.m_suit_boxes[SUIT_WINDS]); // unchecks the winds
    const auto saved = places();
    click(panel.m_save_button);
    ASSERT_TRUE(fs::is_regular_file("XML/levels/mine.xml"));

    click(panel.m_clear_button);
    // Specials, suits and tasks are reset on the board and in the panel, so the values checked
    // after the load can only have come from the file. The name box still holds "mine", which the
    // load button uses.
    m_board.m_specials = 0;
    m_board.m_suits.fill(true);
    m_board.m_tasks[0] = EXTRA_TASK();
    panel.show_level(m_board.m_suits, 0, m_board.m_tasks);
    click(panel.m_load_button);
    EXPECT_EQ(places(), saved);
    for (const CHIP* chip : m_board.m_chips) {
        EXPECT_EQ(chip->m_x, OX + chip->m_grid_x * 24);
        EXPECT_EQ(chip->m_is_bonus, chip->m_type == 7);
    }
    EXPECT_EQ(m_board.m_specials, 2);
    EXPECT_FALSE(m_board.m_suits[SUIT_WINDS]);
    EXPECT_TRUE(m_board.m_suits[SUIT_DOTS]);
    EXPECT_EQ(m_board.m_tasks[0].m_type, TASK_TIME);
    // The text "1.15" is one minute and 15 seconds, 75 in all, and the panel turns it back into
    // the same text.
    EXPECT_EQ(m_board.m_tasks[0].m_target, 75);
    // The panel shows what was loaded, so a second save keeps it.
    EXPECT_EQ(EDITOR_PANEL::text_of(panel.m_task1_box), "1.15");
    EXPECT_NE(panel.m_suit_boxes[SUIT_WINDS].m_state, KEL::KC_BUTTON_CHECKED);
}

TEST_F(BOARD_EDITOR, NamesLeavingTheLevelsFolderAreRefused)
{
    with_panel();
    m_board.editor_place_chip(0, false, false, CHIP_TYPE_EDITOR, 48, 62);
    for (const wchar_t* name : {L"../escape", L"a/b", L"a\\b"}) {
        // type_into appends to what the box holds. Without clearing, the later names would still
        // begin with "../escape" and be refused for that alone.
        m_board.m_editor_panel->m_name_box.clear_text();
        type_into(m_board.m_editor_panel->m_name_box, name);
        KEL::g_engine_message.clear();
        EXPECT_EQ(m_board.editor_save(), -1);
        EXPECT_NE(KEL::g_engine_message.find("may not contain"), std::string::npos);
        EXPECT_EQ(m_board.editor_load(), -1);
    }
    EXPECT_FALSE(fs::exists("escape.xml"));
    EXPECT_FALSE(fs::exists("XML/escape.xml"));
    // Not even the folder appears, so the name is checked before anything is created on disk.
    EXPECT_FALSE(fs::exists("XML/levels"));
    EXPECT_EQ(m_board.m_chips.size(), 1u);
}

TEST_F(BOARD_EDITOR, FailedSaveAndUnreadableLoadAreReported)
{
    with_panel();
    m_board.editor_place_chip(0, false, false, CHIP_TYPE_EDITOR, 48, 62);
    // A directory of that name makes both the write and the read fail, which brings out the two
    // error messages without relying on file permissions.
    fs::create_directories("XML/levels/taken.xml"); // a folder where the file should go
    type_into(m_board.m_editor_panel->m_name_box, L"taken");
    EXPECT_EQ(m_board.editor_save(), -1);
    EXPECT_NE(KEL::g_engine_message.find("Could not save"), std::string::npos);
    KEL::g_engine_message.clear();
    EXPECT_EQ(m_board.editor_load(), -1);
    EXPECT_NE(KEL::g_engine_message.find("Could not read"), std::string::npos);
    // A failed load must leave the chips alone, so the old level may be dropped only once the new
    // one has been read.
    EXPECT_EQ(m_board.m_chips.size(), 1u);

    // A damaged file leaves the board as it was too.
    std::ofstream("XML/levels/broken.xml") << "<tiles><tile posx=";
    m_board.m_editor_panel->m_name_box.clear_text();
    type_into(m_board.m_editor_panel->m_name_box, L"broken");
    EXPECT_EQ(m_board.editor_load(), -1);
    EXPECT_EQ(m_board.m_chips.size(), 1u);
}

// Bonus wins when both flags are set, and outside editor mode a bonus chip stays white. The same
// sprite serves all cases, so the plain chip after the special one also proves that an earlier
// tint is overwritten.
TEST_F(BOARD_EDITOR, TintsByKindInEditorModeOnly)
{
    KEL::KC_TEXTURE face = make_texture(48, 62);
    KEL::KC_SPRITE sprite(&face);
    CHIP chip(&sprite, 0, 0, 0, true, true);
    const struct {
        bool editor, bonus, special;
        uint32_t color;
    } cases[] = {
        {true, true, true, 0xFF9999FFu},  {true, false, true, 0xFFDDCC00u},
        {true, false, false, 0xFFFFFFFFu}, {false, true, false, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        m_board.m_editor_mode = c.editor;
        chip.m_is_bonus = c.bonus;
        chip.m_is_special = c.special;
        m_board.tint_chip(chip);
        EXPECT_EQ(sprite.m_vertices[0].m_color, c.color);
    }
}

TEST_F(BOARD_EDITOR, EscapeEndsTheProgram)
{
    // The application state lives on this test's stack, so the global pointer has to be put back
    // before the test returns. The check before that is an EXPECT, which lets the restore run even
    // when it fails.
    KEL::KC_APP_STATE* const previous = KEL::g_app;
    KEL::KC_APP_STATE app;
    KEL::g_app = &app;
    app.m_running = 1;
    key(KEL::KC_KEY_ESCAPE);
    EXPECT_EQ(app.m_running, 0);
    KEL::g_app = previous;
}

} // namespace
