/*
 * Loads three fonts through FreeType and draws centred text with them on cairo contexts. open has
 * to succeed before anything is drawn, since the drawing methods use the loaded faces unchecked.
 * The public drawing calls pick a face and go through draw_in_face, which gets its outline from
 * face_path and then strokes and fills it; text_path stops at the outline. face_path selects the
 * font itself, so callers need not set one.
 */
#include "tools/resgen/art/art_text.h"

#include <cairo-ft.h>
#include <cstdio>
#include <ft2build.h>
#include FT_FREETYPE_H

ART_TEXT::~ART_TEXT()
{
    // Undone in reverse of open: each cairo face goes before the FreeType face it was made from,
    // and the library last. The null checks cover an open that stopped partway.
    for (int i = 0; i < FACE_COUNT; ++i) {
        if (m_cairo_faces[i])
            cairo_font_face_destroy(m_cairo_faces[i]);
        if (m_faces[i])
            FT_Done_Face(m_faces[i]);
    }
    if (m_library)
        FT_Done_FreeType(m_library);
}

bool ART_TEXT::open(const std::string& regular_path, const std::string& bold_path, const std::string& cjk_path)
{
    if (FT_Init_FreeType(&m_library) != 0) {
        std::fprintf(stderr, "resgen: cannot start FreeType\n");
        return false;
    }
    const std::string* paths[FACE_COUNT] = {&regular_path, &bold_path, &cjk_path};
    // In the UKai collection face 2 is the Taiwan face: traditional forms (萬, 發).
    const long indexes[FACE_COUNT] = {0, 0, 2};
    // On failure the faces opened so far stay in the members, and the destructor frees them.
    for (int i = 0; i < FACE_COUNT; ++i) {
        if (FT_New_Face(m_library, paths[i]->c_str(), indexes[i], &m_faces[i]) != 0) {
            std::fprintf(stderr, "resgen: cannot open font %s\n", paths[i]->c_str());
            return false;
        }
        m_cairo_faces[i] = cairo_ft_font_face_create_for_ft_face(m_faces[i], 0);
    }
    return true;
}

void ART_TEXT::select(cairo_t* cr, double size, int face) const
{
    cairo_set_font_face(cr, m_cairo_faces[face]);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    // cairo_set_font_options copies the options, so this object can go at once.
    cairo_font_options_destroy(options);
}

void ART_TEXT::draw_centered(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, bool bold,
                             ART_COLOR fill, double outline, ART_COLOR outline_color) const
{
    draw_in_face(cr, bold ? BOLD : REGULAR, utf8, cx, cy, size, fill, outline, outline_color);
}

void ART_TEXT::draw_cjk_centered(cairo_t* cr, const std::string& utf8, double cx, double cy, double size,
                                 ART_COLOR fill, double weight) const
{
    draw_in_face(cr, CJK, utf8, cx, cy, size, fill, weight / 2, fill);
}

void ART_TEXT::draw_in_face(cairo_t* cr, int face, const std::string& utf8, double cx, double cy, double size,
                            ART_COLOR fill, double outline, ART_COLOR outline_color) const
{
    cairo_save(cr);
    face_path(cr, face, utf8, cx, cy, size);
    if (outline > 0) {
        set_color(cr, outline_color);
        // The line is centred on the glyph's edge and the fill then covers its inner half. An
        // outline of 2 is stroked 4 wide, leaving 2 visible outside.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path, which the fill below still needs.
        cairo_stroke_preserve(cr);
    }
    set_color(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void ART_TEXT::text_path(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, bool bold) const
{
    face_path(cr, bold ? BOLD : REGULAR, utf8, cx, cy, size);
}

void ART_TEXT::face_path(cairo_t* cr, int face, const std::string& utf8, double cx, double cy, double size) const
{
    select(cr, size, face);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    // The bearing is the distance from the pen to the ink. With cx 24, bearing 1 and width 20 the
    // pen goes to 13, so the ink runs from 14 to 34, with its middle at 24.
    const double x = cx - ext.x_bearing - ext.width / 2;
    const double y = cy - ext.y_bearing - ext.height / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
}
