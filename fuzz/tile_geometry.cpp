// The tile-set geometry of tiles.xml, then the layout origin and a grid
// place that every chip position is made from.
#include <pugixml.hpp>

#include <cstdint>

#include "fuzz_support.h"
#include "game/rules/tile.h"
#include "game/rules/tile_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document document;
    if (!parse_input(data, size, document))
        return 0;
    for (const char* set_name : {"1", "2", "3", ""}) {
        TILE_SET_INFO set;
        read_tile_geometry(document, set_name, set);
    }
    float x = 0.0f, y = 0.0f;
    layout_origin(1024, 768, x, y);
    TILE tile(0.0f, 0.0f, 3, false, false);
    place_at_grid(tile, 35.0f, 19.0f, x, y);
    return 0;
}
