/*
 * Slides a three-board shelf of trophies in from the right, scrolls it between two pages and
 * slides it out again. build_trophies parks the shelf and its trophies off screen and must come
 * first; enter_trophies then starts the slide-in, and update_trophies moves everything each frame
 * and calls change_screen once the shelf is parked again. The shelf sprite's x is the shared
 * state: move_shelf changes it and shifts the trophies by the same distance, while draw_trophies
 * only reads it. Two tweens drive that x, m_content_tween for the slides and m_scroll for the
 * pages.
 */
#include "game/shell/screens/trophies.h"

#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "game/audio/sound_effects.h"
#include "game/view/sprite_color.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/taken_document.h"
#include "game/shell/effect_tunings.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_sprites.h"

using namespace KEL;

namespace {

// The page label, drawn as it stands; its width places the page arrow.
const char* const PAGE_LABEL = " %i/2";
// Off screen to the right, where a build parks the shelf and the slide-out ends.
constexpr float PARKED_SHIFT = 1200.0f;
constexpr float SHELF_WIDTH = 2250.0f;
constexpr float SHELF_HEIGHT = 48.0f;

float shelf_y()
{
    return static_cast<float>(game_height() - 110);
}

// The arrow of page 1 points right, past the label; that of page 2 left.
void place_page_button(KC_BUTTON& button, KC_TEXTURE* texture, int page, const KC_FONT* font)
{
    // The label is centred at w / 2 + 152, and both arrows keep the same distance from it. At
    // width 1024 with a 40 wide label the centre is 664, the page 1 arrow goes to 754 and the page
    // 2 arrow to 574, each 90 away. The width is measured with "%i" unreplaced, so it does not
    // change with the page.
    const int w = game_width(), h = game_height();
    const int tw = font ? font->line_width(PAGE_LABEL) : 0;
    button.m_sprite->m_texture = texture;
    const int x = page == 1 ? w / 2 + 222 + tw / 2 : w / 2 - tw / 2 + 82;
    button.set_position_xy(static_cast<float>(x), static_cast<float>(h - 37));
}

// The shelf to x, the trophies with it.
void move_shelf(TROPHIES_STATE& t, float x)
{
    // The distance must be taken before the shelf moves; afterwards it would be 0 and the trophies
    // would stay behind.
    const float dx = x - t.m_shelf->get_position().m_x;
    t.m_shelf->set_position(x, shelf_y(), 0.0f);
    for (TROPHY_ITEM* item : t.m_items)
        if (item)
            item->move_x(dx);
}

} // namespace

TROPHIES_STATE::~TROPHIES_STATE()
{
    for (TROPHY_ITEM* item : m_items)
        delete item;
    delete m_popup_item;
    delete m_page_button;
    delete m_shelf;
    delete m_header;
}

void MAHJONG_GAME_MANAGER::build_trophies()
{
    TROPHIES_STATE& t = m_trophies;
    if (!t.m_page_button) {
        t.m_page_button = new KC_BUTTON();
        t.m_page_button->init(m_arrow_right_texture, nullptr, KC_HIT_CIRCLE, 0, 0);
    }
    // A build shows page 1, so the arrow points to page 2 again.
    t.m_page = 1;
    t.m_scroll.m_active = false;
    place_page_button(*t.m_page_button, m_arrow_right_texture, 1, m_default_font);

    // Shelf, pop-up box and trophies are made anew on each build, so newly earned trophies show up
    // here. The page button is kept and only reset.
    delete t.m_shelf;
    t.m_shelf = new KC_SPRITE(shell_texture("shelf.png"));
    t.m_shelf->set_quad_size(SHELF_WIDTH, SHELF_HEIGHT);
    t.m_shelf->set_position(static_cast<float>(game_width()) + PARKED_SHIFT, shelf_y(), 0.0f);

    delete m_trophy_popup;
    m_trophy_popup = new BASE_MESSAGE_BOX();

    const TAKEN_DOCUMENT trophies("trophies.xml");
    static const std::vector<int> NONE;
    // Without a player the empty list makes each slot show its family concealed.
    const std::vector<int>& earned = m_player ? m_player->m_trophies : NONE;
    for (int slot = 0; slot < TROPHY_SLOTS; ++slot) {
        delete t.m_items[slot];
        t.m_items[slot] = new TROPHY_ITEM(trophy_slot_id(slot, earned), trophies.get(), m_strings.get());
        // A new trophy stands at its final place, so it gets the same shift as the parked shelf.
        // When the shelf slides from w + 1200 to w, move_shelf takes those 1200 off again.
        t.m_items[slot]->move_x(PARKED_SHIFT);
    }
    load_trophy_ids();
}

