/*
 * Formats wide text into a fixed buffer, cutting it short rather than overrunning. vformat_wide
 * walks the format once, parses each conversion into a small record and hands its argument to a
 * helper. Output goes through one writer, which tracks the position and keeps the last unit for
 * the terminator. Integers and strings are laid out here, while floats go to swprintf with the
 * conversion's own text. The walk stops at the end of the format or as soon as the writer is full.
 */
#include "engine/core/wide_format.h"

#include <cwchar>

namespace KEL {

namespace {

constexpr size_t KC_MAX_FLOAT_SPEC = 31;
constexpr size_t KC_FLOAT_TEXT_UNITS = 512;
constexpr size_t KC_MAX_WIDTH = 1u << 20;

// Writes into output[0 .. size-2]; output[size-1] is kept for the terminator.
class KC_WIDE_WRITER {
public:
    // Needs size >= 1, since size - 1 would wrap to a huge limit; vformat_wide returns early for
    // 0.
    KC_WIDE_WRITER(wchar_t* output, size_t size) : m_output(output), m_last(size - 1) {}

    bool full() const { return m_position >= m_last; }
    // False means no room is left, not that the unit was lost: with size 4 the third put stores
    // its unit and still returns false.
    bool put(wchar_t unit)
    {
        if (full())
            return false;
        m_output[m_position++] = unit;
        return !full();
    }
    bool put_repeated(wchar_t unit, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            if (!put(unit))
                return false;
        }
        return !full();
    }
    bool put_text(const wchar_t* text, size_t length)
    {
        for (size_t i = 0; i < length; ++i) {
            if (!put(text[i]))
                return false;
        }
        return !full();
    }
    int finish()
    {
        // m_position never passes m_last, so the terminator always has a place.
        m_output[m_position] = 0;
        return static_cast<int>(m_position);
    }

private:
    wchar_t* m_output;
    size_t m_last;
    size_t m_position = 0;
};

struct KC_CONVERSION {
    bool m_zero_pad = false;
    size_t m_width = 0;
    wchar_t m_letter = 0;
};

// Decimal digits of value, most significant first; returns their count.
size_t decimal_digits(unsigned long long value, wchar_t* digits)
{
    // Enough for an unsigned 64-bit value, which has at most 20 digits.
    wchar_t reversed[24];
    size_t count = 0;
    // The test comes last so that 0 still yields one digit.
    do {
        reversed[count++] = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (size_t i = 0; i < count; ++i)
        digits[i] = reversed[count - 1 - i];
    return count;
}

// The width counts the sign: -42 with "%05d" has length 3 and padding 2, giving "-0042", or "
// -42" without the zero flag.
bool put_number(KC_WIDE_WRITER& writer, const KC_CONVERSION& conversion, bool negative, unsigned long long magnitude)
{
    wchar_t digits[24];
    size_t count = decimal_digits(magnitude, digits);
    size_t length = count + (negative ? 1 : 0);
    size_t padding = conversion.m_width > length ? conversion.m_width - length : 0;
    if (conversion.m_zero_pad) {
        // The sign goes before the zeros, as printf puts it.
        if (negative && !writer.put(L'-'))
            return false;
        if (!writer.put_repeated(L'0', padding))
            return false;
    } else {
        if (!writer.put_repeated(L' ', padding))
            return false;
        if (negative && !writer.put(L'-'))
            return false;
    }
    return writer.put_text(digits, count);
}

bool put_float(KC_WIDE_WRITER& writer, const wchar_t* spec_start, const wchar_t* spec_end, double value)
{
    size_t spec_length = static_cast<size_t>(spec_end - spec_start);
    // An over-long conversion takes its argument and writes nothing.
    if (spec_length > KC_MAX_FLOAT_SPEC)
        return !writer.full();
    wchar_t spec[KC_MAX_FLOAT_SPEC + 1];
    for (size_t i = 0; i < spec_length; ++i)
        spec[i] = spec_start[i];
    spec[spec_length] = 0;
    wchar_t text[KC_FLOAT_TEXT_UNITS];
    // The copied conversion carries its own flag, width and precision, so swprintf does the
    // padding. A negative result, as when the text does not fit the buffer, writes nothing.
    int length = std::swprintf(text, KC_FLOAT_TEXT_UNITS, spec, value);
    if (length < 0)
        return !writer.full();
    return writer.put_text(text, static_cast<size_t>(length));
}

size_t wide_length(const wchar_t* text)
{
    size_t length = 0;
    while (text[length])
        ++length;
    return length;
}

} // namespace

int vformat_wide(wchar_t* output, size_t size, const wchar_t* format, va_list arguments)
{
    // Returns before a writer exists, so the output is left untouched.
    if (size == 0 || !format)
        return 0;
    KC_WIDE_WRITER writer(output, size);
    const wchar_t* p = format;
    while (*p && !writer.full()) {
        if (*p != L'%') {
            writer.put(*p++);
            continue;
        }
        const wchar_t* spec_start = p++;
        if (*p == L'%') {
            writer.put(*p++);
            continue;
        }
        KC_CONVERSION conversion;
        if (*p == L'0') {
            conversion.m_zero_pad = true;
            ++p;
        }
        // With size 64 the digits of 1000 give 1, 10, 100 and then stop growing, because 100
        // already exceeds the output; the remaining digits are still consumed.
        for (; *p >= L'0' && *p <= L'9'; ++p) {
            // No width can usefully exceed the output; saturate instead of overflowing.
            if (conversion.m_width < size && conversion.m_width < KC_MAX_WIDTH)
                conversion.m_width = conversion.m_width * 10 + static_cast<size_t>(*p - L'0');
        }
        // Skipped for every conversion, but %f still gets its precision through the text from
        // spec_start.
        if (*p == L'.') {
            ++p;
            while (*p >= L'0' && *p <= L'9')
                ++p;
        }
        if (*p == L'l')
            ++p;
        // The format ended inside a conversion, as in "50%"; the unfinished part is dropped.
        if (!*p)
            break;
        conversion.m_letter = *p++;
        switch (conversion.m_letter) {
        case L'd':
        case L'i': {
            int value = va_arg(arguments, int);
            // Widened before the negation, because the lowest int has no positive counterpart in
            // int.
            long long wide = value;
            put_number(writer, conversion, wide < 0, static_cast<unsigned long long>(wide < 0 ? -wide : wide));
            break;
        }
        case L'u':
            put_number(writer, conversion, false, va_arg(arguments, unsigned int));
            break;
        case L's': {
            const wchar_t* text = va_arg(arguments, const wchar_t*);
            // A null string ends the whole call: the text so far is terminated, and the result is
            // 0.
            if (!text) {
                writer.finish();
                return 0;
            }
            size_t length = wide_length(text);
            // Strings are padded with spaces even when the zero flag is set.
            if (conversion.m_width > length)
                writer.put_repeated(L' ', conversion.m_width - length);
            writer.put_text(text, length);
            break;
        }
        case L'f':
            put_float(writer, spec_start, p, va_arg(arguments, double));
            break;
        default:
            // An unknown conversion is dropped and its letter kept as text.
            writer.put(conversion.m_letter);
            break;
        }
    }
    return writer.finish();
}

int format_wide(wchar_t* output, size_t size, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    int written = vformat_wide(output, size, format, arguments);
    va_end(arguments);
    return written;
}

} // namespace KEL
