// The options panel driven through the input state: sliders, check boxes,
// the tile-set chooser, OK, Esc and Enter, and what each leaves in the
// profile, in player.xml, on the window and in the sound mix.
#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/kit/button.h"
#include "engine/kit/progress_bar.h"
#include "engine/kit/slider.h"
#include "engine/kit/sprite.h"
#include "engine/kit/toggle_button.h"
#include "engine/kit/transform.h"
#include "game/audio/music_player.h"
#include "game/audio/sound_effects.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_sprites.h"
#include "tests/game/shell_options/options_fixture.h"

using namespace KEL;

namespace {

// Resting places on a 1024 x 768 game picture.
constexpr float SOUND_Y = 208.0f, MUSIC_Y = 268.0f;
constexpr float FULLSCREEN_X = 700.0f, FULLSCREEN_Y = 328.0f;
constexpr float CURSOR_X = 700.0f, CURSOR_Y = 388.0f;
constexpr float OK_X = 652.0f, OK_Y = 581.0f;
constexpr float LEFT_X = 312.0f, RIGHT_X = 717.0f, ARROW_Y = 461.0f;
constexpr float CHOOSER_X = 514.0f;

// Each test starts with Ann current, on tile set "2" (index 1) with both volumes at 0.5. Tests
// then act through mouse and key input and check three places: the live manager, the globals for
// window and sound, and the profile read again from the file.
class OPTIONS_PANEL : public OPTIONS_SHELL {
protected:
    void SetUp() override
    {
        OPTIONS_SHELL::SetUp();
        use_player(L"Ann", "2", 0.5f, 0.5f);
    }

    // A named profile in player.xml, made current as the player list does.
    MAHJONG_PLAYER* use_player(const wchar_t* name, const char* tile_set, float sound, float music)
    {
        // The profile is written to the file before it becomes current. The manager's old player
        // is then deleted, so a pointer from an earlier call is dead after the next one.
        auto* player = new MAHJONG_PLAYER(L"", m_manager->m_player_file_path);
        player->reset_to_defaults(name);
        player->m_tileset = tile_set;
        player->m_sound_volume = sound;
        player->m_music_volume = music;
        player->m_full_screen = false;
        player->save(m_manager->m_player_file_path.c_str());
        delete m_manager->m_player;
        m_manager->m_player = player;
        // Carries the new profile to the sliders, the chooser and the sound volumes; without it
        // they would still show the player before.
        m_manager->apply_options();
        return player;
    }

    // Builds a fresh player from the file, so a check on it proves the save and not just the state
    // in memory.
    MAHJONG_PLAYER reread(const wchar_t* name) const { return MAHJONG_PLAYER(name, m_manager->m_player_file_path); }

    // Returns with the panel at rest at y 366, where the click positions above hold. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void open_panel()
    {
        m_manager->open_options();
        settle();
        ASSERT_TRUE(m_manager->m_options_open);
        ASSERT_EQ(m_manager->m_options.m_panel->get_position().m_y, 366.0f);
    }

