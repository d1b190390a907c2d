/*
 * Pins down the small text helpers: hex and decimal parsing, splitting, vectors, path separators,
 * colour packing and byte order. The parse_ functions for single numbers report failure through
 * their result and leave the output alone, whereas hex_to_int has no failure result and answers 0
 * when it finds no digits.
 */
#include "engine/core/text_utils.h"

#include <gtest/gtest.h>

using namespace KEL;

namespace {

using PIECES = std::vector<std::string>;

TEST(TextUtils, HexToIntReadsLikeAHexStream)
{
    EXPECT_EQ(hex_to_int("ff204060"), 0xFF204060u);
    EXPECT_EQ(hex_to_int("FF000000"), hex_to_int("ff000000"));
    EXPECT_EQ(hex_to_int("  \t7Fzz"), 0x7Fu);
    EXPECT_EQ(hex_to_int("0x1A"), 0x1Au);
    EXPECT_EQ(hex_to_int(""), 0u);
    EXPECT_EQ(hex_to_int("zz"), 0u);
    // More digits than 32 bits can hold give all ones rather than the lowest eight digits.
    EXPECT_EQ(hex_to_int("123456789abcdef0123"), 0xFFFFFFFFu);
}

// With true the separator is dropped, with false it stays at the end of its piece. A separator at
// the end of the text opens no empty last piece, but two in a row do give an empty piece between
// them.
TEST(TextUtils, SplitKeepsOrDropsTheSeparator)
{
    EXPECT_EQ(split_string(true, "a b c", ' '), (PIECES{"a", "b", "c"}));
    EXPECT_EQ(split_string(false, "a b c", ' '), (PIECES{"a ", "b ", "c"}));
    EXPECT_EQ(split_string(true, "a b ", ' '), (PIECES{"a", "b"}));
    EXPECT_EQ(split_string(true, "a  b", ' '), (PIECES{"a", "", "b"}));
    EXPECT_EQ(split_string(false, "a  b", ' '), (PIECES{"a ", " ", "b"}));
    EXPECT_EQ(split_string(true, "", ' '), PIECES{});
    EXPECT_EQ(split_string(true, "abc", '/'), PIECES{"abc"});

    PIECES pieces{"x"};
    // The pieces are appended, so what the list already holds stays in front.
    split_string_into(pieces, true, "data/fonts", '/');
    EXPECT_EQ(pieces, (PIECES{"x", "data", "fonts"}));
}

TEST(TextUtils, ParseVec2)
{
    struct CASE {
        const char* text;
        float x, y;
    } cases[] = {
        {"512 384", 512.0f, 384.0f},
        {"3.5 -2", 3.5f, -2.0f},
        {"1  2", 1.0f, 0.0f},       // the middle piece is empty
        {"7", 9.0f, 9.0f},          // fewer than two pieces: unchanged
        {"abc 4", 0.0f, 4.0f},      // no number counts as 0
        {nullptr, 9.0f, 9.0f},
    };
    for (const CASE& c : cases) {
        // The 9s are markers: a case that expects 9 shows that the output was not written.
        float x = 9.0f, y = 9.0f;
        parse_vec2(x, y, c.text);
        EXPECT_EQ(x, c.x) << (c.text ? c.text : "null");
        EXPECT_EQ(y, c.y) << (c.text ? c.text : "null");
    }
}

TEST(TextUtils, ParseNumbersReadTheLeadingNumber)
{
    int i = -7;
    EXPECT_TRUE(parse_int("12abc", i));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(parse_int("  -5", i));
    EXPECT_EQ(i, -5);
    EXPECT_TRUE(parse_int("+8", i));
    EXPECT_EQ(i, 8);
    // The marker is set again so that the three failures below can be seen to leave it alone. A
    // number too large for int is refused here, not clamped.
    i = -7;
    EXPECT_FALSE(parse_int("", i));
    EXPECT_FALSE(parse_int("abc", i));
    EXPECT_FALSE(parse_int("99999999999", i));
    EXPECT_EQ(i, -7);

    uint32_t u = 3;
    EXPECT_TRUE(parse_uint("4294967295", u));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_FALSE(parse_uint("4294967296", u));
    EXPECT_FALSE(parse_uint("-1", u));
    EXPECT_EQ(u, 4294967295u);

    float f = 0.0f;
    EXPECT_TRUE(parse_float(" 0.25px", f));
    EXPECT_EQ(f, 0.25f);
    EXPECT_TRUE(parse_float("-.5", f));
    EXPECT_EQ(f, -0.5f);
    EXPECT_TRUE(parse_float("1e3", f));
    EXPECT_EQ(f, 1000.0f);
    EXPECT_FALSE(parse_float("nan", f));
    EXPECT_FALSE(parse_float("-", f));
    EXPECT_FALSE(parse_float("1e99", f));
    EXPECT_EQ(f, 1000.0f);
}

TEST(TextUtils, DecimalTextAndSeparators)
{
    EXPECT_EQ(int_to_string(-5), "-5");
    EXPECT_EQ(int_to_string(120), "120");
    EXPECT_EQ(bool_to_string(true), "1");
    EXPECT_EQ(bool_to_string(false), "0");
    // The text holds one backslash and later two together; each becomes its own slash, so the pair
    // is not merged.
    std::string path = "data\\fonts\\\\a.fnt";
    replace_backslashes(path);
    EXPECT_EQ(path, "data/fonts//a.fnt");
}

TEST(TextUtils, PackArgbRoundsAndClampsEachChannel)
{
    // The arguments are red, green, blue, alpha, and alpha lands in the top byte. 0.5 * 255 =
    // 127.5 rounds up to 128, which is 0x80.
    EXPECT_EQ(pack_argb(1.0f, 0.5f, 0.0f, 1.0f), 0xFFFF8000u);
    EXPECT_EQ(pack_argb(0.2f, 0.4f, 0.6f, 0.8f), 0xCC336699u);
    EXPECT_EQ(pack_argb(2.0f, -1.0f, 0.0f, 1.5f), 0xFFFF0000u);
    // A NaN channel counts as 0.
    EXPECT_EQ(pack_argb(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 1.0f), 0xFF000000u);
}

// The lowest byte comes first, whatever the byte order of the machine.
TEST(TextUtils, WriteU32LittleEndian)
{
    unsigned char bytes[4];
    write_u32_le(bytes, 0x11223344u);
    EXPECT_EQ(bytes[0], 0x44);
    EXPECT_EQ(bytes[1], 0x33);
    EXPECT_EQ(bytes[2], 0x22);
    EXPECT_EQ(bytes[3], 0x11);
}

} // namespace
