/*
 * Shows the credits on a panel that slides into view, with its OK button moving alongside and a
 * table of text lines drawn over it. Opening builds the panel and button on first use and starts
 * the shared menu tween; the update then moves both, waits for the click and slides them back out.
 * Drawing places each line from the panel's current position, so the texts follow the slide with
 * no state of their own. Whether the panel has closed is read from its y: at rest below zero, it
 * is out of view. open_credits has to come before update_credits, which relies on both objects
 * existing.
 */
#include "game/shell/game_manager.h"

#include <pugixml.hpp>

#include "engine/core/result.h"
#include "engine/kit/align.h"
#include "engine/kit/button.h"
#include "engine/kit/font.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "game/audio/sound_effects.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/taken_document.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"
#include "game/view/sprite_color.h"

using namespace KEL;

namespace {

// One line of the credits: its text, where it stands on the panel and
// whether the title font writes it.
struct CREDITS_LINE {
    // These are pointers to members, not values: the table stays constant while the texts and
    // places are read from m_ui_texts and get_consts() at each draw.
    const std::wstring UI_TEXTS::*text;
    const CONST_POINT MAHJONG_CONSTS::*offset;
    bool title;
};

// Takes bare member names, so that a row reads as text, place, font.
#define KEL_CREDITS_LINE(text, offset, title) {&UI_TEXTS::text, &MAHJONG_CONSTS::offset, title}
// A line's place comes from its offset, so the order of rows sets only the drawing order. A new
// row needs a member in both UI_TEXTS and MAHJONG_CONSTS.
const CREDITS_LINE CREDITS_LINES[] = {
    KEL_CREDITS_LINE(credits_txt_header, pos_txt_header_credits, true),
    KEL_CREDITS_LINE(credits_txt_company_publisher, pos_company_publisher, true),
    KEL_CREDITS_LINE(credits_txt_technology, pos_technology, false),
    KEL_CREDITS_LINE(credits_txt_technology_name, pos_technology_name, false),
    KEL_CREDITS_LINE(credits_txt_generalproducer, pos_producer, false),
    KEL_CREDITS_LINE(credits_txt_generalproducer_name01, pos_producer_name01, false),
    KEL_CREDITS_LINE(credits_txt_company_developer, pos_company_developer, true),
    KEL_CREDITS_LINE(credits_txt_gamedesigner, pos_gamedesigner, false),
    KEL_CREDITS_LINE(credits_txt_gamedesigner_name01, pos_gamedesigner_name01, false),
    KEL_CREDITS_LINE(credits_txt_leveldesigner, pos_leveldesigner, false),
    KEL_CREDITS_LINE(credits_txt_leveldesigner_name01, pos_leveldesigner_name01, false),
    KEL_CREDITS_LINE(credits_txt_screenwriter, pos_screenwriter, false),
    KEL_CREDITS_LINE(credits_txt_screenwriter_name01, pos_screenwriter_name01, false),
    KEL_CREDITS_LINE(credits_txt_programmer, pos_programmer, false),
    KEL_CREDITS_LINE(credits_txt_programmer_name01, pos_programmer_name01, false),
    KEL_CREDITS_LINE(credits_txt_outsourceartist, pos_outsourceartist, false),
    KEL_CREDITS_LINE(credits_txt_outsourceartist_name01, pos_outsourceartist_name01, false),
    KEL_CREDITS_LINE(credits_txt_outsourceartist_name02, pos_outsourceartist_name02, false),
    KEL_CREDITS_LINE(credits_txt_outsourceartist_name03, pos_outsourceartist_name03, false),
    KEL_CREDITS_LINE(credits_txt_music, pos_music, false),
    KEL_CREDITS_LINE(credits_txt_music_name01, pos_music_name01, false),
    KEL_CREDITS_LINE(credits_txt_music_name02, pos_music_name02, false),
    KEL_CREDITS_LINE(credits_txt_sound, pos_sound, false),
    KEL_CREDITS_LINE(credits_txt_sound_name01, pos_sound_name01, false),
    KEL_CREDITS_LINE(credits_txt_manager, pos_manager, false),
    KEL_CREDITS_LINE(credits_txt_manager_name01, pos_manager_name01, false),
    KEL_CREDITS_LINE(credits_txt_artdirection, pos_artdirection, false),
    KEL_CREDITS_LINE(credits_txt_artdirection_name01, pos_artdirection_name01, false),
    KEL_CREDITS_LINE(credits_txt_2dartist, pos_artartist, false),
    KEL_CREDITS_LINE(credits_txt_2dartist_name01, pos_artartist_name01, false),
    KEL_CREDITS_LINE(credits_txt_2dartist_name02, pos_artartist_name02, false),
    KEL_CREDITS_LINE(credits_txt_2dartist_name03, pos_artartist_name03, false),
    KEL_CREDITS_LINE(credits_txt_2dartist_name04, pos_artartist_name04, false),
};
#undef KEL_CREDITS_LINE

} // namespace