    // A drag has to start on the knob, and the knob moves with the volume: 0.5 puts it at 500 +
    // 0.5 * 240 = 620.
    float knob_x(const KC_GUI_SLIDER& slider) const { return slider.m_knob->get_position().m_x; }
    OPTIONS_STATE& options() { return m_manager->m_options; }
};

TEST_F(OPTIONS_PANEL, OpensFromAboveAndEscOrEnterCloseItSavingWhatIsShown)
{
    for (int key : {KC_KEY_ESCAPE, KC_KEY_ENTER}) {
        SCOPED_TRACE(key);
        open_panel();
        // The target works out as 620 + 72 - 120 = 572, which is 500 + 0.3 * 240, the knob's place
        // for 0.3.
        drag(knob_x(*options().m_sound_slider), SOUND_Y, 620.0f + 0.3f * 240.0f - 120.0f);
        release_key(key);
        EXPECT_TRUE(m_manager->m_options_open) << "open through the slide out";
        settle();
        EXPECT_FALSE(m_manager->m_options_open);
        EXPECT_EQ(options().m_panel->get_position().m_y, -300.0f);
        EXPECT_FLOAT_EQ(reread(L"Ann").m_sound_volume, 0.3f);
    }
}

TEST_F(OPTIONS_PANEL, ClosingKeyActsAloneInItsUpdate)
{
    open_panel();
    // Esc released in the same update as a click on the credits button.
    move_to(372.0f, 581.0f);
    // The move and the press get an update each, so the release below would complete a click if
    // the key did not come with it.
    step();
    m_input->on_key_down(KC_MOUSE_LEFT);
    step();
    m_input->on_key_up(KC_MOUSE_LEFT);
    m_input->on_key_down(KC_KEY_ESCAPE);
    m_input->on_key_up(KC_KEY_ESCAPE);
    // One update sees both the button's release and the whole Esc stroke; the key closes the panel
    // and the click is dropped.
    step();
    EXPECT_FALSE(options().m_credits_open);
    settle();
    EXPECT_FALSE(m_manager->m_options_open);
    // Closed: a later Esc starts no second slide.
    release_key(KC_KEY_ESCAPE);
    settle();
    EXPECT_FALSE(m_manager->m_options_open);
    EXPECT_EQ(options().m_panel->get_position().m_y, -300.0f);
}

// Covers the way from a drag to the stored volume: heard during the drag, written to the player
// and the file by OK.
TEST_F(OPTIONS_PANEL, SlidersSetTheVolumeAtOnceAndOkStoresIt)
{
    struct CASE {
        float to_x;
        float volume; // what the slider leaves
    };
    // The bar spans 500..740; the knob's centre stays 16 px inside it.
    const CASE cases[] = {{524.0f, 0.0f}, {529.0f, 0.12f}, {620.0f, 0.5f}, {900.0f, 0.93f}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.to_x);
        open_panel();
        drag(knob_x(*options().m_sound_slider), SOUND_Y, c.to_x);
        EXPECT_FLOAT_EQ(g_sound_effects->m_volume, c.volume) << "heard at once";
        drag(knob_x(*options().m_music_slider), MUSIC_Y, c.to_x);
        EXPECT_FLOAT_EQ(g_music_player->m_volume, c.volume);
        click(OK_X, OK_Y);
        settle();
        const MAHJONG_PLAYER saved = reread(L"Ann");
        EXPECT_FLOAT_EQ(saved.m_sound_volume, c.volume);
        EXPECT_FLOAT_EQ(saved.m_music_volume, c.volume);
        // The player in memory must agree with the file, as later saves are made from it.
        EXPECT_FLOAT_EQ(m_manager->m_player->m_sound_volume, c.volume);
    }
}

// A profile may hold a volume the knob cannot show. Loading leaves that volume heard as it is and
// only bounds the picture; closing the panel then stores what the slider stands for.
TEST_F(OPTIONS_PANEL, SlidersShowVolumesWithinTheKnobsReach)
{
    struct CASE {
        float volume, shown, stored;
    };
    // Shown fractions stay within 0.08..0.9. A volume of 1.0 puts the knob at 500 + 0.9 * 240 =
    // 716 and is stored as 0.9, while 0.0 is shown at 0.08 (519.2) but still stored as 0.
    const CASE cases[] = {{1.0f, 0.9f, 0.9f}, {0.0f, 0.08f, 0.0f}, {0.12f, 0.12f, 0.12f}, {0.95f, 0.9f, 0.9f}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.volume);
        use_player(L"Ann", "2", c.volume, c.volume);
        EXPECT_FLOAT_EQ(g_sound_effects->m_volume, c.volume) << "the profile's volume is heard";
        EXPECT_FLOAT_EQ(options().m_sound_slider->m_bar->m_fraction, c.shown);
        EXPECT_FLOAT_EQ(options().m_music_slider->m_bar->m_fraction, c.shown);
        EXPECT_FLOAT_EQ(knob_x(*options().m_sound_slider), 500.0f + c.shown * 240.0f);
        open_panel();
        // No slider is touched before Enter, so the stored value comes from the shown one alone.
        release_key(KC_KEY_ENTER);
        settle();
        EXPECT_FLOAT_EQ(reread(L"Ann").m_sound_volume, c.stored);
    }
}

