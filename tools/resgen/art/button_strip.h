#pragma once
#include <cairo.h>
#include <functional>
#include <string>

#include "tools/resgen/art/paint.h"

// The five frames of a button picture, side by side.
enum BUTTON_FRAME { FRAME_NORMAL, FRAME_HOVER, FRAME_PRESSED, FRAME_CHECKED, FRAME_DISABLED, FRAME_COUNT };

// The body colour of a button in one frame: lighter on hover, darker when
// pressed, warmer when checked, grey when disabled.
ART_COLOR frame_tint(ART_COLOR base, int frame);

// Draws `paint_frame` once per frame, each translated to its frame and
// clipped to it, and writes the strip (5 x frame_w wide).
bool write_button_strip(const std::string& path, int frame_w, int frame_h,
                        const std::function<void(cairo_t*, int frame)>& paint_frame);

// A round lacquer button filling a square frame of `size`, in the frame's tint.
void paint_round_button(cairo_t* cr, double size, ART_COLOR body, int frame);
