#pragma once
#include <cstddef>
#include <cstdlib>
#include <memory>

namespace KEL {

// No side of a decoded picture is longer; no texture can be larger anyway.
constexpr int KC_MAX_PICTURE_SIDE = 16384;

struct KC_FREE {
    void operator()(unsigned char* bytes) const { std::free(bytes); }
};

// A decoded picture: RGBA bytes, row by row from the top.
struct KC_PICTURE {
    std::unique_ptr<unsigned char, KC_FREE> m_rgba;
    int m_width = 0;
    int m_height = 0;
};

// A PNG (stb_image) or JPEG (libjpeg-turbo) file in memory. False, with the
// picture empty, when the bytes are neither, are damaged past reading, or
// claim a side longer than KC_MAX_PICTURE_SIDE.
bool decode_picture(const unsigned char* bytes, size_t size, KC_PICTURE& picture);

} // namespace KEL
