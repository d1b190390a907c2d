#pragma once
#include <cairo.h>
#include <string>

#include "tools/resgen/art/paint.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

// Painted-in labels of the pictures, set in the DejaVu files handed to the
// generator (never whatever the system's font lookup picks), with fixed
// hinting so the pixels do not depend on the machine; the characters of the
// tile faces come from a brush-style CJK font.
class ART_TEXT {
public:
    ART_TEXT() = default;
    ~ART_TEXT();
    ART_TEXT(const ART_TEXT&) = delete;
    ART_TEXT& operator=(const ART_TEXT&) = delete;

    // False (with the file named) when a font cannot be opened.
    bool open(const std::string& regular_path, const std::string& bold_path, const std::string& cjk_path);

    // Centres the text's ink box on (cx, cy); an outline of width `outline`
    // in `outline_color` goes under the fill when outline > 0.
    void draw_centered(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, bool bold,
                       ART_COLOR fill, double outline = 0, ART_COLOR outline_color = {0, 0, 0, 1}) const;
    // The same in the CJK font; `weight` strokes the glyphs in their own
    // colour, so thin brush strokes stay readable at tile size.
    void draw_cjk_centered(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, ART_COLOR fill,
                           double weight) const;

    // Leaves the text's outline as the current path, centred like
    // draw_centered, for fills that a single colour cannot give.
    void text_path(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, bool bold) const;

private:
    enum { REGULAR, BOLD, CJK, FACE_COUNT };
    void select(cairo_t* cr, double size, int face) const;
    void face_path(cairo_t* cr, int face, const std::string& utf8, double cx, double cy, double size) const;
    void draw_in_face(cairo_t* cr, int face, const std::string& utf8, double cx, double cy, double size,
                      ART_COLOR fill, double outline, ART_COLOR outline_color) const;

    FT_Library m_library = nullptr;
    FT_Face m_faces[FACE_COUNT] = {nullptr, nullptr, nullptr};
    cairo_font_face_t* m_cairo_faces[FACE_COUNT] = {nullptr, nullptr, nullptr};
};
