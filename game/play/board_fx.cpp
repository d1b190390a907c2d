/*
 * Reads the effect timings from XML, passes the panel's share on to the HUD and works out the look
 * of a points popup. Reading and applying are separate steps: new values reach the panel only
 * through HUD_FX::apply. The globals start at zero and are not written here; read fills the member
 * m_alpha_additive, not g_alpha_additive.
 */
#include "game/play/board_fx.h"

#include "game/hud/ingame_hud.h"

#include "engine/core/attribute_reader.h"

#include <pugixml.hpp>

#include <cstdint>

int g_alpha_additive = 0;
float g_show_level_time = 0.0f;
float g_hide_level_time = 0.0f;
float g_drop_speedup = 0.0f;

namespace {

float number(const pugi::xml_node& effects, const char* child, const char* attribute = "val")
{
    return KEL::read_float(effects.child(child), attribute);
}

int truncated(const pugi::xml_node& effects, const char* child, const char* attribute = "val")
{
    const float value = number(effects, child, attribute);
    // Converting a float outside the range of int is undefined, so such values give 0. The bound
    // is the largest float below 2^31 and is itself rejected.
    if (value >= 2147483520.0f || value <= -2147483520.0f)
        return 0;
    return static_cast<int>(value);
}

int integer(const pugi::xml_node& effects, const char* child, const char* attribute = "val")
{
    const int64_t value = KEL::read_int64(effects.child(child), attribute);
    // Values out of range become 0 instead of being clamped; the lower bound also turns away
    // -2147483648.
    return value > 0x7FFFFFFF || value < -0x7FFFFFFF ? 0 : static_cast<int>(value);
}

} // namespace

void HUD_FX::apply(INGAME_HUD& hud) const
{
    // Only settings are copied. The running state, such as m_blink_time and m_blink_cycle, is left
    // alone.
    hud.m_blink_fade = m_blink_fade;
    hud.m_blink_delay = m_blink_delay;
    hud.m_blink_cycles = m_blink_cycles;
    hud.m_flash_scale_incr = m_flash_scale_incr;
    hud.m_flash_scale_time = m_flash_scale_time;
    hud.m_flash_fade_time = m_flash_fade_time;
    hud.m_flash_delay = m_flash_delay;
    hud.m_flash_count = m_flash_count;
}

void BOARD_FX::read(const pugi::xml_document* document)
{
    *this = BOARD_FX();
    if (!document)
        return;
    const pugi::xml_node effects = document->child("effects");
    m_xray_hide_speed = number(effects, "showspecial", "hide_speed");
    m_xray_hide_layer_delay = number(effects, "showspecial", "hide_layer_delay");
    m_xray_show_speed = number(effects, "showspecial", "show_speed");
    m_xray_show_delay = number(effects, "showspecial", "show_delay");
    m_show_level_speed_up = number(effects, "show_level_speed_up");
    m_alpha_additive = integer(effects, "alpha_additive", "transparency");
    m_show_layers_delay = number(effects, "show_layers_delay");
    // Element names must match the document letter for letter, odd spellings included, since a
    // mismatch quietly reads as 0.
    m_highlight_duration = number(effects, "highligh_tile_duration");
    m_darken_tiles_duration = number(effects, "darken_tiles_duration");
    m_border_alpha_duration = number(effects, "border_alpha_duration");
    m_pts_delay_time = number(effects, "pts_delay_time");
    m_pts_fade_time = number(effects, "pts_fade_time");
    // Read as a float and cut towards zero, so 40.9 becomes 40.
    m_pts_height = truncated(effects, "pts_height");
    m_flight.m_duration = number(effects, "remove_chip_bezier_durration");
    m_flight.m_end_x = number(effects, "remove_chip_bezier_end", "val_x");
    m_flight.m_end_y = number(effects, "remove_chip_bezier_end", "val_y");
    m_flight.m_mid_x = number(effects, "remove_chip_bezier_mid", "val_x");
    m_flight.m_mid_y = number(effects, "remove_chip_bezier_mid", "val_y");
    m_hud.m_blink_fade = number(effects, "fade_time");
    m_hud.m_blink_delay = number(effects, "delay_time");
    m_hud.m_blink_cycles = truncated(effects, "cicles_count");
    m_hud.m_flash_scale_incr = number(effects, "incr_to_scale");
    m_hud.m_flash_scale_time = number(effects, "scale_dur");
    m_hud.m_flash_fade_time = number(effects, "fade_durr");
    m_hud.m_flash_delay = number(effects, "flash_delay");
    m_hud.m_flash_count = integer(effects, "flash_count");
}

POINTS_POPUP_LOOK points_popup_look(float time, float fade, float delay, int height, uint32_t color)
{
    // The colour's own alpha shows only between the two fades, which run between 0 and 255
    // whatever that alpha is. With fade 0.5 and delay 1, time 0.25 gives 127, time 1 gives the
    // colour's alpha and time 1.75 gives 127 again.
    uint32_t alpha = color >> 24;
    if (time < fade) {
        alpha = static_cast<uint32_t>(time / fade * 255.0f);
    } else if (time > fade + delay) {
        // With a fade of 0 the division yields infinity, left becomes negative infinity and the
        // popup is fully transparent once the delay is over.
        const float left = (1.0f - (time - fade - delay) / fade) * 255.0f;
        alpha = left > 0.0f ? static_cast<uint32_t>(left) : 0u;
    }
    if (alpha > 255u)
        alpha = 255u;
    POINTS_POPUP_LOOK look;
    look.m_color = (alpha << 24) | (color & 0x00FFFFFFu);
    const float span = 2.0f * fade + delay;
    // The rise is linear over both fades and the delay: with a span of 2 and height 40, time 1
    // gives 20. It is not clamped, so a time beyond the span rises past the height.
    look.m_rise = span > 0.0f ? time / span * static_cast<float>(height) : 0.0f;
    return look;
}
