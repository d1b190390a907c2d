#pragma once
#include <cstdint>
#include <string>

#include "engine/core/timer.h"

namespace KEL {

class KC_THREAD;

// The application's settings and pacing counters. The game owns the record
// (a function-local static) and publishes it through g_app.
class KC_APP_STATE {
public:
    KC_APP_STATE();
    void set_defaults();

    // Update pacing: counts the time since the last call and answers whether
    // an update is due; when it is not, sleeps the time left.
    bool update_due();
    // Counts a due update; at one second rolls m_updates over into m_ups.
    void count_update();
    // Adds a turn's delta to the frame accumulator and answers whether the
    // frame cap lets a frame be drawn now.
    bool frame_due(float delta);
    // Counts a drawn frame; at one second rolls m_frames over into m_fps.
    void count_frame();

    uint8_t m_full_screen;
    uint8_t m_use_desktop_resolution;
    uint8_t m_running;
    std::string m_title;
    std::string m_name;
    int m_desktop_width;
    int m_desktop_height;
    int m_width;
    int m_height;
    int m_fps;
    int m_fps_cap;
    int m_ups;
    int m_ups_cap;
    float m_render_accumulator = 0.0f;
    float m_update_accumulator = 0.0f;
    KC_TIMER m_timer;
    int m_frames = 0;
    int m_updates = 0;
    KC_THREAD* m_thread = nullptr;
};

extern KC_APP_STATE* g_app;

} // namespace KEL
