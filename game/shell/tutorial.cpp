/*
 * Runs a ten-step lesson on the board as a small state machine. start_tutorial resets the shared
 * TUTORIAL_STATE; next_tutorial_step raises m_step, picks what to point at, locks chips and slides
 * the text up from below. hide_tutorial_text slides it out again, and update_tutorial then moves
 * on, at once or when the board offers the next pair. The height m_text_y is the gate: a step
 * begins only while the text is below the screen, and draw_tutorial shows nothing until it has
 * risen into view. A run is tied to the board, pack and level it started on.
 */
#include "game/shell/tutorial.h"

#include <cstdio>
#include <string>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/animation_bar.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/resources/localization.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/rules/tile_geometry.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"
#include "game/view/sprite_color.h"

using namespace KEL;

namespace {

constexpr float SKIP_BUTTON_SIZE = 30.0f;

// Null is accepted, so the searches can pass raw board slots. lock_chips clears m_free, so a chip
// locked by a step is not takeable until the flags are rebuilt.
bool takeable(const CHIP* chip)
{
    return chip && chip->m_free && !chip->m_removed;
}

bool of_kind(const CHIP& chip, int kind)
{
    // TUTORIAL_ANY falls to the default and accepts every chip. The tests can overlap: a season
    // with m_is_bonus set answers to both kinds, which is why suits_step has to rank the
    // candidates.
    switch (kind) {
    case TUTORIAL_SEASON:
        return chip.is_season();
    case TUTORIAL_FLOWER:
        return chip.is_flower();
    case TUTORIAL_BONUS:
        return chip.m_is_bonus;
    case TUTORIAL_SPECIAL:
        return chip.m_is_special;
    default:
        return true;
    }
}

// A season or flower step teaches that different faces of the kind pair.
bool partners(const CHIP& a, const CHIP& b, int kind)
{
    // The faces are compared only for these two kinds; for the others matches decides alone.
    // Whether a itself is takeable is not tested, so callers check that first.
    const bool other_face = kind == TUTORIAL_SEASON || kind == TUTORIAL_FLOWER;
    return takeable(&b) && &a != &b && b.matches(a) && (!other_face || b.m_type != a.m_type);
}

// How well a chip suits a step, best first: it shows no other step's kind;
// it is no bonus or special chip of another step (those are few); any chip.
// Steps frame the best pair, so the kinds later steps show stay on the board.
bool suits_step(const CHIP& chip, int kind, int strictness)
{
    // A plain season in a TUTORIAL_ANY step fails strictness 0 and passes 1. A bonus season in a
    // TUTORIAL_SEASON step has rare_kept false, so it fails 0 and 1 and passes only at 2. The
    // step's own kind is exempt, or a season step would turn away every season at 0.
    const bool rare_kept = (kind == TUTORIAL_BONUS || !chip.m_is_bonus) && (kind == TUTORIAL_SPECIAL || !chip.m_is_special);
    if (strictness == 0)
        return rare_kept && (kind == TUTORIAL_SEASON || !chip.is_season()) && (kind == TUTORIAL_FLOWER || !chip.is_flower());
    return strictness > 1 || rare_kept;
}

// The topmost partner of a, searched like a from the end of the draw order.
CHIP* partner_of(const std::vector<CHIP*>& chips, const CHIP& a, int kind)
{
    for (auto it = chips.rbegin(); it != chips.rend(); ++it)
        if (*it && partners(a, **it, kind))
            return *it;
    return nullptr;
}

// What each step frames, and what the step before a waiting step waits for.
int pair_kind_of_step(int step)
{
    // A step without a pair answers -1 and not 0, because TUTORIAL_ANY is 0; callers test for >=
    // 0.
    switch (step) {
    case 2:
    case 4:
        return TUTORIAL_ANY;
    case 5:
        return TUTORIAL_SEASON;
    case 6:
        return TUTORIAL_FLOWER;
    case 8:
        return TUTORIAL_BONUS;
    case 9:
        return TUTORIAL_SPECIAL;
    default:
        return -1;
    }
}

// Steps that end as soon as their text has slid out.
bool advances_by_itself(int step)
{
    // Step 0 is not listed, so update_tutorial cannot leave it: the first step needs a call to
    // next_tutorial_step from elsewhere. Steps 4, 5, 7 and 8 wait for a pair instead. Step 10
    // passes through the >= test, and its advance to 11 ends the tutorial.
    return step == 1 || step == 2 || step == 3 || step == 6 || step == 9 || step >= TUTORIAL_STEPS;
}

// Overwrites m_free and keeps no copy of the old values, so unlocking means computing the flags
// anew, as the skip path does with update_free_flags. With both keeps null every chip is locked.
void lock_chips(MAHJONG_BOARD& board, const CHIP* keep_a, const CHIP* keep_b)
{
    for (CHIP* chip : board.m_chips)
        if (chip && chip != keep_a && chip != keep_b)
            chip->m_free = false;
}

// The frame over a chip stands one layer higher than the chip, as the hint's.
KC_POINT frame_point(const CHIP& chip)
{
    // x shifts by the chip's layer, y by one layer more. With layer offsets of 3 and 4, a chip at
    // (100, 200) on layer 2 gets its frame at (106, 188).
    return {chip.m_x + static_cast<float>(chip.m_layer * g_layer_offset_x),
            chip.m_y - static_cast<float>(chip.m_layer * g_layer_offset_y) - static_cast<float>(g_layer_offset_y)};
}

// Frees the old sprite, so starting the tutorial again does not leak it. The caller must store the
// result over the pointer it passed in, which is dangling afterwards; null is fine for old.
KC_SPRITE* replace_sprite(KC_SPRITE* old, const char* picture)
{
    delete old;
    return new KC_SPRITE(shell_texture(picture));
}

// Where the level-start panel stops when it has slid in.
KC_POINT level_start_panel_rest()
{
    // On a 1024 by 768 screen this is (512, 371).
    return {static_cast<float>(game_width() / 2), static_cast<float>(game_height()) / 2.0f - 13.0f};
}

// Without a table the text is empty, but m_texts still gets one entry per step, so the index step
// - 1 holds.
std::wstring table_text(const KC_LOCALIZATION* strings, const char* key)
{
    return strings ? widen(strings->get_text(key)) : std::wstring();
}

} // namespace