TEST_F(OPTIONS_PANEL, CheckBoxesChangeNothingBeforeOkThenSwitchWindowAndCursor)
{
    ASSERT_FALSE(m_manager->m_player->m_full_screen);
    ASSERT_EQ(options().m_fullscreen_checkbox->m_state, KC_BUTTON_NORMAL);
    // use_player leaves the cursor option at its default, so the checks below are made relative to
    // that value.
    const bool custom = m_manager->m_player->m_custom_cursor;
    // SDL_QUERY reads the state without changing it. The system cursor is hidden while the game
    // draws its own.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), custom ? SDL_DISABLE : SDL_ENABLE);

    open_panel();
    click(FULLSCREEN_X, FULLSCREEN_Y);
    click(CURSOR_X, CURSOR_Y);
    EXPECT_EQ(options().m_fullscreen_checkbox->m_state, KC_BUTTON_CHECKED);
    EXPECT_FALSE(m_manager->m_player->m_full_screen) << "nothing before OK";
    EXPECT_FALSE(g_window->m_full_screen);

    click(OK_X, OK_Y);
    // Read before settle(): OK applies the options at the click, not at the end of the slide.
    EXPECT_TRUE(m_manager->m_player->m_full_screen);
    EXPECT_TRUE(g_window->m_full_screen);
    EXPECT_TRUE(g_render->m_full_screen);
    EXPECT_NE(SDL_GetWindowFlags(g_window->m_handle) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_EQ(m_manager->m_player->m_custom_cursor, !custom);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), !custom ? SDL_DISABLE : SDL_ENABLE);
    settle();
    const MAHJONG_PLAYER saved = reread(L"Ann");
    EXPECT_TRUE(saved.m_full_screen);
    EXPECT_EQ(saved.m_custom_cursor, !custom);

    // And back to a window.
    open_panel();
    click(FULLSCREEN_X, FULLSCREEN_Y);
    // Unticked but still under the mouse, the box goes to the hover state, not back to normal.
    EXPECT_EQ(options().m_fullscreen_checkbox->m_state, KC_BUTTON_HOVER);
    click(OK_X, OK_Y);
    EXPECT_FALSE(g_window->m_full_screen);
    EXPECT_FALSE(g_render->m_full_screen);
    EXPECT_EQ(SDL_GetWindowFlags(g_window->m_handle) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

// Bars depend on how the desktop's shape compares with the game's 4:3, not on its size. 1600 x
// 1200 is also 4:3 and has none, 1920 x 1080 (1.78) is wider and gets side bars, and 1280 x 1024
// (1.25) is taller and gets bars above and below.
TEST_F(OPTIONS_PANEL, FullScreenBarsFollowTheDesktopsShape)
{
    struct CASE {
        int width, height;
        bool side, top_bottom;
    };
    const CASE cases[] = {{1024, 768, false, false}, {1600, 1200, false, false}, {1920, 1080, true, false},
                          {1280, 1024, false, true}};
    // The desktop size is global and outlasts the fixture. The loop uses only EXPECT, which does
    // not return, so the restore at the end is reached.
    const int desktop_w = g_desktop_width, desktop_h = g_desktop_height;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.width);
        g_desktop_width = c.width;
        g_desktop_height = c.height;
        m_manager->m_player->m_full_screen = true;
        m_manager->apply_options();
        EXPECT_EQ(m_manager->m_side_bars, c.side);
        EXPECT_EQ(m_manager->m_top_bottom_bars, c.top_bottom);
        EXPECT_EQ(options().m_fullscreen_checkbox->m_state, KC_BUTTON_CHECKED);
    }
    g_desktop_width = desktop_w;
    g_desktop_height = desktop_h;
}

