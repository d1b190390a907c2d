/*
 * Turns attribute text into numbers and flags, giving zero or false where nothing can be read. The
 * number readers share number_start(), which skips what std::from_chars refuses, and read_int()
 * narrows the result of read_int64().
 */
#include "engine/core/attribute_reader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstring>

namespace KEL {

namespace {

const char* number_start(const char* text)
{
    if (!text)
        return "";
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\f' || *text == '\v')
        ++text;
    // "+-5" keeps its plus, so the conversion fails and gives 0 instead of -5.
    if (*text == '+' && text[1] != '-')
        ++text;
    return text;
}

} // namespace

int64_t read_int64(const char* text)
{
    const char* p = number_start(text);
    int64_t value = 0;
    const std::from_chars_result result = std::from_chars(p, p + std::strlen(p), value);
    // from_chars leaves value untouched when out of range, so the sign in the text picks the
    // limit.
    if (result.ec == std::errc::result_out_of_range)
        return *p == '-' ? INT64_MIN : INT64_MAX;
    return result.ec == std::errc() ? value : 0;
}

int read_int(const char* text)
{
    return static_cast<int>(std::clamp<int64_t>(read_int64(text), INT_MIN, INT_MAX));
}

float read_float(const char* text)
{
    const char* p = number_start(text);
    // Only plain decimal numbers: no "inf", "nan" or hexadecimal forms.
    const char* digits = *p == '-' ? p + 1 : p;
    if (!(*digits >= '0' && *digits <= '9') && *digits != '.')
        return 0.0f;
    // Read as a double, so that a number beyond a float's range still clamps.
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
    // "1e39" fits a double and is clamped below to FLT_MAX, while "1e400" fails here and gives 0.
    if (result.ec != std::errc())
        return 0.0f;
    return static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
}

bool read_flag(const char* text)
{
    const char first = text ? text[0] : '\0';
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

} // namespace KEL
