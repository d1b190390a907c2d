#pragma once
#include "engine/kit/alpha_fade.h"

class BOARD_BOTS;
class BOARD_DECOR;
class BOARD_MODEL;
class CHIP;
class INGAME_HUD;
struct BOARD_BALANCE;
struct BOARD_FX;

// The player's hand on the board: the chip under the mouse, the chip picked
// first, the pair taken with its points through the multiplier and the
// multiplier's decay, the shake of a blocked chip, hints and the count of
// pairs open to the hand. It refers only to chips of the board: a chip that
// leaves the board must be forgotten here.
class BOARD_PICKING {
public:
    BOARD_PICKING(BOARD_MODEL& board, BOARD_DECOR& decor, INGAME_HUD& hud, const BOARD_BALANCE& balance,
                  const BOARD_FX& fx, BOARD_BOTS& bots);

    // A fresh deal of a new level: no pair taken, the multiplier at its
    // start, the open pairs counted.
    void start();
    // One frame of the mouse: over the layout it hovers the chip on top and
    // a click picks, pairs or shakes it; off the layout nothing stays
    // hovered. BOARD_PAIR_REMOVED when a pair went, else BOARD_NOTHING.
    int update(bool in_layout, bool click);
    // The hint on its period and the multiplier's decay.
    void update_timers(float delta);

    int count_available_pairs();
    void find_hint();
    void clear_hint();
    // Only while no other bot works on the board's chips.
    void shake_chip(CHIP* chip);

    void forget_chip(const CHIP* chip);
    void forget_all_chips();

    CHIP* m_hovered_chip = nullptr;
    CHIP* m_selected_chip = nullptr;
    CHIP* m_hint_first = nullptr;
    CHIP* m_hint_second = nullptr;
    float m_hint_time = 0.0f;
    float m_hint_interval = 0.0f;
    int m_multiplier_progress = 0;
    float m_decay_timer = 0.0f;
    int m_best_multiplier = 1;
    int m_score_factor = 1;
    int m_moves = 0;
    int m_available_pairs = 0;
    // The developer's mode in which one click takes one chip.
    bool m_single_removal = false;
    KEL::KC_ALPHA_FADE m_frame_fade;

private:
    int pick(bool click);
    void hover(CHIP* chip);
    void take_pair(CHIP& first, CHIP& second);
    void remove_single(CHIP& chip);
    void set_multiplier_bar();

    BOARD_MODEL& m_board;
    BOARD_DECOR& m_decor;
    INGAME_HUD& m_hud;
    const BOARD_BALANCE& m_balance;
    const BOARD_FX& m_fx;
    BOARD_BOTS& m_bots;
};
