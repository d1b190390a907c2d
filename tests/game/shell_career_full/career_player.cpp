/*
 * Drives the real game through simulated clicks, keys and updates, the way someone at the screen
 * would. Waits go through wait_until, which advances the game with play_step until a condition
 * holds, and play_step also closes trophy pop-ups on the way. The public steps are meant to be
 * called in screen order: begin, then open_pack, play_level for its levels, back_to_packs where
 * needed, and leave_finale at the end. Those steps report failure as text, an empty string meaning
 * success, and leave the game on the screen where they stopped.
 */
#include "tests/game/shell_career_full/career_player.h"

#include <SDL.h>

#include <algorithm>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/shell/message_box.h"
#include "game/shell/select_player_msg_box.h"
#include "game/shell/tutorial.h"
#include "tests/support/free_pairs.h"

namespace {

// Where the title's Play button rests (title_screen_logo.xml).
constexpr int PLAY_X = 512, PLAY_Y = 470;

// A null box counts as not at rest, and so does one still sliding, so callers do not click or
// press Enter on a box in motion.
bool box_at_rest(const BASE_MESSAGE_BOX* box)
{
    return box && box->is_shown() && !box->m_slide.m_active;
}

} // namespace

// Play is clicked twice: the first click brings up the name box, and after that has closed the
// second leads to the comic.
std::string CAREER_PLAYER::begin(const char* name)
{
    if (!start_to_title())
        return "the game did not start to the title";
    // Frames are drawn only when the player looks, before a button's click.
    m_draw_frames = false;
    MAHJONG_GAME_MANAGER& m = manager();
    run_seconds(1.0f);
    draw_frame();
    click(PLAY_X, PLAY_Y);
    if (!wait_until([&] { return m.m_name_box && m.m_name_box->is_shown() && !m.m_name_box->m_slide.m_active; }))
        return "Play on a first start did not ask for a name";
    // The name goes in one byte at a time, so it should be plain ASCII; a multi-byte UTF-8
    // character would be split into pieces.
    for (const char* c = name; *c; ++c) {
        const char one[2] = {*c, 0};
        type_text(one);
    }
    key(SDLK_RETURN);
    if (!wait_until([&] { return !m.m_name_box->is_shown() && quiet(); }))
        return "the name box did not close";
    draw_frame();
    click(PLAY_X, PLAY_Y);
    if (!wait_until([&] { return m.m_current_screen == SCREEN_INTRO_COMIC; }))
        return "the second Play did not show the intro comic";
    // The next button answers once it has faded in; each page wants a click.
    for (int page = 0; page < 4 && m.m_current_screen == SCREEN_INTRO_COMIC; ++page) {
        // The wait also ends when the comic has already given way to another screen, hence the
        // second screen check before the click. The top byte of the colour is the opacity, and 255
        // means fully faded in.
        KEL::KC_BUTTON* next = m.m_comics.m_comic_next_button;
        if (!wait_until([&] {
                return m.m_current_screen != SCREEN_INTRO_COMIC ||
                       (!m.m_screen_fader.m_active && next && next->m_sprite->m_vertices[0].m_color >> 24 == 255);
            }))
            return "the intro comic's next button never came";
        if (m.m_current_screen == SCREEN_INTRO_COMIC)
            click_button(*next);
    }
    // A comic still showing after four clicks ends up here and is reported once the wait runs out.
    if (!wait_until([&] { return m.m_current_screen == SCREEN_PACKS && quiet(); }))
        return "the intro comic did not lead to the packs";
    return "";
}

void CAREER_PLAYER::play_step(int n)
{
    MAHJONG_GAME_MANAGER& m = manager();
    for (int i = 0; i < n; ++i) {
        // Checked before each single update, so a trophy that appears during a long wait is closed
        // within that wait and cannot hold up quiet() for good.
        if (box_at_rest(m.m_trophy_popup))
            key(SDLK_RETURN);
        step(1);
        const bool breaking = std::any_of(m.m_packs.begin(), m.m_packs.end(),
                                          [](const PACK_ITEM& pack) { return pack.m_unlocked; });
        if (!m_unlock_shot.empty() && m.m_current_screen == SCREEN_PACKS && breaking &&
            m.m_packs_screen.m_pack_unlock_timer >= 0.2f) {
            screenshot(m_unlock_shot);
            // Clearing the name limits this to one picture, and lets a test read an empty
            // m_unlock_shot as proof that the lock was seen breaking.
            m_unlock_shot.clear();
        }
    }
}

