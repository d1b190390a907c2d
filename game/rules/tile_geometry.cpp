/*
 * Loads tile and layout measurements into shared globals and converts grid places to pixels with
 * them. The geometry has to be read before place_at_grid is used, because half the tile size is a
 * divisor there. The origin from layout_origin is passed on to place_at_grid, so both must work
 * from the same geometry.
 */
#include "game/rules/tile_geometry.h"

#include "game/rules/tile.h"

#include "engine/core/attribute_reader.h"

#include <pugixml.hpp>

#include <algorithm>

int g_tile_size_x = 0;
int g_tile_size_y = 0;
int g_layer_offset_x = 0;
int g_layer_offset_y = 0;
int g_shadow_offset_x = 0;
int g_shadow_offset_y = 0;
int g_layout_rows = 0;
int g_layout_columns = 0;

namespace {

// Far beyond any tile set, yet small enough that the placement arithmetic
// (sizes times layouts, layers times offsets) stays within an int.
constexpr int MAX_GEOMETRY = 4096;

// Clamped as read: a number beyond the range is its nearest end.
int whole_number(const pugi::xml_node& node, const char* name, int low)
{
    return std::clamp(KEL::read_int(node, name), low, MAX_GEOMETRY);
}

} // namespace

int read_tile_geometry(const pugi::xml_document& tiles, const std::string& set_name, TILE_SET_INFO& set)
{
    const pugi::xml_node geometry = tiles.child("tiles");
    const pugi::xml_node layout = tiles.child("layout");
    // The set is replaced before the sizes are checked, so a refused read still changes it
    // although the globals keep their old values.
    set = TILE_SET_INFO();
    for (const pugi::xml_node& child : geometry.children("set")) {
        if (set_name == child.attribute("name").value()) {
            set.m_name = set_name;
            set.m_pic = child.attribute("pic").value();
            set.m_options_btn = child.attribute("options_btn").value();
            break;
        }
    }
    // The sizes stay in locals until both have passed, so a refusal cannot leave half of a new
    // geometry behind.
    const int size_x = whole_number(geometry, "sizeX", 0);
    const int size_y = whole_number(geometry, "sizeY", 0);
    if (size_x <= 0 || size_y <= 0)
        return -1;
    g_tile_size_x = size_x;
    g_tile_size_y = size_y;
    g_layer_offset_x = whole_number(geometry, "layer_offsetX", -MAX_GEOMETRY);
    g_layer_offset_y = whole_number(geometry, "layer_offsetY", -MAX_GEOMETRY);
    g_shadow_offset_x = whole_number(geometry, "shadow_offsetX", -MAX_GEOMETRY);
    g_shadow_offset_y = whole_number(geometry, "shadow_offsetY", -MAX_GEOMETRY);
    g_layout_rows = whole_number(layout, "rows", 0);
    g_layout_columns = whole_number(layout, "columns", 0);
    return 1;
}

void layout_origin(int screen_width, int screen_height, float& origin_x, float& origin_y)
{
    // A size of 1 stands in until geometry is loaded, which keeps the divisions below defined.
    const int w = g_tile_size_x > 0 ? g_tile_size_x : 1;
    const int h = g_tile_size_y > 0 ? g_tile_size_y : 1;
    // Every division drops its remainder, so the origin moves in whole tiles. A width of 1024 with
    // 64-pixel tiles and 12 columns gives 32 + 6 + (8 - 6) * 64 = 166.
    origin_x = static_cast<float>(w / 2 + 6 + ((screen_width / w) / 2 - g_layout_columns / 2) * w);
    origin_y = static_cast<float>(h / 2 - 13 + ((screen_height / h) / 2 - g_layout_rows / 2) * h);
}

void place_at_grid(TILE& tile, float grid_x, float grid_y, float origin_x, float origin_y)
{
    const float half_x = static_cast<float>(g_tile_size_x / 2);
    const float half_y = static_cast<float>(g_tile_size_y / 2);
    // With origin 166, tile width 64 and grid_x 3 this is (5.1875 + 3) * 32 = 262. An odd width of
    // 65 also steps by 32, as the half is a whole number.
    tile.m_x = tile.m_home_x = (origin_x / half_x + grid_x) * half_x;
    tile.m_y = tile.m_home_y = (origin_y / half_y + grid_y) * half_y;
    tile.m_grid_x = grid_x;
    tile.m_grid_y = grid_y;
}
