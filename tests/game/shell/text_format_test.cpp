/*
 * Checks that fill_placeholder puts one value into a text and leaves stray percent signs alone,
 * and that widen decodes UTF-8 into wide characters.
 */
#include <gtest/gtest.h>

#include "game/shell/text_format.h"

namespace {

TEST(TextFormat, OnePlaceholderTakesTheValueAndStrayPercentsAreHarmless)
{
    struct CASE {
        const wchar_t* text;
        int64_t value;
        const wchar_t* expected;
    };
    // Only the first placeholder is filled, so "%i and %i" with 1 keeps its second one.
    const CASE cases[] = {
        {L"Level %i", 7, L"Level 7"},
        {L"Level %d of 20", 12, L"Level 12 of 20"},
        {L"%i%%", 40, L"40%"},
        {L"no placeholder", 3, L"no placeholder"},
        {L"100% sure %i", 5, L"100% sure 5"},
        {L"%i and %i", 1, L"1 and %i"},
        {L"trailing %", 9, L"trailing %"},
        {L"%s", 9, L"9"},
        {L"score %lli", 9876543210LL, L"score 9876543210"},
        {L"%n%x", 4, L"%n4"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(fill_placeholder(c.text, c.value), c.expected) << c.text;
}

TEST(TextFormat, TextValuesGoInLiterally)
{
    // The inserted text is not scanned again, so its own %d survives.
    EXPECT_EQ(fill_placeholder(L"Hello, %s!", std::wstring(L"100%d")), L"Hello, 100%d!");
    EXPECT_EQ(widen("caf\xc3\xa9"), L"caf\u00e9");
    EXPECT_EQ(widen(nullptr), L"");
}

} // namespace
