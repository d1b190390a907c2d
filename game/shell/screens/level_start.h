#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/kit/alpha_fade.h"

namespace KEL {
class KC_BUTTON;
class KC_SPRITE;
} // namespace KEL
class INGAME_MENU;
class MAHJONG_GAME_MANAGER;

// Which in-game question or message is up, so that its OK takes the action
// of the question asked, whatever the texts of the language read.
enum PLAY_QUESTION {
    PLAY_QUESTION_NONE,
    PLAY_QUESTION_EXIT,      // leave the level for the levels screen
    PLAY_QUESTION_RESTART,   // play the level again
    PLAY_QUESTION_NO_MOVES,  // no moves left and no shuffle: play again
    PLAY_QUESTION_SHUFFLE,   // no moves left: spend the shuffle
};

// The level-start panel, the playing screen's questions and the hint blink.
struct LEVEL_START_STATE {
    ~LEVEL_START_STATE();

    KEL::KC_SPRITE* m_money_icon = nullptr; // also the board's popup picture
    KEL::KC_SPRITE* m_time_icon = nullptr;
    KEL::KC_SPRITE* m_steps_icon = nullptr;
    KEL::KC_SPRITE* m_special_icon = nullptr;
    KEL::KC_SPRITE* m_start_panel = nullptr;
    KEL::KC_BUTTON* m_panel_ok_button = nullptr; // the result panel's OK too
    // One line per extra task: the target as text and the task kind, in the
    // order of the texts; two tasks with equal texts keep a line each.
    std::vector<std::pair<std::wstring, int>> m_start_tasks;
    KEL::KC_ALPHA_FADE m_highlight_fade;
    PLAY_QUESTION m_question = PLAY_QUESTION_NONE;
};

// A task target as the panels show it: a time in seconds as minutes ":"
// seconds, each with at least two digits (65 -> "01:05"); any other kind as
// a plain decimal number.
std::wstring task_target_text(int kind, int target);

// Enter or Esc was released in this update: both answer a panel's OK.
bool enter_or_escape_released();

// The in-game menu's item slots (Tutorials, Main menu, Replay, Options)
// calling the manager's four menu handlers; the levels screen fills them for
// every board it makes.
void fill_menu_slots(INGAME_MENU& menu, MAHJONG_GAME_MANAGER& manager);
