#pragma once

namespace KEL {

struct KC_TRANSFORM;

enum KC_HIT_TYPE {
    KC_HIT_NONE = 0,
    KC_HIT_CIRCLE = 1,
    KC_HIT_RECTANGLE = 2,
};

// A circle or rectangle that follows a transform (owned elsewhere) and answers
// whether a point in game pixels lies strictly inside it.
struct KC_HIT_SHAPE {
    int m_type = KC_HIT_NONE;
    float m_size_a = 0.0f; // radius of a circle, width of a rectangle
    float m_size_b = 0.0f; // height of a rectangle
    KC_TRANSFORM* m_transform = nullptr;

    bool contains(float x, float y) const;
};

} // namespace KEL
