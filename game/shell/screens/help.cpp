/*
 * Builds and runs a help panel with four pages of texts, pictures and example tiles, turned with
 * two arrows and closed with OK, Enter or Escape. build_help creates the objects at the closed
 * position, open_help only starts the slide, and update_help carries panel, buttons and tiles
 * along by one common step and reads input once they rest. draw_help lays the current page out
 * from the panel's position. The strings of a page are cached, so show_help_page has to follow
 * each change of m_page. Pictures are fetched by HELP_STATE::PICTURE, which ties the order of the
 * picture table to that enum.
 */
#include "game/shell/game_manager.h"

#include <pugixml.hpp>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/platform/input.h"
#include "engine/resources/localization.h"
#include "game/audio/sound_effects.h"
#include "game/board/chip.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/taken_document.h"
#include "game/rules/tile_geometry.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"
#include "game/view/sprite_color.h"

using namespace KEL;

// Constructor and destructor are defined here, where KC_SPRITE, KC_BUTTON and CHIP are complete
// types: the header only declares them, and unique_ptr needs the full type to delete its object.
HELP_STATE::HELP_STATE() = default;
HELP_STATE::~HELP_STATE() = default;

namespace {

// Each page's header and lines; page 2 has no header of its own.
struct HELP_PAGE {
    const char* header;
    // draw_help asks for 3, 3, 4 and 2 lines on the four pages, so a line added here also needs a
    // place there.
    std::vector<const char*> lines;
};

const HELP_PAGE HELP_PAGES[HELP_STATE::PAGE_COUNT] = {
    {"help_txt_part01_page01_header",
     {"help_txt_part01_page01_text01", "help_txt_part01_page01_text02", "help_txt_part01_page01_text03"}},
    {"help_txt_part01_page01_header",
     {"help_txt_part01_page02_text01", "help_txt_part01_page02_text02", "help_txt_part01_page02_text03"}},
    {"help_txt_part01_page03_header",
     {"help_txt_part01_page03_text01", "help_txt_part01_page03_text02", "help_txt_part01_page03_text03",
      "help_txt_part01_page03_text04"}},
    {"help_txt_part01_page04_header", {"help_txt_part01_page04_text01", "help_txt_part01_page04_text02"}},
};

// Page 1: two equal pairs, the four seasons, the four flowers.
constexpr int HELP_CHIP_TYPES[12] = {4, 14, 14, 4, 41, 40, 39, 38, 37, 36, 35, 34};

// One picture of the help: a part of the texture (u and v from the top
// left) on a quad of the given size; zero sizes keep the picture's own.
struct HELP_PICTURE {
    const char* name; // null: the player's tile atlas
    // Fractions of the texture from 0 to 1. In an atlas of 9 columns and 6 rows, 6/9 to 7/9 across
    // and 4/6 to 5/6 down is the seventh cell of the fifth row.
    float u0, v0, u1, v1;
    int columns, rows;  // the quad is the picture divided so, when not 1 x 1
    bool base_cell;     // the quad is one tile base
};

// The rows have to stand in the order of HELP_STATE::PICTURE. The array size rejects surplus rows,
// but two swapped rows would compile and show the wrong pictures.
const HELP_PICTURE HELP_PICTURES[HELP_STATE::PICTURE_COUNT] = {
    {"Multiplier_green.png", 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, false},
    {nullptr, 6.0f / 9.0f, 4.0f / 6.0f, 7.0f / 9.0f, 5.0f / 6.0f, 1, 1, true},
    {nullptr, 7.0f / 9.0f, 4.0f / 6.0f, 8.0f / 9.0f, 5.0f / 6.0f, 1, 1, true},
    {nullptr, 8.0f / 9.0f, 4.0f / 6.0f, 1.0f, 5.0f / 6.0f, 1, 1, true},
    {nullptr, 0.0f, 0.0f, 1.0f, 1.0f, 9, 6, false},
    {"Time_icon.png", 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, false},
    {"Step_icon.png", 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, false},
    {"Special_icon.png", 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, false},
    {"Money_icon.png", 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, false},
    {"Skill_01_small.png", 0.2f, 0.0f, 0.4f, 1.0f, 5, 1, false},
    {"Bonus_01_small.png", 0.2f, 0.0f, 0.4f, 1.0f, 5, 1, false},
    {"Skill3_s.png", 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, false},
    {"Bonus1_2s.png", 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, false},
};

// Reports false while there is no input object, so callers need no check of their own.
bool key_released(int code)
{
    return g_input && g_input->m_keys[code] == KC_KEY_RELEASED;
}

std::unique_ptr<KC_SPRITE> make_help_picture(const HELP_PICTURE& row, const std::string& atlas)
{
    auto sprite = std::make_unique<KC_SPRITE>(shell_texture(row.name ? row.name : atlas.c_str()));
    sprite->set_uv(row.u0, row.v0, row.u1, row.v1);
    // A base cell gets the size of a tile plus one layer offset on each side, whatever the atlas
    // cell measures. Other parts divide the full picture: a strip 500 wide with 5 columns becomes
    // a quad 100 wide.
    if (row.base_cell)
        sprite->set_quad_size(static_cast<float>(g_tile_size_x + 2 * g_layer_offset_x),
                              static_cast<float>(g_tile_size_y + 2 * g_layer_offset_y));
    else if (row.columns != 1 || row.rows != 1)
        sprite->set_quad_size(static_cast<float>(sprite->m_width / row.columns),
                              static_cast<float>(sprite->m_height / row.rows));
    // The pivot is the middle of the final quad, so it has to be set after the size: a quad of 100
    // by 60 gets (50, 30).
    sprite->m_transform->m_pivot_x = sprite->quad_width() * 0.5f;
    sprite->m_transform->m_pivot_y = sprite->quad_height() * 0.5f;
    return sprite;
}

std::unique_ptr<KC_BUTTON> make_help_button(const char* picture, float x, float y)
{
    auto button = std::make_unique<KC_BUTTON>(shell_texture(picture), nullptr, KC_HIT_CIRCLE, 0, 0);
    button->set_position_xy(x, y);
    return button;
}

// The font takes whole pixels, so the fraction is cut off here.
void draw_line(KC_FONT& font, float x, float y, const std::wstring& text)
{
    font.draw_wide_text(static_cast<int>(x), static_cast<int>(y), text.c_str());
}

} // namespace

