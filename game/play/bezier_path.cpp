/*
 * Computes points on a quadratic curve and moves a flight along it. evaluate stores nothing in the
 * path: the caller's flight_time and active carry each flight from frame to frame, which lets many
 * flights share one path.
 */
#include "game/play/bezier_path.h"

#include "engine/core/globals.h"

namespace {

// The paced loop's update step: a flight must be longer to advance at all.
constexpr float MIN_FLIGHT_DURATION = 1.0f / 120.0f;

} // namespace

BEZIER_POINT BEZIER_PATH::point_at(float start_x, float start_y, float t) const
{
    if (t <= 0.0f)
        return {start_x, start_y};
    if (t >= 1.0f)
        return {m_end_x, m_end_y};
    const float u = 1.0f - t;
    // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so x values of 0, 100
    // and 40 give 60.
    return {u * u * start_x + 2.0f * t * u * m_mid_x + t * t * m_end_x,
            u * u * start_y + 2.0f * t * u * m_mid_y + t * t * m_end_y};
}

BEZIER_POINT BEZIER_PATH::evaluate(float start_x, float start_y, float& flight_time, bool& active) const
{
    if (!active)
        return point_at(start_x, start_y, m_duration > 0.0f ? flight_time / m_duration : 0.0f);
    if (!(m_duration > MIN_FLIGHT_DURATION)) {
        flight_time = m_duration;
        active = false;
        return {m_end_x, m_end_y};
    }
    const float delta = KEL::g_frame_delta.load();
    if (delta < m_duration) {
        // The update that reaches the duration still leaves the flight active, clamped to the end
        // point; the next one that gets here clears the flag.
        if (m_duration > flight_time) {
            flight_time += delta;
        } else {
            flight_time = m_duration;
            active = false;
        }
    }
    if (flight_time > m_duration)
        flight_time = m_duration;
    return point_at(start_x, start_y, flight_time / m_duration);
}
