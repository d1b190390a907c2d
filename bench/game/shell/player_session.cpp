/*
 * Drives the game with simulated clicks and keys, one method for each step along a player's path.
 * A step acts on the current screen, lets updates run, and hands the state it expects to check(),
 * which remembers the first miss. The steps do not navigate to their own starting point, so the
 * caller must keep screen order: start_named() ends on the title, open_pack() needs the packs,
 * open_level() the levels and start_play() the start panel. Screen changes are awaited by reach(),
 * while boxes that open over a screen get a fixed wait and a test of their flag.
 */
#include "player_session.h"

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/player.h"
#include "game/shell/message_box.h"
#include "tests/support/free_pairs.h"

namespace {

// Where the comic's next button rests (W - 50, H - 60).
constexpr int COMIC_NEXT_X = 974, COMIC_NEXT_Y = 708;
// The title's Play button at rest, before the group has a button to read.
constexpr int PLAY_X = 512, PLAY_Y = 470;
// The skip question's OK (the box stands at the middle of the screen).
constexpr int SKIP_OK_X = 512 - 60, SKIP_OK_Y = 384 + 190;

} // namespace

// The position is read at the moment of the click, so a button must have stopped sliding before
// this is called.
void PLAYER_SESSION::press(KEL::KC_BUTTON& button)
{
    const KEL::KC_POINT at = button.get_position();
    click(static_cast<int>(at.m_x), static_cast<int>(at.m_y));
}

bool PLAYER_SESSION::check(bool reached, const char* step)
{
    // Only the first failure is kept, so the steps that fail because of it do not hide the cause.
    // The pointer itself is stored, which suits the string literals passed here.
    if (!reached && !m_failed)
        m_failed = step;
    return reached;
}

void PLAYER_SESSION::play_on(int updates)
{
    MAHJONG_GAME_MANAGER& m = manager();
    for (int i = 0; i < updates && KEL::g_app->m_running; ++i) {
        // Tested before every update, since a pop-up may appear during any of them. Return waits
        // until the slide has ended.
        if (m.m_trophy_popup && m.m_trophy_popup->is_shown() && !m.m_trophy_popup->m_slide.m_active)
            key(SDLK_RETURN);
        step(1);
    }
}

bool PLAYER_SESSION::settle_on(SCREEN_ID screen, int max_updates)
{
    // A screen that is already current skips the loop but still gets the settling updates. The
    // answer is read after those, so a screen that has moved on by then counts as missed.
    MAHJONG_GAME_MANAGER& m = manager();
    for (int i = 0; i < max_updates && m.m_current_screen != screen; ++i)
        play_on(1);
    // The slides and fades of the change end before a player clicks on.
    play_on(120);
    return m.m_current_screen == screen;
}

bool PLAYER_SESSION::reach(SCREEN_ID screen, const char* step, int max_updates)
{
    return check(settle_on(screen, max_updates), step);
}

bool PLAYER_SESSION::start_named()
{
    if (!check(start() && load(), "load"))
        return false;
    run_seconds(1.0f);
    click(PLAY_X, PLAY_Y); // a first start asks for a name
    run_seconds(0.6f);
    type_text("B");
    key(SDLK_RETURN);
    run_seconds(0.6f);
    // The name is tested first, so a failure there is reported as "name" and the title is not
    // waited for.
    return check(manager().m_player && !manager().m_player->m_name.empty(), "name") && reach(SCREEN_TITLE, "title");
}

bool PLAYER_SESSION::open_players()
{
    press(*manager().m_title.m_players_button);
    return reach(SCREEN_PLAYERS, "players");
}

bool PLAYER_SESSION::close_players()
{
    press(*manager().m_players_screen.m_players_ok_button);
    return reach(SCREEN_TITLE, "players closed");
}

bool PLAYER_SESSION::open_intro_comic()
{
    press(*manager().m_title.m_play_button);
    if (!reach(SCREEN_INTRO_COMIC, "intro comic"))
        return false;
    run_seconds(4.0f); // the panels come one after another
    return true;
}

bool PLAYER_SESSION::finish_intro_comic()
{
    click(COMIC_NEXT_X, COMIC_NEXT_Y);
    run_seconds(2.0f);
    // Both clicks land on the same spot, so the page is checked between them to be sure that the
    // first one counted.
    if (!check(manager().m_comics.m_comic_page == 2, "comic page 2"))
        return false;
    click(COMIC_NEXT_X, COMIC_NEXT_Y);
    return reach(SCREEN_PACKS, "packs");
}

