#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The characters the default, title and board fonts carry: ASCII 32-126,
// Latin-1 160-255 and every printable character of every strings.xml below
// out_root/data/localization. False, naming the file, when no text table can
// be read: a font without the texts' glyphs would silently drop letters.
bool text_font_codes(const std::string& out_root, std::vector<uint32_t>& codes);
