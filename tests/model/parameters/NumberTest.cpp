/*
 * Tests how numeric and enumeration parameters turn text into bytes and bytes back into text.
 * Enter sends a text through parsing, range test, scaling and rounding and returns the value as
 * shown, or "!" with the refusal. Stored and Receive look at the same value from the byte side.
 * The range message is set to print its two bounds, so a refusal also proves which range was
 * named.
 */
#include "tests/model/parameters/MemoryFixture.h"
#include "tests/support/ErrorOf.h"

#include <cmath>

using enum EValueType;

class Numbers : public MemoryFixture
{
protected:
    Numbers() { GetLanguageSupport().SetText(L"EDMERROR_ENGINEERING_VALUE_OUT_OF_RANGE", L"%.10g to %.10g"); }
};

TEST_F(Numbers, EveryTypeStoresItsLimitsAndRefusesWhatLiesBeyond)
{
    const struct
    {
        EValueType type;
        // The limits serve both as input and as expected display. The bytes are little-endian, so
        // -32768 (hex 8000) is stored as 0080. 4294967297 would wrap to 1 in 32 bits, and 127.5 is
        // beyond 127 before any rounding.
        const wchar_t *lowest, *lowestBytes, *highest, *highestBytes, *below, *above;
    } cases[] = {
        {EUInt8, L"0", L"00", L"255", L"FF", L"-1", L"300"},
        {EUInt16, L"0", L"0000", L"65535", L"FFFF", L"-1", L"65536"},
        {EUInt24, L"0", L"000000", L"16777215", L"FFFFFF", L"-1", L"16777216"},
        {EUInt32, L"0", L"00000000", L"4294967295", L"FFFFFFFF", L"-1", L"4294967297"},
        {EInt8, L"-128", L"80", L"127", L"7F", L"-129", L"127.5"},
        {EInt16, L"-32768", L"0080", L"32767", L"FF7F", L"-32769", L"32768"},
        {EInt24, L"-8388608", L"000080", L"8388607", L"FFFF7F", L"-8388609", L"8388608"},
        {EInt32, L"-2147483648", L"00000080", L"2147483647", L"FFFFFF7F", L"-2147483649", L"1e300"},
    };
    for (const auto& c : cases) {
        CNumericParameter& number = Number(c.type);
        const std::wstring refusal = std::wstring(L"!") + c.lowest + L" to " + c.highest;
        EXPECT_EQ(Enter(number, c.lowest), c.lowest);
        EXPECT_EQ(Stored(number), c.lowestBytes);
        EXPECT_EQ(Enter(number, c.highest), c.highest);
        EXPECT_EQ(Stored(number), c.highestBytes);
        EXPECT_EQ(Enter(number, c.below), refusal);
        EXPECT_EQ(Enter(number, c.above), refusal);
        EXPECT_EQ(number.GetMinText(), c.lowest);
        EXPECT_EQ(number.GetMaxText(), c.highest);
        EXPECT_EQ(number.GetWireOrder(), EWireOrder::Reversed);
    }
    EXPECT_FALSE(Number(EFloat).SetFromEngineeringValue(L"1e39"));
    // The unsigned types take 1+2+3+4 bytes, the signed ones the same and the float 4: 24 in all,
    // with no padding between values.
    EXPECT_EQ(memory.GetBuffer(EBuffer::Primary).GetLength(), 24u);
}

TEST_F(Numbers, InputIsRangeTestedBeforeItIsRounded)
{
    auto& number = *factory.CreateNumericParameterWithRange(1, L"N", EInt16, -10, 10);
    number.AddRange(20, 30);
    // Halves round away from zero. 10.4 would round into the range and is still refused; 15 lies
    // in the gap between the two ranges, and the message names the first.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"2.5", L"3"}, {L"-2.5", L"-3"}, {L" 25", L"25"}, {L"10.4", L"!-10 to 10"}, {L"15", L"!-10 to 10"}};
    for (const auto& [input, answer] : cases)
        EXPECT_EQ(Enter(number, input), answer);
    // A leading blank passes, a trailing one does not. 1e999 overflows a double and is a format
    // error, unlike 1e300 above, which is a range error.
    for (const wchar_t* input : {L"", L"1 ", L"1x", L"nan", L"inf", L"0x1", L"1e999"})
        EXPECT_EQ(Enter(number, input), L"!##EDMERROR_INVALID_NUMBER_FORMAT") << input;
}

