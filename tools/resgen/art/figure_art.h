#pragma once
#include <cairo.h>

#include "tools/resgen/art/paint.h"

// The people of the comics, drawn in a soft storybook style: a round head,
// a flowing robe, sleeves and a hat or hair knot.
enum class FIGURE_HAT { HAIR_KNOT, STRAW_HAT, SCHOLAR_CAP };
enum class FIGURE_POSE { STANDING, OFFERING, BOWING, SITTING, WAVING };

struct FIGURE_LOOK {
    ART_COLOR robe;
    ART_COLOR trim;
    ART_COLOR hair;
    FIGURE_HAT hat;
    bool beard;
    bool backpack;
};

// The young traveller (the player) and the old tile master.
FIGURE_LOOK traveller_look();
FIGURE_LOOK master_look();

struct FIGURE_POINT {
    double x, y;
};

// Draws a figure whose feet rest on (cx, feet_y), `height` tall, facing right
// for facing > 0. Answers where its front hand is, for things it holds.
FIGURE_POINT paint_figure(cairo_t* cr, double cx, double feet_y, double height, const FIGURE_LOOK& look,
                          double facing, FIGURE_POSE pose);
