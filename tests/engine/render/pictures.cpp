/*
 * Builds single-coloured pictures and encodes them in memory with stb_image_write. Both makers
 * fill a raw RGBA buffer through pixels, and the encoder hands its output to append, which
 * collects it in the returned vector.
 */
#include "pictures.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// The encoder may deliver its output in several pieces, so each is added at the end.
void append(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

std::vector<unsigned char> pixels(int width, int height, uint32_t rgba)
{
    std::vector<unsigned char> p;
    // Red is the high byte: 0xFF000080 becomes FF 00 00 80, whatever the host's byte order.
    for (int i = 0; i < width * height; ++i)
        for (int shift : {24, 16, 8, 0})
            p.push_back(static_cast<unsigned char>(rgba >> shift));
    return p;
}

} // namespace

std::vector<unsigned char> make_png(int width, int height, uint32_t rgba)
{
    std::vector<unsigned char> out;
    const std::vector<unsigned char> p = pixels(width, height, rgba);
    stbi_write_png_to_func(append, &out, width, height, 4, p.data(), width * 4);
    return out;
}

std::vector<unsigned char> make_jpeg(int width, int height, uint32_t rgba)
{
    std::vector<unsigned char> out;
    const std::vector<unsigned char> p = pixels(width, height, rgba);
    stbi_write_jpg_to_func(append, &out, width, height, 4, p.data(), 90);
    return out;
}
