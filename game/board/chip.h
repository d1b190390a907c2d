#pragma once
#include <string>

#include "game/board/chip_trail.h"

namespace KEL {
class KC_SPRITE;
}

// Face codes. 0..41 are the faces in suit order; the editor shows 42.
enum CHIP_TYPE {
    CHIP_TYPE_UNSET = -1,
    CHIP_TYPE_FIRST_FLOWER = 34,
    CHIP_TYPE_FIRST_SEASON = 38,
    CHIP_TYPE_LAST_FACE = 41,
    CHIP_TYPE_EDITOR = 42,
};

constexpr int CHIP_FACE_COUNT = 42;

// The seven suits in code order.
enum CHIP_SUIT {
    SUIT_DIGITS,
    SUIT_DOTS,
    SUIT_BAMBOO,
    SUIT_DRAGONS,
    SUIT_WINDS,
    SUIT_FLOWERS,
    SUIT_SEASONS,
    SUIT_COUNT,
};

// The suit of a face code 0..41; SUIT_COUNT for anything else.
CHIP_SUIT suit_of_type(int type);

// Linear animation of an int (a chip's highlight alpha).
struct CHIP_FADE {
    void start(int* target, int from, int to, float duration);
    // A step whose delta reaches the whole duration is skipped, as the
    // highlight always did; the end value is reached exactly.
    void update(float delta);

    bool m_active = false;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    int m_end = 0;
    int m_start = 0;
    int* m_target = nullptr;
};

// Whether a point lies in the rectangle, edges included.
bool is_mouse_in_rect(float x, float y, float w, float h, int mouse_x, int mouse_y);

// One tile of the board. Besides its pixel position (which flights and the
// drop-in move) a chip keeps its resting place in half-tile grid units from
// the layout origin: the free rule is decided there, exactly.
class CHIP {
public:
    CHIP(KEL::KC_SPRITE* face, float x, float y, int layer, bool is_bonus, bool is_special);

    bool is_selectable() const { return m_free && !m_removed; }
    bool is_flower() const { return m_type >= CHIP_TYPE_FIRST_FLOWER && m_type < CHIP_TYPE_FIRST_SEASON; }
    bool is_season() const { return m_type >= CHIP_TYPE_FIRST_SEASON && m_type <= CHIP_TYPE_LAST_FACE; }
    // Same place on the same layer never pairs; equal faces, two flowers or
    // two seasons do (two untyped chips too).
    bool matches(const CHIP& other) const;
    // Compared at the resting places, so chips on their way in or out (a
    // drop-in, a slide) are judged where they belong.
    bool same_place(const CHIP& other) const;

    // The base rectangle of the chip's layer, edges included.
    bool hit_test(int mouse_x, int mouse_y) const;
    // Advances the highlight fade by the frame delta.
    void update();
    // Base, face, the additive highlight pass and an optional overlay, each
    // shifted up the stack by the chip's layer. The first base drawn stays
    // the chip's own.
    void draw(KEL::KC_SPRITE* base, bool highlight, KEL::KC_SPRITE* overlay);
    // The removal flight begins: the trail follows it with the chip's base
    // and face.
    void start_removal(KEL::KC_SPRITE* base, float trail_length, float trail_interval, unsigned int trail_points,
                       bool additive_trail);
    // Samples the trail where the chip is drawn now.
    void update_trail(float delta);
    void draw_trail();

    KEL::KC_SPRITE* m_face = nullptr;
    KEL::KC_SPRITE* m_base = nullptr;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_grid_x = 0.0f;
    float m_grid_y = 0.0f;
    int m_layer = 0;
    int m_type = CHIP_TYPE_UNSET;
    bool m_is_bonus = false;
    bool m_is_special = false;
    int m_highlight_alpha = 0;
    CHIP_FADE m_highlight_fade;
    bool m_removed = false;
    float m_flight_time = 0.0f;
    float m_home_x = 0.0f;
    float m_home_y = 0.0f;
    int m_points = 0;
    std::string m_points_text;
    float m_points_time = 0.0f;
    CHIP_TRAIL m_trail;
    bool m_free = true;
    bool m_fixed = false;

private:
    // The shared face sprite shows this chip's face.
    void select_face();
};
