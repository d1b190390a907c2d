#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/kit/alpha_fade.h"
#include "game/play/board_balance.h"
#include "game/play/board_bots.h"
#include "game/play/board_fx.h"
#include "game/play/board_motion.h"
#include "game/play/board_xray.h"

namespace KEL {
class KC_BASE;
class KC_FONT;
class KC_SPRITE;
struct KC_CALLBACK;
}
class CHIP;
class INGAME_HUD;
class BOARD_DECOR;
class BOARD_EDITOR;

// The answer of one frame of play.
enum BOARD_RESULT {
    BOARD_NOTHING = 0,
    BOARD_PAIR_REMOVED = 100501,
    BOARD_SHUFFLE_USED = 100502,
    BOARD_SKILL_TOGGLED = 100503,
    BOARD_LEVEL_WON = 100504,
    BOARD_NO_MOVES = 100505,
    BOARD_NO_MOVES_SHUFFLE_READY = 100506,
    BOARD_EMPTY = 100507,
};

// Set when a rewarded advertisement could refill the shuffle; the board only
// starts such a refill by freezing itself.
extern bool g_rewarded_ad_ready;
// While set every update answers 0 at once.
extern bool g_board_frozen;

// The play of a level on a board: hovering, picking and pairing chips,
// scoring through the multiplier, the clock, hints, the shuffle and skill
// slots, no-moves detection, the win and the collapse, the drop-in and
// slide-out, the developer keys. The board keeps the chips; the panel shows
// the money and the multiplier.
class BOARD_PLAY {
public:
    BOARD_PLAY(BOARD_EDITOR& board, BOARD_DECOR& decor, INGAME_HUD& hud);
    BOARD_PLAY(const BOARD_PLAY&) = delete;
    BOARD_PLAY& operator=(const BOARD_PLAY&) = delete;

    int update();
    void update_clock();
    // Starts the loaded level; pack 0 keeps the board's pack, level 0 means 1.
    void start_level(int pack, int level);
    // Loads the named level again (the reader sets the pack from the name)
    // and starts it at the board's pack and level.
    void restart_level(const std::string& level_file);
    void load_balance();
    void load_fx_params();

    int count_available_pairs();
    void find_hint();
    void clear_hint();
    bool use_shuffle();
    int update_shuffle_ready();
    void start_darken_fade(bool on);
    void shake_chip(CHIP* chip);
    void set_paused(bool on);

    void count_specials_left();
    bool is_won();
    void finish_level();
    void collapse_remaining();
    int handle_debug_keys();

    // Takes the chip out of the board and deletes it, with every reference
    // to it: hover, selection, hint, the drop-in's reference and its bots.
    void delete_chip(CHIP* chip);
    // After a deal, which may have dropped a lone chip: every reference to a
    // chip no longer on the board is cleared and its bots dropped.
    void forget_missing_chips();
    // The chip's flight with its trail.
    void start_removal(CHIP& chip);
    // The base picture of the chip's kind.
    KEL::KC_SPRITE* base_of(const CHIP& chip) const;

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
    CHIP* m_hovered_chip = nullptr;
    CHIP* m_selected_chip = nullptr;
    CHIP* m_hint_first = nullptr;
    CHIP* m_hint_second = nullptr;
    int m_multiplier_progress = 0;
    float m_decay_timer = 0.0f;
    int m_best_multiplier = 1;
    float m_elapsed = 0.0f;
    std::string m_clock_text = "00:00";
    int m_moves = 0;
    int m_available_pairs = 0;
    int m_shuffle_ready = 0;
    float m_hint_time = 0.0f;
    float m_hint_interval = 0.0f;
    int m_score_factor = 1;
    bool m_redeal_pending = false;
    bool m_single_removal = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_shade_toggle = false;
    BOARD_BOTS m_bots;
    KEL::KC_ALPHA_FADE m_fade;
    KEL::KC_ALPHA_FADE m_frame_fade;
    BOARD_MOTION m_motion;
    std::string m_xray_message;

private:
    int pick(bool released);
    void take_pair(CHIP& first, CHIP& second);
    void remove_single(CHIP& chip);
    // BOARD_LEVEL_WON when a flight ended the level, 1 when flights ended
    // without, else 0.
    int update_flights();
    int update_slots(bool released);
    void hover(CHIP* chip);
    void set_multiplier_bar();
    void forget_chip(const CHIP* chip);
    void forget_all_chips();
    void draw_standing_chip(CHIP& chip);
    void draw_popup(const CHIP& chip, KEL::KC_FONT& font, KEL::KC_SPRITE* popup);
};
