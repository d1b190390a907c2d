#pragma once

// Seconds of every panel slide, message box and screen fade of the shell.
extern float g_fade_in_out_time;

// The menu effects' tunings from "fx_params.xml"; 0 where the file says nothing.
struct SHELL_FX {
    float m_count_money_delay = 0.0f;
    float m_count_step_delay = 0.0f;
    int m_count_increment = 0;
    float m_level_unlock_scale = 0.0f;
    float m_level_unlock_grow_time = 0.0f;
    float m_level_unlock_fade_time = 0.0f;
    float m_pack_lock_flash_scale = 0.0f;
    float m_pack_lock_flash_grow_time = 0.0f;
    float m_pack_lock_flash_fade_time = 0.0f;
    float m_pack_button_flash_scale = 0.0f;
    float m_pack_button_flash_grow_time = 0.0f;
    float m_pack_button_flash_fade_time = 0.0f;
    float m_trophy_scroll_time = 0.0f;
    float m_levels_scroll_time = 0.0f;
    float m_rank_flash_duration = 0.0f;
    float m_rank_flash_scale = 0.0f;
    float m_stars_blob_duration = 0.0f;
    float m_stars_blob_amplitude = 0.0f;
    float m_stars_blob_frequency = 0.0f;
    float m_stars_blob_decay = 0.0f;
    float m_stars_blob_delay = 0.0f;
};
