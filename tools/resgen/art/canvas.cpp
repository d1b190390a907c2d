#include "tools/resgen/art/canvas.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

bool ends_with(const std::string& s, const char* tail)
{
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Opaque pictures only: the colour of each pixel over black, as JPEG keeps no alpha.
bool write_jpeg(cairo_surface_t* surface, int width, int height, const std::string& path)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            unsigned char* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            out[0] = static_cast<unsigned char>(row[x] >> 16);
            out[1] = static_cast<unsigned char>(row[x] >> 8);
            out[2] = static_cast<unsigned char>(row[x]);
        }
    }
    return stbi_write_jpg(path.c_str(), width, height, 3, rgb.data(), 90) != 0;
}

} // namespace

ART_CANVAS::ART_CANVAS(int width, int height)
    : m_width(width), m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface))
{
}

ART_CANVAS::~ART_CANVAS()
{
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

bool ART_CANVAS::save(const std::string& path) const
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    cairo_surface_flush(m_surface);
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "resgen: drawing %s failed: %s\n", path.c_str(),
                     cairo_status_to_string(cairo_status(m_cr)));
        return false;
    }
    if (ends_with(path, ".jpg")) {
        if (write_jpeg(m_surface, m_width, m_height, path))
            return true;
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    const cairo_status_t status = cairo_surface_write_to_png(m_surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "resgen: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}
