#pragma once
#include <cstdint>

namespace KEL {
class KC_BUTTON;
class KC_SPRITE;
} // namespace KEL

// The bar at the left of the packs, levels and trophies screens. Every part
// is built once and kept; the record owns them.
struct MENU_BAR_STATE {
    MENU_BAR_STATE() = default;
    ~MENU_BAR_STATE();
    MENU_BAR_STATE(const MENU_BAR_STATE&) = delete;
    MENU_BAR_STATE& operator=(const MENU_BAR_STATE&) = delete;

    KEL::KC_SPRITE* m_bar_back = nullptr;     // its x drives every slide and end test
    KEL::KC_SPRITE* m_buttons_back = nullptr;
    KEL::KC_SPRITE* m_up_layer = nullptr;
    KEL::KC_SPRITE* m_xp_back = nullptr;      // the rank plate
    KEL::KC_SPRITE* m_xp_bar = nullptr;       // cut to the fill
    KEL::KC_SPRITE* m_money_back = nullptr;
    KEL::KC_SPRITE* m_selection = nullptr;    // glow on the transform of the selected button
    KEL::KC_BUTTON* m_packs_button = nullptr;
    KEL::KC_BUTTON* m_trophies_button = nullptr;
    KEL::KC_BUTTON* m_options_button = nullptr;
    KEL::KC_BUTTON* m_help_button = nullptr;
    KEL::KC_BUTTON* m_back_button = nullptr;

    // The count-up of a level's earnings. The profile keeps the totals all
    // along; the bar counts its own shown values up to them.
    float m_count_up_wait = 0.0f;
    float m_count_up_step_time = 0.0f;
    int64_t m_shown_money = 0;
    int m_shown_xp = 0;

    bool m_rank_flash_active = false;
    float m_rank_flash_timer = 0.0f;
};
