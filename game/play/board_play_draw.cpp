// The board's drawing order: chips layer by layer, flying chips with their
// popups over them, the pause overlay, the X-ray's message.
#include "game/play/board_play.h"

#include "engine/core/app_state.h"
#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
#include "game/board/chip.h"
#include "game/hud/ingame_hud.h"
#include "game/editor/board_editor.h"
#include "game/view/board_decor.h"
#include "game/profile/mahjong_consts.h"
#include "game/view/sprite_color.h"
#include "game/rules/tile_geometry.h"

#include <algorithm>

// The shared drawing of one chip that is still on the board, called by draw() from the lowest
// layer up. The X-ray hides or fades ordinary chips here, while special ones stay opaque.
void BOARD_PLAY::draw_standing_chip(CHIP& chip)
{
    // The hover and selection highlight is off for as long as the X-ray has any effect, its
    // waiting phase included.
    const bool xray = m_xray.is_visible();
    const bool highlight = (&chip == m_hovered_chip || &chip == m_selected_chip) && !xray;
    uint32_t face_color = 0xFFFFFFFFu;
    if (xray && !chip.m_is_special) {
        // With m_layer 2 and m_alpha 128, a chip on layer 3 is skipped, one on layer 2 gets
        // 0x80FFFFFF, and those on layers 0 and 1 stay opaque. While the X-ray waits, m_layer is
        // -1, so every ordinary chip is skipped.
        if (chip.m_layer > m_xray.m_layer)
            return;
        if (chip.m_layer == m_xray.m_layer)
            face_color = (static_cast<uint32_t>(m_xray.m_alpha) << 24) | 0x00FFFFFFu;
    }
    // The editor colours the faces by kind; play shows them white.
    if (m_board.m_editor_mode)
        m_board.tint_chip(chip);
    else
        set_first_sprite_color(chip.m_face, face_color);
    // The base belongs to the board's sprite set and is shared by all chips of its kind, so a fade
    // set on it must be undone after this chip is drawn, or the next chip would inherit it.
    KEL::KC_SPRITE* base = base_of(chip);
    if (face_color != 0xFFFFFFFFu)
        set_first_sprite_color(base, face_color);
    // Blocked chips are shaded only when nothing is sliding or dropping.
    const bool moving = m_motion.is_moving();
    chip.draw(base, highlight, !moving && !chip.m_free ? m_decor.m_shade : nullptr);
    if (face_color != 0xFFFFFFFFu)
        set_first_sprite_color(base, 0xFFFFFFFFu);
    // The frame follows the stack's slant: with both offsets at 4, a selected chip on layer 2 has
    // its frame at x + 12 and y - 12.
    if (&chip == m_selected_chip && m_decor.m_selection_frame)
        m_decor.m_selection_frame->draw_at(chip.m_x + static_cast<float>((chip.m_layer + 1) * g_layer_offset_x),
                                           chip.m_y - static_cast<float>((chip.m_layer + 1) * g_layer_offset_y),
                                           0.0f, 1.0f);
}

// Draws the points at the chip's home place, not at its place in flight. The age in m_points_time
// decides both the colour and how far the popup has risen.
void BOARD_PLAY::draw_popup(const CHIP& chip, KEL::KC_FONT& font, KEL::KC_SPRITE* popup)
{
    const POINTS_POPUP_LOOK look = points_popup_look(chip.m_points_time, m_fx.m_pts_fade_time, m_fx.m_pts_delay_time,
                                                     m_fx.m_pts_height, get_consts().default_color);
    if (popup) {
        // The picture is shared by all popups, so it goes back to white after use.
        popup->set_color(look.m_color);
        popup->draw_at(chip.m_home_x - 40.0f, chip.m_home_y - look.m_rise, 0.0f, 1.0f);
        popup->set_color(0xFFFFFFFFu);
    }
    set_first_sprite_color(font, look.m_color);
    const int width = font.line_width(chip.m_points_text.c_str());
    font.draw_text(static_cast<int>(chip.m_home_x + static_cast<float>(width / 3)),
                   static_cast<int>(chip.m_home_y - look.m_rise), chip.m_points_text.c_str());
}

// Two passes keep flying chips above every standing one, whatever layer they came from. Chips
// taken but still in flight stay in m_chips with m_removed set.
void BOARD_PLAY::draw(KEL::KC_FONT* font, KEL::KC_SPRITE* popup)
{
    std::vector<CHIP*>& chips = m_board.m_chips;
    int top = 0;
    for (const CHIP* chip : chips)
        top = std::max(top, chip->m_layer);
    // Each layer is a full walk over the chips, so the order within m_chips does not matter
    // between layers.
    for (int layer = 0; layer <= top; ++layer) {
        for (CHIP* chip : chips) {
            if (chip->m_layer == layer && !chip->m_removed)
                draw_standing_chip(*chip);
        }
    }
    for (CHIP* chip : chips) {
        if (!chip->m_removed)
            continue;
        chip->draw_trail();
        set_first_sprite_color(chip->m_face, 0xFFFFFFFFu);
        chip->draw(base_of(*chip), false, nullptr);
        // Zero points means that the chip has no popup.
        if (chip->m_points != 0 && font)
            draw_popup(*chip, *font, popup);
    }
    if (m_decor.m_overlay)
        m_decor.m_overlay->draw_with_parents();
    if (m_xray.is_waiting() && font) {
        set_first_sprite_color(*font, get_consts().default_color);
        const int width = KEL::g_app ? KEL::g_app->m_width : 1024;
        const int height = KEL::g_app ? KEL::g_app->m_height : 768;
        font->draw_text(width / 2, height - 50, m_xray_message.c_str());
    }
}

void BOARD_PLAY::draw_hud(KEL::KC_FONT* font)
{
    m_hud.draw(font, m_moves, m_board.m_profile);
}