TEST_F(OPTIONS_PANEL, ChooserWithThreeSetsWrapsBothWaysAndCountsOnlyRealChanges)
{
    ASSERT_EQ(options().m_tile_set_pictures.size(), 3u);
    // Profiles name sets from 1 and the chooser counts from 0, so Ann's "2" is index 1.
    ASSERT_EQ(m_manager->m_tile_set_index, 1);
    open_panel();
    auto at = [this](int i) { return options().m_tile_set_pictures[size_t(i)]->get_position(); };
    EXPECT_EQ(at(1).m_x, CHOOSER_X);
    EXPECT_EQ(at(1).m_y, ARROW_Y);
    EXPECT_EQ(at(0).m_x, CHOOSER_X - 70.0f);
    EXPECT_EQ(at(2).m_x, CHOOSER_X + 70.0f);
    EXPECT_EQ(options().m_tile_set_pictures[1]->m_transform->m_scale_x, 1.0f);
    EXPECT_EQ(options().m_tile_set_pictures[0]->m_transform->m_scale_x, 0.8f);

    // From index 1 two steps right go to 2 and then round to 0; the two steps left below go back
    // through 2 to 1.
    click(RIGHT_X, ARROW_Y);
    click(RIGHT_X, ARROW_Y);
    EXPECT_EQ(m_manager->m_tile_set_index, 0) << "wraps past the last";
    click(LEFT_X, ARROW_Y);
    EXPECT_EQ(m_manager->m_tile_set_index, 2) << "wraps before the first";
    click(LEFT_X, ARROW_Y);
    EXPECT_EQ(m_manager->m_tile_set_index, 1);
    click(OK_X, OK_Y);
    settle();
    // The count follows the set stored at closing, not the clicks: four arrow clicks that end on
    // set 2 again leave it at 0.
    EXPECT_EQ(reread(L"Ann").m_count_change_title, 0) << "away and back is no change";

    open_panel();
    click(RIGHT_X, ARROW_Y);
    click(OK_X, OK_Y);
    settle();
    const MAHJONG_PLAYER saved = reread(L"Ann");
    EXPECT_EQ(saved.m_tileset, "3");
    EXPECT_EQ(saved.m_count_change_title, 1);
}

// The selected picture stands in the middle and the others take the shorter way round the ring.
// With up to four sets one neighbour shows on each side, from five sets two, at 70 and 140 px.
TEST_F(OPTIONS_PANEL, ChooserShowsOnlyTheSelectedSetAndItsNeighbours)
{
    struct CASE {
        int sets;
        int select;
        // Zero is free to mean "away" because shown pictures lie between 374 and 654.
        std::vector<float> shown_x; // per picture; 0 for a picture sent away
    };
    const float x0 = CHOOSER_X;
    // An index out of range wraps: 5 with one set is 0, and -1 with three sets is 2. With six sets
    // and 3 selected, pictures 1 and 5 are two steps off and show, while picture 0 is three steps
    // off and goes away.
    const CASE cases[] = {
        {1, 0, {x0}},
        {1, 5, {x0}},
        {2, 0, {x0, x0 + 70.0f}},
        {3, -1, {x0 + 70.0f, x0 - 70.0f, x0}},
        {4, 1, {x0 - 70.0f, x0, x0 + 70.0f, 0.0f}},
        {4, 2, {0.0f, x0 - 70.0f, x0, x0 + 70.0f}},
        {5, 0, {x0, x0 + 70.0f, x0 + 140.0f, x0 - 140.0f, x0 - 70.0f}},
        {6, 3, {0.0f, x0 - 140.0f, x0 - 70.0f, x0, x0 + 70.0f, x0 + 140.0f}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.sets) + " sets, select " + std::to_string(c.select));
        auto& pictures = options().m_tile_set_pictures;
        pictures.clear();
        for (int i = 0; i < c.sets; ++i)
            pictures.push_back(std::make_unique<KC_SPRITE>(shell_texture("tileset1_btn.png")));
        // Two moves first, so earlier neighbours are sure to be placed.
        m_manager->select_tile_set(c.select + 1);
        m_manager->select_tile_set(c.select);
        for (int i = 0; i < c.sets; ++i) {
            const KC_POINT at = pictures[size_t(i)]->get_position();
            if (c.shown_x[size_t(i)] == 0.0f) {
                EXPECT_EQ(at.m_x, -9000.0f) << "picture " << i << " is put away off the screen";
            } else {
                EXPECT_EQ(at.m_x, c.shown_x[size_t(i)]) << "picture " << i;
                // The panel is never opened in this test, so the pictures stand 300 px above their
                // open height.
                EXPECT_EQ(at.m_y, ARROW_Y - 300.0f) << "picture " << i;
            }
        }
    }
}

