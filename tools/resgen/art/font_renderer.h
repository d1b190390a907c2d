#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What one bitmap font looks like.
struct FONT_STYLE {
    std::string face_path;   // TrueType file
    int pixel_size;          // em size in px
    int line_height;         // "lineHeight" and the height of every glyph cell
    int letter_spacing;      // what the game adds after every glyph (0 or negative)
    int stroke;              // dark outline width in px, 0 for none
    std::string page_name;   // page picture named in the description
};

// Renders the codes of a font into one white-on-transparent page and writes
// the ".fnt" XML description beside it.
//
// Every cell is line_height tall with yoffset 0 and (advance - letter_spacing)
// wide, the glyph's left bearing painted inside it: the game advances by the
// cell width plus the (negative) spacing, so the pen moves by the face's own
// advance and the overhang has room. A glyph "1" of size 0 comes first: the
// game takes the pivot from the lowest code, and a zero pivot puts the pen at
// the top-left of the line.
class FONT_RENDERER {
public:
    // False, naming the file or the character, on anything it cannot make.
    static bool render(const FONT_STYLE& font, const std::vector<uint32_t>& codes, const std::string& fnt_path,
                       const std::string& png_path);
};
