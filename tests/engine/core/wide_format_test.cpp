/*
 * Checks format_wide against expected texts, mostly through a helper that also watches for writes
 * past the given size. The size counts the terminator, and the result is the number of units
 * really written without it, so a cut text reports its cut length.
 */
#include "engine/core/wide_format.h"

#include <gtest/gtest.h>

#include <string>

using namespace KEL;

namespace {

// Fills the buffer beforehand, so any unit that no longer holds it has been written. Expected
// texts must not contain it.
constexpr wchar_t kUnwritten = L'#';

struct RESULT {
    std::wstring text;
    int written;
};

// Formats into a buffer of size units that sits inside a larger guarded one,
// and checks that nothing beyond size was touched.
template <typename... ARGS>
RESULT format(size_t size, const wchar_t* format_text, ARGS... args)
{
    // The size passed in may be at most 64, the length of this buffer.
    wchar_t buffer[64];
    for (wchar_t& unit : buffer)
        unit = kUnwritten;
    int written = format_wide(buffer, size, format_text, args...);
    for (size_t i = size; i < 64; ++i)
        EXPECT_EQ(buffer[i], kUnwritten) << "written past the end at " << i;
    // With size 0 not even a terminator is written, so there is nothing to read back.
    if (size == 0)
        return {L"", written};
    EXPECT_EQ(buffer[written], 0) << "not terminated after the written units";
    return {std::wstring(buffer, static_cast<size_t>(written)), written};
}

TEST(WideFormat, Table)
{
    // An unknown conversion such as %5x loses its width, prints its letter and takes no argument,
    // so the 3 in the row after it goes to %i. Zero padding applies to numbers but not to text,
    // and a minus sign counts toward the width: -42 in %05i gives -0042.
    struct CASE {
        RESULT got;
        const wchar_t* text;
    } cases[] = {
        {format(8, L"%i/%i", 12, 345), L"12/345"},
        {format(4, L"%i/%i", 12, 345), L"12/"},
        {format(32, L"%05i", 42), L"00042"},
        {format(32, L"%5i", 42), L"   42"},
        {format(32, L"%2i", 12345), L"12345"},
        {format(32, L"%d and %li", 7, 8), L"7 and 8"},
        {format(32, L"%5s", L"ab"), L"   ab"},
        {format(32, L"%05s", L"ab"), L"   ab"},
        {format(32, L"100%%"), L"100%"},
        {format(32, L"50%"), L"50"},
        {format(32, L"%5x!"), L"x!"},
        {format(32, L"%5x%i", 3), L"x3"},
        {format(32, L"%.2f|%6.1f", 3.14159, 2.0), L"3.14|   2.0"},
        {format(32, L"%lf", 0.5), L"0.500000"},
        {format(6, L"%f", 1.0), L"1.000"},
        {format(32, L"%u", 4000000000u), L"4000000000"},
        {format(32, L"%i", -42), L"-42"},
        {format(32, L"%05i", -42), L"-0042"},
        {format(1, L"%i", 5), L""},
        {format(2, L"abc"), L"a"},
        {format(32, L"%5"), L""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.got.text, c.text);
    // These indexes follow the row order above; row 18 is the size 1 case, where only the
    // terminator fits.
    EXPECT_EQ(cases[0].got.written, 6);
    EXPECT_EQ(cases[1].got.written, 3);
    EXPECT_EQ(cases[18].got.written, 0);
}

TEST(WideFormat, SizeZeroAndNullFormatWriteNothing)
{
    wchar_t unit = kUnwritten;
    EXPECT_EQ(format_wide(&unit, 0, L"abc"), 0);
    EXPECT_EQ(unit, kUnwritten);
    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(format_wide(buffer, 4, nullptr), 0);
    EXPECT_EQ(buffer[0], L'x');
}

// The result is 0 although the "ab" already written stays, terminated, in the buffer; the "c"
// after the null text is not reached.
TEST(WideFormat, NullTextEndsTheFormattingWhereItStands)
{
    wchar_t buffer[8];
    EXPECT_EQ(format_wide(buffer, 8, L"ab%sc", static_cast<const wchar_t*>(nullptr)), 0);
    EXPECT_EQ(std::wstring(buffer), L"ab");
}

TEST(WideFormat, OverLongFloatSpecificationTakesItsArgumentAndWritesNothing)
{
    // 32 units from "%" to "f".
    RESULT r = format(64, L"<%0000000000000000000000000005.1f>%i", 2.5, 7);
    // The 7 shows that 2.5 was taken from the arguments; otherwise %i would not have read its own
    // value.
    EXPECT_EQ(r.text, L"<>7");
    // 30 units still go through.
    RESULT fits = format(64, L"<%00000000000000000000000005.1f>", 2.5);
    EXPECT_EQ(fits.text, L"<002.5>");
}

TEST(WideFormat, HugeWidthIsBoundedByTheOutput)
{
    // Ten units hold nine spaces and the terminator; the digit, aligned to the right of a huge
    // width, falls off the end.
    RESULT r = format(10, L"%99999999999999999999i", 1);
    EXPECT_EQ(r.text, L"         ");
}

} // namespace
