#pragma once
#include <string>
#include <vector>

#include "engine/kit/alpha_fade.h"
#include "engine/kit/point.h"
#include "game/shell/float_pointer_tween.h"

namespace KEL {
class KC_BUTTON;
class KC_SPRITE;
} // namespace KEL
class CHIP;
class MAHJONG_BOARD;

constexpr int TUTORIAL_STEPS = 10;
// Where the step text rests, whatever the screen height.
constexpr float TUTORIAL_TEXT_Y = 669.0f;

// The kind of chip a tutorial step frames first; a season or a flower step
// pairs two different faces of that kind.
enum TUTORIAL_KIND {
    TUTORIAL_ANY,
    TUTORIAL_SEASON,
    TUTORIAL_FLOWER,
    TUTORIAL_BONUS,
    TUTORIAL_SPECIAL,
};

// The pair a step shows: A is the topmost takeable chip of the kind that has
// a partner, B its topmost partner. Chips that also show another step's
// kind (a bonus season, say) are framed only when no other pair of the kind
// is left. False (both null) when there is none.
bool find_tutorial_pair(const std::vector<CHIP*>& chips, int kind, CHIP*& a, CHIP*& b);
// Whether the topmost takeable chip of the kind has a partner: a waiting
// step moves on once the board offers what the next step shows.
bool last_of_kind_has_partner(const std::vector<CHIP*>& chips, int kind);

// The ten steps of the first level's tutorial: a text sliding up from below,
// arrows and blinking frames over what to do, every other chip locked, and a
// skip button beside the text.
struct TUTORIAL_STATE {
    TUTORIAL_STATE() = default;
    ~TUTORIAL_STATE();
    TUTORIAL_STATE(const TUTORIAL_STATE&) = delete;
    TUTORIAL_STATE& operator=(const TUTORIAL_STATE&) = delete;

    bool m_active = false;
    int m_step = 0; // 0 before the first step, 1..10, 11 once ended
    FLOAT_POINTER_TWEEN m_text_tween;
    float m_text_x = 0.0f;
    float m_text_y = 0.0f;
    std::vector<std::wstring> m_texts; // index = step - 1
    std::wstring m_skip_text;
    KEL::KC_BUTTON* m_skip_button = nullptr; // owned
    KEL::KC_SPRITE* m_panel = nullptr;       // owned: the band behind the text
    KEL::KC_SPRITE* m_arrow = nullptr;       // owned
    std::vector<KEL::KC_POINT> m_arrows;
    std::vector<KEL::KC_POINT> m_highlights;
    KEL::KC_ALPHA_FADE m_highlight_fade; // the frames' blink
    // The skip question is ours while this is set, whatever the box's text.
    bool m_skip_asked = false;
    // The board and level the tutorial was started on; it never reads another.
    const MAHJONG_BOARD* m_board = nullptr;
    int m_board_pack = 0;
    int m_board_level = 0;
};