TEST_F(Numbers, ScalingAppliesToInputDisplayBoundsAndDefault)
{
    auto& number = *factory.CreateNumericParameterWithOptions(1, L"N", EUInt8, 0, 100, 10, 70);
    // The default is given as a displayed value: 70 divided by the factor 10 is stored as 7.
    // Likewise 25 becomes 2.5, rounds to 3 and shows as 30.
    EXPECT_EQ(Stored(number), L"07");
    EXPECT_EQ(Enter(number, L"25"), L"30");
    number.SetOffset(2);
    // The offset is added before the factor: (3 + 2) * 10 = 50. The maximum is shown as 100 * 10,
    // without the offset.
    EXPECT_EQ(number.GetEngineeringValue(), L"50");
    EXPECT_EQ(number.GetMaxText(), L"1000");

    number.SetDefaultValue(5000);
    number.ApplyDefaultValue();
    // 5000 / 10 - 2 = 498 lies above 100, so the default is not applied and the 3 stays.
    EXPECT_EQ(Stored(number), L"03");
}

TEST_F(Numbers, FormatsChooseTheirOwnConversion)
{
    const struct
    {
        EValueType type;
        // A result that rounds to zero loses its minus sign. Under %d a float is cut, not rounded,
        // and 3e9 ends at the lowest int. Under %u, -1 is widened to 32 bits even for EInt8. The
        // letter case of exponents and hex digits does not follow the format. %s%n comes back as
        // plain text, since printf would take its arguments for pointers.
        const wchar_t* format;
        double value;
        const wchar_t* text;
    } cases[] = {
        {EFloat, L"", 31.5, L"31.50"},         {EFloat, L"", -0.001, L"0.00"},
        {EDouble, L"", 1e9, L"1000000000.00"}, {EDouble, L"%.3g", -2e9, L"-2E+009"},
        {EFloat, L"%.1f", 1.26, L"1.3"},       {EFloat, L"%d", -7.9, L"-7"},
        {EDouble, L"%d", 3e9, L"-2147483648"}, {EDouble, L"%u", -1, L"4294967295"},
        {EFloat, L"%.1E", 1500, L"1.5e+003"},  {EUInt16, L"%.4X", 255, L"00ff"},
        {EInt8, L"%u", -1, L"4294967295"},     {EInt8, L"", -1, L"-1"},
        {EUInt8, L"%.2f", 7, L"7.00"},         {EUInt8, L"%s%n", 7, L"%s%n"},
    };
    for (const auto& c : cases) {
        CNumericParameter& number = Number(c.type);
        number.SetFormat(c.format);
        EXPECT_EQ(number.FormatEngineeringValue(c.value), c.text) << c.format;
    }
}

TEST_F(Numbers, ADeviceValueIsNeverClampedButFailsTheCheck)
{
    auto& number = *factory.CreateNumericParameterWithRange(1, L"N", EFloat, 0, 40);
    // As little-endian floats these are a NaN, plus infinity, minus infinity and 100. The display
    // keeps them apart, and each fails the check against 0 to 40.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"0000C07F", L"-/-"}, {L"0000807F", L">>>"}, {L"000080FF", L"<<<"}, {L"0000C842", L"100.00"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Receive(number, bytes), text);
        EXPECT_EQ(number.CheckValue().errorText, L"0 to 40");
    }
    EXPECT_EQ(Receive(number, L"0000FC41"), L"31.50");
    EXPECT_TRUE(number.CheckValue());
}

TEST_F(Numbers, ChangingOneParametersOptionsLeavesItsTwinAlone)
{
    auto& changed = *factory.CreateNumericParameterWithRange(1, L"A", EUInt8, 0, 255);
    auto& twin = *factory.CreateNumericParameterWithRange(2, L"B", EUInt8, 0, 255);
    // Equal options are one shared object, so a setter has to give its parameter a copy first, or
    // twin would change too.
    EXPECT_EQ(&changed.GetOptions(), &twin.GetOptions());
    changed.SetRangeMax(40);
    EXPECT_FALSE(changed.IsFullTypeRange());
    EXPECT_TRUE(twin.IsFullTypeRange());
    EXPECT_EQ(ERROR_OF(changed.SetRangeMin(1, 1)), 513);

    auto& open = *factory.CreateNumericParameter(3, L"C", EInt16);
    open.SetRangeMin(5);
    EXPECT_EQ(open.GetMinText() + L" " + open.GetMaxText(), L"5 32767");
}