bool find_tutorial_pair(const std::vector<CHIP*>& chips, int kind, CHIP*& a, CHIP*& b)
{
    a = b = nullptr;
    // Strictness is the outer loop, so a well suited pair low in the draw order wins over a
    // topmost pair that shows another step's kind. Both chips must pass the same round.
    for (int strictness = 0; strictness < 3; ++strictness) {
        for (auto it = chips.rbegin(); it != chips.rend(); ++it) {
            if (!takeable(*it) || !of_kind(**it, kind) || !suits_step(**it, kind, strictness))
                continue;
            for (auto jt = chips.rbegin(); jt != chips.rend(); ++jt)
                if (*jt && partners(**it, **jt, kind) && suits_step(**jt, kind, strictness)) {
                    a = *it;
                    b = *jt;
                    return true;
                }
        }
    }
    return false;
}

// Only the first takeable chip of the kind is judged: if it has no partner the answer is false,
// even when a pair lies further down. suits_step is not asked here.
bool last_of_kind_has_partner(const std::vector<CHIP*>& chips, int kind)
{
    for (auto it = chips.rbegin(); it != chips.rend(); ++it)
        if (takeable(*it) && of_kind(**it, kind))
            return partner_of(chips, **it, kind) != nullptr;
    return false;
}

// m_hint_frame also blinks for the tutorial but is a member of the manager, so it is not freed
// here. Deleting null does nothing, so a state that was never started needs no special case.
TUTORIAL_STATE::~TUTORIAL_STATE()
{
    delete m_skip_button;
    delete m_panel;
    delete m_arrow;
}

