#pragma once
#include <string>

#include "tools/resgen/art/art_text.h"

// The shell's shared pictures: the message box panel, its two buttons and
// the name field, the loading background, the cursor and the full-screen bars.
bool write_shell_art(const std::string& out_root, const ART_TEXT& text);
