#include "tools/resgen/art/career_art.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tools/resgen/art/canvas.h"

// Static, so that another picture step may bring its own copy of the writer.
// The encoder shifts negative numbers on purpose, so the build compiles this
// file without the undefined-behaviour checks.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

bool save_jpeg(const ART_CANVAS& canvas, const std::string& path)
{
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    const int w = canvas.width(), h = canvas.height(), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<unsigned char> rgb_bytes(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Cairo keeps native-endian premultiplied ARGB; the backgrounds are opaque.
            uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            unsigned char* out = &rgb_bytes[(static_cast<size_t>(y) * w + x) * 3];
            out[0] = (px >> 16) & 0xff;
            out[1] = (px >> 8) & 0xff;
            out[2] = px & 0xff;
        }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!stbi_write_jpg(path.c_str(), w, h, 3, rgb_bytes.data(), 92)) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
