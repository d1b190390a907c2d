#pragma once
#include <cairo.h>
#include <string>

#include "tools/resgen/art/art_text.h"
#include "tools/resgen/art/paint.h"

// The career's pictures: the main-menu bar, the packs screen, the levels
// screen's frames and arrows, and a thumbnail of every level.

class ART_CANVAS;
// A soft halo over the whole canvas: `color` in a rounded box of the inner
// size at the centre, blurred out to nothing at the canvas's edge.
void paint_soft_glow(ART_CANVAS& canvas, double inner_w, double inner_h, double radius, ART_COLOR color);
// A lacquer plate with its drop shadow, 2 px in from the box's top left.
void paint_raised_plate(cairo_t* cr, double w, double h, double radius, ART_COLOR body);
// A carved frame ring between the outer box and the window (left open), in
// the button frame's tint, with a gold inlay line (grey when disabled).
void paint_window_frame(cairo_t* cr, double x, double y, double w, double h, double r, double wx, double wy,
                        double ww, double wh, int frame);
// A gold padlock centred on (cx, cy), `h` tall.
void paint_padlock(cairo_t* cr, double cx, double cy, double h);

bool write_menu_bar_art(const std::string& out_root);
bool write_packs_art(const std::string& out_root);
// The six pack pictures, one per room theme (lotus, crane, bamboo, phoenix,
// cherry tree, dragon), 320 x 190 each.
bool write_pack_pictures(const std::string& out_root);
bool write_levels_art(const std::string& out_root, const ART_TEXT& text);
// data/bgnd/<p>/<n>.png drawn from the level files already written under
// XML/levels, so each thumbnail shows its level's own layout.
bool write_level_thumbnails(const std::string& out_root, const ART_TEXT& text);
// The canvas as an opaque JPEG, for the full-screen backgrounds named .jpg.
bool save_jpeg(const ART_CANVAS& canvas, const std::string& path);
