/*
 * Checks one layout by dealing it with the game's rules. run turns the level tiles into a board of
 * TILE objects, puts pointers to them in the board's order and hands that list to DEAL_PLANNER,
 * whose plan decides the answer. Only the count of special pairs is kept, for solution_pairs.
 */
#include "tools/resgen/level_deal.h"

#include "game/rules/deal_planner.h"
#include "game/rules/free_rule.h"
#include "game/rules/tile.h"
#include "game/rules/tile_geometry.h"

#include <pugixml.hpp>

#include <cstdio>

namespace {

// The game's screen, which places the layout origin.
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;

} // namespace

bool LEVEL_DEAL::load_geometry(const std::string& tiles_xml)
{
    pugi::xml_document document;
    if (!document.load_file(tiles_xml.c_str())) {
        std::fprintf(stderr, "resgen: cannot read %s\n", tiles_xml.c_str());
        return false;
    }
    // The call needs a set to fill, but only its result counts here: a negative one means refused.
    TILE_SET_INFO set;
    if (read_tile_geometry(document, "1", set) < 0) {
        std::fprintf(stderr, "resgen: %s: no tile size\n", tiles_xml.c_str());
        return false;
    }
    return true;
}

bool LEVEL_DEAL::run(const LEVEL_LAYOUT& tiles, int tiles_distance)
{
    // Cleared first, so a refused layout reports 0 pairs and not those of an earlier run.
    m_solution_pairs = 0;
    float origin_x = 0.0f;
    float origin_y = 0.0f;
    layout_origin(SCREEN_WIDTH, SCREEN_HEIGHT, origin_x, origin_y);
    std::vector<TILE> board;
    board.reserve(tiles.size());
    for (const LEVEL_TILE& t : tiles) {
        board.emplace_back(0.0f, 0.0f, t.layer, t.bonus, t.special);
        place_at_grid(board.back(), static_cast<float>(t.posx), static_cast<float>(t.posy), origin_x, origin_y);
    }
    // The board's draw order after loading; the deal takes it layer by layer from the top.
    std::vector<TILE*> order;
    // The list points into board, so board must not grow from here on.
    for (TILE& tile : board)
        order.push_back(&tile);
    sort_chips(order, 1, true, SCREEN_WIDTH, SCREEN_HEIGHT);
    sort_chips(order, -1, false, SCREEN_WIDTH, SCREEN_HEIGHT);

    SUIT_FLAGS suits;
    suits.fill(true);
    DEAL_PLANNER planner(order, {}, tiles_distance, suits);
    DEAL_PLAN plan;
    if (!planner.plan_greedy(plan) || plan.m_dropped)
        return false;
    m_solution_pairs = plan.m_special_pairs;
    return true;
}
