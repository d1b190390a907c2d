#pragma once
// A player who goes through the whole career in the real game: a name on
// the title, the intro comic, then every level from the levels screen,
// through the start panel, play and the result, as the screens lead.
#include <functional>
#include <string>

#include "tests/game/shell_career/career_game.h"

namespace KEL {
class KC_BUTTON;
}

class CAREER_PLAYER : public CAREER_GAME {
public:
    // From a fresh start to the packs screen: the first player named on the
    // title, the intro comic clicked through. Empty when it went well,
    // otherwise what went wrong.
    std::string begin(const char* name);
    // n updates; a trophy pop-up that has come to rest is closed with Enter.
    void play_step(int n = 1);
    // Updates until `done` holds; false after max_updates.
    bool wait_until(const std::function<bool()>& done, int max_updates = 6000);
    void click_button(KEL::KC_BUTTON& button);
    // The screen takes clicks: nothing slides or fades, the lock-break has
    // ended, no pop-up is up.
    bool quiet();
    // The screen and what still moves on it, for a failure's message.
    std::string state();
    // The bar's count-up after a level has counted the experience, or ended.
    bool xp_counted();
    // From the levels screen of `pack`: the level chosen, played to its
    // result and the result left; `at_result` runs while the result panel
    // rests. Empty when done, else what went wrong.
    std::string play_level(int pack, int level, const std::function<void()>& at_result = {});
    // From the packs screen: the pack opened to its levels screen.
    std::string open_pack(int pack);
    // From the levels screen through the menu bar's packs button.
    std::string back_to_packs();
    // The finale comic left with its next button, back on the packs screen.
    std::string leave_finale();

    int m_restarts = 0; // levels begun again when no move and no shuffle was left
    int m_pairs = 0;    // pairs clicked
    // When set, the packs screen is kept under this name once a pack's lock
    // has begun to break.
    std::string m_unlock_shot;

private:
    enum CLEAR_RESULT { CLEARED, RESTARTED, STUCK };
    CLEAR_RESULT clear_level(bool follow_deal);
    // One move towards skipping the tutorial (the skip button, then OK to
    // its question); false when there is nothing to do for it.
    bool skip_tutorial();
    // One frame drawn, as the player sees the screen before a click.
    void draw_frame();
};
