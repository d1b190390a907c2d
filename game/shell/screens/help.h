#pragma once
#include <memory>
#include <string>
#include <vector>

namespace KEL {
class KC_BUTTON;
class KC_SPRITE;
} // namespace KEL
class CHIP;

// The four help pages on one panel that slides down over the black mask.
// Built once at load with the tile set of the profile current then.
struct HELP_STATE {
    HELP_STATE();
    ~HELP_STATE();
    HELP_STATE(const HELP_STATE&) = delete;
    HELP_STATE& operator=(const HELP_STATE&) = delete;

    // The pictures the pages show, by their place in the picture table.
    enum PICTURE {
        MULTIPLIER,
        NORMAL_BASE,
        BONUS_BASE,
        SPECIAL_BASE,
        TILE_FACE,
        TIME_ICON,
        STEP_ICON,
        SPECIAL_ICON,
        MONEY_ICON,
        SKILL_SLOT,
        BONUS_SLOT,
        SKILL_ICON,
        BONUS_ICON,
        PICTURE_COUNT,
    };
    static constexpr int PAGE_COUNT = 4;

    std::unique_ptr<KEL::KC_SPRITE> m_panel; // every other help object is placed from it
    std::unique_ptr<KEL::KC_BUTTON> m_next_button;
    std::unique_ptr<KEL::KC_BUTTON> m_prev_button;
    std::unique_ptr<KEL::KC_BUTTON> m_ok_button;
    int m_page = 1; // kept while the panel is closed
    std::vector<std::unique_ptr<KEL::KC_SPRITE>> m_pictures;
    std::wstring m_header;
    std::vector<std::wstring> m_texts;
    std::vector<std::unique_ptr<CHIP>> m_chips; // the example tiles of page 1
};
