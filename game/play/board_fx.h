#pragma once
#include <cstdint>

#include "game/play/bezier_path.h"

namespace pugi {
class xml_document;
}
class INGAME_HUD;

// Alpha of the hover highlight.
extern int g_alpha_additive;
// Durations of the drop-in and of the slide-out, read by the shell.
extern float g_show_level_time;
extern float g_hide_level_time;
// 0, or the negative seconds each further layer's drop saves once the player
// has clicked during a drop-in.
extern float g_drop_speedup;

// The multiplier blink and the ready-slot flash of the in-game panel.
struct HUD_FX {
    float m_blink_fade = 0.0f;
    float m_blink_delay = 0.0f;
    int m_blink_cycles = 0;
    float m_flash_scale_incr = 0.0f;
    float m_flash_scale_time = 0.0f;
    float m_flash_fade_time = 0.0f;
    float m_flash_delay = 0.0f;
    int m_flash_count = 0;

    void apply(INGAME_HUD& hud) const;
};

// The board's timings from "fx_params.xml".
struct BOARD_FX {
    float m_xray_hide_speed = 0.0f;
    float m_xray_hide_layer_delay = 0.0f;
    float m_xray_show_speed = 0.0f;
    float m_xray_show_delay = 0.0f;
    float m_show_level_speed_up = 0.0f;
    int m_alpha_additive = 0;
    float m_show_layers_delay = 0.0f;
    float m_highlight_duration = 0.0f;
    float m_darken_tiles_duration = 0.0f;
    float m_border_alpha_duration = 0.0f;
    float m_pts_delay_time = 0.0f;
    float m_pts_fade_time = 0.0f;
    int m_pts_height = 0;
    BEZIER_PATH m_flight;
    HUD_FX m_hud;

    // Every value of the document; a missing document, child or attribute
    // gives 0.
    void read(const pugi::xml_document* document);
};

// The points popup of a flying chip at `time` into its show: its colour
// (the given colour with the alpha of the fade) and how far it has risen.
struct POINTS_POPUP_LOOK {
    uint32_t m_color = 0;
    float m_rise = 0.0f;
};
POINTS_POPUP_LOOK points_popup_look(float time, float fade, float delay, int height, uint32_t color);