// Only resets and loads; step 1 appears when next_tutorial_step is called. Without a board, pack
// and level are noted as 0 and tutorial_board_alive answers false, so the next update ends the
// tutorial.
void MAHJONG_GAME_MANAGER::start_tutorial()
{
    TUTORIAL_STATE& t = m_tutorial;
    const int w = game_width(), h = game_height();
    t.m_active = true;
    t.m_step = 0;
    t.m_board = m_board;
    t.m_board_pack = m_board ? m_board->m_pack : 0;
    t.m_board_level = m_board ? m_board->m_level : 0;
    t.m_skip_asked = false;
    // The tween holds a pointer to m_text_y, so a slide left over from an earlier run is stopped
    // before the height is set below.
    t.m_text_tween.stop();
    t.m_arrows.clear();
    t.m_highlights.clear();

    t.m_panel = replace_sprite(t.m_panel, "black_mask.png");
    // Three lines of text high; without a font a line counts as 24, which gives 72.
    const float band = 3.0f * static_cast<float>(m_default_font ? m_default_font->m_line_height : 24);
    t.m_panel->set_quad_size(static_cast<float>(w), band);
    t.m_panel->m_transform->m_pivot_x = static_cast<float>(w) * 0.5f;
    t.m_panel->m_transform->m_pivot_y = band * 0.5f;
    t.m_panel->set_color(0x7FFFFFFFu);

    t.m_arrow = replace_sprite(t.m_arrow, "arrow_tutorial.png");
    t.m_arrow->m_transform->m_pivot_x = 0.0f;
    t.m_arrow->m_transform->m_pivot_y = 0.0f;

    // The hint uses the same frame, so an existing one is kept and not replaced.
    if (!m_hint_frame) {
        m_hint_frame = new KC_SPRITE(shell_texture("board.png"));
        m_hint_frame->set_quad_size(static_cast<float>(g_tile_size_x + 6 * g_layer_offset_x),
                                    static_cast<float>(g_tile_size_y + 4 * g_layer_offset_y));
    }

    t.m_texts.clear();
    for (int step = 1; step <= TUTORIAL_STEPS; ++step) {
        char key[32];
        // Step 3 gives tutorial_txt_step03 and step 10 gives tutorial_txt_step10: 19 characters
        // and the terminator, well within key.
        std::snprintf(key, sizeof key, step < 10 ? "tutorial_txt_step0%d" : "tutorial_txt_step%d", step);
        t.m_texts.push_back(table_text(m_strings.get(), key));
    }
    t.m_skip_text = table_text(m_strings.get(), "tutorial_dlg_skip");
    t.m_text_x = static_cast<float>(w / 2);
    // Any height from game_height() down counts as out of view, which next_tutorial_step demands
    // before it begins step 1.
    t.m_text_y = static_cast<float>(h + 240);

    delete t.m_skip_button;
    t.m_skip_button = new KC_BUTTON();
    t.m_skip_button->init(shell_texture("DeleteButton_smoll.png"), nullptr, KC_HIT_CIRCLE,
                          static_cast<int>(SKIP_BUTTON_SIZE), static_cast<int>(SKIP_BUTTON_SIZE));
    t.m_skip_button->m_sprite->set_quad_size(SKIP_BUTTON_SIZE, SKIP_BUTTON_SIZE);
    t.m_skip_button->m_transform->m_pivot_x = SKIP_BUTTON_SIZE * 0.5f;
    t.m_skip_button->m_transform->m_pivot_y = SKIP_BUTTON_SIZE * 0.5f;
}

// With finished false the profile's m_tutorial_show stays as it was; with true it is cleared and
// saved at once. The box is hidden only if its question is the tutorial's own. Locked chips stay
// locked, so a caller that plays on with the same board must rebuild the free flags.
void MAHJONG_GAME_MANAGER::end_tutorial(bool finished)
{
    TUTORIAL_STATE& t = m_tutorial;
    t.m_active = false;
    t.m_text_tween.stop();
    t.m_arrows.clear();
    t.m_highlights.clear();
    t.m_text_y = static_cast<float>(game_height() + 300);
    if (t.m_skip_asked && m_message_box && m_message_box->is_shown())
        m_message_box->hide();
    t.m_skip_asked = false;
    if (finished && m_player) {
        m_player->m_tutorial_show = false;
        m_player->save(m_player_file_path.c_str());
    }
}

