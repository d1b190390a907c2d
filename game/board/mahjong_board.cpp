/*
 * Holds a board's chips together with the layout, tile set and deal that act on them, and hands
 * the actual rules to free functions for sorting, freeness and dealing. Pixel positions and grid
 * places are tied by the layout origin, which both tile loaders work out again. The board owns its
 * chips by raw pointer, so deleting them also clears the deal plan that points at them. After
 * chips are moved, added or removed, update_free_flags has to run before m_free can be relied on.
 */
#include "game/board/mahjong_board.h"

#include "game/board/board_play.h"
#include "game/board/ingame_hud.h"

#include "game/board/free_rule.h"
#include "game/board/tile_geometry.h"

#include "engine/core/app_state.h"

int g_tiles_distance = 0;

MAHJONG_BOARD::MAHJONG_BOARD(int screen_width, int screen_height)
    : m_screen_width(screen_width), m_screen_height(screen_height)
{
    m_suits.fill(true);
    layout_origin(m_screen_width, m_screen_height, m_origin_x, m_origin_y);
}

// Without an application object the screen counts as 1024 by 768.
MAHJONG_BOARD::MAHJONG_BOARD(const std::string& tile_set, MAHJONG_PLAYER* profile, KEL::KC_SPRITE* dim_layer)
    : MAHJONG_BOARD(KEL::g_app ? KEL::g_app->m_width : 1024, KEL::g_app ? KEL::g_app->m_height : 768)
{
    m_profile = profile;
    load_tile_set(tile_set);
    create_decor(dim_layer);
    m_hud = std::make_unique<INGAME_HUD>();
    m_hud->load_slot_icons();
    // The play is built on *m_hud, so the panel has to exist first.
    m_play = std::make_unique<BOARD_PLAY>(*this, *m_hud);
    m_play->load_fx_params();
}

MAHJONG_BOARD::~MAHJONG_BOARD()
{
    // The play holds bots on the chips and refers to the panel.
    m_play.reset();
    m_hud.reset();
    delete_chips();
    delete_decor();
}

void MAHJONG_BOARD::delete_chips()
{
    for (CHIP* chip : m_chips)
        delete chip;
    m_chips.clear();
    m_deal_plan = DEAL_PLAN();
}

int MAHJONG_BOARD::load_tile_geometry(const pugi::xml_document& tiles, const std::string& set_name)
{
    TILE_SET_INFO set;
    const int result = read_tile_geometry(tiles, set_name, set);
    layout_origin(m_screen_width, m_screen_height, m_origin_x, m_origin_y);
    return result;
}

KEL::KC_TEXTURE* MAHJONG_BOARD::load_tile_set(const std::string& set_name)
{
    // Remembered before load replaces the pictures; afterwards these addresses serve only for
    // comparison and must not be followed.
    KEL::KC_SPRITE* const old_free = m_sprites.m_pic_free_chip;
    KEL::KC_SPRITE* const old_empty = m_sprites.m_pic_empty_chip;
    KEL::KC_TEXTURE* atlas = m_sprites.load(set_name);
    m_face_atlas = m_sprites.m_face_atlas;
    // The bases and editor pictures were made anew: no chip may keep the old ones.
    for (CHIP* chip : m_chips) {
        chip->m_base = nullptr;
        if (chip->m_face && chip->m_face == old_free)
            chip->m_face = m_sprites.m_pic_free_chip;
        else if (chip->m_face && chip->m_face == old_empty)
            chip->m_face = m_sprites.m_pic_empty_chip;
    }
    layout_origin(m_screen_width, m_screen_height, m_origin_x, m_origin_y);
    return atlas;
}

void MAHJONG_BOARD::place_on_grid(CHIP& chip) const
{
    const float half_x = static_cast<float>(g_tile_size_x / 2);
    const float half_y = static_cast<float>(g_tile_size_y / 2);
    // The reverse of the level reader's placing: x 160 with origin 100 and half tile 20 gives 3.
    // With no tile size set the place is 0 instead of a division by zero.
    chip.m_grid_x = half_x > 0.0f ? (chip.m_x - m_origin_x) / half_x : 0.0f;
    chip.m_grid_y = half_y > 0.0f ? (chip.m_y - m_origin_y) / half_y : 0.0f;
}

bool MAHJONG_BOARD::update_chip_free(CHIP* chip, const std::vector<CHIP*>& chips)
{
    if (!chip || chip->m_removed)
        return false;
    chip->m_free = is_chip_free(*chip, chips);
    // While editing, unfixed chips show by their picture whether they are free; fixed ones keep
    // their face.
    if (m_editor_mode && !chip->m_fixed)
        chip->m_face = chip->m_free ? m_sprites.m_pic_free_chip : m_sprites.m_pic_empty_chip;
    return chip->m_free;
}

void MAHJONG_BOARD::update_free_flags()
{
    for (CHIP* chip : m_chips) {
        if (!chip->m_removed)
            update_chip_free(chip, m_chips);
    }
}

void MAHJONG_BOARD::sort_chips(int direction, bool by_distance, std::vector<CHIP*>* chips)
{
    ::sort_chips(chips ? *chips : m_chips, direction, by_distance, m_screen_width, m_screen_height);
}

bool MAHJONG_BOARD::choose_specials()
{
    // The leading :: is needed: without it the name would find this member itself.
    return ::choose_specials(m_chips, m_specials);
}

int MAHJONG_BOARD::assign_pair_types(CHIP& a, CHIP& b)
{
    return ::assign_pair_types(a, b, m_suits, m_face_atlas);
}

int MAHJONG_BOARD::deal(bool reshuffle)
{
    if (!reshuffle)
        m_solution_moves = 0;
    DEAL_SETTINGS settings;
    settings.m_suits = &m_suits;
    settings.m_face = m_face_atlas;
    settings.m_tiles_distance = g_tiles_distance;
    settings.m_specials = m_specials;
    settings.m_screen_width = m_screen_width;
    settings.m_screen_height = m_screen_height;
    const int result = deal_chips(m_chips, reshuffle, settings, m_deal_plan);
    // A failed fresh deal therefore leaves m_solution_moves at 0, a failed reshuffle leaves it as
    // it was.
    if (result < 0)
        return result;
    if (!reshuffle)
        m_solution_moves = m_deal_plan.m_special_pairs;
    // Freed and then nulled, so the plan that stays with the board holds no dangling pointer to
    // it.
    delete m_deal_plan.m_dropped;
    m_deal_plan.m_dropped = nullptr;
    return result;
}
