#pragma once
#include <string>

#include "tools/resgen/art/art_text.h"

// Pictures of the trophies "trophies.xml" names, one per id.
constexpr int TROPHY_PICTURES = 26;

// The 26 trophies, the concealed picture, the shelf board and the header of
// the trophies screen, and the tutorial's arrow.
bool write_trophy_art(const std::string& out_root, const ART_TEXT& text);
