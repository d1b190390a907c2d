#pragma once
#include <cairo.h>
#include <cstdint>

// Small drawing vocabulary shared by every picture of the generator.
struct ART_COLOR {
    double r, g, b, a;
};

// 0xRRGGBB with an optional alpha.
ART_COLOR rgb(uint32_t hex, double alpha = 1.0);
// Blends towards white (amount > 0) or black (amount < 0).
ART_COLOR shade(ART_COLOR c, double amount);

void set_color(cairo_t* cr, ART_COLOR c);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// A vertical gradient from top to bottom over the box.
void fill_vertical(cairo_t* cr, double y0, double y1, ART_COLOR top, ART_COLOR bottom);
// A lacquered plate: gradient body, thin light rim and a dark outline.
void paint_plate(cairo_t* cr, double x, double y, double w, double h, double r, ART_COLOR body);
// A gold coin with a square hole, as on old Chinese cash.
void paint_coin(cairo_t* cr, double cx, double cy, double radius);