void MAHJONG_GAME_MANAGER::hide_tutorial_text()
{
    TUTORIAL_STATE& t = m_tutorial;
    const int h = game_height();
    // A call during a slide is ignored, so a text still coming up is not cut short. A text already
    // below the screen is left alone too: a new slide would keep the tween active and hold up
    // next_tutorial_step.
    if (!t.m_active || t.m_text_y > static_cast<float>(h) || t.m_text_tween.m_active)
        return;
    t.m_text_tween.start(&t.m_text_y, static_cast<float>(h + 300), g_fade_in_out_time);
}

// What a step points at and locks as it begins; without a board of its own
// the step shows only its text.
static void prepare_tutorial_step(MAHJONG_GAME_MANAGER& m)
{
    TUTORIAL_STATE& t = m.m_tutorial;
    const int w = game_width(), h = game_height();
    MAHJONG_BOARD* board = m.tutorial_board_alive() ? m.m_board : nullptr;
    const int kind = pair_kind_of_step(t.m_step);
    if (kind >= 0) {
        CHIP* a = nullptr;
        CHIP* b = nullptr;
        // The pair must be found before lock_chips runs, because the search reads the m_free flags
        // that the lock clears. When no pair is found, nothing is framed or locked.
        if (board && find_tutorial_pair(board->m_chips, kind, a, b)) {
            t.m_arrows.push_back({a->m_x, a->m_y});
            t.m_arrows.push_back({b->m_x, b->m_y});
            t.m_highlights.push_back(frame_point(*a));
            t.m_highlights.push_back(frame_point(*b));
            lock_chips(*board, a, b);
        }
        if (m.m_hint_frame)
            t.m_highlight_fade.start(get_consts().tutorial_flickering, m.m_hint_frame, false);
        return;
    }
    switch (t.m_step) {
    case 1: {
        // Step 1 begins once the level-start panel rests at the screen's centre.
        const KC_POINT panel = level_start_panel_rest();
        // On a 1024 by 768 screen the arrow's point is (332, 381); draw_tutorial adds 20 to x.
        t.m_arrows.push_back({static_cast<float>(static_cast<int>(panel.m_x - 180.0f)),
                              static_cast<float>(static_cast<int>(panel.m_y) + 10)});
        break;
    }
    case 3:
        if (board)
            lock_chips(*board, nullptr, nullptr);
        t.m_arrows.push_back({60.0f, static_cast<float>(h - 90)});
        break;
    case 7:
        // The shuffle is found by its id, wherever the profile lists it.
        if (PLAYER_BONUS* shuffle = m.m_player ? m.m_player->find_bonus(BONUS_TOSSCHIPS) : nullptr)
            shuffle->current = shuffle->recover;
        // The shuffle's counter has already been raised to recover, so the slot and the ready
        // state are refreshed after the change. The lock comes last and leaves no chip to pick.
        if (board) {
            if (board->m_hud)
                board->m_hud->m_bonus_slot.restart();
            if (board->m_play)
                board->m_play->update_shuffle_ready();
            lock_chips(*board, nullptr, nullptr);
        }
        t.m_arrows.push_back({static_cast<float>(w - 60), static_cast<float>(h - 90)});
        break;
    case 10:
        if (board && board->m_hud && board->m_hud->m_mult_bar) {
            const KC_TRANSFORM& bar = *board->m_hud->m_mult_bar->m_transform;
            t.m_arrows.push_back({bar.m_position_x, bar.m_position_y});
        }
        break;
    default:
        break;
    }
}

