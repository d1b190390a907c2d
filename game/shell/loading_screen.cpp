/*
 * Sets up the loading display from its XML configuration and draws it. The constructor loads the
 * splashes, the background, the font and the position of the percentage; draw then shows the
 * splash at m_splash_index until splashes_done, and after that the background with
 * g_loading_percent over it. Drawing advances neither the index nor the timer, so the code that
 * runs the loading has to move them on.
 */
#include "game/shell/loading_screen.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/text_utils.h"
#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
#include "engine/render/render.h"
#include "engine/resources/localization.h"
#include "engine/resources/paths.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"
#include "game/view/sprite_color.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/taken_document.h"
#include "game/shell/app_callbacks.h"
#include "game/shell/shell_sprites.h"

using namespace KEL;


namespace {

void centre(KC_SPRITE* sprite)
{
    // The halves are integer divisions, so an odd width such as 1023 gives 511 and the centre
    // stays on a whole pixel.
    sprite->set_position(static_cast<float>(game_width() / 2), static_cast<float>(game_height() / 2), 0.0f);
}

void give_back(KC_SPRITE* sprite)
{
    // The texture is reached through the sprite, so it must be released before the sprite is
    // deleted.
    if (sprite && g_resource_manager)
        release_texture(*g_resource_manager, sprite->m_texture);
    delete sprite;
}

} // namespace

LOADING_SCREEN::LOADING_SCREEN(const KC_LOCALIZATION* strings)
{
    const TAKEN_DOCUMENT file("XML/config loading_screen.xml");
    const pugi::xml_node root = file.get() ? file.get()->document_element() : pugi::xml_node();
    if (!root)
        // Without its file the screen shows the percentage on a plain
        // background and lets loading end as soon as the stages are done.
        std::fprintf(stderr, "mahjong: loading_screen.xml is missing or damaged\n");
    // A null root needs no branch of its own: pugixml answers lookups on it with null nodes and
    // empty values, so no splash is added.
    load_splashes(root.child("splashes"));
    load_background(root.child("background"));
    load_font(root.attribute("font").value(), strings);
    float seconds = 0.0f;
    // Text that does not parse, or parses to infinity or NaN, gives 0. The member is assigned in
    // each case, so the header's 2.0 does not survive construction.
    m_time_per_splash = parse_float(root.attribute("time_per_splash").value(), seconds) && std::isfinite(seconds)
                            ? seconds
                            : 0.0f;
    parse_vec2(m_percent_pos[0], m_percent_pos[1], root.attribute("percent_pos").value());
}

LOADING_SCREEN::~LOADING_SCREEN()
{
    for (KC_SPRITE* splash : m_splashes)
        give_back(splash);
    give_back(m_background);
    delete m_font;
    if (g_resource_manager)
        g_resource_manager->purge_resources();
}

void LOADING_SCREEN::load_splashes(const pugi::xml_node& splashes)
{
    // The start folder already ends in "/".
    const std::string folder = g_paths ? g_paths->m_start_folder : std::string("./");
    for (pugi::xml_node splash = splashes.first_child(); splash; splash = splash.next_sibling()) {
        if (splash.type() != pugi::node_element)
            continue;
        auto* sprite = new KC_SPRITE((folder + splash.attribute("param").value()).c_str());
        // A sprite holding the renderer's default texture is dropped, so it takes no turn among
        // the splashes. It is deleted directly because give_back would release that shared
        // texture.
        if (!g_render || sprite->m_texture == g_render->m_default_texture) {
            delete sprite;
            continue;
        }
        centre(sprite);
        m_splashes.push_back(sprite);
    }
}

void LOADING_SCREEN::load_background(const pugi::xml_node& background)
{
    give_back(m_background);
    m_background = make_centred_sprite(background.attribute("param").value());
}

void LOADING_SCREEN::load_font(const char* font_key, const KC_LOCALIZATION* strings)
{
    delete m_font;
    // Cleared at once because the returns below can leave before a new font exists; draw then
    // skips the text instead of using a deleted font.
    m_font = nullptr;
    if (!strings)
        return;
    // The key is not a file name: the localization maps it to one, so each language can bring its
    // own font.
    const TAKEN_DOCUMENT file(strings->get_text(font_key));
    const pugi::xml_node element = file.get() ? file.get()->child("font") : pugi::xml_node();
    if (!element)
        return;
    m_font = new KC_FONT(element, shell_texture(strings->get_text("bold_font_stroke_png")));
    set_first_sprite_color(*m_font, get_consts().title);
    m_font->m_letter_spacing = -3;
    m_font->m_alignment = 4;
}

void LOADING_SCREEN::draw()
{
    // This check also guards the index. With no splashes, 0 >= 0 holds and the first frame already
    // shows the background.
    if (!splashes_done()) {
        m_splashes[m_splash_index]->draw();
        return;
    }
    if (m_background)
        m_background->draw();
    if (m_font) {
        const std::wstring text = std::to_wstring(g_loading_percent) + L"%";
        m_font->draw_wide_text(static_cast<int>(m_percent_pos[0]), static_cast<int>(m_percent_pos[1]), text.c_str());
    }
}
