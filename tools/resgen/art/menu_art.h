#pragma once
#include <string>

#include "tools/resgen/art/art_text.h"

// The in-game menu: its round button, its background and the four items.
bool write_menu_art(const std::string& out_root, const ART_TEXT& text);