void MAHJONG_GAME_MANAGER::enter_trophies()
{
    if (m_default_font)
        set_first_sprite_color(*m_default_font, get_consts().title);
    if (!m_trophies.m_shelf)
        return;
    const float w = static_cast<float>(game_width());
    // If the shelf did stay parked with no tween running, update_trophies would take it for a
    // finished slide-out and leave the screen.
    m_content_tween.start(m_trophies.m_shelf->get_position().m_x, w, g_fade_in_out_time);
    // A slide of no length is over at once: the shelf must not wait parked.
    if (!m_content_tween.m_active)
        move_shelf(m_trophies, w);
}

void MAHJONG_GAME_MANAGER::update_trophies()
{
    TROPHIES_STATE& t = m_trophies;
    update_title_particles();
    if (!t.m_shelf || !t.m_page_button)
        return;
    const float w = static_cast<float>(game_width());
    // Compared exactly below, so a slide-out has to end at precisely this sum for the screen to
    // change.
    const float parked = w + PARKED_SHIFT;
    if (m_content_tween.m_active)
        move_shelf(t, m_content_tween.update());
    else if (m_content_tween.m_current == parked)
        move_shelf(t, parked); // a slide-out of no length has ended at once
    if (!m_content_tween.m_active && t.m_shelf->get_position().m_x == parked) {
        change_screen();
        return;
    }
    // The step that ends a scroll still places the shelf at its end.
    bool scrolled = false;
    if (t.m_scroll.m_active) {
        t.m_scroll.update();
        scrolled = true;
    }
    // The arrow is asked only while no scroll runs, so a scroll cannot be reversed halfway. The
    // frame that ends one already accepts a click.
    if (!t.m_scroll.m_active && t.m_page_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        const float from = t.m_shelf->get_position().m_x;
        // At width 1024 page 2 puts the shelf at -409.6, which is 1433.6 left of its page 1 place
        // at 1024. That brings in the trophies that shelf_place sets 1425 further right.
        const float to = t.m_page == 1 ? static_cast<float>(-0.4 * game_width()) : w;
        t.m_scroll.start(from, to, m_fx.m_trophy_scroll_time);
        t.m_page = t.m_page == 1 ? 2 : 1;
        place_page_button(*t.m_page_button, t.m_page == 1 ? m_arrow_right_texture : m_arrow_left_texture, t.m_page,
                          m_default_font);
        scrolled = true;
    }
    if (scrolled)
        move_shelf(t, t.m_scroll.m_current);
}

void MAHJONG_GAME_MANAGER::draw_trophies()
{
    TROPHIES_STATE& t = m_trophies;
    const MAHJONG_CONSTS& consts = get_consts();
    if (!t.m_header)
        t.m_header = make_centred_sprite("header.png");
    t.m_header->set_position(consts.pos_header_trophy.x, consts.pos_header_trophy.y, 0.0f);
    t.m_header->draw();
    if (m_title_font) {
        set_first_sprite_color(*m_title_font, consts.title);
        const KC_POINT at = t.m_header->get_position();
        m_title_font->draw_wide_text(static_cast<int>(at.m_x + consts.pos_title_txt_trophy.x),
                                     static_cast<int>(at.m_y + consts.pos_title_txt_trophy.y),
                                     m_ui_texts.achievements_txt_header.c_str());
    }
    // Drawn after the header and title but before the shelf, so the mask covers the former and not
    // the latter.
    if (m_black_mask)
        m_black_mask->draw();
    if (!t.m_shelf)
        return;
    const float shelf_x = t.m_shelf->get_position().m_x;
    const float h = static_cast<float>(game_height());
    t.m_shelf->draw();
    // One sprite serves as all three boards, with a shared x so that they scroll together. At
    // height 768 they lie at y 658, 458 and 258.
    t.m_shelf->draw_at(shelf_x, h - t.m_shelf_row2_offset, 0.0f, 1.0f);
    t.m_shelf->draw_at(shelf_x, h - t.m_shelf_row3_offset, 0.0f, 1.0f);
    if (m_default_font)
        set_first_sprite_color(*m_default_font, consts.title);
    for (TROPHY_ITEM* item : t.m_items)
        if (item)
            item->draw(m_title_font, m_default_font);
    if (t.m_page_button)
        t.m_page_button->m_sprite->draw();
    if (m_default_font) {
        // The arrow positions rely on the label being centred on this point, so its x and the
        // offsets in place_page_button must change together.
        m_default_font->m_alignment = KC_ALIGN_CENTER;
        m_default_font->printf(game_width() / 2 + 152, game_height() - 37, PAGE_LABEL, t.m_page);
    }
}
