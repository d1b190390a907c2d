#pragma once
#include <cstdint>

namespace KEL {
class KC_FONT;
class KC_SPRITE;
}

// One ARGB colour in every vertex of a sprite; no sprite, nothing to colour.
void set_first_sprite_color(KEL::KC_SPRITE* sprite, uint32_t argb);
// A font's glyph sprite: the colour of the text it draws next.
void set_first_sprite_color(KEL::KC_FONT& font, uint32_t argb);
