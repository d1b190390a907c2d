#pragma once
#include <atomic>
#include <cstdint>

namespace KEL {

// A timer over the engine clock (engine/core/clock.h): each tick measures
// the seconds since the previous one.
class KC_TIMER {
public:
    // Both stamps start at the clock's current reading.
    explicit KC_TIMER(std::atomic<float>* output = nullptr);

    // Seconds since the previous tick; also written to the output when set.
    float tick();

    std::atomic<float>* m_output;
    uint32_t m_now;
    uint32_t m_last;
    float m_delta = 0.0f;
};

// The frame timer made by the start-up; its output is g_frame_delta.
extern KC_TIMER* g_frame_timer;

} // namespace KEL
