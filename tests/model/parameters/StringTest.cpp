/*
 * Tests the parameters whose value is a text, a row of bytes or a word for a number. Enter and
 * Receive bring a value in from either side, and Stored shows the bytes it became. The length
 * message prints the permitted length, so a refusal proves which limit was applied.
 */
#include "model/parameters/FFValueArray.h"
#include "model/parameters/FmsBooleanParameter.h"
#include "tests/model/parameters/MemoryFixture.h"
#include "tests/support/ErrorOf.h"

using namespace std::string_literals;

class Strings : public MemoryFixture
{
protected:
    Strings() { GetLanguageSupport().SetText(L"EDMERROR_ENGINEERING_VALUE_STRING_LENGTH_EXCEEDED", L"length %d"); }
};

TEST_F(Strings, PackedAsciiIsPaddedUpperCase)
{
    auto& text = Add<CStringPackedAsciiParameter>(8u);
    EXPECT_EQ(text.GetEngineeringValue(), L"????????");
    EXPECT_EQ(Enter(text, L"ab1"), L"AB1     ");
    // Each character takes six bits: A, B, 1 and a blank are 000001 000010 110001 100000, which
    // make 04 2C 60.
    EXPECT_EQ(Stored(text), L"042C60820820");
    EXPECT_EQ(Enter(text, L"a{"), L"!##EDMERROR_INVALID_PACKED_ASCII_STRING");
    // U+0141 ends in the byte 41; it has to be refused, not cut down to A.
    EXPECT_EQ(Enter(text, L"\u0141"), L"!##EDMERROR_INVALID_PACKED_ASCII_STRING");
    EXPECT_EQ(Enter(text, L"123456789"), L"!length 8");
    // Six characters take 36 bits, which do not fill whole bytes.
    EXPECT_THROW(Add<CStringPackedAsciiParameter>(6u), std::range_error);
}

TEST_F(Strings, AVisibleStringTakesWholePrintableCharactersAndShowsAnyByte)
{
    auto& tag = Add<CStringFFVisibleParameter>(4u);
    EXPECT_EQ(Enter(tag, L"ABCD"), L"ABCD");
    // The padding zeros belong to the shown text, so the expected literal needs the s suffix to
    // keep them.
    EXPECT_EQ(Enter(tag, L"AB"), L"AB\0\0"s);
    EXPECT_EQ(Enter(tag, L"ABCDE"), L"!length 4");
    for (const wchar_t* input : {L"\u0141", L"\t", L"\x7F"})
        EXPECT_EQ(Enter(tag, input), L"!##FF_VISIBLE_STRING_PARAMETER_INVALID_FORMAT");
    EXPECT_EQ(Receive(tag, L"41FF0043"), L"A\u00FF\0C"s);
}

TEST_F(Strings, AsciiSkipsFillersAndComparesUpToTheFirstZero)
{
    auto& text = Add<CStringAsciiParameter>(4u);
    EXPECT_EQ(Receive(text, L"41FF42FF"), L"AB");
    Receive(text, L"41420043");
    // AB equals the held text up to its first zero, so nothing is written and the 43 behind it
    // stays.
    Enter(text, L"AB");
    EXPECT_EQ(Stored(text), L"41420043");
    EXPECT_FALSE(text.SetFromEngineeringValue(L"\u0141"));
}

TEST_F(Strings, BitAndOctetStringsNeedTheirExactLength)
{
    auto& bits = Add<CStringBitStringParameter>(12u);
    // Twelve digits are required, of which the first eight are stored and shown: 10000011 is hex
    // 83.
    EXPECT_EQ(Enter(bits, L"100000111111"), L"10000011");
    EXPECT_EQ(Stored(bits), L"83");
    EXPECT_EQ(Enter(bits, L"10000011"), L"!length 12");
    EXPECT_EQ(Enter(bits, L"100000211111"), L"!##EDMERROR_INVALID_BIT_STRING_FORMAT");

    auto& octets = Add<COctetStringParameter>(2u);
    EXPECT_EQ(octets.GetUnit(), L"hex");
    EXPECT_EQ(Enter(octets, L"0a1b"), L"0A1B");
    EXPECT_EQ(Enter(octets, L"0a"), L"!length 2");
    EXPECT_EQ(Enter(octets, L"0a1g"), L"!##FF_OCTET_PARAMETER_INVALID_FORMAT");
    EXPECT_THROW(octets.GetValueWrapper().SetValueText(L"001122"), std::runtime_error);
    EXPECT_THROW(octets.SetDefaultText(L"0a1b"), std::invalid_argument);
    octets.ApplyDefaultValue();
    EXPECT_EQ(Stored(octets), L"0000");
}

TEST_F(Strings, AValueArrayIsWrittenWhollyOrNotAtAll)
{
    const ParameterId element = Number(EValueType::EUInt16).GetIdentifier();
    auto& array = Add<CFFValueArray>(element, 3u);
    memory.BeginEdit();
    array.SetElement(1, std::vector<uint8_t>{0x11, 0x22}, L"kept");
    // A count, then pairs of index and bytes, each closed by a semicolon. Element 1 is not named
    // and keeps 1122.
    EXPECT_EQ(Enter(array, L"2;0:0A0B;2:FFFF;"), L"0A0B1122FFFF");
    EXPECT_EQ(array.GetElementDescription(1), L"kept");
    EXPECT_FALSE(array.GetValueWrapper().IsUnchanged());

    // Some of these begin with a good pair, 0:0102. Enter checks that it was not written, so the
    // whole text has to be parsed before an element changes.
    for (const wchar_t* input : {L"", L"1;0:0102", L"2;0:0102;3:0102;", L"2;0:0102;1:01;", L"1;x:0102;", L"1;0102;"})
        EXPECT_EQ(Enter(array, input), L"!Invalid value string!") << input;
    EXPECT_THROW(array.GetElementValue(3), std::runtime_error);
    EXPECT_NE(ERROR_OF(Add<CFFValueArray>(ParameterId(999), 3u)), 0);
}

TEST_F(Strings, TheBooleanShowsWordsAndTakesNumbers)
{
    auto& flag = Add<CFmsBooleanParameter>();
    EXPECT_EQ(Enter(flag, L"255"), L"true");
    // Input takes 255 and 0, but neither 1 nor the word the parameter shows; a received 01 still
    // shows as true.
    EXPECT_EQ(Enter(flag, L"1"), L"!##EDMERROR_INVALID_NUMBER_FORMAT");
    EXPECT_EQ(Enter(flag, L"false"), L"!##EDMERROR_INVALID_NUMBER_FORMAT");
    EXPECT_EQ(Enter(flag, L"0"), L"false");
    EXPECT_EQ(Receive(flag, L"01"), L"true");
}
