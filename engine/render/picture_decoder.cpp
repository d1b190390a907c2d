#include "engine/render/picture_decoder.h"

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#define STB_IMAGE_IMPLEMENTATION
// A damaged header that claims a giant picture fails at once instead of
// asking for gigabytes.
#define STBI_MAX_DIMENSIONS KEL::KC_MAX_PICTURE_SIDE
// JPEG goes to libjpeg-turbo: this stb_image's JPEG decoder writes and reads
// past its Huffman tables on damaged files.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace KEL {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
struct JPEG_ERROR {
    jpeg_error_mgr m_manager;
    std::jmp_buf m_jump;
};

[[noreturn]] void jpeg_fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JPEG_ERROR*>(info->err)->m_jump, 1);
}

// Damaged data is told by the result; libjpeg's own warnings stay quiet.
void jpeg_quiet(j_common_ptr) {}

bool is_jpeg(const unsigned char* bytes, size_t size)
{
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// Only plain C data lives between setjmp and a longjmp: nothing there needs
// a destructor.
bool decode_jpeg(const unsigned char* bytes, size_t size, KC_PICTURE& picture)
{
    jpeg_decompress_struct info;
    JPEG_ERROR error;
    info.err = jpeg_std_error(&error.m_manager);
    error.m_manager.error_exit = jpeg_fail;
    error.m_manager.output_message = jpeg_quiet;
    unsigned char* volatile rgba = nullptr;
    if (setjmp(error.m_jump)) {
        jpeg_destroy_decompress(&info);
        std::free(rgba);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width > unsigned(KC_MAX_PICTURE_SIDE)
        || info.image_height > unsigned(KC_MAX_PICTURE_SIDE)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const size_t row = size_t(info.output_width) * 4;
    rgba = static_cast<unsigned char*>(std::malloc(row * info.output_height));
    if (!rgba) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW line = rgba + row * info.output_scanline;
        jpeg_read_scanlines(&info, &line, 1);
    }
    jpeg_finish_decompress(&info);
    picture.m_width = int(info.output_width);
    picture.m_height = int(info.output_height);
    jpeg_destroy_decompress(&info);
    picture.m_rgba.reset(rgba);
    return true;
}

// stb_image reserves a PNG data chunk's stated length before it looks for
// the bytes: a few bytes claiming gigabytes would reserve them. A chunk
// longer than what follows it is damage the decoder would refuse anyway.
// The decoder reads a chunk from its 8-byte head, so a head in the last
// bytes, without room for its check sum, counts too.
bool png_chunks_fit(const unsigned char* bytes, size_t size)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(bytes, signature, 8) != 0)
        return true;
    size_t at = 8;
    while (size - at >= 8) {
        const size_t length =
            (size_t(bytes[at]) << 24) | (size_t(bytes[at + 1]) << 16) | (size_t(bytes[at + 2]) << 8) | bytes[at + 3];
        if (size - at < 12 || length > size - at - 12)
            return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    return true;
}

} // namespace

bool decode_picture(const unsigned char* bytes, size_t size, KC_PICTURE& picture)
{
    picture = KC_PICTURE();
    if (!bytes || size == 0 || size > size_t(INT_MAX))
        return false;
    if (is_jpeg(bytes, size))
        return decode_jpeg(bytes, size, picture);
    if (!png_chunks_fit(bytes, size))
        return false;
    int width = 0, height = 0;
    unsigned char* rgba = stbi_load_from_memory(bytes, int(size), &width, &height, nullptr, 4);
    if (!rgba)
        return false;
    picture.m_rgba.reset(rgba);
    picture.m_width = width;
    picture.m_height = height;
    return true;
}

} // namespace KEL
