#pragma once
#include <cstdint>

namespace KEL {

// One texture, made and destroyed only by KC_RENDER.
class KC_TEXTURE {
public:
    uint32_t m_texture = 0; // the device's texture name
    int m_width = 0;        // the picture's own size in pixels
    int m_height = 0;
};

} // namespace KEL
