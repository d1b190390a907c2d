#pragma once
#include "engine/kit/base_progress.h"

namespace KEL {

class KC_SPRITE;
class KC_TEXTURE;

// Shows a fraction as one of 32 frames of a 5 x 7 sheet.
class KC_GUI_ANIMATION_BAR : public KC_BASEPROGRESS {
public:
    explicit KC_GUI_ANIMATION_BAR(KC_TEXTURE* texture);
    ~KC_GUI_ANIMATION_BAR() override;

    void refresh() override;
    void set_size(int width, int height) override;
    float get_width() const override;
    float get_height() const override;
    void draw() override;

    int m_columns = 5;
    int m_rows = 7;
    int m_frames = 32;
    int m_cell_width = 0;
    int m_cell_height = 0;
    KC_SPRITE* m_sheet = nullptr; // owned, on the object's transform
};

} // namespace KEL
