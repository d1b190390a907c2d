#pragma once

struct TROPHIES_STATE {
    float m_shelf_row2_offset = 0.0f;
    float m_shelf_row3_offset = 0.0f;
};
