#pragma once
#include <cairo.h>
#include <cstdint>

#include "tools/resgen/art/art_text.h"
#include "tools/resgen/art/paint.h"

// Pieces of the garden scenes shared by the title picture and the comics:
// sky, hills, temple buildings, plants, lanterns and tiles, all in the warm
// lacquer-and-ivory palette of the board.

const ART_COLOR SCENE_LACQUER = {0.62, 0.16, 0.09, 1.0};
const ART_COLOR SCENE_ROOF = {0.20, 0.30, 0.28, 1.0};
const ART_COLOR SCENE_GOLD = {0.89, 0.71, 0.29, 1.0};

// A small repeatable random source, so every run draws the same scene.
class SCENE_RANDOM {
public:
    explicit SCENE_RANDOM(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    // A value in [0, 1).
    double next();
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t m_state;
};

// Three-stop vertical gradient over the whole w x h box.
void paint_sky(cairo_t* cr, double w, double h, ART_COLOR top, ART_COLOR mid, ART_COLOR bottom);
void paint_stars(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed);
void paint_moon(cairo_t* cr, double cx, double cy, double r);
// A soft round glow, for lanterns, the moon and magic.
void paint_glow(cairo_t* cr, double cx, double cy, double r, ART_COLOR color);
// A ridge of hills from x0 to x1 resting on base_y, filled down to bottom.
void paint_hills(cairo_t* cr, double x0, double x1, double base_y, double height, double bottom, ART_COLOR color,
                 uint32_t seed);
// A temple hall of the given width whose floor rests on base_y.
void paint_temple(cairo_t* cr, double cx, double base_y, double w);
// A pagoda of `storeys` roofs, `w` wide at its base.
void paint_pagoda(cairo_t* cr, double cx, double base_y, double w, int storeys);
// A gate of two red pillars and a double lintel.
void paint_gate(cairo_t* cr, double cx, double base_y, double w, double h);
void paint_lantern(cairo_t* cr, double cx, double cy, double size);
// A cherry branch from (x0, y0) towards (x1, y1) with blossoms.
void paint_sakura_branch(cairo_t* cr, double x0, double y0, double x1, double y1, double scale, uint32_t seed);
void paint_blossom(cairo_t* cr, double cx, double cy, double r, double turn);
void paint_bamboo(cairo_t* cr, double x, double base_y, double h, double thick, uint32_t seed);
// A pond seen at a slant: water ellipse with pads and lotus flowers.
void paint_pond(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed);
void paint_lotus(cairo_t* cr, double cx, double cy, double size);
// One board tile seen from the front at `scale` (1 = the board's size),
// its top-left at (x, y), showing tile code `code` of the first set.
void paint_scene_tile(cairo_t* cr, const ART_TEXT& text, double x, double y, double scale, int code);
// A small three-layer layout of tiles seen from above, its top-left corner
// at (x, y): 6 x 2 tiles, then 4 x 2, then 2.
void paint_tile_layout(cairo_t* cr, const ART_TEXT& text, double x, double y, double scale);
// A dark, soft-edged band behind a caption: keeps light text readable.
void paint_caption_band(cairo_t* cr, double x, double y, double w, double h, double alpha);
// The ivory gutter and ink frame of a comic panel of size w x h.
void paint_panel_frame(cairo_t* cr, double w, double h);