// The condition is tested before each update and once more after the last, so one that already
// holds costs no update. At the rate clear_level assumes, 3600 updates for half a minute, the
// default 6000 is 50 seconds of game time.
bool CAREER_PLAYER::wait_until(const std::function<bool()>& done, int max_updates)
{
    for (int i = 0; i < max_updates; ++i) {
        if (done())
            return true;
        play_step(1);
    }
    return done();
}

void CAREER_PLAYER::click_button(KEL::KC_BUTTON& button)
{
    // Some screens place their buttons when drawn: the player looks first.
    draw_frame();
    const KEL::KC_POINT at = button.get_position();
    click(static_cast<int>(at.m_x), static_cast<int>(at.m_y));
}

// Pending lock flags count only on the packs screen; elsewhere they may stay set without blocking.
// A message box also makes this false, and play_step does not close one, so waiting on quiet()
// with a message up runs to its limit.
bool CAREER_PLAYER::quiet()
{
    MAHJONG_GAME_MANAGER& m = manager();
    if (m.m_content_tween.m_active || m.m_menu_tween.m_active || m.m_screen_fader.m_active ||
        m.m_levels_screen.m_page_scroll.m_active)
        return false;
    // A pack opened elsewhere breaks its lock when the packs screen shows.
    for (const PACK_ITEM& pack : m.m_packs)
        if (m.m_current_screen == SCREEN_PACKS && (pack.m_unlocked || pack.m_newly_unlocked))
            return false;
    const bool popup = m.m_trophy_popup && m.m_trophy_popup->is_shown();
    return !popup && !(m.m_message_box && m.m_message_box->is_shown());
}

std::string CAREER_PLAYER::state()
{
    MAHJONG_GAME_MANAGER& m = manager();
    std::string text = "screen " + std::to_string(m.m_current_screen) + ", requested " +
                       std::to_string(m.m_requested_screen) + (m_app.m_running ? "" : ", the game has stopped");
    // Wider than what quiet() looks at: the count-up is listed here although quiet() ignores it.
    const std::pair<const char*, bool> flags[] = {
        {"content slide", m.m_content_tween.m_active},
        {"menu slide", m.m_menu_tween.m_active},
        {"fade", m.m_screen_fader.m_active},
        {"page scroll", m.m_levels_screen.m_page_scroll.m_active},
        {"count-up", m.m_count_up_active},
        {"message", m.m_message_box && m.m_message_box->is_shown()},
        {"trophy", m.m_trophy_popup && m.m_trophy_popup->is_shown()}};
    for (const auto& [what, on] : flags)
        if (on)
            text += std::string(", ") + what;
    for (size_t k = 0; k < m.m_packs.size(); ++k)
        if (m.m_packs[k].m_unlocked || m.m_packs[k].m_newly_unlocked)
            text += ", pack " + std::to_string(k + 1) + " opening";
    return text;
}

bool CAREER_PLAYER::xp_counted()
{
    // A player goes on while the bar still counts the money; the rank, the
    // packs and the experience trophies follow the experience, counted in the
    // first steps (a level won gives at least one point).
    MAHJONG_GAME_MANAGER& m = manager();
    // While the count-up is still active, reaching m_xp_target is enough, so money left to count
    // does not delay the next click.
    return !m.m_count_up_active || m.m_menu_bar.m_shown_xp >= m.m_xp_target;
}

std::string CAREER_PLAYER::open_pack(int pack)
{
    MAHJONG_GAME_MANAGER& m = manager();
    const std::string name = "pack " + std::to_string(pack);
    if (!wait_until([&] { return m.m_current_screen == SCREEN_PACKS && quiet(); }))
        return name + ": the packs screen never came to rest";
    // Packs are numbered from 1 but stored from 0. The lock is read after the screen has come to
    // rest, when a pack that was just opening has finished doing so.
    if (m.m_packs[pack - 1].locked())
        return name + ": locked on the packs screen";
    click_pack(pack);
    if (!wait_until([&] { return m.m_current_screen == SCREEN_LEVELS && quiet(); }))
        return name + ": the click did not lead to its levels";
    return m.m_current_pack == pack ? "" : name + ": another pack's levels opened";
}

