#pragma once
// The real game brought to the packs screen through the screen changes a
// player makes, with a profile of its own per test process.
#include "tests/support/shell_harness.h"

#include <string>

#include "game/profile/player.h"

class CAREER_GAME : public SHELL_HARNESS {
public:
    // Starts and loads the game in a data folder of this process's own.
    bool start_to_title();
    // Leaves the title for the packs screen and waits until its slides end.
    void open_packs();
    // Clicks the pack (1..6) at its resting place.
    void click_pack(int pack);
    // The resting place of level n's button on its page in view.
    static int level_x(int n);
    static int level_y(int n);
    // Clicks level n (1..20) at its resting place on the page in view.
    void click_level(int n);
    // Where the page arrow stands.
    int page_arrow_x();
    // Makes the loaded profile's career: experience, pack 1's levels 1..count
    // won with 3, 2, 1, 3, ... stars (the next one then opens), the first
    // `unlocked_packs` packs open; saved and shown.
    void set_career(float xp, int won_levels_of_pack1, int unlocked_packs);
    // The screens rebuilt from the profile now in the manager.
    void rebuild();
    void settle() { run_seconds(0.8f); }

    MAHJONG_PLAYER& player() { return *manager().m_player; }
    std::string m_data_home;
};
