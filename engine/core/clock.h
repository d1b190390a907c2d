#pragma once
#include <chrono>
#include <cstdint>
#include <thread>

namespace KEL {

// The millisecond clock and sleep the engine paces itself by. Tests swap in a
// virtual clock so the real loop runs with a fixed step and never sleeps.
class KC_CLOCK {
public:
    virtual ~KC_CLOCK() = default;
    // An unsigned 32-bit count of milliseconds that wraps.
    virtual uint32_t milliseconds() = 0;
    virtual void sleep(uint32_t milliseconds) = 0;
};

class KC_SYSTEM_CLOCK : public KC_CLOCK {
public:
    uint32_t milliseconds() override
    {
        auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }
    void sleep(uint32_t milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

// Time moves only when told: sleeping advances it by the time slept, and every
// reading may advance it by a fixed step.
class KC_VIRTUAL_CLOCK : public KC_CLOCK {
public:
    explicit KC_VIRTUAL_CLOCK(uint32_t start = 0, uint32_t step_per_reading = 0)
        : m_now(start), m_step(step_per_reading) {}

    uint32_t milliseconds() override
    {
        uint32_t now = m_now;
        m_now += m_step;
        return now;
    }
    void sleep(uint32_t milliseconds) override
    {
        m_now += milliseconds;
        m_sleeps += 1;
        m_last_sleep = milliseconds;
    }
    void advance(uint32_t milliseconds) { m_now += milliseconds; }

    uint32_t m_now;
    uint32_t m_step;
    int m_sleeps = 0;
    uint32_t m_last_sleep = 0;
};

// The steady clock of the standard library needs nothing of the platform.
inline KC_SYSTEM_CLOCK g_system_clock;
inline KC_CLOCK* g_clock = &g_system_clock;

} // namespace KEL
