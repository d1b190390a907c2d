#pragma once

struct BEZIER_POINT {
    float x = 0.0f;
    float y = 0.0f;
};

// The removal flight shared by all chips: a quadratic curve from a chip's
// home position through the control point to the end point, in layer-0 game
// pixels.
struct BEZIER_PATH {
    // Advances a flight by the frame delta and answers its position; clears
    // `active` when the flight ends. A frame whose delta is not below the
    // duration leaves the flight where it is (a hitch, not a jump to the end);
    // a duration no longer than one update could never run, so such a flight
    // ends at once.
    BEZIER_POINT evaluate(float start_x, float start_y, float& flight_time, bool& active) const;
    // The curve at t in 0..1 from the given start.
    BEZIER_POINT point_at(float start_x, float start_y, float t) const;

    float m_duration = 0.0f;
    float m_end_x = 0.0f;
    float m_end_y = 0.0f;
    float m_mid_x = 0.0f;
    float m_mid_y = 0.0f;
};