// The whole name must be a number from 1 to the count of sets. "9" is past the three sets, "2x" is
// not read as 2, and a number too long for an integer must not wrap into a valid one.
TEST_F(OPTIONS_PANEL, ProfileTileSetThatNamesNoSetStartsOnTheFirst)
{
    for (const char* name : {"", "0", "9", "-1", "abc", "2x", "99999999999999999999"}) {
        SCOPED_TRACE(name);
        use_player(L"Ann", name, 0.5f, 0.5f);
        EXPECT_EQ(m_manager->m_tile_set_index, 0);
        EXPECT_EQ(options().m_tile_set_saved_index, 0);
        EXPECT_EQ(options().m_tile_set_pictures[0]->get_position().m_x, CHOOSER_X);
        open_panel();
        // From index 0 the left arrow wraps to 2, so OK replaces the bad name with "3".
        click(LEFT_X, ARROW_Y);
        EXPECT_EQ(m_manager->m_tile_set_index, 2);
        click(OK_X, OK_Y);
        settle();
        EXPECT_EQ(reread(L"Ann").m_tileset, "3");
    }
}

// A reload is wanted only when both hold: the playing screen is up and the set has changed. Each
// case but the last lacks one of the two.
TEST_F(OPTIONS_PANEL, NewTileSetDuringPlayAsksThePlayingScreenToReload)
{
    m_manager->m_board = new MAHJONG_BOARD(m_manager->m_player->m_tileset, m_manager->m_player,
                                           m_manager->m_board_dim_layer);
    struct CASE {
        SCREEN_ID screen;
        int arrow_clicks;
        bool reload;
    };
    const CASE cases[] = {{SCREEN_PACKS, 1, false}, {SCREEN_PLAYING, 0, false}, {SCREEN_PLAYING, 1, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + std::to_string(c.arrow_clicks));
        m_manager->m_current_screen = c.screen;
        // Cleared for each case, so that the flag read after OK was set by this case.
        m_manager->m_tile_set_changed = false;
        open_panel();
        for (int i = 0; i < c.arrow_clicks; ++i)
            click(RIGHT_X, ARROW_Y);
        click(OK_X, OK_Y);
        EXPECT_EQ(m_manager->m_tile_set_changed, c.reload);
        settle();
    }
}

TEST_F(OPTIONS_PANEL, ChangeOfPlayerKeepsEachPlayersOwnOptions)
{
    open_panel();
    click(RIGHT_X, ARROW_Y); // Ann chooses set 3 but Bea comes before OK
    release_key(KC_KEY_ESCAPE);
    settle();
    ASSERT_EQ(reread(L"Ann").m_tileset, "3");

    // Deletes Ann's player in memory; her record stays in the file and must not change from here
    // on.
    use_player(L"Bea", "1", 0.3f, 0.7f);
    EXPECT_EQ(m_manager->m_tile_set_index, 0) << "the chooser shows Bea's set";
    EXPECT_FLOAT_EQ(options().m_sound_slider->m_bar->m_fraction, 0.3f);
    EXPECT_FLOAT_EQ(options().m_music_slider->m_bar->m_fraction, 0.7f);
    EXPECT_FLOAT_EQ(g_sound_effects->m_volume, 0.3f);
    open_panel();
    click(OK_X, OK_Y);
    settle();
    const MAHJONG_PLAYER bea = reread(L"Bea");
    EXPECT_EQ(bea.m_tileset, "1");
    // The change is measured from Bea's own set. Measured from Ann's "3" it would count as one.
    EXPECT_EQ(bea.m_count_change_title, 0);
    EXPECT_FLOAT_EQ(bea.m_sound_volume, 0.3f);
    const MAHJONG_PLAYER ann = reread(L"Ann");
    EXPECT_EQ(ann.m_tileset, "3");
    EXPECT_FLOAT_EQ(ann.m_sound_volume, 0.5f);
}

} // namespace
