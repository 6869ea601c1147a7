/*
 * Pins down how numbers, times, truth values and byte lists turn into text and back. Strict
 * readers take a whole text and throw, while the overloads with a rest argument stop at the first
 * character that does not belong and hand back the remainder. ParseNumberPrefix throws in neither
 * case but wraps or saturates. Failures are told apart by exception type and text through
 * ThrownText, so a changed message breaks these tests.
 */
#include "base/text/Conversions.h"

#include "tests/base/ThrownText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>

using namespace CConversions;

namespace {

// ThrownText catches std::runtime_error by default, so comparing with these texts also proves that
// type; a std::invalid_argument would escape and fail the test.
constexpr char kBadFormat[] = "Input format is not valid";
constexpr char kBadRange[] = "Value is out of range";

} // namespace

TEST(Conversions, WritesNumbers)
{
    // Reals get 18 significant digits unless a precision is given. 1e17 still fits in 18 digits,
    // while 1e18 would need 19 and turns to an exponent of three digits.
    EXPECT_EQ(to_string(0.1), L"0.100000000000000006");
    EXPECT_EQ(to_string(1.0), L"1");
    EXPECT_EQ(to_string(1e17), L"100000000000000000");
    EXPECT_EQ(to_string(1e18), L"1e+018");
    EXPECT_EQ(to_string(-1.5, 3), L"-1.500");
    EXPECT_EQ(to_string(2.0, 0), L"2");
    // A char is written as a signed number, not as a character, hence -1 for 0xFF; the same bits
    // in a uint8_t give 255.
    EXPECT_EQ(to_string('\xFF'), L"-1");
    EXPECT_EQ(to_string(uint8_t{0xFF}), L"255");
    EXPECT_EQ(to_string(int16_t{-1}), L"-1");
    EXPECT_EQ(to_string(E_OUTOFMEMORY), L"-2147024882");
    EXPECT_EQ(to_string(L"text"), L"text");
    EXPECT_EQ(to_ip_address_string(0xC0A80001), L"192.168.0.1");
}

TEST(Conversions, WritesATime)
{
    // The third field is the day of the week, which the text leaves out: 6 is Saturday and 7 is
    // the day of the month.
    const SYSTEMTIME time{2009, 3, 6, 7, 8, 5, 9, 42};
    EXPECT_EQ(to_string(&time), L"2009-03-07T08:05:09.042");
    EXPECT_THROW(to_string(static_cast<const SYSTEMTIME*>(nullptr)), std::invalid_argument);
}

TEST(Conversions, TruthIsExact)
{
    EXPECT_EQ(to_string(true), L"1");
    EXPECT_EQ(to_string(VariantBool{-1}), L"VARIANT_TRUE");
    // Only the exact value -1 counts as VARIANT_TRUE here; 1 is written as false.
    EXPECT_EQ(to_string(VariantBool{1}), L"VARIANT_FALSE");
    EXPECT_TRUE(to_bool(L"true") && to_bool(L"1") && to_BOOL(L"TRUE"));
    EXPECT_FALSE(to_bool(L"false") || to_bool(L"0") || to_bool(L"") || to_BOOL(L"FALSE"));
    // Case matters: to_bool takes the lower-case words and to_BOOL the upper-case ones.
    EXPECT_EQ(ThrownText([] { to_bool(L"TRUE"); }), kBadFormat);
    EXPECT_EQ(ThrownText([] { to_BOOL(L"true"); }), kBadFormat);
}

