#pragma once
// The real game driven as a player drives it: buttons clicked where they
// stand, keys pressed, pairs of chips clicked until a level is won. Each
// step ends on the screen it is for; a step that does not gets its name in
// m_failed and answers false, so a benchmark never measures the wrong screen.
#include "tests/support/shell_harness.h"

namespace KEL {
class KC_BUTTON;
}

class PLAYER_SESSION : public SHELL_HARNESS {
public:
    // Loaded to the title, a name typed at the first Play.
    bool start_named();
    // The player list from the title's button, and back with its OK.
    bool open_players();
    bool close_players();
    // Play on the title: the intro comic's first page stands.
    bool open_intro_comic();
    // Both pages turned: the packs screen.
    bool finish_intro_comic();
    // The pack's button on the packs screen: its levels.
    bool open_pack(int pack);
    // The level's button: the start panel stands.
    bool open_level(int level);
    // The panel's OK: the board stands in play (a tutorial skipped).
    bool start_play();
    // Free pairs clicked until the result panel shows.
    bool win_level();
    // The result's OK: the levels screen again.
    bool leave_result();
    // The menu bar's buttons on a menu screen; back as often as it takes.
    bool open_packs();
    bool open_trophies();
    bool open_options();
    bool open_credits();
    bool close_credits();
    bool close_options();
    bool open_help();
    bool close_help();
    bool back_to_title();

    // Updates closing any trophy pop-up, as a player looks at it and goes on.
    void play_on(int updates);

    const char* m_failed = nullptr;

private:
    void press(KEL::KC_BUTTON& button);
    // Updates until the screen is current, then until it has settled.
    bool settle_on(SCREEN_ID screen, int max_updates);
    // The same, failing the step when the screen never comes.
    bool reach(SCREEN_ID screen, const char* step, int max_updates = 1200);
    bool check(bool reached, const char* step);
    bool skip_tutorial();
};
