#pragma once
#include "engine/kit/float_tween.h"

class BOARD_MODEL;
class CHIP;
struct BOARD_FX;

// The chips' way in and out of the screen: the drop-in from above, one layer
// after another, and the slide-out below. Chips taken off the board must be
// forgotten here too.
class BOARD_MOTION {
public:
    BOARD_MOTION(BOARD_MODEL& board, const BOARD_FX& fx);

    // Lifts the chips above the screen and drops layer 0 first.
    void start_drop_in();
    // The drop-in again, from where the chips are now (a re-deal's chips
    // already lifted).
    void restart_drop_in();
    void update_drop_in();
    // Every standing chip at its resting place.
    void snap_chips_home();
    void start_slide();
    // False while the slide-out runs.
    bool update_slide();
    // Lifts every chip a screen higher (those below the screen two).
    void lift_chips();
    bool is_moving() const { return m_dropping || m_slide_tween.m_active; }
    // A chip leaves the board: the drop-in takes another reference.
    void forget_chip(const CHIP* chip);

    KEL::KC_FLOAT_TWEEN m_drop_tween;
    KEL::KC_FLOAT_TWEEN m_slide_tween;
    int m_drop_layer = 0;
    CHIP* m_drop_ref = nullptr;
    float m_drop_layer_time = 0.0f;
    bool m_dropping = false;

private:
    static float screen_height();
    CHIP* first_open_chip_of_layer(int layer) const;

    BOARD_MODEL& m_board;
    const BOARD_FX& m_fx;
};
