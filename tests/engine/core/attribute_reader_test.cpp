/*
 * Runs tables of attribute texts through the integer and float readers. A leading number is read
 * and the text after it ignored, while null or text without a number gives 0.
 */
#include "engine/core/attribute_reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>

namespace {

using namespace KEL;

TEST(AttributeReader, IntegersClampAtTheirTypesEnds)
{
    struct CASE {
        const char* text;
        int64_t as_int64;
        int as_int;
    };
    // 4294967298 is 2^32 + 2, which plain narrowing would turn into 2; INT_MAX shows that read_int
    // clamps instead.
    const CASE cases[] = {
        {"42", 42, 42},
        {"  +7px", 7, 7},
        {"-13", -13, -13},
        {"", 0, 0},
        {"abc", 0, 0},
        {"0x10", 0, 0},
        {"4294967298", 4294967298LL, INT_MAX},
        {"-4294967295", -4294967295LL, INT_MIN},
        {"99999999999999999999", INT64_MAX, INT_MAX},
        {"-99999999999999999999", INT64_MIN, INT_MIN},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(read_int64(c.text), c.as_int64) << c.text;
        EXPECT_EQ(read_int(c.text), c.as_int) << c.text;
    }
    EXPECT_EQ(read_int(nullptr), 0);
}

TEST(AttributeReader, FloatsArePlainDecimalsInTheCLocale)
{
    struct CASE {
        const char* text;
        float value;
    };
    // 3e70 is too large for a float but fits a double, and clamps to FLT_MAX. 1e999 exceeds even a
    // double and gives 0.
    const CASE cases[] = {
        {"0.75", 0.75f}, {" -2.5e1", -25.0f}, {".5", 0.5f},   {"1,5", 1.0f},     {"nan", 0.0f},
        {"inf", 0.0f},   {"-inf", 0.0f},     {"0x1p3", 0.0f}, {"", 0.0f},        {"3e70", FLT_MAX},
        {"-3e70", -FLT_MAX}, {"1e999", 0.0f}, {"1e-999", 0.0f},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(read_float(c.text), c.value) << c.text;
    EXPECT_EQ(read_float(nullptr), 0.0f);
}

} // namespace
