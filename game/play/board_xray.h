#pragma once
#include <cstdint>

struct BOARD_FX;

// The developer's X-ray of the layers: hides them one by one from the top,
// waits with only the special chips shown, then brings them back from the
// bottom after a click.
struct BOARD_XRAY {
    // Begins by hiding unless an earlier X-ray is still waiting.
    void start(int top_layer);
    // A click while waiting brings the layers back.
    void resume();
    void update(float delta, const BOARD_FX& fx);
    bool is_waiting() const { return m_showing && !m_active; }
    bool is_visible() const { return m_active || m_showing; }

    bool m_active = false;
    bool m_showing = false;
    int m_layer = 0;
    int m_top_layer = 0;
    uint8_t m_alpha = 0;
    float m_time = 0.0f;
    float m_delay_time = 0.0f;
};