bool PLAYER_SESSION::open_pack(int pack)
{
    // Packs count from 1, as levels do in open_level(): pack 1 is m_packs[0]. The number must name
    // an existing entry.
    press(*manager().m_packs[pack - 1].m_button);
    return reach(SCREEN_LEVELS, "levels");
}

bool PLAYER_SESSION::open_level(int level)
{
    press(*manager().m_levels_screen.m_level_buttons[level - 1]);
    if (!reach(SCREEN_LEVEL_START, "level start"))
        return false;
    run_seconds(1.5f); // the start panel slides in
    return check(manager().m_show_start_panel, "start panel");
}

bool PLAYER_SESSION::skip_tutorial()
{
    TUTORIAL_STATE& t = manager().m_tutorial;
    // Waits, for 600 updates at most, until the text rests at its final height with its tween
    // over. A tutorial that is not active ends the wait at once and counts as success.
    for (int i = 0; i < 600 && t.m_active && !(t.m_text_y == TUTORIAL_TEXT_Y && !t.m_text_tween.m_active); ++i)
        play_on(1);
    if (!t.m_active)
        return true;
    press(*t.m_skip_button);
    run_seconds(1.0f);
    click(SKIP_OK_X, SKIP_OK_Y);
    run_seconds(1.0f);
    return check(!t.m_active, "tutorial skipped");
}

bool PLAYER_SESSION::start_play()
{
    key(SDLK_RETURN);
    if (!reach(SCREEN_PLAYING, "playing"))
        return false;
    return skip_tutorial();
}

bool PLAYER_SESSION::win_level()
{
    MAHJONG_GAME_MANAGER& m = manager();
    for (int round = 0; round < 3000 && m.m_current_screen == SCREEN_PLAYING; ++round) {
        CHIP* first = nullptr;
        CHIP* second = nullptr;
        // With the level not running or no pair free, a few updates pass and the board is asked
        // again. Such a round also counts towards the 3000, which keeps a stuck board from looping
        // forever.
        if (!m.m_board->m_play->m_level.m_running || !next_free_pair(*m.m_board, first, second)) {
            play_on(5);
            continue;
        }
        // The second chip's point is worked out before the first click, so nothing that click does
        // to the board can affect it.
        const int x2 = chip_click_x(*second), y2 = chip_click_y(*second);
        click(chip_click_x(*first), chip_click_y(*first));
        click(x2, y2);
        play_on(2);
    }
    return reach(SCREEN_LEVEL_RESULT, "level won");
}

bool PLAYER_SESSION::leave_result()
{
    run_seconds(3.0f); // the stars and counts come in
    key(SDLK_RETURN);
    return reach(SCREEN_LEVELS, "result left");
}

bool PLAYER_SESSION::open_packs()
{
    press(*manager().m_menu_bar.m_packs_button);
    return reach(SCREEN_PACKS, "packs from the bar");
}

bool PLAYER_SESSION::open_trophies()
{
    press(*manager().m_menu_bar.m_trophies_button);
    return reach(SCREEN_TROPHIES, "trophies");
}

bool PLAYER_SESSION::open_options()
{
    press(*manager().m_menu_bar.m_options_button);
    run_seconds(1.0f);
    return check(manager().m_options_open, "options");
}

bool PLAYER_SESSION::open_credits()
{
    press(*manager().m_options.m_credits_button);
    run_seconds(1.0f);
    return check(manager().m_options.m_credits_open, "credits");
}

bool PLAYER_SESSION::close_credits()
{
    press(*manager().m_options.m_credits_ok_button);
    run_seconds(1.0f);
    // Closing the credits must leave the options open beneath them, so both flags are tested.
    return check(!manager().m_options.m_credits_open && manager().m_options_open, "credits closed");
}

bool PLAYER_SESSION::close_options()
{
    press(*manager().m_options.m_ok_button);
    run_seconds(1.0f);
    return check(!manager().m_options_open, "options closed");
}

bool PLAYER_SESSION::open_help()
{
    press(*manager().m_menu_bar.m_help_button);
    run_seconds(1.0f);
    return check(manager().m_help_open, "help");
}

bool PLAYER_SESSION::close_help()
{
    press(*manager().m_help.m_ok_button);
    run_seconds(1.0f);
    return check(!manager().m_help_open, "help closed");
}

bool PLAYER_SESSION::back_to_title()
{
    // Levels lead back to the packs, the packs to the title.
    bool home = false;
    // From the levels, the first press reaches only the packs and settle_on() runs out its 600
    // updates; the second press then leads home. reach() would have recorded that first miss as a
    // failure.
    for (int i = 0; i < 2 && !home; ++i) {
        press(*manager().m_menu_bar.m_back_button);
        home = settle_on(SCREEN_TITLE, 600);
    }
    return check(home, "back to the title");
}
