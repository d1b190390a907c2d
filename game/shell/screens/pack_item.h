#pragma once
#include <memory>
#include <string>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"

// One pack of the packs screen; the manager holds the six, pack 1 first.
// A pack is shown locked exactly while its button is disabled.
struct PACK_ITEM {
    std::unique_ptr<KEL::KC_BUTTON> m_button;  // "Pack_button.png"
    std::unique_ptr<KEL::KC_SPRITE> m_picture; // "1_back.png" .. "6_back.png"
    std::wstring m_name;                       // localized pack name
    std::wstring m_rank_title;                 // localized title of the rank it needs
    int m_required_xp = 0;                     // experience at which that rank begins
    int m_star_average = 0;                    // 0 .. 3
    bool m_unlocked = false;                   // the lock-break runs
    bool m_newly_unlocked = false;             // the button flash runs

    bool locked() const { return m_button && m_button->m_state == KEL::KC_BUTTON_DISABLED; }
};
