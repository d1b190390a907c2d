#pragma once
#include <string>

class BOARD_BOTS;
class BOARD_MODEL;
class INGAME_HUD;
struct BOARD_BALANCE;

// One level from its start to its end: the deal and the panel at the start,
// the clock, the win test, the finish with its grade, stars and save, and
// the collapse of the chips left after a win.
class BOARD_LEVEL_FLOW {
public:
    BOARD_LEVEL_FLOW(BOARD_MODEL& board, INGAME_HUD& hud, BOARD_BALANCE& balance, BOARD_BOTS& bots);

    // Starts the loaded level; pack 0 keeps the board's pack, level 0 means
    // 1. Deals, sets the panel's money and slots, charges the profile's
    // bonuses, fills a moves task without a target from the deal, sets the
    // clock to 0 and reads the pack's scoring table.
    void start(int pack, int level);
    void update_clock(float delta);
    void count_specials_left();
    // No special chip left, or no chip at all.
    bool is_won();
    // The bonus for the chips left, the grade from the tasks with the pairs
    // taken, stars and money into the profile, the grade's sound and the save.
    void finish_level(int moves);
    // Play ends; the chips left fly off one after another, each with its bonus.
    void collapse_remaining();

    bool m_running = false;
    float m_elapsed = 0.0f;
    std::string m_clock_text = "00:00";

private:
    void load_balance();

    BOARD_MODEL& m_board;
    INGAME_HUD& m_hud;
    BOARD_BALANCE& m_balance;
    BOARD_BOTS& m_bots;
};
