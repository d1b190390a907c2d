/*
 * Steps through the layers by time: it fades one layer, holds for a delay, then moves to the next,
 * downwards while hiding and upwards while showing. m_active and m_showing together form the
 * state, and waiting means showing but not active. The drawing code reads m_layer and m_alpha
 * after each update.
 */
#include "game/play/board_xray.h"

#include "game/play/board_fx.h"

void BOARD_XRAY::start(int top_layer)
{
    m_active = true;
    m_time = 0.0f;
    m_delay_time = 0.0f;
    m_top_layer = top_layer;
    m_layer = top_layer;
}

void BOARD_XRAY::resume()
{
    if (is_waiting())
        m_active = true;
}

void BOARD_XRAY::update(float delta, const BOARD_FX& fx)
{
    if (!m_active)
        return;
    // Despite the name, speed is a duration: at 0.5 and m_time 0.25 the fraction is 0.5, which
    // gives alpha 127.
    const float speed = m_showing ? fx.m_xray_show_speed : fx.m_xray_hide_speed;
    const float delay = m_showing ? fx.m_xray_show_delay : fx.m_xray_hide_layer_delay;
    if (speed > m_time) {
        m_time += delta;
    } else if (delay >= m_delay_time) {
        m_delay_time += delta;
    } else {
        m_time = 0.0f;
        m_delay_time = 0.0f;
        if (m_showing) {
            if (++m_layer > m_top_layer) {
                m_active = false;
                m_showing = false;
            }
        } else if (--m_layer < 0) {
            m_active = false;
            m_showing = true;
        }
    }
    // A speed of 0 shows the layer at once instead of dividing by it.
    float fraction = speed > 0.0f ? m_time / speed : 1.0f;
    if (fraction > 1.0f)
        fraction = 1.0f;
    m_alpha = static_cast<uint8_t>((m_showing ? fraction : 1.0f - fraction) * 255.0f);
}
