#pragma once

namespace KEL {
class KC_SPRITE;
}

struct MENU_BAR_STATE {
    KEL::KC_SPRITE* m_bar_back = nullptr; // the bar's background, slid in by m_menu_tween
};
