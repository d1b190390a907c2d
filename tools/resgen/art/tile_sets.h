#pragma once
#include <string>
#include <vector>

// The tile sets that tiles.xml names: the atlas and the chooser picture of each.
struct TILE_SET_FILES {
    std::string atlas;
    std::string chooser;
};

// Reads the `set` children of `tiles` in document order; false (with the file
// named) when the file is unreadable, has no set, or a set lacks a name.
bool read_tile_sets(const std::string& tiles_xml_path, std::vector<TILE_SET_FILES>& sets);
