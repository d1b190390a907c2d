#pragma once
#include <map>
#include <string>

#include "engine/kit/float_tween.h"
#include "game/shell/trophies.h"

namespace KEL {
class KC_BUTTON;
class KC_SPRITE;
} // namespace KEL

// The trophies screen: twelve family slots on a shelf of two pages, and the
// trophy the award pop-up shows.
struct TROPHIES_STATE {
    TROPHIES_STATE() = default;
    ~TROPHIES_STATE();
    TROPHIES_STATE(const TROPHIES_STATE&) = delete;
    TROPHIES_STATE& operator=(const TROPHIES_STATE&) = delete;

    TROPHY_ITEM* m_items[TROPHY_SLOTS] = {};   // owned, in slot order
    TROPHY_ITEM* m_popup_item = nullptr;      // owned; null until the first award
    std::map<int, std::string> m_gc_ids;      // outside service id per trophy id
    int m_page = 1;
    KEL::KC_BUTTON* m_page_button = nullptr;  // owned
    KEL::KC_FLOAT_TWEEN m_scroll;             // the shelf's x during a page scroll
    KEL::KC_SPRITE* m_shelf = nullptr;        // owned
    KEL::KC_SPRITE* m_header = nullptr;       // owned; made at the first draw
    // Heights of the second and third boards above the screen bottom.
    float m_shelf_row2_offset = 310.0f;
    float m_shelf_row3_offset = 510.0f;
};