TEST(Conversions, ReadsIntegersUpToTheirLimits)
{
    EXPECT_EQ(to_long(L" \t+12"), 12);
    EXPECT_EQ(to_long(L"-2147483648"), INT32_MIN);
    EXPECT_EQ(to_int8(L"-128"), -128);
    EXPECT_EQ(to_int64(L"-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(to_uint64(L"18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(to_ulong(L"0x1a", 16), 26u);
    // Base 0 takes the base from the prefix: 0X means 16 and a leading 0 means 8, so 017 is 1 * 8
    // + 7 = 15.
    EXPECT_EQ(to_ulong(L"0X1A", 0), 26u);
    EXPECT_EQ(to_ulong(L"017", 0), 15u);

    EXPECT_EQ(ThrownText([] { to_long(L"2147483648"); }), kBadRange);
    EXPECT_EQ(ThrownText([] { to_int8(L"-129"); }), kBadRange);
    EXPECT_EQ(ThrownText([] { to_uint16(L"65536"); }), kBadRange);
    EXPECT_EQ(ThrownText([] { to_int64(L"9223372036854775808"); }), kBadRange);
    EXPECT_EQ(ThrownText([] { to_uint64(L"18446744073709551616"); }), kBadRange);
}

TEST(Conversions, RefusesWhatIsNotWhollyAnInteger)
{
    // The last text is both too large and followed by more characters; the format error wins over
    // the range error.
    for (const wchar_t* text : {L"12 ", L"12abc", L"-", L" ", L"0x1", L"1.0", L"99999999999999999999 x"})
        EXPECT_EQ(ThrownText([&] { to_int64(text); }), kBadFormat) << text;
    // An unsigned reader refuses a minus sign even before zero, unlike the prefix form, which
    // wraps.
    for (const wchar_t* text : {L"-1", L" -1", L"-0"})
        EXPECT_EQ(ThrownText([&] { to_ulong(text); }), kBadFormat) << text;
    EXPECT_EQ(ThrownText<std::invalid_argument>([] { to_long(L""); }), "Input is empty");
}

TEST(Conversions, ReadsReals)
{
    // A d works as exponent letter, zero with a huge exponent stays zero, and the last two texts
    // round to the smallest and the largest double.
    const std::pair<const wchar_t*, double> cases[] = {
        {L" 1.5", 1.5}, {L".5", 0.5},    {L"+5.", 5},           {L"-2e3", -2000},
        {L"1d3", 1000}, {L"0e999", 0.0}, {L"4.9E-324", 5e-324}, {L"1.79769313486231571e+308", DBL_MAX}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(to_double(text), value) << text;
    for (const wchar_t* text : {L"1,5", L"1.5 ", L"inf", L"nan", L"0x10", L".", L"1e", L"1e+"})
        EXPECT_EQ(ThrownText([&] { to_double(text); }), kBadFormat) << text;
    for (const wchar_t* text : {L"1e400", L"1e-400", L"1e99999999999999999999"})
        EXPECT_EQ(ThrownText([&] { to_double(text); }), kBadRange) << text;
}

TEST(Conversions, IgnoresTheLocaleThatTheFrameSets)
{
    // German uses a decimal comma, so a conversion that followed the C locale would fail below.
    // The locale belongs to the process and is set back at the end for later tests.
    ASSERT_NE(std::setlocale(LC_ALL, "German"), nullptr);
    EXPECT_EQ(TryParseNumber<double>(L"1.5"), 1.5);
    EXPECT_EQ(to_string(1234.5), L"1234.5");
    std::setlocale(LC_ALL, "C");
}

TEST(Conversions, ReadsANumberAtTheStartOfAText)
{
    std::wstring_view rest;
    EXPECT_EQ(to_long(L"12 apples", rest), 12);
    EXPECT_EQ(rest, L" apples");
    EXPECT_EQ(to_double(L"2.5each", rest), 2.5);
    EXPECT_EQ(rest, L"each");
    EXPECT_EQ(ThrownText([&] { to_long(L"apples", rest); }), kBadFormat);
    // Text after the number is no format error in this form, so the range error shows.
    EXPECT_EQ(ThrownText([&] { to_long(L"99999999999 x", rest); }), kBadRange);
}

TEST(NumberParser, ThePrefixFormWrapsAndSaturates)
{
    EXPECT_EQ(ParseNumberPrefix<uint32_t>(L"-1").value, UINT32_MAX);
    EXPECT_EQ(ParseNumberPrefix<uint32_t>(L"4294967296").value, UINT32_MAX);
    EXPECT_EQ(ParseNumberPrefix<int16_t>(L"-40000px").value, INT16_MIN);
    // No hexadecimal digit follows the x, so the prefix does not count and just the 0 is consumed.
    EXPECT_EQ(ParseNumberPrefix<int>(L"0xg", 16).length, 1u);
    EXPECT_EQ(ParseNumberPrefix<double>(L"-1e400").value, -DBL_MAX);
    EXPECT_EQ(ParseNumberPrefix<double>(L"1e-400").value, 0);
}

TEST(Conversions, HexadecimalBytes)
{
    const std::vector<uint8_t> bytes{0x00, 0x7F, 0xA5};
    EXPECT_EQ(to_hex_string(bytes), L"007FA5");
    EXPECT_EQ(to_byte_array(L"00 7f A5", true), bytes);
    // Without the flag, blanks are not skipped but belong to the pairs: " 0" gives 0 and "+F"
    // gives 15.
    EXPECT_EQ(to_byte_array(L" 0+F"), (std::vector<uint8_t>{0x00, 0x0F}));
    EXPECT_TRUE(to_byte_array(L"  ", true).empty());
    // The low byte of U+0141 is 0x41, the letter A, so cutting characters to bytes would wrongly
    // accept the last text.
    for (const wchar_t* text : {L"0G", L"-1", L"F ", L"0x", L"\u0141A"})
        EXPECT_EQ(ThrownText([&] { to_byte_array(text); }), kBadFormat) << text;
    // The blank counts here, which leaves five characters, an odd number that cannot form pairs.
    EXPECT_THROW(to_byte_array(L"0a ff"), std::invalid_argument);
    EXPECT_THROW(to_hex_string(nullptr, 2), std::invalid_argument);
}
