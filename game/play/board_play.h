#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/kit/alpha_fade.h"
#include "engine/kit/float_tween.h"
#include "game/play/board_balance.h"
#include "game/play/board_fx.h"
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

class BOARD_PLAY;

// Whom a collapse bot's end slot sends on its flight.
struct COLLAPSE_TARGET {
    BOARD_PLAY* m_play = nullptr;
    CHIP* m_chip = nullptr;
};

// A bot of the board with the chip it works on, so that deleting the chip
// can drop it, and the end slot it calls.
struct BOARD_BOT {
    KEL::KC_BASE* m_bot = nullptr;
    CHIP* m_chip = nullptr;
    std::unique_ptr<KEL::KC_CALLBACK> m_slot;
    std::unique_ptr<COLLAPSE_TARGET> m_target;
};

// The play of a level on a board: hovering, picking and pairing chips,
// scoring through the multiplier, the clock, hints, the shuffle and skill
// slots, no-moves detection, the win and the collapse, the drop-in and
// slide-out, the developer keys. The board keeps the chips; the panel shows
// the money and the multiplier.
class BOARD_PLAY {
public:
    BOARD_PLAY(BOARD_EDITOR& board, BOARD_DECOR& decor, INGAME_HUD& hud);
    ~BOARD_PLAY();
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

    void update_bots();
    // Takes the chip out of the board and deletes it, with every reference
    // to it: hover, selection, hint, the drop-in's reference and its bots.
    void delete_chip(CHIP* chip);
    // Drops every bot; a level load does this before it replaces the chips.
    void clear_bots();
    // After a deal, which may have dropped a lone chip: every reference to a
    // chip no longer on the board is cleared and its bots dropped.
    void forget_missing_chips();
    // The chip's flight with its trail.
    void start_removal(CHIP& chip);
    // The base picture of the chip's kind.
    KEL::KC_SPRITE* base_of(const CHIP& chip) const;

    void start_drop_in();
    void update_drop_in();
    void snap_chips_home();
    void start_slide();
    // False while the slide-out runs.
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
    std::vector<BOARD_BOT> m_bots;
    KEL::KC_ALPHA_FADE m_fade;
    KEL::KC_ALPHA_FADE m_frame_fade;
    KEL::KC_FLOAT_TWEEN m_drop_tween;
    KEL::KC_FLOAT_TWEEN m_slide_tween;
    int m_drop_layer = 0;
    CHIP* m_drop_ref = nullptr;
    float m_drop_layer_time = 0.0f;
    bool m_dropping = false;
    std::string m_xray_message;

private:
    // The key or button was released in this update.
    static bool released(int code);
    int pick(bool released);
    void take_pair(CHIP& first, CHIP& second);
    void remove_single(CHIP& chip);
    // BOARD_LEVEL_WON when a flight ended the level, 1 when flights ended
    // without, else 0.
    int update_flights();
    int update_slots(bool released);
    void hover(CHIP* chip);
    void set_multiplier_bar();
    CHIP* first_open_chip_of_layer(int layer) const;
    void lift_chips();
    void forget_chip(const CHIP* chip);
    void forget_all_chips();
    static float screen_height();
    void draw_standing_chip(CHIP& chip);
    void draw_popup(const CHIP& chip, KEL::KC_FONT& font, KEL::KC_SPRITE* popup);
};
