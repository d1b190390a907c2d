#pragma once
#include <cairo.h>
#include <string>

// One picture being drawn: an ARGB cairo surface with its context. Saving
// goes through cairo's own PNG writer, which stamps no time or name, so the
// same drawing always gives the same bytes.
class ART_CANVAS {
public:
    ART_CANVAS(int width, int height);
    ~ART_CANVAS();
    ART_CANVAS(const ART_CANVAS&) = delete;
    ART_CANVAS& operator=(const ART_CANVAS&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Writes the picture as PNG, making missing folders first; prints the
    // file it could not write and returns false on failure.
    bool save(const std::string& path) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};
