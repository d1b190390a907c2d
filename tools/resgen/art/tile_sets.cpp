/*
 * Loads tiles.xml with pugixml and copies the two picture names of each set element into the
 * caller's vector, stopping with a message on stderr at the first problem.
 */
#include "tools/resgen/art/tile_sets.h"

#include <cstdio>
#include <pugixml.hpp>

bool read_tile_sets(const std::string& tiles_xml_path, std::vector<TILE_SET_FILES>& sets)
{
    // tiles.xml has two top-level elements; pugixml's default parse takes that.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(tiles_xml_path.c_str());
    if (!parsed) {
        std::fprintf(stderr, "resgen: cannot read %s: %s\n", tiles_xml_path.c_str(), parsed.description());
        return false;
    }
    // Cleared only after a successful parse, so an unreadable file leaves the caller's vector as
    // it was. A bad set further down leaves the sets read before it in the vector.
    sets.clear();
    for (pugi::xml_node set : doc.child("tiles").children("set")) {
        TILE_SET_FILES files{set.attribute("pic").value(), set.attribute("options_btn").value()};
        if (files.atlas.empty() || files.chooser.empty() || files.atlas.find('/') != std::string::npos ||
            files.chooser.find('/') != std::string::npos) {
            std::fprintf(stderr, "resgen: %s: every set needs plain file names in pic and options_btn\n",
                         tiles_xml_path.c_str());
            return false;
        }
        sets.push_back(files);
    }
    if (sets.empty()) {
        std::fprintf(stderr, "resgen: %s names no tile set\n", tiles_xml_path.c_str());
        return false;
    }
    return true;
}