std::string CAREER_PLAYER::back_to_packs()
{
    MAHJONG_GAME_MANAGER& m = manager();
    // Returns without waiting for the screen to settle; open_pack does that wait itself.
    if (m.m_current_screen == SCREEN_PACKS)
        return "";
    if (!wait_until([&] { return m.m_current_screen == SCREEN_LEVELS && quiet(); }))
        return "the levels screen never came to rest";
    click_button(*m.m_menu_bar.m_packs_button);
    if (!wait_until([&] { return m.m_current_screen == SCREEN_PACKS && quiet(); }))
        return "the bar's packs button did not lead to the packs";
    return "";
}

std::string CAREER_PLAYER::play_level(int pack, int level, const std::function<void()>& at_result)
{
    MAHJONG_GAME_MANAGER& m = manager();
    const std::string name = "pack " + std::to_string(pack) + " level " + std::to_string(level);
    if (!wait_until([&] { return m.m_current_screen == SCREEN_LEVELS && quiet(); }))
        return name + ": the levels screen never came to rest";
    LEVELS_SCREEN_STATE& levels = m.m_levels_screen;
    // Ten levels to a page: level 10 is on page 1, level 11 on page 2.
    const int page = level > 10 ? 2 : 1;
    if (levels.m_levels_page != page) {
        click_button(*levels.m_levels_page_button);
        if (!wait_until([&] { return levels.m_levels_page == page && quiet(); }))
            return name + ": the page arrow did not turn to page " + std::to_string(page);
    }
    // The buttons of both pages share one array, so level 11 is index 10 whichever page is
    // showing.
    KEL::KC_BUTTON& button = *levels.m_level_buttons[level - 1];
    if (button.m_state == KEL::KC_BUTTON_DISABLED)
        return name + ": locked on the levels screen";
    click_button(button);
    if (!wait_until([&] { return m.m_current_screen == SCREEN_LEVEL_START; }))
        return name + ": the click did not start the level";
    // A RESTARTED result comes back round to wait for the start panel again. The first attempt
    // uses the hint's pairs, the second and third follow the deal, and a third restart gives up.
    for (int attempt = 1;; ++attempt) {
        // The tutorial's first step points at this panel's OK; it is skipped in play.
        const bool panel_rests = wait_until([&] {
            return m.m_current_screen == SCREEN_LEVEL_START && m.m_show_start_panel && !m.m_menu_tween.m_active &&
                   m.m_level_start.m_start_panel->get_position().m_y > 0.0f &&
                   (!m.m_tutorial.m_active || m.m_tutorial.m_text_y == TUTORIAL_TEXT_Y);
        });
        if (!panel_rests)
            return name + ": the start panel never came to rest";
        click_button(*m.m_level_start.m_panel_ok_button);
        if (!wait_until([&] { return m.m_current_screen == SCREEN_PLAYING; }))
            return name + ": OK on the start panel did not start play (" + state() + ")";
        // The first try takes what the hint shows; a try after a dead end
        // follows the deal's own clearing order.
        const CLEAR_RESULT result = clear_level(attempt > 1);
        if (result == CLEARED)
            break;
        if (result == STUCK)
            return name + ": could not be cleared: no free pair, no shuffle and no question";
        if (attempt == 3)
            return name + ": could not be cleared in 3 attempts";
    }
    // Including quiet() means trophy pop-ups are gone before at_result runs.
    const bool result_rests = wait_until([&] {
        return m.m_current_screen == SCREEN_LEVEL_RESULT && m.m_show_start_panel && !m.m_menu_tween.m_active &&
               m.m_level_result.m_result_panel->get_position().m_y > 0.0f && quiet();
    });
    if (!result_rests)
        return name + ": the result panel never came to rest";
    // Runs before OK is clicked, so changes it makes to the player are in place when the result is
    // left.
    if (at_result)
        at_result();
    // The result panel is left with the same OK button object that the start panel uses.
    click_button(*m.m_level_start.m_panel_ok_button);
    // The finale takes its click at once; the other screens once they rest
    // and the bar has counted the new experience.
    const bool led_on = wait_until(
        [&] {
            const SCREEN_ID s = m.m_current_screen;
            if (s == SCREEN_FINALE_COMIC)
                return !m.m_screen_fader.m_active;
            return (s == SCREEN_LEVELS || s == SCREEN_PACKS) && quiet() && xp_counted();
        },
        12000);
    return led_on ? "" : name + ": OK on the result did not lead on (" + state() + ")";
}

