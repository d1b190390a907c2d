/*
 * Rasterises characters with FreeType into cells, packs the cells onto one page picture and
 * describes them in XML. FONT_RENDERER::render opens a FACE, has it fill one GLYPH_IMAGE per code,
 * then lets pack give each cell its place. write_page and describe both read those places, so pack
 * must run before them. Fill and outline stay apart as coverage bytes until write_page merges them
 * into pixels. The first failure ends the run with a false result.
 */
#include "tools/resgen/art/font_renderer.h"

#include <algorithm>
#include <cstdio>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "tools/resgen/art/canvas.h"
#include "tools/resgen/file_io.h"

namespace {

const int PAGE_WIDTH = 512;
const int CELL_GAP = 2; // keeps filtering from bleeding between cells

// One rendered glyph: premultiplied white fill over a black outline.
struct GLYPH_IMAGE {
    uint32_t code = 0;
    int width = 0;              // cell width
    std::vector<uint8_t> alpha; // width x line height coverage
    // Never above alpha at the same place, as premultiplied colour requires; where it is lower,
    // the black outline shows through.
    std::vector<uint8_t> white; // width x line height premultiplied white
    int x = 0, y = 0;           // place on the page
};

// Adds a FreeType coverage bitmap into the cell at (left, top) as fill or
// outline coverage.
void blend(GLYPH_IMAGE& g, int line_height, const FT_Bitmap& bm, int left, int top, bool fill)
{
    for (unsigned row = 0; row < bm.rows; ++row) {
        const int y = top + static_cast<int>(row);
        if (y < 0 || y >= line_height)
            continue;
        for (unsigned col = 0; col < bm.width; ++col) {
            const int x = left + static_cast<int>(col);
            if (x < 0 || x >= g.width)
                continue;
            const int cover = bm.buffer[row * bm.pitch + col];
            const size_t at = static_cast<size_t>(y) * g.width + x;
            if (fill) {
                // White over whatever outline is there: source-over.
                g.white[at] = static_cast<uint8_t>(cover + g.white[at] * (255 - cover) / 255);
                // Outline 200 under fill 128 gives alpha 128 + 200 * 127 / 255 = 227 and white
                // 128, a grey edge pixel. The sum cannot pass 255, so the cast loses nothing.
                g.alpha[at] = static_cast<uint8_t>(cover + g.alpha[at] * (255 - cover) / 255);
            } else {
                // The maximum only raises coverage and leaves white alone, so an outline pixel
                // stays black.
                g.alpha[at] = std::max<uint8_t>(g.alpha[at], static_cast<uint8_t>(cover));
            }
        }
    }
}

class FACE {
public:
    // The stroker and the face were made from the library, so they go first. The null checks let
    // this work after an open that stopped halfway.
    ~FACE()
    {
        if (m_stroker)
            FT_Stroker_Done(m_stroker);
        if (m_face)
            FT_Done_Face(m_face);
        if (m_library)
            FT_Done_FreeType(m_library);
    }

    bool open(const FONT_STYLE& font)
    {
        if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, font.face_path.c_str(), 0, &m_face) != 0 ||
            FT_Set_Pixel_Sizes(m_face, 0, font.pixel_size) != 0) {
            std::fprintf(stderr, "resgen: cannot open font %s at %d px\n", font.face_path.c_str(), font.pixel_size);
            return false;
        }
        if (font.stroke > 0) {
            if (FT_Stroker_New(m_library, &m_stroker) != 0) {
                std::fprintf(stderr, "resgen: cannot outline %s\n", font.face_path.c_str());
                return false;
            }
            FT_Stroker_Set(m_stroker, font.stroke * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        }
        // Metrics are in 1/64 px and the descender is negative below the baseline. Ascender 18 and
        // descender 5 in a 30 px line leave 7 px, 3 of them above, so the baseline is at 21.
        const int ascender = static_cast<int>(m_face->size->metrics.ascender >> 6);
        const int descender = static_cast<int>(-(m_face->size->metrics.descender >> 6));
        m_baseline = (font.line_height - ascender - descender) / 2 + ascender;
        return true;
    }

    int baseline() const { return m_baseline; }

