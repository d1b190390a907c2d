/*
 * Decides which trophy a game event earns, stores and announces it, and builds the trophies that
 * the shelf and the pop-up draw. on_board_event passes a board result to check_trophies, which
 * gathers the facts, lets trophy_to_award choose one id and hands it to award_trophy. That adds
 * the id to the player's list, saves the profile and prepares the item that draw_trophy_popup
 * shows. The shelf goes its own way: trophy_slot_id picks an id per slot and TROPHY_ITEM turns it
 * into picture, texts and place.
 */
#include "game/shell/trophies.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/kit/align.h"
#include "engine/kit/font.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/resources/localization.h"
#include "game/play/board_play.h"
#include "game/hud/ingame_hud.h"
#include "game/play/mahjong_board.h"
#include "game/view/sprite_color.h"
#include "game/audio/sound_effects.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/taken_document.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_sprites.h"
#include "game/shell/text_format.h"

using namespace KEL;

namespace {

bool earned(const std::vector<int>& trophies, int id)
{
    for (int t : trophies)
        if (t == id)
            return true;
    return false;
}

// The condition of one trophy; ids outside the event's order never hold.
bool condition_holds(int id, const TROPHY_FACTS& f)
{
    static const int64_t SCORES[] = {100000, 500000, 1000000};
    static const int TILES[] = {1000, 5000, 10000};
    static const int SHUFFLES[] = {50, 100, 250};
    static const int MULTIPLIERS[] = {5, 10, 15};
    if (id >= 1 && id <= 3)
        return f.m_total_score >= SCORES[id - 1];
    if (id >= 4 && id <= 8)
        return f.m_xp >= f.m_pack_xp[id - 4];
    // Trophy 9 stands for the last level of pack 1, trophy 14 for that of pack 6. With no board
    // the pack is 0, which matches none of them.
    if (id >= 9 && id <= 14)
        return f.m_won_pack == id - 8 && f.m_won_level == PLAYER_LEVELS_PER_PACK;
    if (id >= 15 && id <= 17)
        return f.m_tiles_removed >= TILES[id - 15];
    if (id >= 18 && id <= 20)
        return f.m_bonus_used >= SHUFFLES[id - 18];
    // An exact match, unlike the totals above: a multiplier of 6 does not earn trophy 21, which
    // wants 5.
    if (id >= 21 && id <= 23)
        return f.m_multiplier == MULTIPLIERS[id - 21];
    if (id == 24 || id == 25)
        return f.m_won_three_stars && f.m_three_star_levels >= (id == 24 ? 30 : 60);
    if (id == 26)
        return f.m_won_three_stars && f.m_three_star_levels == PLAYER_LEVELS;
    return false;
}

// The families of the shelf slots, lowest id first.
struct TROPHY_FAMILY {
    int first;
    int last;
};
const TROPHY_FAMILY SLOT_FAMILIES[TROPHY_SLOTS] = {{1, 3},   {4, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12},
                                                   {13, 13}, {14, 14}, {15, 17}, {18, 20}, {21, 23}, {24, 26}};

// The family's shelf place (before pos_img_trophy); off screen above 26.
KC_POINT shelf_place(int id)
{
    const int w = game_width(), h = game_height();
    const float left = static_cast<float>(w / 2 - 117);
    const float right = static_cast<float>(static_cast<int>(w / 2 + 229.6));
    const float page2 = 1425.0f;
    const float y1 = static_cast<float>(h - 516), y2 = static_cast<float>(h - 316), y3 = static_cast<float>(h - 116);
    if (id <= 3)
        return {left, y1};
    if (id <= 8)
        return {right, y1};
    // Entries 0 to 3 finish page 1, the rest fill page 2. Ids 9 to 14 have an entry each, while
    // later families share one per three ids: 20 gives 6 + 5 / 3 = 7. The order must agree with
    // SLOT_FAMILIES, or two slots would overlap.
    const KC_POINT places[] = {{left, y2},         {right, y2},         {left, y3},         {right, y3},
                               {left + page2, y1}, {right + page2, y1}, {left + page2, y2}, {right + page2, y2},
                               {left + page2, y3}, {right + page2, y3}};
    if (id <= 14)
        return places[id - 9];
    if (id <= 26)
        return places[6 + (id - 15) / 3];
    return {-1000.0f, -1000.0f};
}

std::wstring table_text(const KC_LOCALIZATION* strings, const char* key)
{
    return strings ? widen(strings->get_text(key)) : std::wstring();
}

void draw_top_left(KC_FONT* font, const std::wstring& text, const KC_POINT& at)
{
    if (!font)
        return;
    // The font is shared, so the alignment goes back to centred for whoever draws next.
    font->m_alignment = KC_ALIGN_TOP_LEFT;
    font->draw_wide_text(static_cast<int>(at.m_x), static_cast<int>(at.m_y), text.c_str());
    font->m_alignment = KC_ALIGN_CENTER;
}

} // namespace

