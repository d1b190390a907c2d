#pragma once
// Level files written on the spot: tiles at half-tile places, in the format
// the level reader reads.
#include <sstream>
#include <string>
#include <vector>

struct GRID_TILE {
    float posx;
    float posy;
    int layer;
    const char* extra = "";   // attributes added to the tile element
};

// The tiles element with its attributes, a tile element per tile (face code
// 42 unless `extra` gives one), then `rest` (suits, tasks).
inline std::string level_text(const std::vector<GRID_TILE>& tiles, const std::string& tiles_attributes = "",
                              const std::string& rest = "")
{
    std::ostringstream text;
    text << "<tiles " << tiles_attributes << ">";
    for (const GRID_TILE& tile : tiles)
        text << "<tile posx=\"" << tile.posx << "\" posy=\"" << tile.posy << "\" level=\"" << tile.layer
             << "\" " << (std::string(tile.extra).find("type=") == std::string::npos ? "type=\"42\" " : "")
             << tile.extra << "/>";
    text << "</tiles>" << rest;
    return text.str();
}