// The order of steps matters: the tile set names the atlas that the pictures use, and the tiles
// are handed one of those pictures.
void MAHJONG_GAME_MANAGER::build_help()
{
    HELP_STATE& h = m_help;
    const MAHJONG_CONSTS& c = get_consts();
    const int w = game_width();
    h.m_panel = std::make_unique<KC_SPRITE>(shell_texture("Credits_back.png"));
    // This is 9 pixels lower than where the closing slide ends. The other objects move by the
    // panel's steps, so their distance to it is the same either way.
    h.m_panel->set_position(static_cast<float>(w / 2), static_cast<float>(c.m_slide_offset + 9), 0.0f);
    const KC_POINT panel = h.m_panel->get_position();
    const float ph = h.m_panel->quad_height();
    // For a panel 600 high this is 300 - 40 - 50 + 22 = 232 below its position. draw_help repeats
    // the sum for the page number, which so stands level with the arrows; change both together.
    const float arrows_y = panel.m_y + ph * 0.5f - 40.0f - 50.0f + 22.0f;
    h.m_next_button = make_help_button("RightPoint_smoll.png", panel.m_x + 100.0f, arrows_y);
    h.m_prev_button = make_help_button("LeftPoint_smoll.png", panel.m_x - 100.0f, arrows_y);
    h.m_ok_button = make_help_button("Ok_middle.png", panel.m_x + c.pos_helpclose.x, panel.m_y + c.pos_helpclose.y);
    h.m_page = 1;

    // The metrics come from the "tiles" element; a set the player names that
    // does not exist leaves the atlas name empty (the default texture).
    TILE_SET_INFO set;
    const TAKEN_DOCUMENT tiles("tiles.xml");
    if (tiles.get())
        read_tile_geometry(*tiles.get(), m_player ? m_player->m_tileset : std::string(), set);
    h.m_pictures.clear();
    for (const HELP_PICTURE& row : HELP_PICTURES)
        h.m_pictures.push_back(make_help_picture(row, set.m_pic));
    show_help_page();

    h.m_chips.clear();
    const float x0 = static_cast<float>(w / 2) - h.m_panel->quad_width() * 0.5f + static_cast<float>(3 * g_tile_size_x);
    // Measured from the bare slide offset, while the panel has 9 added: with tiles 60 high, the
    // first row stands 129 above the panel's position.
    const float y0 = static_cast<float>(c.m_slide_offset - 2 * g_tile_size_y);
    // Four tiles make a row, and rows are two tile heights apart: i = 6 is column 2 of the second
    // row, at x0 plus two widths and y0 plus two heights.
    for (int i = 0; i < 12; ++i) {
        auto chip = std::make_unique<CHIP>(h.m_pictures[HELP_STATE::TILE_FACE].get(),
                                           x0 + static_cast<float>((i % 4) * g_tile_size_x),
                                           y0 + static_cast<float>((i / 4) * 2 * g_tile_size_y), 0, false, false);
        chip->m_type = HELP_CHIP_TYPES[i];
        h.m_chips.push_back(std::move(chip));
    }
}

