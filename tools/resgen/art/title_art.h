#pragma once
#include <string>

#include "tools/resgen/art/art_text.h"

// The title screen: background, logo, plaque, greeting ribbon, the three
// buttons and the particle pictures of the title and the finale.
bool write_title_art(const std::string& out_root, const ART_TEXT& text);
// The player list over the title: panel, selection bar, delete and add buttons.
bool write_players_art(const std::string& out_root);
// The intro comic's panels and second page, the finale picture, the next button.
bool write_comic_art(const std::string& out_root, const ART_TEXT& text);
