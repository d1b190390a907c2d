#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/kit/button.h"
#include "engine/kit/float_tween.h"
#include "engine/kit/sprite.h"

constexpr int LEVELS_PER_PACK = 20;

// The levels screen: twenty buttons over their thumbnails on two pages,
// built with the packs screen and kept.
struct LEVELS_SCREEN_STATE {
    std::array<std::unique_ptr<KEL::KC_BUTTON>, LEVELS_PER_PACK> m_level_buttons;  // level n at n - 1
    std::array<std::unique_ptr<KEL::KC_SPRITE>, LEVELS_PER_PACK> m_level_pictures; // the current pack's
    int m_levels_page = 1;
    std::wstring m_levels_page_text;                  // "Page %i/2"
    std::unique_ptr<KEL::KC_BUTTON> m_levels_page_button;
    KEL::KC_FLOAT_TWEEN m_page_scroll;                // x of level 1's button while the page changes
    float m_unlock_timer = 0.0f;                      // into the flash of the unlock queue's first entry
    std::unique_ptr<KEL::KC_SPRITE> m_level_flash_sprite; // "flash.png"
    std::unique_ptr<KEL::KC_SPRITE> m_level_glow;     // on the level played last
};
