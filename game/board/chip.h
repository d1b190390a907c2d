#pragma once
#include "game/rules/tile.h"
#include "game/view/chip_trail.h"

#include <string>
#include <vector>

namespace KEL {
class KC_SPRITE;
}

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

// One tile of the board as the player sees it: the rules' tile with its
// pictures, its highlight, its removal flight and the points it shows.
class CHIP : public TILE {
public:
    CHIP(KEL::KC_SPRITE* face, float x, float y, int layer, bool is_bonus, bool is_special);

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
    int m_highlight_alpha = 0;
    CHIP_FADE m_highlight_fade;
    float m_flight_time = 0.0f;
    int m_points = 0;
    std::string m_points_text;
    float m_points_time = 0.0f;
    CHIP_TRAIL m_trail;

private:
    // The shared face sprite shows this chip's face.
    void select_face();
};

// The rules see a board's chips as their tiles.
std::vector<TILE*> tiles_of(const std::vector<CHIP*>& chips);
// Every tile the rules hand back from a board's list is one of its chips.
inline CHIP* chip_of(TILE* tile)
{
    return static_cast<CHIP*>(tile);
}
