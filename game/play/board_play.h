#pragma once
#include <string>

#include "engine/kit/alpha_fade.h"
#include "game/play/board_balance.h"
#include "game/play/board_bots.h"
#include "game/play/board_fx.h"
#include "game/play/board_level_flow.h"
#include "game/play/board_motion.h"
#include "game/play/board_picking.h"
#include "game/play/board_result.h"
#include "game/play/board_xray.h"

namespace KEL {
class KC_FONT;
class KC_SPRITE;
}
class CHIP;
class INGAME_HUD;
class BOARD_DECOR;
class BOARD_EDITOR;

// Set when a rewarded advertisement could refill the shuffle; the board only
// starts such a refill by freezing itself.
extern bool g_rewarded_ad_ready;
// While set every update answers 0 at once.
extern bool g_board_frozen;

// The play of a level on a board: one frame of play with its result, the
// removal flights, the shuffle and skill slots, no-moves detection, the
// pause, the X-ray, the developer keys and the board's draw. The hand on the
// board (picking), the level's start and end (level) and the chips' way in
// and out (motion) are parts of their own; the play joins them. The board
// keeps the chips; the panel shows the money and the multiplier.
class BOARD_PLAY {
public:
    BOARD_PLAY(BOARD_EDITOR& board, BOARD_DECOR& decor, INGAME_HUD& hud);
    BOARD_PLAY(const BOARD_PLAY&) = delete;
    BOARD_PLAY& operator=(const BOARD_PLAY&) = delete;

    int update();
    // Starts the loaded level: pack 0 keeps the board's pack, level 0 means
    // 1; the chips of an earlier level and every reference to them are gone.
    void start_level(int pack, int level);
    // Loads the named level again (the reader sets the pack from the name)
    // and starts it at the board's pack and level.
    void restart_level(const std::string& level_file);
    void load_fx_params();

    bool use_shuffle();
    int update_shuffle_ready();
    void start_darken_fade(bool on);
    void set_paused(bool on);

    // Takes the chip out of the board and deletes it, with every reference
    // to it: hover, selection, hint, the drop-in's reference and its bots.
    void delete_chip(CHIP* chip);
    // After a deal, which may have dropped a lone chip: every reference to a
    // chip no longer on the board is cleared and its bots dropped.
    void forget_missing_chips();

    // False while the slide-out runs; a pending re-deal then drops in.
    bool update_slide();
    void start_xray();
    void update_xray();
    // popup: the picture beside a flying chip's points; either may be null.
    void draw(KEL::KC_FONT* font, KEL::KC_SPRITE* popup);
    // The in-game panel with the pairs taken and the profile's bonuses.
    void draw_hud(KEL::KC_FONT* font);

    BOARD_EDITOR& m_board;
    BOARD_DECOR& m_decor;
    INGAME_HUD& m_hud;
    BOARD_BALANCE m_balance;
    BOARD_FX m_fx;
    BOARD_XRAY m_xray;
    int m_shuffle_ready = 0;
    bool m_redeal_pending = false;
    bool m_paused = false;
    bool m_shade_toggle = false;
    BOARD_BOTS m_bots;
    KEL::KC_ALPHA_FADE m_fade;
    BOARD_MOTION m_motion;
    BOARD_PICKING m_picking;
    BOARD_LEVEL_FLOW m_level;
    std::string m_xray_message;

private:
    // BOARD_LEVEL_WON when a flight ended the level, 1 when flights ended
    // without, else 0.
    int update_flights();
    int update_slots(bool released);
    void update_clock();
    int handle_debug_keys();
    // A pair taken charges the shuffle bonus by one.
    void charge_shuffle();
    void forget_chip(const CHIP* chip);
    void forget_all_chips();
    void draw_standing_chip(CHIP& chip);
    void draw_popup(const CHIP& chip, KEL::KC_FONT& font, KEL::KC_SPRITE* popup);
};