    bool render(const FONT_STYLE& font, uint32_t code, GLYPH_IMAGE& g) const
    {
        const FT_UInt index = FT_Get_Char_Index(m_face, code);
        if (index == 0 || FT_Load_Glyph(m_face, index, FT_LOAD_TARGET_LIGHT) != 0) {
            std::fprintf(stderr, "resgen: %s has no glyph for U+%04X\n", font.face_path.c_str(), code);
            return false;
        }
        // Adding 32 rounds 1/64 px to the nearest pixel. An advance of 600 gives 9; a stroke of 3
        // makes it 15, and a spacing of -3 makes the cell 18 wide.
        const int advance = static_cast<int>((m_face->glyph->advance.x + 32) >> 6) + 2 * font.stroke;
        g.code = code;
        g.width = advance - font.letter_spacing;
        g.alpha.assign(static_cast<size_t>(g.width) * font.line_height, 0);
        g.white = g.alpha;
        FT_Glyph fill = nullptr;
        FT_Glyph border = nullptr;
        bool made = FT_Get_Glyph(m_face->glyph, &fill) == 0;
        // The stroker works on outlines, so the border is derived from a copy of fill before fill
        // itself becomes a bitmap. The last argument 1 makes FreeType free the glyph it replaces,
        // leaving one owned glyph per pointer.
        if (made && m_stroker)
            made = FT_Glyph_Copy(fill, &border) == 0 && FT_Glyph_StrokeBorder(&border, m_stroker, 0, 1) == 0 &&
                   FT_Glyph_To_Bitmap(&border, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        made = made && FT_Glyph_To_Bitmap(&fill, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        if (made) {
            // The cast is valid because FT_Glyph_To_Bitmap has succeeded. With left -2 and stroke
            // 3 the pen is 5, so the fill starts at column 3 and leaves columns 0 to 2 to the
            // outline.
            const FT_BitmapGlyph ink = reinterpret_cast<FT_BitmapGlyph>(fill);
            // The pen moves right past a negative bearing and past the
            // outline, so all ink starts inside the cell.
            const int pen = font.stroke + std::max(0, -ink->left);
            if (border) {
                const FT_BitmapGlyph edge = reinterpret_cast<FT_BitmapGlyph>(border);
                // Outline first, so the fill lies over it. top counts upwards from the baseline
                // while rows count downwards, hence the subtraction.
                blend(g, font.line_height, edge->bitmap, pen + edge->left, m_baseline - edge->top, false);
            }
            blend(g, font.line_height, ink->bitmap, pen + ink->left, m_baseline - ink->top, true);
        } else {
            std::fprintf(stderr, "resgen: cannot render U+%04X of %s\n", code, font.face_path.c_str());
        }
        if (border)
            FT_Done_Glyph(border);
        if (fill)
            FT_Done_Glyph(fill);
        return made;
    }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    FT_Stroker m_stroker = nullptr;
    int m_baseline = 0;
};

// Shelf packing in code order: rows of cells, each line_height tall.
int pack(std::vector<GLYPH_IMAGE>& glyphs, int line_height)
{
    int x = 0, y = 0;
    for (GLYPH_IMAGE& g : glyphs) {
        // Of three cells of 200 px, two sit at 0 and 202; the third would end at 604 and starts a
        // new row. The gap after a cell is not tested, so one may end exactly at the page edge.
        if (x + g.width > PAGE_WIDTH) {
            x = 0;
            y += line_height + CELL_GAP;
        }
        g.x = x;
        g.y = y;
        x += g.width + CELL_GAP;
    }
    return y + line_height;
}

bool write_page(const std::vector<GLYPH_IMAGE>& glyphs, int line_height, int height, const std::string& png_path)
{
    ART_CANVAS page(PAGE_WIDTH, height);
    // Flush before touching the pixels and mark dirty afterwards, or Cairo may work from stale
    // contents.
    cairo_surface_flush(page.surface());
    unsigned char* data = cairo_image_surface_get_data(page.surface());
    const int stride = cairo_image_surface_get_stride(page.surface());
    for (const GLYPH_IMAGE& g : glyphs) {
        for (int y = 0; y < line_height; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + (g.y + y) * stride) + g.x;
            for (int x = 0; x < g.width; ++x) {
                const size_t at = static_cast<size_t>(y) * g.width + x;
                const uint32_t a = g.alpha[at], w = g.white[at];
                row[x] = (a << 24) | (w << 16) | (w << 8) | w;
            }
        }
    }
    cairo_surface_mark_dirty(page.surface());
    return page.save(png_path);
}

std::string describe(const FONT_STYLE& font, const std::vector<GLYPH_IMAGE>& glyphs, int height, int baseline)
{
    char line[256];
    std::string xml = "<?xml version=\"1.0\"?>\n<font>\n";
    std::snprintf(line, sizeof line, "  <info size=\"%d\" stretchH=\"100\" padding=\"0,0,0,0\" spacing=\"%d,%d\"/>\n",
                  font.pixel_size, CELL_GAP, CELL_GAP);
    xml += line;
    std::snprintf(line, sizeof line,
                  "  <common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\" pages=\"1\" packed=\"0\"/>\n",
                  font.line_height, baseline, PAGE_WIDTH, height);
    xml += line;
    xml += "  <pages>\n    <page id=\"0\" file=\"" + font.page_name + "\"/>\n  </pages>\n";
    // One more than the glyphs, for the empty entry with id 1.
    std::snprintf(line, sizeof line, "  <chars count=\"%zu\">\n", glyphs.size() + 1);
    xml += line;
    xml += "    <char id=\"1\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\"0\" "
           "page=\"0\" chnl=\"15\"/>\n";
    for (const GLYPH_IMAGE& g : glyphs) {
        // Adding the negative spacing takes off what widened the cell: 18 with -3 advances 15.
        std::snprintf(line, sizeof line,
                      "    <char id=\"%u\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"0\" yoffset=\"0\" "
                      "xadvance=\"%d\" page=\"0\" chnl=\"15\"/>\n",
                      g.code, g.x, g.y, g.width, font.line_height, g.width + font.letter_spacing);
        xml += line;
    }
    xml += "  </chars>\n</font>\n";
    return xml;
}

} // namespace

bool FONT_RENDERER::render(const FONT_STYLE& font, const std::vector<uint32_t>& codes, const std::string& fnt_path,
                           const std::string& png_path)
{
    FACE face;
    if (!face.open(font))
        return false;
    std::vector<GLYPH_IMAGE> glyphs(codes.size());
    for (size_t i = 0; i < codes.size(); ++i)
        if (!face.render(font, codes[i], glyphs[i])) {
            std::fprintf(stderr, "resgen: cannot make %s\n", fnt_path.c_str());
            return false;
        }
    const int height = pack(glyphs, font.line_height);
    // The description comes last, so it is not written when the page fails.
    if (!write_page(glyphs, font.line_height, height, png_path))
        return false;
    return write_file(fnt_path, describe(font, glyphs, height, face.baseline()));
}