int trophy_to_award(int event, const TROPHY_FACTS& facts, const std::vector<int>& trophies)
{
    // The trophies each check tries, in order; 0 ends a list.
    static const struct {
        int event;
        // Room for nine ids and the closing 0. The lists for removed pairs and won levels are
        // full, so one more id there needs a longer array; the loop below relies on finding the 0.
        int ids[10];
    } ORDERS[] = {
        {BOARD_PAIR_REMOVED, {1, 2, 3, 15, 16, 17, 21, 22, 23, 0}},
        {BOARD_SHUFFLE_USED, {18, 19, 20, 0}},
        {BOARD_LEVEL_WON, {9, 10, 11, 12, 13, 14, 24, 25, 26, 0}},
        {TROPHY_CHECK_XP, {4, 5, 6, 7, 8, 0}},
    };
    for (const auto& order : ORDERS) {
        if (order.event != event)
            continue;
        // One check gives one trophy at most. With a score of 600000 and nothing earned, the first
        // check returns 1 and the next one 2, since 1 is then in the list.
        for (const int* id = order.ids; *id; ++id)
            if (!earned(trophies, *id) && condition_holds(*id, facts))
                return *id;
    }
    return 0;
}

int trophy_slot_id(int slot, const std::vector<int>& trophies)
{
    if (slot < 0 || slot >= TROPHY_SLOTS)
        return 0;
    const TROPHY_FAMILY& family = SLOT_FAMILIES[slot];
    // Goes down from the top, so gaps do not matter: with 1 and 3 earned, slot 0 shows 3. With
    // none it returns -1, which TROPHY_ITEM draws concealed.
    for (int id = family.last; id >= family.first; --id)
        if (earned(trophies, id))
            return id;
    return -family.first;
}

TROPHY_ITEM::TROPHY_ITEM(int id, const pugi::xml_document* trophies, const KC_LOCALIZATION* strings)
    : m_id(id < 0 ? -id : id)
{
    const std::string id_text = std::to_string(m_id);
    // Stays a null node if nothing matches; pugixml then yields an empty text for each attribute,
    // so the lines below still work.
    pugi::xml_node element;
    if (trophies)
        for (pugi::xml_node node = trophies->first_child(); node; node = node.next_sibling())
            if (std::strcmp(node.name(), "trophy") == 0 && id_text == node.attribute("id").value()) {
                element = node;
                break;
            }
    // The sign has to be read from the parameter, as m_id has lost it. Only the picture is hidden:
    // a concealed trophy still shows its name and description.
    const char* picture = id < 0 ? "concealed.png" : element.attribute("pic").value();
    m_picture = new KC_SPRITE(shell_texture(picture));
    // With the pivot at the bottom centre, pictures of different heights all stand on the same
    // board line.
    m_picture->m_transform->m_pivot_x = m_picture->quad_width() * 0.5f;
    m_picture->m_transform->m_pivot_y = m_picture->quad_height();
    m_title = table_text(strings, element.attribute("title").value());
    m_text = table_text(strings, element.attribute("text").value());
    const KC_POINT place = shelf_place(m_id);
    const CONST_POINT& offset = get_consts().pos_img_trophy;
    set_position(place.m_x + offset.x, place.m_y + offset.y);
}

TROPHY_ITEM::~TROPHY_ITEM()
{
    delete m_picture;
}

void TROPHY_ITEM::set_position(float x, float y)
{
    m_picture->set_position(x, y, 0.0f);
}

void TROPHY_ITEM::move_x(float dx)
{
    const KC_POINT at = m_picture->get_position();
    set_position(at.m_x + dx, at.m_y);
}

void TROPHY_ITEM::draw(KC_FONT* title_font, KC_FONT* text_font)
{
    m_picture->draw();
    if (m_title.empty() && m_text.empty())
        return;
    // The texts are placed from the picture's current position, so they follow it through slides
    // and scrolls.
    const KC_POINT at = m_picture->get_position();
    const MAHJONG_CONSTS& consts = get_consts();
    draw_top_left(title_font, m_title, {at.m_x + consts.pos_name_text_trophy.x, at.m_y + consts.pos_name_text_trophy.y});
    draw_top_left(text_font, m_text, {at.m_x + consts.pos_text_trophy.x, at.m_y + consts.pos_text_trophy.y});
}

bool MAHJONG_GAME_MANAGER::player_has_trophy(int trophy_id) const
{
    return m_player && earned(m_player->m_trophies, trophy_id);
}

