#pragma once
#include <string>

namespace pugi {
class xml_document;
}

struct TILE;

// Tile-set geometry from "tiles.xml", read by everything that places chips.
extern int g_tile_size_x;
extern int g_tile_size_y;
extern int g_layer_offset_x;
extern int g_layer_offset_y;
extern int g_shadow_offset_x;
extern int g_shadow_offset_y;
extern int g_layout_rows;
extern int g_layout_columns;

// One set of "tiles.xml": its atlas and its chooser picture.
struct TILE_SET_INFO {
    std::string m_name;
    std::string m_pic;
    std::string m_options_btn;
};

// Reads the geometry into the globals and the named set into `set` (left
// empty when there is no such set). A tile size that is not positive is
// refused: the previous geometry stays and -1 is returned; otherwise 1.
// Numbers are clamped as read: sizes, rows and columns to at most 4096,
// offsets to -4096..4096, rows and columns to 0 or more.
int read_tile_geometry(const pugi::xml_document& tiles, const std::string& set_name, TILE_SET_INFO& set);

// Screen position of the layout grid's top-left corner for the current
// geometry; whole-pixel arithmetic as the layout was designed on.
void layout_origin(int screen_width, int screen_height, float& origin_x, float& origin_y);

// Puts the tile at rest on its grid place (half tiles from the layout
// origin) and at the pixel position of that place.
void place_at_grid(TILE& tile, float grid_x, float grid_y, float origin_x, float origin_y);