// Replaces the cached header and lines with those of m_page, which has to lie between 1 and
// PAGE_COUNT because it indexes the table less one.
void MAHJONG_GAME_MANAGER::show_help_page()
{
    HELP_STATE& h = m_help;
    // Without a string table the key itself is shown in place of its text.
    auto text = [this](const char* key) { return widen(m_strings ? m_strings->get_text(key) : key); };
    const HELP_PAGE& page = HELP_PAGES[h.m_page - 1];
    h.m_header = text(page.header);
    h.m_texts.clear();
    for (const char* line : page.lines)
        h.m_texts.push_back(text(line));
}

// Does nothing before build_help has run. The slide starts from the panel's present y, left there
// by the build or by the last close.
void MAHJONG_GAME_MANAGER::open_help()
{
    if (!m_help.m_panel)
        return;
    m_help_open = true;
    m_menu_tween.start(m_help.m_panel->get_position().m_y, static_cast<float>(game_height() / 2), g_fade_in_out_time);
    if (m_black_mask)
        m_screen_fader.start(g_fade_in_out_time, m_black_mask, true);
}

// The early returns keep input out of the slide and of the closed state, so buttons and keys act
// only on a resting panel.
void MAHJONG_GAME_MANAGER::update_help()
{
    HELP_STATE& h = m_help;
    if (!h.m_panel) {
        m_help_open = false;
        return;
    }
    const KC_POINT panel = h.m_panel->get_position();
    if (m_menu_tween.m_active) {
        const float value = m_menu_tween.update();
        // The panel takes the tween value itself and the rest take the difference: going from -200
        // to -170 moves buttons and tiles by 30.
        const float d = value - panel.m_y;
        h.m_panel->set_position(panel.m_x, value, 0.0f);
        for (KC_BUTTON* button : {h.m_next_button.get(), h.m_prev_button.get(), h.m_ok_button.get()}) {
            const KC_POINT at = button->get_position();
            button->set_position_xy(at.m_x, at.m_y + d);
        }
        for (auto& chip : h.m_chips)
            chip->m_y += d;
        return;
    }
    // Slid back above the screen: closed, and no key or button acts on it.
    if (panel.m_y < 0.0f) {
        m_help_open = false;
        return;
    }
    // The return keeps an arrow from turning the page in the same call that closes the panel.
    // m_help_open stays true until the slide back has ended.
    if (h.m_ok_button->update() == KC_RESULT_CLICKED || key_released(KC_KEY_ENTER) || key_released(KC_KEY_ESCAPE)) {
        play_sound("button_click.ogg");
        m_menu_tween.start(panel.m_y, static_cast<float>(get_consts().m_slide_offset), g_fade_in_out_time);
        if (m_black_mask)
            m_screen_fader.start(g_fade_in_out_time, m_black_mask, false);
        return;
    }
    bool changed = false;
    // An arrow that draw_help hides is not polled either, which keeps m_page between 1 and
    // PAGE_COUNT.
    if (h.m_page < HELP_STATE::PAGE_COUNT && h.m_next_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        ++h.m_page;
        changed = true;
    }
    if (h.m_page > 1 && h.m_prev_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        --h.m_page;
        changed = true;
    }
    if (changed)
        show_help_page();
}

