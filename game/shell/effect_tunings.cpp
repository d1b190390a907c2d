/*
 * Loads the shell's effect timings and its full-screen cover sprites from one XML document. Both
 * loaders open that document anew, take its "effects" node and read each value through fx_number,
 * so a missing document or entry ends as 0 instead of an error. load_step calls load_fade_params
 * at stage 10, since the slide it starts at stage 90 already needs the fade time; load_fx_params
 * follows at stage 90.
 */
#include "game/shell/effect_tunings.h"

#include <pugixml.hpp>

#include <cmath>

#include "engine/core/attribute_reader.h"
#include "engine/kit/sprite.h"
#include "game/play/board_fx.h"
#include "game/profile/taken_document.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_sprites.h"

float g_fade_in_out_time = 0.0f;

namespace {

constexpr float MAX_FADE_TIME = 10.0f;

// A decimal number of the effects file; 0 when absent or unreadable.
float fx_number(const pugi::xml_node& effects, const char* child, const char* attribute)
{
    return KEL::read_float(effects.child(child), attribute);
}

// The node is only a handle into the document's memory, so the TAKEN_DOCUMENT must outlive it.
// Both callers therefore keep the document in a named local.
pugi::xml_node effects_root(const TAKEN_DOCUMENT& file)
{
    return file.get() ? file.get()->child("effects") : pugi::xml_node();
}

} // namespace

void MAHJONG_GAME_MANAGER::load_fade_params()
{
    const TAKEN_DOCUMENT file("fx_params.xml", TAKEN_REPORT_MISSING);
    const pugi::xml_node effects = effects_root(file);
    // Every screen waits for its slide to end: a negative time is none, and
    // an absurdly long one would leave the game stuck on a slide.
    g_fade_in_out_time = std::fmin(std::fmax(fx_number(effects, "fade_in_out_time", "val"), 0.0f), MAX_FADE_TIME);
    // These two are stored as read. Only the fade time above is bounded: -1 becomes 0, 25 becomes
    // 10, and NaN becomes 0 because fmax then returns its other operand.
    g_show_level_time = fx_number(effects, "show_level_time", "val");
    g_hide_level_time = fx_number(effects, "hide_level_time", "val");

    // Deleting first lets this method run again without leaking; on the first run the pointers are
    // null and delete does nothing.
    delete m_dim_layer;
    delete m_board_dim_layer;
    delete m_black_mask;
    m_dim_layer = make_full_screen_sprite("Dark_back.png");
    // A second sprite of the same picture, not a shared pointer: the destructor deletes both
    // members.
    m_board_dim_layer = make_full_screen_sprite("Dark_back.png");
    m_black_mask = make_full_screen_sprite("black_mask.png");
}

void MAHJONG_GAME_MANAGER::load_fx_params()
{
    const TAKEN_DOCUMENT file("fx_params.xml");
    const pugi::xml_node effects = effects_root(file);
    SHELL_FX& fx = m_fx;
    fx.m_count_money_delay = fx_number(effects, "increment_money_and_xp", "effect_delay");
    fx.m_count_step_delay = fx_number(effects, "increment_money_and_xp", "incr_delay");
    const float increment = fx_number(effects, "increment_money_and_xp", "increment");
    // Converting a float outside int's range is undefined, so the limit sits just under
    // 2147483647. 12.7 becomes 12, 3e9 becomes 0, and NaN fails the comparison and also becomes 0.
    fx.m_count_increment = std::fabs(increment) < 2.0e9f ? static_cast<int>(increment) : 0;
    fx.m_level_unlock_scale = fx_number(effects, "lvlbtn_unblock", "incr_to_scale");
    fx.m_level_unlock_grow_time = fx_number(effects, "lvlbtn_unblock", "incr_time");
    fx.m_level_unlock_fade_time = fx_number(effects, "lvlbtn_unblock", "fade_time");
    fx.m_pack_lock_flash_scale = fx_number(effects, "flash_pack_lock", "incr_to_scale");
    fx.m_pack_lock_flash_grow_time = fx_number(effects, "flash_pack_lock", "incr_time");
    fx.m_pack_lock_flash_fade_time = fx_number(effects, "flash_pack_lock", "fade_time");
    fx.m_pack_button_flash_scale = fx_number(effects, "flash_pack_btn", "incr_to_scale");
    fx.m_pack_button_flash_grow_time = fx_number(effects, "flash_pack_btn", "incr_time");
    fx.m_pack_button_flash_fade_time = fx_number(effects, "flash_pack_btn", "fade_time");
    fx.m_trophy_scroll_time = fx_number(effects, "browse_screens_speed", "trophy");
    fx.m_levels_scroll_time = fx_number(effects, "browse_screens_speed", "levels");
    fx.m_rank_flash_duration = fx_number(effects, "flashrank", "duration");
    fx.m_rank_flash_scale = fx_number(effects, "flashrank", "scale");
    fx.m_stars_blob_duration = fx_number(effects, "stars_blob", "duration");
    fx.m_stars_blob_amplitude = fx_number(effects, "stars_blob", "amplitude");
    fx.m_stars_blob_frequency = fx_number(effects, "stars_blob", "frequency");
    fx.m_stars_blob_decay = fx_number(effects, "stars_blob", "decay");
    fx.m_stars_blob_delay = fx_number(effects, "stars_blob", "delayTime");
}