void MAHJONG_GAME_MANAGER::open_credits()
{
    OPTIONS_STATE& o = m_options;
    const MAHJONG_CONSTS& c = get_consts();
    play_sound("button_click.ogg");
    if (!o.m_credits_panel) {
        o.m_credits_panel = std::make_unique<KC_SPRITE>(shell_texture("Credits_back.png"));
        // The legal line is read here once: it does not change while the game runs.
        const TAKEN_DOCUMENT legal("legalinfo.xml");
        // Without the document the legal text stays as it was, and draw_credits skips it while it
        // is empty. A missing attribute reads as 0 or as empty text.
        if (legal.get()) {
            const pugi::xml_node info = legal.get()->document_element();
            o.m_credits_legal_offset_x = info.attribute("pos_incredits_x").as_int(0);
            o.m_credits_legal_offset_y = info.attribute("pos_incredits_y").as_int(0);
            o.m_credits_legal_text = widen(info.attribute("value").value());
        }
    }
    // Each opening starts the slide from here, and the tween below takes its start from this y.
    // m_slide_offset has to be negative, because update_credits takes a resting y below zero as
    // closed.
    o.m_credits_panel->set_position(static_cast<float>(game_width() / 2), static_cast<float>(c.m_slide_offset), 0.0f);
    if (!o.m_credits_ok_button)
        o.m_credits_ok_button =
            std::make_unique<KC_BUTTON>(shell_texture("Ok_middle.png"), nullptr, KC_HIT_CIRCLE, 0, 0);
    // The button starts at a constant of its own, not at an offset from the panel. After this it
    // only receives the panel's steps, so the gap set here lasts for the whole slide.
    o.m_credits_ok_button->set_position_xy(c.pos_ok_button_credits.x, c.pos_ok_button_credits.y);
    // The panel comes to rest 9 pixels below the middle: a screen 768 high gives y 393.
    m_menu_tween.start(o.m_credits_panel->get_position().m_y, static_cast<float>(game_height() / 2 + 9),
                       g_fade_in_out_time);
    if (m_black_mask)
        m_screen_fader.start(g_fade_in_out_time, m_black_mask, true);
    o.m_credits_open = true;
}

// Tells three phases apart by the tween and the panel's y: sliding, closed, and resting. The
// button is polled only in the last one, so a click during the slide has no effect.
void MAHJONG_GAME_MANAGER::update_credits()
{
    OPTIONS_STATE& o = m_options;
    const float y = o.m_credits_panel->get_position().m_y;
    if (m_menu_tween.m_active) {
        // Panel and button move by the same step: with the panel at -300 and a tween value of
        // -280, both go down by 20.
        const float dy = m_menu_tween.update() - y;
        o.m_credits_panel->set_position(o.m_credits_panel->get_position().m_x, y + dy, 0.0f);
        const KC_POINT ok = o.m_credits_ok_button->get_position();
        o.m_credits_ok_button->set_position_xy(ok.m_x, ok.m_y + dy);
        return;
    }
    // This is reached only with the tween stopped. The opening slide ends at a positive y, so a
    // negative one means the closing slide is over.
    if (y < 0.0f) {
        o.m_credits_open = false;
        return;
    }
    if (o.m_credits_ok_button->update() == KC_RESULT_CLICKED) {
        play_sound("button_click.ogg");
        // m_credits_open stays true here; the check above clears it once the panel has arrived.
        m_menu_tween.start(y, static_cast<float>(get_consts().m_slide_offset), g_fade_in_out_time);
        if (m_black_mask)
            m_screen_fader.start(g_fade_in_out_time, m_black_mask, false);
    }
}

void MAHJONG_GAME_MANAGER::draw_credits()
{
    OPTIONS_STATE& o = m_options;
    // The panel does not exist before the first opening. The button is created in the same call,
    // so this one test covers both.
    if (!o.m_credits_panel)
        return;
    const MAHJONG_CONSTS& c = get_consts();
    o.m_credits_panel->draw();
    o.m_credits_ok_button->m_sprite->draw();
    if (!m_default_font || !m_title_font)
        return;
    const KC_POINT panel = o.m_credits_panel->get_position();
    // Both fonts are shared, so what the lines need is set here. The colours are changed again
    // after use, while the alignment stays as set.
    m_default_font->m_alignment = KC_ALIGN_CENTER;
    set_first_sprite_color(*m_default_font, c.color_black_txt);
    set_first_sprite_color(*m_title_font, c.color_black_txt);
    for (const CREDITS_LINE& line : CREDITS_LINES) {
        // Resolves the row against the current constants: an offset of (-100, 50) with the panel
        // at (512, 393) puts the text at (412, 443).
        const CONST_POINT& offset = c.*line.offset;
        KC_FONT& font = line.title ? *m_title_font : *m_default_font;
        font.draw_wide_text(static_cast<int>(panel.m_x + offset.x), static_cast<int>(panel.m_y + offset.y),
                            (m_ui_texts.*line.text).c_str());
    }
    set_first_sprite_color(*m_title_font, c.title);
    // The legal line stands 60 pixels higher than its document says: an offset of 300 with the
    // panel at y 393 is drawn at 633.
    if (!o.m_credits_legal_text.empty())
        m_default_font->draw_wide_text(static_cast<int>(panel.m_x) + o.m_credits_legal_offset_x,
                                       static_cast<int>(panel.m_y) + o.m_credits_legal_offset_y - 60,
                                       o.m_credits_legal_text.c_str());
    set_first_sprite_color(*m_default_font, c.credits_txt);
}