// Returns 1 if a trophy was awarded and 0 if not.
int MAHJONG_GAME_MANAGER::check_trophies(int event)
{
    if (!m_player)
        return 0;
    TROPHY_FACTS facts;
    facts.m_total_score = m_player->m_totalscore;
    facts.m_tiles_removed = m_player->m_totaltilesremoved;
    facts.m_bonus_used = m_player->m_totalbonusused;
    facts.m_xp = m_player->m_xp;
    for (int k = 0; k < 5; ++k) {
        // A pack the list lacks is never reached.
        const size_t pack = static_cast<size_t>(k) + 1;
        // The pack list counts from 0, so entry 1 is pack 2: trophy 4 compares with m_packs[1] and
        // trophy 8 with m_packs[5].
        facts.m_pack_xp[k] = pack < m_packs.size() ? static_cast<float>(m_packs[pack].m_required_xp) : 3.0e38f;
    }
    if (m_board) {
        facts.m_won_pack = m_board->m_pack;
        facts.m_won_level = m_board->m_level;
        facts.m_multiplier = m_board->m_hud ? m_board->m_hud->m_multiplier : 0;
    }
    // The range test keeps the star index within the known levels. The stars come from the
    // profile, so a win must be recorded there before this check runs.
    if (event == BOARD_LEVEL_WON && m_current_pack >= 1 && m_current_pack <= PLAYER_PACKS && m_current_level >= 1 &&
        m_current_level <= PLAYER_LEVELS_PER_PACK) {
        facts.m_won_three_stars = m_player->m_level_stars[level_stars_index(m_current_pack, m_current_level)] == 3;
        // The count may stay 0 otherwise, because trophies 24 to 26 also require three stars on
        // the level just won.
        if (facts.m_won_three_stars)
            for (int stars : m_player->m_level_stars)
                facts.m_three_star_levels += stars == 3;
    }
    const int id = trophy_to_award(event, facts, m_player->m_trophies);
    if (id == 0)
        return 0;
    award_trophy(id);
    return 1;
}

void MAHJONG_GAME_MANAGER::award_trophy(int trophy_id)
{
    // Once per player: an id already earned is never announced or stored again.
    if (!m_player || trophy_id <= 0 || player_has_trophy(trophy_id))
        return;
    play_sound("trophie.ogg");
    if (m_trophy_popup)
        m_trophy_popup->show_message(std::wstring(), static_cast<float>(game_width() / 2),
                                     static_cast<float>(game_height() / 2));
    const TAKEN_DOCUMENT trophies("trophies.xml");
    // Cleared at once, so the pointer does not dangle until the new item is made. Shelf items are
    // left alone and show the new trophy after the next build_trophies.
    delete m_trophies.m_popup_item;
    m_trophies.m_popup_item = nullptr;
    // Must come before the save, or the file would lack the new trophy.
    m_player->m_trophies.push_back(trophy_id);
    // A failed save keeps the trophy in memory; the next save writes it.
    m_player->save(m_player_file_path.c_str());
    m_trophies.m_popup_item = new TROPHY_ITEM(trophy_id, trophies.get(), m_strings.get());
}

void MAHJONG_GAME_MANAGER::load_trophy_ids()
{
    m_trophies.m_gc_ids.clear();
    const TAKEN_DOCUMENT trophies("trophies.xml");
    if (!trophies.get())
        return;
    for (pugi::xml_node node = trophies.get()->first_child(); node; node = node.next_sibling()) {
        // An id without digits reads as 0. emplace keeps the first entry of a repeated id.
        const int id = static_cast<int>(std::strtol(node.attribute("id").value(), nullptr, 10));
        m_trophies.m_gc_ids.emplace(id, node.attribute("gc_id").value());
    }
}

void MAHJONG_GAME_MANAGER::report_trophies()
{
    // No service is connected: the reporter record is only kept alive.
    if (!m_trophies.m_gc_ids.empty())
        get_achievement_reporter();
}

int MAHJONG_GAME_MANAGER::on_board_event(int board_result)
{
    // A win ends the tutorial with its level, before the board goes away.
    if (board_result == BOARD_LEVEL_WON && m_tutorial.m_active)
        end_tutorial(true);
    // A result with no list in trophy_to_award simply gives 0, so callers need not filter.
    return check_trophies(board_result);
}

void MAHJONG_GAME_MANAGER::draw_trophy_popup()
{
    if (!m_trophy_popup || !m_trophy_popup->is_shown() || !m_trophies.m_popup_item)
        return;
    const KC_POINT panel = m_trophy_popup->m_panel->get_position();
    // Placed again at each draw, which replaces the shelf place from the constructor and keeps the
    // trophy on the panel. A panel at 512, 384 puts the picture's foot at 422, 484.
    m_trophies.m_popup_item->set_position(panel.m_x - 90.0f, panel.m_y + 100.0f);
    const uint32_t ink = get_consts().color_black_txt;
    if (m_default_font)
        set_first_sprite_color(*m_default_font, ink);
    // Both fonts are shared with the trophies screen, which gives them the title colour, so the
    // ink is set before each draw.
    if (m_title_font)
        set_first_sprite_color(*m_title_font, ink);
    m_trophies.m_popup_item->draw(m_title_font, m_default_font);
}
