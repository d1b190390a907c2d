/*
 * Owns a cairo surface and its context for one picture, and writes the result as PNG.
 */
#include "tools/resgen/art/canvas.h"

#include <cstdio>
#include <filesystem>

ART_CANVAS::ART_CANVAS(int width, int height)
    : m_width(width), m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface))
{
}

ART_CANVAS::~ART_CANVAS()
{
    // The context was made on the surface, so it is released first.
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

bool ART_CANVAS::save(const std::string& path) const
{
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, the PNG write below fails and
    // reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    cairo_surface_flush(m_surface);
    // A cairo context keeps its first error, so this one check covers all the drawing done before.
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "resgen: drawing %s failed: %s\n", path.c_str(),
                     cairo_status_to_string(cairo_status(m_cr)));
        return false;
    }
    const cairo_status_t status = cairo_surface_write_to_png(m_surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "resgen: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}
