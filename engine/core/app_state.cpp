/*
 * Holds the application's settings and paces its loop with two accumulators, one for updates and
 * one for frames. A due check compares the time gathered with the moment the next count falls due;
 * the matching count call then moves that moment on, so the two must be paired.
 */
#include "engine/core/app_state.h"

#include "engine/core/clock.h"

namespace KEL {

KC_APP_STATE* g_app = nullptr;

KC_APP_STATE::KC_APP_STATE()
{
    set_defaults();
}

void KC_APP_STATE::set_defaults()
{
    m_full_screen = 0;
    m_use_desktop_resolution = 0;
    m_running = 0;
    m_title = "KelVANE Game";
    m_name = "KelVANE";
    m_desktop_width = 0;
    m_desktop_height = 0;
    m_width = 1024;
    m_height = 768;
    m_fps = 0;
    m_fps_cap = 60;
    m_ups = 0;
    m_ups_cap = 0;
}

bool KC_APP_STATE::update_due()
{
    m_update_accumulator += m_timer.tick();
    if (m_ups_cap == 0)
        return true;
    // Single precision, the reciprocal first, so the schedule is the same on every machine.
    float target = static_cast<float>(m_updates + 1) * (1.0f / static_cast<float>(m_ups_cap));
    // With a cap of 50 and 10 updates counted, the target is 11/50 = 0.22 s; at 0.20 s this sleeps
    // about 20 ms. The next tick adds the time slept.
    if (target > m_update_accumulator) {
        g_clock->sleep(static_cast<uint32_t>((target - m_update_accumulator) * 1000.0f));
        return false;
    }
    return true;
}

void KC_APP_STATE::count_update()
{
    m_updates += 1;
    if (m_update_accumulator >= 1.0f) {
        m_ups = m_updates;
        m_update_accumulator = 0.0f;
        m_updates = 0;
    }
}

bool KC_APP_STATE::frame_due(float delta)
{
    m_render_accumulator += delta;
    if (m_fps_cap == 0)
        return true;
    float target = static_cast<float>(m_frames + 1) * (1.0f / static_cast<float>(m_fps_cap));
    return !(target > m_render_accumulator);
}

void KC_APP_STATE::count_frame()
{
    m_frames += 1;
    if (m_render_accumulator >= 1.0f) {
        m_fps = m_frames;
        m_render_accumulator = 0.0f;
        m_frames = 0;
    }
}

} // namespace KEL
