/*
 * Builds small PNG files in memory, so a test needs no picture files on disk. make_png packs the
 * rows and hands header, pixels and end mark to append_chunk, which frames each with its length
 * and checksum. The chunk order is fixed by the PNG format.
 */
#pragma once
// PNG files made on the spot for tests that load pictures.
#include <zlib.h>

#include <cstdint>
#include <string>

namespace KEL_TEST {

namespace png_detail {

inline void append_u32(std::string& out, uint32_t value)
{
    // Highest byte first, as PNG wants: 258 becomes 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

inline void append_chunk(std::string& out, const char* type, const std::string& data)
{
    // The length counts the data alone, while the checksum below also covers the four type
    // letters.
    append_u32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    append_u32(out, static_cast<uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

} // namespace png_detail

// An RGBA picture from its pixels, four bytes each, row by row.
inline std::string make_png(int width, int height, const std::string& rgba)
{
    using namespace png_detail;
    std::string header;
    append_u32(header, static_cast<uint32_t>(width));
    append_u32(header, static_cast<uint32_t>(height));
    // The length is given because the literal holds zero bytes, where a plain C string would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string rows;
    const size_t row_bytes = static_cast<size_t>(width) * 4;
    // Each row starts with filter byte 0, meaning unfiltered, so a 2-pixel row takes 9 bytes.
    for (int y = 0; y < height; ++y)
        rows += '\0' + rgba.substr(static_cast<size_t>(y) * row_bytes, row_bytes);
    uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packed_size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &packed_size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    // compress has replaced the worst-case size by the real one; the unused tail must not reach
    // the chunk.
    packed.resize(packed_size);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    append_chunk(png, "IHDR", header);
    append_chunk(png, "IDAT", packed);
    append_chunk(png, "IEND", "");
    return png;
}

// A plain white picture.
inline std::string make_white_png(int width, int height)
{
    return make_png(width, height, std::string(static_cast<size_t>(width) * height * 4, '\xFF'));
}

} // namespace KEL_TEST
