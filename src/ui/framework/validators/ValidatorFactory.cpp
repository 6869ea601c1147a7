/*
 * Builds the validator that a control's XML description asks for. The type attribute of its
 * Validator element selects a whole-number or floating range, and other types go to the extension,
 * if one is set. Null means that there is nothing to check with.
 */
#include "ui/framework/validators/ValidatorFactory.h"

#include "base/errors/Guard.h"
#include "base/text/NumberParser.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/validators/ValidatorNumericRange.h"

#include <algorithm>

using CGlobalUtilities::GetNodeValue;

namespace {

// Compared as exact, case-sensitive names; a value type not listed here gets the signed range.
constexpr std::wstring_view kUnsignedTypes[] = {L"EUInt8",  L"EUInt16", L"EUInt24", L"EUInt32",
                                                L"EUInt40", L"EUInt48", L"EUInt56", L"EUInt64"};

template <class Number>
std::unique_ptr<IValidator> CreateRange(const CXMLNode& validator, const ITextResource* texts)
{
    // A missing or empty attribute takes the fallback, so a limit left out does not restrict.
    const auto read = [&](std::wstring_view query, Number fallback) {
        const std::wstring text = GetNodeValue(validator, query);
        return text.empty() ? fallback : ParseNumber<Number>(text);
    };
    using Limits = std::numeric_limits<Number>;
    // For a floating type, min() is the smallest positive number, so infinity serves as the open
    // limit. With only max="10", uint64_t gives 0 to 10 and double gives minus infinity to 10.
    // Floating ranges ignore the step attribute and use 0.
    constexpr bool kWhole = Limits::is_integer;
    return std::make_unique<CRangeValidator<Number>>(read(L"./@min", kWhole ? Limits::min() : -Limits::infinity()),
                                                     read(L"./@max", kWhole ? Limits::max() : Limits::infinity()),
                                                     kWhole ? read(L"./@step", 0) : 0, texts);
}

bool IsUnsigned(const CXMLNode& control)
{
    return std::ranges::count(kUnsignedTypes, GetNodeValue(control, L"./@valueType")) != 0;
}

} // namespace

CValidatorFactory& CValidatorFactory::Instance()
{
    static CValidatorFactory factory;
    return factory;
}

std::unique_ptr<IValidator> CValidatorFactory::CreateValidator(const CXMLNode& control,
                                                               const ITextResource* texts) const
{
    const auto create = [&]() -> std::unique_ptr<IValidator> {
        const CXMLNode validator = control.Select(L"./Validator");
        if (!validator)
            return nullptr;
        const std::wstring type = GetNodeValue(validator, L"./@type");
        // Two types are needed because neither covers the other: 18446744073709551615 fits only
        // uint64_t, and -1 only int64_t.
        if (type == L"numericRange")
            return (IsUnsigned(control) ? CreateRange<uint64_t> : CreateRange<int64_t>)(validator, texts);
        if (type == L"numericRange_double")
            return CreateRange<double>(validator, texts);
        // Read once, so the test and the call use the same pointer.
        IValidatorFactoryExtension* extension = m_extension;
        return extension ? extension->CreateValidator(control, texts) : nullptr;
    };
    // A failure while building ends in null, the same answer as for a control without a Validator
    // element.
    return Guard(create, [] { return nullptr; });
}
