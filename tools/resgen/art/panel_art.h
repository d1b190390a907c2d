#pragma once
#include <string>

#include "tools/resgen/art/art_text.h"
#include "tools/resgen/art/paint.h"

// Colours shared by the in-game panel, menu and slots.
const ART_COLOR PANEL_LACQUER = {0.45, 0.15, 0.08, 1.0};
const ART_COLOR PANEL_FIELD = {0.13, 0.06, 0.03, 0.88};
const ART_COLOR PANEL_GOLD = {0.89, 0.71, 0.29, 1.0};

// A dark recessed field with a gold rim, for light text.
void paint_dark_field(cairo_t* cr, double x, double y, double w, double h);

// The top bar halves, money and pairs fields, the multiplier bar sheet and
// the multiplier digits.
bool write_panel_art(const std::string& out_root, const ART_TEXT& text);