// Draws from back to front: mask, panel, buttons, then the page. Without a default font it stops
// after the buttons.
void MAHJONG_GAME_MANAGER::draw_help()
{
    HELP_STATE& h = m_help;
    if (!m_help_open || !h.m_panel)
        return;
    const MAHJONG_CONSTS& c = get_consts();
    if (m_black_mask)
        m_black_mask->draw();
    h.m_panel->draw();
    if (h.m_page < HELP_STATE::PAGE_COUNT)
        h.m_next_button->m_sprite->draw_with_parents();
    if (h.m_page > 1)
        h.m_prev_button->m_sprite->draw_with_parents();
    h.m_ok_button->m_sprite->draw_with_parents();
    if (!m_default_font)
        return;
    KC_FONT& font = *m_default_font;
    const KC_POINT panel = h.m_panel->get_position();
    const float px = panel.m_x, py = panel.m_y;
    const float pw = h.m_panel->quad_width(), ph = h.m_panel->quad_height();
    const float tw = static_cast<float>(g_tile_size_x), th = static_cast<float>(g_tile_size_y);
    // This is an integer division: a tile 45 wide gives 22, not 22.5.
    const float half_tw = static_cast<float>(g_tile_size_x / 2);
    font.m_alignment = KC_ALIGN_BOTTOM_CENTER;
    set_first_sprite_color(font, c.help);
    draw_line(font, px + c.pos_helpheade.x, py + c.pos_helpheade.y, h.m_header);

    font.m_alignment = KC_ALIGN_TOP_LEFT;
    auto picture = [&h](int index, float x, float y) { h.m_pictures[index]->draw_at(x, y, 0.0f, 1.0f); };
    // A line the page does not have is skipped, so the fixed loops below cannot read past m_texts.
    auto line = [&](size_t k, float x, float y) {
        if (k < h.m_texts.size())
            draw_line(font, x, y, h.m_texts[k]);
    };
    switch (h.m_page) {
    case 1:
        // Goes from the last tile to the first, so that where neighbours overlap, the left and
        // upper ones end up on top.
        for (auto chip = h.m_chips.rbegin(); chip != h.m_chips.rend(); ++chip)
            (*chip)->draw(h.m_pictures[HELP_STATE::NORMAL_BASE].get(), false, nullptr);
        for (size_t k = 0; k < 3; ++k) {
            // The text is placed from the fourth tile of its row: k = 1 reads tile 7.
            const CHIP& last = *h.m_chips[4 * k + 3];
            line(k, last.m_x + 2.0f * tw, last.m_y - half_tw);
        }
        break;
    case 2: {
        const float x = px - pw * 0.25f;
        const int shown[3] = {HELP_STATE::MULTIPLIER, HELP_STATE::BONUS_BASE, HELP_STATE::SPECIAL_BASE};
        for (int k = 0; k < 3; ++k) {
            // Rows are two tile heights apart: with py 384, ph 600 and th 60, they stand at 294,
            // 414 and 534.
            const float y = py - ph * 0.25f + th + static_cast<float>(k) * 2.0f * th;
            picture(shown[k], x, y);
            line(static_cast<size_t>(k), x + th, y - half_tw);
        }
        break;
    }
    case 3: {
        const float x = px - pw * 0.25f;
        // A quarter of the icon's height, rounded down, raises the text: 50 gives 12.
        const float s = static_cast<float>(static_cast<int>(h.m_pictures[HELP_STATE::TIME_ICON]->quad_height() * 0.25f));
        for (int k = 0; k < 4; ++k) {
            const float y = py - ph * 0.25f + th + tw + static_cast<float>(k) * th;
            // Relies on the four icons being neighbours in the enum: k = 2 gives SPECIAL_ICON.
            picture(HELP_STATE::TIME_ICON + k, x, y);
            line(static_cast<size_t>(k), x + th, y - s);
        }
        break;
    }
    default: {
        const float x = px - pw / 5.0f, y = py - ph / 5.0f;
        line(0, x + th, y - half_tw + 100.0f);
        // Slot and icon share one point, so the slot has to be drawn first or it would cover the
        // icon.
        picture(HELP_STATE::SKILL_SLOT, x - 20.0f, y + 100.0f);
        picture(HELP_STATE::SKILL_ICON, x - 20.0f, y + 100.0f);
        // The second block hangs on the slot's height: with py 384 and a slot 80 high this is 504,
        // and the picture stands at 434.
        const float big_y =
            static_cast<float>(static_cast<double>(py) + 1.5 * h.m_pictures[HELP_STATE::BONUS_SLOT]->quad_height());
        picture(HELP_STATE::BONUS_SLOT, x - 20.0f, big_y - 70.0f);
        picture(HELP_STATE::BONUS_ICON, x - 20.0f, big_y - 70.0f);
        line(1, x + th, big_y - half_tw - 100.0f);
        break;
    }
    }

    font.m_alignment = KC_ALIGN_CENTER;
    // The 4 is written into the format, so it has to change along with PAGE_COUNT.
    font.printf(static_cast<int>(px), static_cast<int>(py + ph * 0.5f - 40.0f - 50.0f + 22.0f), " %i/4", h.m_page);
    if (m_title_font) {
        m_title_font->m_alignment = KC_ALIGN_CENTER;
        set_first_sprite_color(*m_title_font, c.color_black_txt);
        draw_line(*m_title_font, px + c.pos_title_txt_help.x, py + c.pos_title_txt_help.y, m_ui_texts.help_txt_header);
        set_first_sprite_color(*m_title_font, c.title);
    }
}
