#pragma once

namespace KEL {
class KC_SPRITE;
}

struct TUTORIAL_STATE {
    bool m_active = false;
    int m_step = 0;
    KEL::KC_SPRITE* m_panel = nullptr; // the text panel
    float m_text_x = 0.0f;
    float m_text_y = 0.0f;
};
