/*
 * Checks a printf-like Format that knows the types of its arguments, so a mismatch leaves the
 * placeholder in the text instead of misreading memory.
 */
#include "base/text/Format.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(Format, WritesIntegersAsTheLetterSays)
{
    // The letter decides how the 32 bits are read, not the argument's signedness.
    EXPECT_EQ(Format(L"%d %u %x", 0xFFFFFFFFu, -1, -1), L"-1 4294967295 ffffffff");
    EXPECT_EQ(Format(L"%.4x|%08X|%2d|%-3d|%+d|%6.3d", 255, 0xBEEFu, 7, 7, 7, -7), L"00ff|0000BEEF| 7|7  |+7|  -007");
    EXPECT_EQ(Format(L"%I64d %I64u %lu", INT64_MIN, UINT64_MAX, 5ul), L"-9223372036854775808 18446744073709551615 5");
    EXPECT_EQ(Format(L"%d %d %c %d%%", uint8_t{200}, int8_t{-3}, L'x', true), L"200 -3 x 1%");
}

TEST(Format, WritesRealsWithThreeExponentDigits)
{
    // 0.125 is an exact tie and goes to the even digit, 0.12.
    EXPECT_EQ(Format(L"%.1f %01.2f %.2f", 24.26, -0.5f, 0.125), L"24.3 -0.50 0.12");
    EXPECT_EQ(Format(L"%G %g %.2e", 1e10, 1e-100, 1.5e-7), L"1E+010 1e-100 1.50e-007");
    EXPECT_EQ(Format(L"[%8G][%-8G]", 1e10, 1e10), L"[  1E+010][1E+010  ]");
    EXPECT_EQ(Format(L"%.5f", -FLT_MAX), L"-340282346638528859811704183484516925440.00000");
}

TEST(Format, WritesWideAndAnsiTexts)
{
    const wchar_t* none = nullptr;
    EXPECT_EQ(Format(L"%s|%s|%4s|%-4s|%.2s|%s", std::wstring(L"\u03A9%d"), "ansi", L"a", L"b", L"cde", none),
              L"\u03A9%d|ansi|   a|b   |cd|");
}

TEST(Format, LeavesWhatDoesNotFitAsPlainText)
{
    // The mismatched %s still uses up the 1, so %d gets the 2.
    EXPECT_EQ(Format(L"%s and %d", 1, 2), L"%s and 2");
    EXPECT_EQ(Format(L"%d %f %x", 1.5, 2, L"text"), L"%d %f %x");
    EXPECT_EQ(Format(L"%d %d", 1), L"1 %d");
    // Unsupported forms use up no argument: the 1 is still there for the plain %d.
    EXPECT_EQ(Format(L"%n %*d %2$d %d 100%", 1), L"%n %*d %2$d 1 100%");
    EXPECT_EQ(Format(L"%99999999999d %.999999f", 1, 1.0), L"%99999999999d %.999999f");
    EXPECT_EQ(Format(L"none", 1), L"none");
}
