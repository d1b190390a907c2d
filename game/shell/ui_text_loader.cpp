/*
 * Fills the game manager's texts and fonts from strings.xml and the files it names. load_strings
 * builds the text table and copies its entries into wide strings for the screens, ranks and packs.
 * load_fonts then asks the same table for the font files, so it must run after load_strings, whose
 * m_strings it uses without a null test. Missing files are reported on stderr and replaced by
 * fallbacks, so loading carries on.
 */
#include "game/shell/game_manager.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/kit/font.h"
#include "engine/platform/window.h"
#include "engine/resources/localization.h"
#include "engine/resources/resource_manager.h"
#include "game/profile/taken_document.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"

using namespace KEL;

namespace {

// The first column is the lookup key in m_rank_names and stays the same in every language; only
// the second leads to a translated text.
const char* const RANK_KEYS[][2] = {
    {"Candidate", "achievements_txt_rank01_name"},   {"Novice", "achievements_txt_rank02_name"},
    {"Experienced", "achievements_txt_rank03_name"}, {"Expert", "achievements_txt_rank04_name"},
    {"Master", "achievements_txt_rank05_name"},      {"Grand Master", "achievements_txt_rank06_name"},
};

const char* const PACK_KEYS[][2] = {
    {"Flourishing Lotus", "packs_txt_pack01_name"}, {"Golden Shadoof", "packs_txt_pack02_name"},
    {"Bamboo Coppice", "packs_txt_pack03_name"},    {"Red Phoenix", "packs_txt_pack04_name"},
    {"Branch of Sakura", "packs_txt_pack05_name"},  {"Azure Dragon", "packs_txt_pack06_name"},
};

// A font from the description and picture the text table names; null when
// the description is missing or holds no glyph.
KC_FONT* load_named_font(const KC_LOCALIZATION& strings, const char* description_key, const char* picture_key)
{
    // The text is used as a file name without a test for a missing key: the missing-key text is
    // tried like any other name.
    const char* description = strings.get_text(description_key);
    // A pugixml node is only a handle into its document, so file must outlive the KC_FONT
    // constructor that reads element.
    const TAKEN_DOCUMENT file(description);
    const pugi::xml_node element = file.get() ? file.get()->child("font") : pugi::xml_node();
    if (!element) {
        std::fprintf(stderr, "mahjong: the font \"%s\" is missing or damaged; texts use a plain font\n",
                     description);
        return nullptr;
    }
    auto* font = new KC_FONT(element, shell_texture(strings.get_text(picture_key)));
    if (font->m_glyph_count == 0) {
        std::fprintf(stderr, "mahjong: the font \"%s\" holds no glyph; texts use a plain font\n", description);
        delete font;
        return nullptr;
    }
    return font;
}

// A missing font borrows the other one's files; without either a font still
// exists and draws nothing, so no screen ever holds a null font.
KC_FONT* empty_font()
{
    return new KC_FONT(pugi::xml_node(), shell_texture("etwas"));
}

} // namespace

void MAHJONG_GAME_MANAGER::load_strings()
{
    // A table always exists: without "strings.xml" every key answers the
    // missing-key text, so the screens and the loading screen still work.
    m_strings = std::make_unique<KC_LOCALIZATION>();
    // The global only borrows the table. Replacing m_strings frees the old one, so the pointer is
    // moved at once, before the file is read.
    g_localization = m_strings.get();
    const TAKEN_DOCUMENT file("strings.xml");
    if (file.get())
        m_strings->load(*file.get());
    else
        std::fprintf(stderr, "mahjong: the text table strings.xml is missing or damaged\n");

    if (g_window)
        g_window->set_title(m_strings->get_text("windowname_windows_premium"));
// The row for title_btn_play becomes m_ui_texts.title_btn_play =
// widen(m_strings->get_text("title_btn_play")); with the semicolon coming from the macro.
#define KEL_UI_TEXT(member, key) m_ui_texts.member = widen(m_strings->get_text(key));
    UI_TEXT_KEYS(KEL_UI_TEXT)
#undef KEL_UI_TEXT
    for (const auto& pair : RANK_KEYS)
        m_rank_names.emplace(pair[0], widen(m_strings->get_text(pair[1])));
    for (const auto& pair : PACK_KEYS)
        m_pack_names.emplace(pair[0], widen(m_strings->get_text(pair[1])));
}

void MAHJONG_GAME_MANAGER::load_fonts()
{
    // A font that is already loaded is kept, so a repeated call neither leaks nor resets it. Even
    // when both fonts come from the same files they are separate objects, so spacing set on one
    // does not touch the other.
    if (!m_default_font) {
        m_default_font = load_named_font(*m_strings, "default_font", "default_font_png");
        if (!m_default_font)
            m_default_font = load_named_font(*m_strings, "title_font", "title_font_png");
        if (!m_default_font)
            m_default_font = empty_font();
        m_default_font->m_vertical_divisor = 3.0f;
        m_default_font->m_letter_spacing = -5;
        const char* spacing = m_strings->get_text("default_font_letterspace");
        // A missing key keeps the spacing of -5, "-3" gives -3, and a text that is no number gives
        // 0.
        if (std::strcmp(spacing, g_missing_text) != 0) {
            int value = 0;
            m_default_font->m_letter_spacing = parse_int(spacing, value) ? value : 0;
        }
        m_default_font->m_alignment = 4;
    }
    if (!m_title_font) {
        m_title_font = load_named_font(*m_strings, "title_font", "title_font_png");
        if (!m_title_font)
            m_title_font = load_named_font(*m_strings, "default_font", "default_font_png");
        if (!m_title_font)
            m_title_font = empty_font();
        m_title_font->m_letter_spacing = -5;
        m_title_font->m_alignment = 4;
    }
}
