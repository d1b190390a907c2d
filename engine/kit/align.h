#pragma once

namespace KEL {

// Nine anchors of a rectangle: value = row * 3 + column
// (columns left, centre, right; rows top, middle, bottom).
enum KC_ALIGN {
    KC_ALIGN_TOP_LEFT = 0,
    KC_ALIGN_TOP_CENTER = 1,
    KC_ALIGN_TOP_RIGHT = 2,
    KC_ALIGN_MIDDLE_LEFT = 3,
    KC_ALIGN_CENTER = 4,
    KC_ALIGN_MIDDLE_RIGHT = 5,
    KC_ALIGN_BOTTOM_LEFT = 6,
    KC_ALIGN_BOTTOM_CENTER = 7,
    KC_ALIGN_BOTTOM_RIGHT = 8,
};

} // namespace KEL
