/*
 * Converts between text and numbers, splits strings, and packs colours and bytes. The parse
 * functions share number_start() and std::from_chars and write their output only on success, so a
 * caller's default survives bad text. parse_vec2() is built on split_string() and parse_float(),
 * and replaces a bad piece with 0 itself.
 */
#include "engine/core/text_utils.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace KEL {

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Start of the number after leading white space and a '+' (which from_chars refuses).
const char* number_start(const std::string& text)
{
    const char* p = text.c_str();
    while (is_space(*p))
        ++p;
    if (*p == '+' && p[1] != '-')
        ++p;
    return p;
}

} // namespace

uint32_t hex_to_int(const std::string& text)
{
    const char* p = number_start(text);
    // The prefix is skipped only when a hex digit follows it; "0x" alone is read as the digit 0,
    // ending at the x.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hex_digit(p[2]) >= 0)
        p += 2;
    uint64_t value = 0;
    bool overflow = false;
    for (int digit = hex_digit(*p); digit >= 0; digit = hex_digit(*++p)) {
        // A value with any of its top four bits set would lose them in the shift, so this is noted
        // beforehand. Longer numbers saturate: "1FFFFFFFF" gives 0xFFFFFFFF.
        if (value > (std::numeric_limits<uint64_t>::max() >> 4))
            overflow = true;
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    if (overflow || value > std::numeric_limits<uint32_t>::max())
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value);
}

void replace_backslashes(std::string& text)
{
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
}

void split_string_into(std::vector<std::string>& pieces, bool drop_separator, std::string text, char separator)
{
    size_t start = 0;
    // "a/b/" split at '/' gives "a" and "b", or "a/" and "b/" when separators are kept. Two
    // separators in a row give an empty piece between them when dropped, and an empty text gives
    // no pieces.
    while (start < text.size()) {
        size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, found - start + (drop_separator ? 0 : 1)));
        start = found + 1;
    }
}

std::vector<std::string> split_string(bool drop_separator, std::string text, char separator)
{
    std::vector<std::string> pieces;
    split_string_into(pieces, drop_separator, std::move(text), separator);
    return pieces;
}

void parse_vec2(float& x, float& y, const char* text)
{
    // Each space separates, so "3  4" with two spaces has an empty second piece and sets y to 0.
    // Pieces after the second are ignored.
    std::vector<std::string> pieces = split_string(true, text ? text : "", ' ');
    if (pieces.size() < 2)
        return;
    // Like the C library's conversion: a piece that is no number counts as 0.
    float value = 0.0f;
    x = parse_float(pieces[0], value) ? value : 0.0f;
    value = 0.0f;
    y = parse_float(pieces[1], value) ? value : 0.0f;
}

std::string int_to_string(int value)
{
    // The longest int, "-2147483648", takes 11 characters, so the conversion cannot run out of
    // room. to_chars writes no terminator; result.ptr marks the end.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string bool_to_string(bool value)
{
    return int_to_string(value ? 1 : 0);
}

bool parse_int(const std::string& text, int& value)
{
    const char* p = number_start(text);
    int read = 0;
    auto result = std::from_chars(p, p + std::strlen(p), read);
    if (result.ec != std::errc())
        return false;
    value = read;
    return true;
}

bool parse_uint(const std::string& text, uint32_t& value)
{
    // A minus sign is refused rather than wrapped round to a huge value.
    const char* p = number_start(text);
    uint32_t read = 0;
    auto result = std::from_chars(p, p + std::strlen(p), read);
    if (result.ec != std::errc())
        return false;
    value = read;
    return true;
}

bool parse_float(const std::string& text, float& value)
{
    const char* p = number_start(text);
    // Only plain decimal numbers: no "inf", "nan" or hexadecimal forms.
    const char* digits = *p == '-' ? p + 1 : p;
    if (!(*digits >= '0' && *digits <= '9') && *digits != '.')
        return false;
    float read = 0.0f;
    auto result = std::from_chars(p, p + std::strlen(p), read, std::chars_format::general);
    // A number beyond a float's range fails here, where read_float() would clamp it.
    if (result.ec != std::errc())
        return false;
    value = read;
    return true;
}

uint32_t pack_argb(float red, float green, float blue, float alpha)
{
    // Clamps to 0..255 and rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The range tests come
    // first because converting a negative, NaN or too large float to an integer is undefined.
    auto channel = [](float c) -> uint32_t {
        if (c >= 1.0f)
            return 255;
        if (!(c > 0.0f)) // also NaN
            return 0;
        return static_cast<uint32_t>(c * 255.0f + 0.5f);
    };
    // Opaque red (1, 0, 0, 1) gives 0xFFFF0000.
    return (channel(alpha) << 24) | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}

// Shifts put the lowest byte first whatever the machine's own byte order: 0x11223344 is stored as
// 44 33 22 11.
void write_u32_le(unsigned char bytes[4], uint32_t value)
{
    bytes[0] = static_cast<unsigned char>(value & 0xFF);
    bytes[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    bytes[2] = static_cast<unsigned char>((value >> 16) & 0xFF);
    bytes[3] = static_cast<unsigned char>((value >> 24) & 0xFF);
}

} // namespace KEL
