#pragma once

namespace KEL {
class KC_SPRITE;
}

struct LEVEL_START_STATE {
    KEL::KC_SPRITE* m_money_icon = nullptr; // also the board's popup picture
};
