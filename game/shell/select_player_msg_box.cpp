/*
 * Runs a message box that can also ask for a player's name. The constructor makes and sets up the
 * text field, which the box owns, and set_position lays out panel, field and buttons from one
 * point. With m_input_mode set, draw shows the field with the message above it and, if wanted, a
 * hint below; otherwise it shows the message alone. update_name_field feeds the field, and
 * typed_name reads the result.
 */
#include "game/shell/select_player_msg_box.h"

#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/linebox.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "game/view/sprite_color.h"
#include "game/profile/mahjong_consts.h"
#include "game/shell/shell_sprites.h"

using namespace KEL;

namespace {

// Characters a name never holds: they would trouble a file or a text format.
const wchar_t EXCLUDED_NAME_CHARACTERS[] = {
    0x0060, 0x007E, 0x0021, 0x0040, 0x0023, 0x0024, 0x0025, 0x005E, 0x0026, 0x002A,
    0x0028, 0x0029, 0x005F, 0x002B, 0x003D, 0x005B, 0x005D, 0x007B, 0x007D, 0x003F,
    0x003A, 0x003B, 0x2116, 0x0022, 0x002F, 0x007C, 0x003C, 0x003E, 0x005C, 0};

} // namespace

MAHJONG_GAME_MANAGER::SELECT_PLAYER_MSG_BOX::SELECT_PLAYER_MSG_BOX(KC_FONT* font)
{
    m_name_field = new KC_GUI_LINEBOX(shell_texture("textbox.png"), font);
    const float width = static_cast<float>(m_name_field->m_background->m_width);
    const float height = static_cast<float>(m_name_field->m_background->m_height);
    KC_HIT_SHAPE* area = m_name_field->m_hit_shape;
    // The hit area is smaller than the background picture, and its pivot is set to its own middle.
    // A 300 by 80 picture gives an area of 277 by 43 with the pivot at 138.5, 21.5.
    area->m_size_a = width - 15.0f - 8.0f;
    area->m_size_b = height - 5.0f - 32.0f;
    area->m_transform->m_pivot_x = area->m_size_a * 0.5f;
    area->m_transform->m_pivot_y = area->m_size_b * 0.5f;
    m_name_field->m_text_transform->set_position(3.5f, -13.5f, 0.0f);
    m_name_field->set_alignment(m_name_field->m_alignment);
    // The list ends with a 0 and lives as long as the program, so it outlasts the field.
    m_name_field->m_excluded = EXCLUDED_NAME_CHARACTERS;
    m_name_field->m_max_length = PLAYER_NAME_MAX_LENGTH;
}

MAHJONG_GAME_MANAGER::SELECT_PLAYER_MSG_BOX::~SELECT_PLAYER_MSG_BOX()
{
    delete m_name_field;
}

void MAHJONG_GAME_MANAGER::SELECT_PLAYER_MSG_BOX::set_position(float x, float y)
{
    const MAHJONG_CONSTS& consts = get_consts();
    m_panel->set_position(x, y, 0.0f);
    m_name_field->set_position(x + consts.pos_textbox_add_player.x, y + consts.pos_textbox_add_player.y, 0.0f);
    // Placing the box also enables the field, whatever state it was left in.
    m_name_field->m_enabled = true;
    m_ok_button->set_position_xy(x + consts.pos_btn_ok_add_player.x, y + consts.pos_btn_ok_add_player.y + 54.0f);
    m_second_button->set_position_xy(x + consts.pos_btn_cancel_add_player.x,
                                     y + consts.pos_btn_cancel_add_player.y + 54.0f);
}

// Returns whether the box was drawn. The font must not be null, as it is used without a test once
// the box is shown.
bool MAHJONG_GAME_MANAGER::SELECT_PLAYER_MSG_BOX::draw(KC_FONT* font, std::wstring hint)
{
    if (!is_shown())
        return false;
    const MAHJONG_CONSTS& consts = get_consts();
    set_first_sprite_color(*font, consts.color_black_txt);
    draw_dim_and_panel();
    font->m_alignment = 4;
    const KC_POINT panel = m_panel->get_position();
    if (m_input_mode) {
        KC_FONT* field_font = m_name_field->m_font;
        // The field shares the font: its colour is lent and put back.
        const uint32_t before = field_font && field_font->m_glyph_sprite ? field_font->m_glyph_sprite->m_vertices[0].m_color : 0;
        if (field_font)
            set_first_sprite_color(*field_font, consts.player_name);
        m_name_field->draw_tree();
        if (field_font)
            set_first_sprite_color(*field_font, before);
        font->draw_wide_text(static_cast<int>(panel.m_x), static_cast<int>(panel.m_y - 100.0f), m_text.c_str());
        if (m_show_hint) {
            // Taken from the field rather than the panel, so the hint stays 78 below the field
            // wherever set_position put it: a field at y 400 gives a hint at 478.
            const float field_y = m_name_field->m_transform->m_position_y;
            font->draw_wide_text(static_cast<int>(panel.m_x), static_cast<int>(field_y + 90.0f - 12.0f), hint.c_str());
        }
    } else {
        font->draw_wide_text(static_cast<int>(panel.m_x), static_cast<int>(panel.m_y), m_text.c_str());
    }
    draw_buttons();
    return true;
}

void MAHJONG_GAME_MANAGER::SELECT_PLAYER_MSG_BOX::update_name_field()
{
    if (!m_name_field)
        return;
    // The field needs these passes once per frame, with input ahead of submit.
    m_name_field->dispatch_update();
    m_name_field->dispatch_input();
    m_name_field->dispatch_action();
    m_name_field->dispatch_submit();
}

std::wstring MAHJONG_GAME_MANAGER::SELECT_PLAYER_MSG_BOX::typed_name() const
{
    // A second limit beside the field's own: a text of 25 characters comes back as its first 20,
    // while a shorter or empty one comes back whole.
    return m_name_field->get_text().substr(0, PLAYER_NAME_MAX_LENGTH);
}
