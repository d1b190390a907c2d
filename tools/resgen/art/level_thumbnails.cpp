#include "tools/resgen/art/career_art.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/resgen/art/canvas.h"
#include "tools/resgen/art/tile_atlas.h"
#include "tools/resgen/level_tile.h"

namespace {

constexpr int THUMB_W = 128;
constexpr int THUMB_H = 96;
// The stars stand over the right strip: the layout keeps to the left of it.
constexpr double LAYOUT_RIGHT = 108;

// The felt of each pack, after its room: lotus, crane, bamboo, phoenix,
// cherry tree, dragon.
const uint32_t k_felt[6][2] = {{0x2f7a78, 0x123e44}, {0xc9803a, 0x6a3414}, {0x5a9a3a, 0x23501a},
                               {0xb0321c, 0x4a0c08}, {0xd0849a, 0x7a3a50}, {0x2e4a8a, 0x101c3e}};

bool read_layout(const std::string& path, LEVEL_LAYOUT& tiles)
{
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) {
        std::fprintf(stderr, "resgen: cannot read %s for its thumbnail\n", path.c_str());
        return false;
    }
    for (pugi::xml_node t : doc.child("tiles").children()) {
        LEVEL_TILE tile;
        tile.posx = t.attribute("posx").as_int();
        tile.posy = t.attribute("posy").as_int();
        tile.layer = t.attribute("level").as_int();
        tile.bonus = !t.attribute("isbonus").empty();
        tile.special = !t.attribute("isspecial").empty();
        tiles.push_back(tile);
    }
    return true;
}

// Screen-space centre of a tile's face, in board pixels.
double face_x(const LEVEL_TILE& t) { return 24.0 * t.posx + 5.0 * t.layer; }
double face_y(const LEVEL_TILE& t) { return 31.0 * t.posy - 5.0 * t.layer; }

void paint_thumbnail(cairo_t* cr, int pack, int level, LEVEL_LAYOUT tiles, const ART_TEXT& text)
{
    const uint32_t* felt = k_felt[(pack - 1) % 6];
    cairo_rectangle(cr, 0, 0, THUMB_W, THUMB_H);
    cairo_pattern_t* p = cairo_pattern_create_radial(54, 44, 6, 54, 44, 90);
    const ART_COLOR light = rgb(felt[0]), dark = rgb(felt[1]);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    if (!tiles.empty()) {
        // Each cell holds the face at its top right and the thickness at its
        // left and bottom; the face centre is (FACE_OX, FACE_OY) in the cell.
        const double FACE_OX = TILE_DEPTH + TILE_W / 2.0, FACE_OY = TILE_H / 2.0;
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const LEVEL_TILE& t : tiles) {
            x0 = std::min(x0, face_x(t) - FACE_OX);
            y0 = std::min(y0, face_y(t) - FACE_OY);
            x1 = std::max(x1, face_x(t) - FACE_OX + CELL_W);
            y1 = std::max(y1, face_y(t) - FACE_OY + CELL_H);
        }
        const double room_w = LAYOUT_RIGHT - 6, room_h = THUMB_H - 10;
        const double scale = std::min({room_w / (x1 - x0), room_h / (y1 - y0), 0.4});
        const double ox = 6 + (room_w - (x1 - x0) * scale) / 2, oy = 5 + (room_h - (y1 - y0) * scale) / 2;
        // Bottom layers first; within a layer the far (upper, right) tiles
        // first, so each tile's visible sides overlap the ones behind it.
        std::sort(tiles.begin(), tiles.end(), [](const LEVEL_TILE& a, const LEVEL_TILE& b) {
            if (a.layer != b.layer)
                return a.layer < b.layer;
            if (a.posy != b.posy)
                return a.posy < b.posy;
            return a.posx > b.posx;
        });
        const TILE_STYLE style = tile_style(0);
        for (const LEVEL_TILE& t : tiles) {
            cairo_save(cr);
            cairo_translate(cr, ox + (face_x(t) - FACE_OX - x0) * scale, oy + (face_y(t) - FACE_OY - y0) * scale);
            cairo_scale(cr, scale, scale);
            paint_tile_body(cr, style, t.special ? TILE_BASE::SPECIAL : t.bonus ? TILE_BASE::BONUS : TILE_BASE::NORMAL);
            cairo_restore(cr);
        }
    }
    // The level's number on a small lacquer seal in the lower left corner.
    cairo_arc(cr, 13, THUMB_H - 13, 10, 0, 2 * M_PI);
    set_color(cr, rgb(0x6a1a0a, 0.92));
    cairo_fill_preserve(cr);
    set_color(cr, rgb(0xe3b54a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    text.draw_centered(cr, std::to_string(level), 13, THUMB_H - 13, level < 10 ? 12 : 10, true, rgb(0xfff1c8));
    // A thin inner shade where the frame's window overlaps.
    cairo_rectangle(cr, 0.5, 0.5, THUMB_W - 1, THUMB_H - 1);
    set_color(cr, rgb(0x000000, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

} // namespace

bool write_level_thumbnails(const std::string& out_root, const ART_TEXT& text)
{
    bool ok = true;
    for (int pack = 1; pack <= 6; ++pack)
        for (int level = 1; level <= 20; ++level) {
            const std::string name = "pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
            LEVEL_LAYOUT tiles;
            if (!read_layout(out_root + "/XML/levels/" + name, tiles)) {
                ok = false;
                continue;
            }
            ART_CANVAS c(THUMB_W, THUMB_H);
            paint_thumbnail(c.cr(), pack, level, tiles, text);
            const std::string folder = out_root + "/data/bgnd/" + std::to_string(pack) + "/";
            ok = c.save(folder + std::to_string(level) + ".png") && ok;
        }
    return ok;
}
