#pragma once

namespace KEL {
class KC_SPRITE;
}

struct TITLE_SCREEN_STATE {
    KEL::KC_SPRITE* m_buttons_back = nullptr; // the button group, slid by m_menu_tween
};

struct PLAYERS_SCREEN_STATE {
};
