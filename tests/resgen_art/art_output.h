#pragma once
#include <cstdint>
#include <string>

#include "tools/resgen/resgen.h"

// A generator context that writes below `out_root`, reads the authored
// sources of this tree and the system's DejaVu files.
RESGEN_CONTEXT art_context(const std::string& out_root);

// Copies the generated text tables into out_root (the fonts read them) and
// runs the picture and font steps; returns the sum of their results.
int generate_art(const std::string& out_root);

// The tree the art steps wrote once for this test program.
const std::string& art_output();

// A PNG read back with cairo; width 0 when it cannot be read.
struct PICTURE {
    int width = 0;
    int height = 0;
    std::string path;
    std::basic_string<uint32_t> pixels; // premultiplied ARGB, row by row

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    // Pixels of the box with any coverage.
    int inked(int x, int y, int w, int h) const;
};

PICTURE load_picture(const std::string& path);