void MAHJONG_GAME_MANAGER::next_tutorial_step()
{
    TUTORIAL_STATE& t = m_tutorial;
    if (t.m_active && !tutorial_board_alive()) {
        end_tutorial(false);
        return;
    }
    // A refused call is simply dropped, and the caller may ask again on a later update. The text
    // waits at h + 240 before step 1 and at h + 300 after a hide; both pass this test.
    if (!t.m_active || t.m_text_tween.m_active || t.m_text_y < static_cast<float>(game_height()))
        return;
    ++t.m_step;
    // Cleared here because prepare_tutorial_step only appends.
    t.m_arrows.clear();
    t.m_highlights.clear();
    if (t.m_step > TUTORIAL_STEPS) {
        // Written by the next save of the profile.
        t.m_active = false;
        if (m_player)
            m_player->m_tutorial_show = false;
        return;
    }
    prepare_tutorial_step(*this);
    t.m_text_tween.start(&t.m_text_y, TUTORIAL_TEXT_Y, g_fade_in_out_time);
}

bool MAHJONG_GAME_MANAGER::tutorial_board_alive() const
{
    // A level start that is requested but not yet current counts as well, so the tutorial is not
    // ended during the change of screens.
    const bool on_level = m_current_screen == SCREEN_PLAYING || m_current_screen == SCREEN_LEVEL_START ||
                          m_requested_screen == SCREEN_LEVEL_START;
    // The board is kept from level to level: its level tells them apart.
    return on_level && m_board && m_board == m_tutorial.m_board && m_board->m_pack == m_tutorial.m_board_pack &&
           m_board->m_level == m_tutorial.m_board_level;
}

// The skip question, while it is ours: true when it took this update.
static bool poll_skip_question(MAHJONG_GAME_MANAGER& m)
{
    TUTORIAL_STATE& t = m.m_tutorial;
    // If the box was closed in some other way, the question counts as dropped and the tutorial
    // goes on.
    if (!t.m_skip_asked || !m.m_message_box || !m.m_message_box->is_shown()) {
        t.m_skip_asked = false;
        return false;
    }
    if (m.m_message_box->update() == MSG_BOX_OK) {
        m.m_message_box->hide();
        t.m_skip_asked = false;
        m.end_tutorial(true);
        // The step's locks had overwritten m_free, so the flags are rebuilt first and the
        // available pairs counted after that. m_board is not null here: update_tutorial checks
        // tutorial_board_alive before it polls the question.
        m.m_board->update_free_flags();
        if (m.m_board->m_play)
            m.m_board->m_play->m_picking.count_available_pairs();
    }
    return true;
}

void MAHJONG_GAME_MANAGER::update_tutorial(int after_pair)
{
    TUTORIAL_STATE& t = m_tutorial;
    if (!t.m_active)
        return;
    // The level ended or was left: the tutorial goes with it, before the
    // board it locked is read again.
    if (!tutorial_board_alive()) {
        end_tutorial(false);
        return;
    }
    const int w = game_width(), h = game_height();
    // The text's slide and the blink run before the question is polled, so they go on behind an
    // open question, while the steps and the handling of after_pair stand still.
    t.m_text_tween.update(g_frame_delta);
    if (m_hint_frame) {
        t.m_highlight_fade.update();
        // Each finished fade starts again in the opposite direction, which makes the frames blink
        // for as long as the tutorial runs.
        if (!t.m_highlight_fade.m_active)
            t.m_highlight_fade.start(get_consts().tutorial_flickering, m_hint_frame, !t.m_highlight_fade.m_fade_in);
    }
    // The button follows the text and is placed before it is polled. With a width of 1024 and the
    // text at rest it stands at (81, 659).
    if (t.m_skip_button)
        t.m_skip_button->set_position_xy(t.m_text_x - static_cast<float>(w / 3 + 40) - 50.0f, t.m_text_y - 10.0f);
    if (poll_skip_question(*this))
        return;
    // Another box keeps its question: the skip waits until it is answered.
    if (t.m_skip_button && m_message_box && !m_message_box->is_shown() &&
        t.m_skip_button->update() == KC_RESULT_CLICKED) {
        m_message_box->show_question(t.m_skip_text, static_cast<float>(w / 2), static_cast<float>(h / 2));
        t.m_skip_asked = true;
        return;
    }
    BOARD_PLAY* play = m_board->m_play.get();
    // Written on each update of step 9 that gets this far, so the progress stays tied to the shown
    // multiplier: 2 with an increment of 5 gives 100.
    if (t.m_step == 9 && play && m_board->m_hud)
        play->m_picking.m_multiplier_progress = m_board->m_hud->m_multiplier * play->m_balance.m_multi_incr_ap * 10;
    // If this begins a step, its tween is active at once, so the code below can neither hide the
    // new text nor pass over it in the same update.
    if (!t.m_text_tween.m_active && t.m_text_y > static_cast<float>(h) && advances_by_itself(t.m_step))
        next_tutorial_step();
    if (!after_pair)
        return;
    hide_tutorial_text();
    // Steps 4, 5, 7 and 8 wait until the board offers what the next one shows.
    const bool waits = t.m_step == 4 || t.m_step == 5 || t.m_step == 7 || t.m_step == 8;
    // Step 4, for example, waits for a season, the kind step 5 frames. When the hide above has
    // just started a slide, next_tutorial_step refuses, and the move comes with a later nonzero
    // after_pair.
    const int next_kind = waits ? pair_kind_of_step(t.m_step + 1) : -1;
    if (next_kind >= 0 && last_of_kind_has_partner(m_board->m_chips, next_kind))
        next_tutorial_step();
}

