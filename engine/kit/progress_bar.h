#pragma once
#include "engine/kit/base_progress.h"

namespace KEL {

class KC_SPRITE;
class KC_TEXTURE;

// A frame with a fill growing from its left edge. One texture holds the frame
// in its left half and the fill in its right half.
class KC_GUI_PROGRESS_BAR : public KC_BASEPROGRESS {
public:
    explicit KC_GUI_PROGRESS_BAR(KC_TEXTURE* texture);
    ~KC_GUI_PROGRESS_BAR() override;

    void refresh() override;
    void set_size(int width, int height) override;
    void draw() override;

    int m_width = 0;
    int m_height = 0;
    KC_SPRITE* m_frame = nullptr; // owned, on the object's transform
    KC_SPRITE* m_fill = nullptr;  // owned, its transform's parent is the object's
};

} // namespace KEL
