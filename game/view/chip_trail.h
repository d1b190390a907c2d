#pragma once
#include <deque>
#include <vector>

#include "engine/kit/point.h"

namespace KEL {
class KC_SPRITE;
}

// A sprite the trail repeats at every point, shifted by its offset (a chip's
// face sits one layer step off its base).
struct TRAIL_SPRITE {
    KEL::KC_SPRITE* m_sprite = nullptr; // not owned
    float m_dx = 0.0f;
    float m_dy = 0.0f;
};

// The fading copies a flying chip leaves behind: positions sampled at a fixed
// interval, newest first, each drawn smaller and fainter than the one before.
class CHIP_TRAIL {
public:
    // Empties both lists; the caller then adds the sprites to draw.
    void start(float length, float interval, unsigned int max_points, bool additive);
    // Samples `position` (where the chip is drawn now) once per interval
    // while the trail grows, and drops the oldest point as it shrinks.
    void update(float delta, KEL::KC_POINT position);
    // Every point and sprite, then each sprite back to white at scale 1.
    void draw() const;
    void clear();

    float m_length = 0.0f;
    float m_total = 0.0f;
    float m_since_sample = 0.0f;
    float m_interval = 0.0f;
    unsigned int m_max_points = 0;
    bool m_additive = false;
    std::deque<KEL::KC_POINT> m_points;
    std::vector<TRAIL_SPRITE> m_sprites;
};