// True means this call used up the turn and clear_level should look at the game afresh; false lets
// it go on to the chips, even with a tutorial still active whose text is moving.
bool CAREER_PLAYER::skip_tutorial()
{
    MAHJONG_GAME_MANAGER& m = manager();
    TUTORIAL_STATE& t = m.m_tutorial;
    if (!t.m_active || !t.m_skip_button)
        return false;
    if (t.m_skip_asked) {
        if (box_at_rest(m.m_message_box))
            click_button(*m.m_message_box->m_ok_button);
        else
            play_step(1);
        return true;
    }
    if (m.m_message_box->is_shown() || t.m_text_tween.m_active || t.m_text_y != TUTORIAL_TEXT_Y)
        return false;
    // A player who knows the game skips the tutorial.
    click_button(*t.m_skip_button);
    return true;
}

CAREER_PLAYER::CLEAR_RESULT CAREER_PLAYER::clear_level(bool follow_deal)
{
    MAHJONG_GAME_MANAGER& m = manager();
    // Restarted by an answered box, a used bonus or a clicked pair, but not by passes that merely
    // wait, so a board that stops responding ends as STUCK.
    int last_move = updates();
    // Half a minute of play without a move is a level the player cannot go on with.
    while (updates() - last_move < 3600) {
        if (m.m_current_screen == SCREEN_LEVEL_RESULT)
            return CLEARED;
        // Any other screen is taken as a new start of the level; play_level then waits for the
        // start panel and fails if it does not come.
        if (m.m_current_screen != SCREEN_PLAYING)
            return RESTARTED;
        BOARD_PLAY& play = *m.m_board->m_play;
        if (box_at_rest(m.m_message_box)) {
            // Counted before the click on OK, while m_question still tells why the box is up.
            if (m.m_level_start.m_question == PLAY_QUESTION_NO_MOVES)
                ++m_restarts;
            click_button(*m.m_message_box->m_ok_button);
            last_move = updates();
            continue;
        }
        if (skip_tutorial())
            continue;
        CHIP* first = nullptr;
        CHIP* second = nullptr;
        if (m.m_message_box->is_shown() || !play.m_level.m_running || play.m_motion.is_moving() ||
            (m.m_trophy_popup && m.m_trophy_popup->is_shown())) {
            play_step(4);
            continue;
        }
        // Without a free pair the bonus is used if ready. Otherwise time simply passes, until the
        // game asks its question or the idle limit is reached.
        if (!next_free_pair(*m.m_board, first, second, follow_deal)) {
            HUD_SLOT& bonus = m.m_board->m_hud->m_bonus_slot;
            if (bonus.is_ready()) {
                click_button(*bonus.m_button);
                last_move = updates();
            }
            play_step(4);
            continue;
        }
        // The second chip's position is taken before the first click, so nothing that click does
        // to the board can change where the second one lands.
        const int x2 = chip_click_x(*second), y2 = chip_click_y(*second);
        click(chip_click_x(*first), chip_click_y(*first));
        click(x2, y2);
        ++m_pairs;
        last_move = updates();
    }
    return STUCK;
}

// Draws without advancing the game. It is needed because begin turns off the regular drawing, and
// button positions may be set during a draw.
void CAREER_PLAYER::draw_frame()
{
    KEL::g_render->begin_frame();
    KEL::call_slot(KEL::g_on_render);
    KEL::g_render->end_frame();
}

std::string CAREER_PLAYER::leave_finale()
{
    MAHJONG_GAME_MANAGER& m = manager();
    if (m.m_current_screen != SCREEN_FINALE_COMIC)
        return "no finale comic after the last level";
    // No wait is needed first, because play_level returns on the finale only after the fade has
    // ended.
    click_button(*m.m_comics.m_comic_next_button);
    if (!wait_until([&] { return m.m_current_screen == SCREEN_PACKS && quiet(); }))
        return "the finale's next button did not lead to the packs";
    return "";
}
