/*
 * Checks how a Validator element in the description of a control becomes a validator, and which
 * verdict and message it gives. A table runs values through whole and floating ranges, and further
 * tests cover descriptions that give no validator, the texts used for messages, and an extension
 * for unknown types. The extension test has a factory of its own, so that its extension does not
 * reach the shared instance used by the other tests.
 */
#include "tests/ui/controls/ControlsFixture.h"
#include "ui/framework/validators/ValidatorFactory.h"
#include "ui/framework/validators/ValidatorNumericRange.h"

namespace {

const CTextProvider kEnglish{};

// The value type belongs to the control element, while type, limits and step belong to the
// Validator inside it. A null texts is allowed and leaves the messages empty.
std::unique_ptr<IValidator> Create(std::wstring_view valueType, std::wstring_view attributes,
                                   const ITextResource* texts = &kEnglish)
{
    return CValidatorFactory::Instance().CreateValidator(
        Element(Format(L"<C valueType='%s'><Validator %s/></C>", valueType, attributes)), texts);
}

TEST(Validator, ValuesGetTheVerdictOfTheirKindAndRange)
{
    constexpr wchar_t kNotWhole[] = L"Input is not a valid whole number";
    constexpr wchar_t kNotReal[] = L"Input is not a valid floating number";
    // The step counts from zero, not from min: with min -95 and step 10, -20 passes and -95 does
    // not. Leading space and a plus sign are read, trailing space is not. The lowest 64-bit value
    // is tried with step -1 because a plain remainder of the two overflows in C++. An empty max
    // sets no limit, an unreadable step is ignored for floating ranges but not for whole ones, and
    // a missing min appears as -inf.
    const struct
    {
        const wchar_t *valueType, *attributes;
        // Pairs of value and expected message; an empty message means that the value passes.
        std::vector<std::pair<const wchar_t*, const wchar_t*>> verdicts;
    } cases[] = {
        {L"EUInt16",
         L"type='numericRange' min='0' max='100' step='5'",
         {{L"17", L"Input value must be divisible by 5"},
          {L"15", L""},
          {L"100", L""},
          {L"105", L"Numeric value must be within 0 and 100"},
          {L"-1", kNotWhole}}},
        {L"EInt16",
         L"type='numericRange' min='-95' max='100' step='10'",
         {{L"-20", L""},
          {L" +10", L""},
          {L"-95", L"Input value must be divisible by 10"},
          {L"-100", L"Numeric value must be within -95 and 100"},
          {L"10 ", kNotWhole},
          {L"", kNotWhole}}},
        {L"", L"type='numericRange' step='-1'", {{L"-9223372036854775808", L""}, {L"9223372036854775808", kNotWhole}}},
        {L"EUInt64", L"type='numericRange' max=''", {{L"18446744073709551615", L""}}},
        {L"",
         L"type='numericRange_double' min='0.5' max='1.5' step='x'",
         {{L"1.5", L""},
          {L"5e-1", L""},
          {L"1.6", L"Numeric value must be within 0.5 and 1.5"},
          {L"1,5", kNotReal},
          {L"1e999", kNotReal}}},
        {L"",
         L"type='numericRange_double' max='2'",
         {{L"-1e300", L""}, {L"3", L"Numeric value must be within -inf and 2"}}},
    };
    for (const auto& [valueType, attributes, verdicts] : cases) {
        const auto validator = Create(valueType, attributes);
        ASSERT_TRUE(validator) << attributes;
        for (const auto& [value, message] : verdicts) {
            EXPECT_EQ(validator->Validate(value), !*message) << value;
            // One validator serves all values of a case, so a value that passes after one that
            // failed also shows that the old message is cleared.
            EXPECT_EQ(validator->GetErrorMessage(), message);
        }
    }
}

TEST(Validator, WhatCannotBeReadGivesNone)
{
    // An unsigned type cannot hold -1, a number must be read to its end, type names are
    // case-sensitive, and an empty node has no Validator to read.
    EXPECT_FALSE(Create(L"EUInt8", L"type='numericRange' min='-1'"));
    EXPECT_FALSE(Create(L"", L"type='numericRange' step='5x'"));
    EXPECT_FALSE(Create(L"", L"type='NumericRange'"));
    EXPECT_FALSE(CValidatorFactory::Instance().CreateValidator({}, nullptr));
}

TEST(Validator, EachSpeaksWithTheTextsThatItWasGiven)
{
    const auto dtm = MakeComObject<CFakeDtmObject>();
    // Just the first {min} is filled in, so the text becomes "2 > 1 {min}" and shows that a
    // placeholder is replaced once.
    dtm->texts[L"UI_TEXT_20"] = L"{max} > {min} {min}";
    CTextProvider translated;
    translated.SetBaseServices(ComPtr<IDTMBaseServices>(static_cast<IDtm*>(dtm.get())));

    constexpr wchar_t kRange[] = L"type='numericRange' min='1' max='2'";
    const auto first = Create(L"", kRange, &translated);
    const auto second = Create(L"", kRange, nullptr);
    // The second call runs because the first returns false, so both validators have judged a value
    // before their messages are read.
    EXPECT_FALSE(first->Validate(L"3") || second->Validate(L"3"));
    EXPECT_EQ(first->GetErrorMessage(), L"2 > 1 {min}");
    EXPECT_EQ(second->GetErrorMessage(), L"");
}

TEST(Validator, AnExtensionIsAskedForUnknownTypesOnly)
{
    struct Extension : IValidatorFactoryExtension
    {
        std::unique_ptr<IValidator> CreateValidator(const CXMLNode& control, const ITextResource* texts) override
        {
            // std::stoi throws on a limit that is no number, which the last check below uses to
            // make the extension fail.
            return std::make_unique<CValidatorNumericRange>(0, std::stoi(control.Attribute(L"limit")), 0, texts);
        }
    } extension;
    CValidatorFactory factory;
    factory.SetExtensionFactory(extension);
    const auto create = [&](const wchar_t* text) { return factory.CreateValidator(Element(text), nullptr); };

    // The 5 is refused by the limit of 4 that the extension sets. It passes for numericRange,
    // which has no limits here, so the extension was not asked. Without a Validator element, or
    // when the extension throws, there is simply no validator.
    EXPECT_FALSE(create(L"<C limit='4'><Validator type='own'/></C>")->Validate(L"5"));
    EXPECT_TRUE(create(L"<C limit='4'><Validator type='numericRange'/></C>")->Validate(L"5"));
    EXPECT_FALSE(create(L"<C limit='4'/>"));
    EXPECT_FALSE(create(L"<C limit='makes it throw'><Validator type='own'/></C>"));
}

} // namespace