void MAHJONG_GAME_MANAGER::draw_tutorial()
{
    TUTORIAL_STATE& t = m_tutorial;
    const int w = game_width(), h = game_height();
    // The test for step 0 also keeps the index m_step - 1 below from going negative.
    if (!t.m_active || t.m_step < 1 || t.m_text_y > static_cast<float>(h))
        return;
    if (m_hint_frame)
        for (const KC_POINT& at : t.m_highlights)
            m_hint_frame->draw_at(at.m_x, at.m_y, 0.0f, 1.0f);
    if (t.m_arrow)
        for (const KC_POINT& at : t.m_arrows) {
            // Steps 2 and 4 use this to mirror the arrow: on the left half it is turned by 1.57
            // and moved 7 to the right, on the right half it is drawn unturned.
            const bool left_half = at.m_x < static_cast<float>(w / 2);
            switch (t.m_step) {
            case 1:
                t.m_arrow->draw_at(at.m_x + 20.0f, at.m_y, 2.355f, 1.0f);
                break;
            case 2:
            case 4:
                t.m_arrow->draw_at(left_half ? at.m_x + 7.0f : at.m_x, at.m_y - 7.0f, left_half ? 1.57f : 0.0f, 1.0f);
                break;
            case 3:
                t.m_arrow->draw_at(at.m_x + 5.0f, at.m_y + 43.0f, 5.4077778f, 1.0f);
                break;
            case 7:
                t.m_arrow->draw_at(at.m_x, at.m_y + 20.0f, 3.14f, 1.0f);
                break;
            case 10:
                t.m_arrow->draw_at(at.m_x, at.m_y + 3.0f, 3.1415927f, 1.0f);
                break;
            default:
                t.m_arrow->draw_at(at.m_x + 7.0f, at.m_y + 20.0f, 135.0f, 1.0f);
                break;
            }
        }
    if (m_default_font && t.m_step <= static_cast<int>(t.m_texts.size())) {
        // The font belongs to the manager and not to the tutorial, so colour and alignment are set
        // again on every draw.
        set_first_sprite_color(*m_default_font, get_consts().default_color);
        m_default_font->m_alignment = KC_ALIGN_CENTER;
        m_default_font->draw_wide_text(static_cast<int>(t.m_text_x), static_cast<int>(t.m_text_y),
                                       t.m_texts[static_cast<size_t>(t.m_step - 1)].c_str());
    }
    if (t.m_skip_button)
        t.m_skip_button->m_sprite->draw();
}
