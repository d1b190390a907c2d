#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KEL {

// Number and text helpers for configuration values. Everything reads and
// writes in the C locale whatever the process locale says.

// Hexadecimal ARGB colours: leading white space skipped, reading stops at the
// first non-digit; 0 when there is no number.
uint32_t hex_to_int(const std::string& text);

// Every backslash becomes a forward slash.
void replace_backslashes(std::string& text);

// Pieces of text at each separator; with drop_separator clear each piece keeps
// its separator. A trailing separator yields no empty last piece.
std::vector<std::string> split_string(bool drop_separator, std::string text, char separator);
void split_string_into(std::vector<std::string>& pieces, bool drop_separator, std::string text, char separator);

// "x y": two numbers at one space; with fewer than two pieces both keep their values.
void parse_vec2(float& x, float& y, const char* text);

std::string int_to_string(int value);
std::string bool_to_string(bool value);

// A number at the start of the text (leading white space skipped, whatever
// follows ignored); false when there is none or it is out of range.
bool parse_int(const std::string& text, int& value);
bool parse_uint(const std::string& text, uint32_t& value);
bool parse_float(const std::string& text, float& value);

// Red, green, blue, alpha in 0..1 packed as 0xAARRGGBB.
uint32_t pack_argb(float red, float green, float blue, float alpha);

void write_u32_le(unsigned char bytes[4], uint32_t value);

} // namespace KEL