TEST_F(Numbers, TypedAccessorsIgnoreOrRefuseWhatDoesNotFit)
{
    CValueWrapper& byte = Number(EUInt8).GetValueWrapper();
    byte.SetUInt32(255);
    // The accessors differ: SetInt8 on this unsigned value raises nothing, while 256 through
    // SetUInt32 raises a range error.
    byte.SetInt8(-1);
    EXPECT_THROW(byte.SetUInt32(256), std::range_error);
    EXPECT_THROW(byte.GetFloat(), std::runtime_error);
    EXPECT_THROW(byte.SetValueText(L"1"), std::runtime_error);
    EXPECT_EQ(byte.GetInt32(), 255);

    CValueWrapper& small = Number(EInt8).GetValueWrapper();
    small.SetInt32(-128);
    small.SetInt32(-129);
    small.SetInt32(128);
    EXPECT_EQ(small.GetValueText(), L"-128");

    EXPECT_THROW(Number(EInt24).GetValueWrapper().SetInt32(-8388609), std::range_error);

    auto& counter = Add<CUInt32Parameter>();
    counter.SetValue(4294967295);
    counter.Increment();
    EXPECT_EQ(counter.GetValue(), 0u);
}

TEST_F(Numbers, ABigEndianBufferStoresEachValueReversed)
{
    memory.GetBuffer(EBuffer::Primary).SetByteOrder(EByteOrder::BigEndian);
    EXPECT_EQ(Enter(Number(EInt24), L"-2"), L"-2");
    EXPECT_EQ(Enter(Number(EFloat), L"31.5"), L"31.50");
    // High byte first: -2 is FFFFFE and 31.5 is 41FC0000. The shown texts do not depend on the
    // byte order.
    EXPECT_EQ(memory.GetBuffer(EBuffer::Primary).ToHexString(), L"FFFFFE41FC0000");
}

TEST_F(Numbers, AnEnumerationTakesOnlyItsEntries)
{
    auto& mode = Add<CEnum8Parameter>();
    mode.ApplyDefaultValue();
    EXPECT_EQ(mode.GetCurrentValueLabel(), L"UNKNOWN_VALUE");
    mode.AddPossibleValue(16, L"first", L"help");
    // Cut to eight bits, 0x1FF becomes 255, which is found below at index 1. The second entry for
    // 16 does not replace the first, and that first entry is the default.
    mode.AddPossibleValue(0x1FF, L"cut", L"");
    mode.AddPossibleValue(16, L"second", L"");
    mode.ApplyDefaultValue();
    EXPECT_EQ(mode.GetCurrentValueLabel(), L"first");

    EXPECT_EQ(Enter(mode, L""), L"!##ENUMPARAMETER_EMPTY_STRING");
    EXPECT_EQ(Enter(mode, L"5"), L"!##ENUMPARAMETER_VALUE_NOT_DEFINED");
    // 256 and -1 do not fit eight bits, which is a different refusal from that of 5, a fitting
    // value without an entry.
    EXPECT_EQ(Enter(mode, L"256"), L"!##ENUMPARAMETER_INVALID_VALUE");
    EXPECT_EQ(Enter(mode, L"-1"), L"!##ENUMPARAMETER_INVALID_VALUE");
    EXPECT_EQ(mode.GetValueState(), EValueState::Initial);
    EXPECT_EQ(Enter(mode, L"255"), L"255");
    EXPECT_EQ(mode.GetCurrentValueIndex(), 1u);
    EXPECT_EQ(mode.GetValueState(), EValueState::Edited);
    // Receiving the value already held still moves the state on from Edited.
    Receive(mode, L"FF");
    EXPECT_EQ(mode.GetValueState(), EValueState::Received);
}

TEST_F(Numbers, ABitEnumerationTakesAnyBitsOfItsWidth)
{
    auto& bits = Add<CBitEnum24Parameter>();
    EXPECT_EQ(Enter(bits, L"12"), L"12");
    EXPECT_EQ(Enter(bits, L"16777216"), L"!##ENUMPARAMETER_INVALID_VALUE");
    bits.ApplyDefaultValue();
    EXPECT_EQ(Stored(bits), L"000000");

    auto& word = Add<CBitEnum16Parameter>();
    // Sixteen bits of 0x1FF00 are kept, so FF00 is stored, low byte first.
    word.SetDefaultValue(0x1FF00);
    word.ApplyDefaultValue();
    EXPECT_EQ(Stored(word), L"00FF");
}

TEST_F(Numbers, AddingToASharedListCopiesIt)
{
    const CPossibleEnumValue shared[] = {{1, L"one", L""}};
    auto& extended = Add<CBitEnum8Parameter>();
    auto& plain = Add<CBitEnum8Parameter>();
    extended.SharePossibleValues(shared);
    plain.SharePossibleValues(shared);
    // The list has to be copied before it grows; otherwise plain would know the value 2 as well.
    extended.AddPossibleValue(2, L"two", L"");
    EXPECT_EQ(extended.GetValueLabel(1) + extended.GetValueLabel(2), L"onetwo");
    EXPECT_EQ(plain.GetValueStatus(2), EValueStatus::Error);
    EXPECT_THROW(plain.GetPossibleValue(1), std::runtime_error);
}
