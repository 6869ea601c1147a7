#include "model/parameters/NumericParameter.h"

#include "base/errors/BaseException.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"

#include <algorithm>
#include <cmath>

namespace {

// Floating values beyond this are shown with an exponent unless the format says otherwise.
constexpr double kLargestPlainValue = 1e9;

const CNumericOptions& NoOptions()
{
    static const CNumericOptions none;
    return none;
}

// What does not fit, or is no number, becomes the lowest value.
template <class Integer>
Integer Truncate(double value)
{
    constexpr Integer kLowest = std::numeric_limits<Integer>::min();
    const double whole = std::trunc(value);
    return whole >= double{kLowest} && whole < -double{kLowest} ? static_cast<Integer>(whole) : kLowest;
}

uint32_t Low32Bits(double value)
{
    return static_cast<uint32_t>(Truncate<int64_t>(value));
}

bool HasLetter(std::wstring_view format, wchar_t letter)
{
    const size_t position = format.find(letter);
    return position != std::wstring_view::npos && position > 0;
}

std::wstring FormatFloating(std::wstring_view format, double value)
{
    if (format.empty() || HasLetter(format, L'g')) {
        const std::wstring text = Format(std::abs(value) > kLargestPlainValue ? L"%G" : L"%01.2f", value);
        return text == L"-0.00" ? L"0.00" : text;
    }
    if (HasLetter(format, L'f'))
        return Format(format, value);
    if (HasLetter(format, L'u') && !HasLetter(format, L'd'))
        return Format(format, Low32Bits(value));
    if (HasLetter(format, L'd') || HasLetter(format, L'x'))
        return Format(format, Truncate<int32_t>(value));
    return Format(format, value);
}

std::wstring FormatInteger(std::wstring_view format, double value, bool isSigned)
{
    if (format.empty())
        format = isSigned ? L"%d" : L"%u";
    if (HasLetter(format, L'f'))
        return Format(format, value);
    const bool asUnsigned = HasLetter(format, L'u') && !HasLetter(format, L'd') && !HasLetter(format, L'x');
    return isSigned && !asUnsigned ? Format(format, Truncate<int32_t>(value)) : Format(format, Low32Bits(value));
}

std::wstring OutOfRangeText(const CNumericRange& range)
{
    return Format(TranslateText(L"EDMERROR_ENGINEERING_VALUE_OUT_OF_RANGE"), range.lower, range.upper);
}

CNumericRange TypeRange(EValueType type)
{
    const NumericType& numeric = GetNumericType(type);
    return {numeric.lowest, numeric.highest};
}

CNumericRange& RangeAt(std::vector<CNumericRange>& ranges, size_t position)
{
    if (position >= ranges.size())
        throw CBaseException(EError::InvalidIndex, Format(L"No range at position %u", position));
    return ranges[position];
}

} // namespace

CNumericParameter::CNumericParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, EValueType type)
    : CPrimitiveParameter(memory, name, id, type, EWireOrder::Reversed), m_value(memory, id, type),
      m_options(&NoOptions())
{}

double CNumericParameter::ToEngineeringValue(double raw) const
{
    return GetFactor() * (raw + GetOffset());
}

double CNumericParameter::ToRawValue(double engineeringValue) const
{
    return engineeringValue / GetFactor() - GetOffset();
}

std::wstring CNumericParameter::GetEngineeringValue() const
{
    const double value = ToEngineeringValue(GetRawValue());
    if (GetValueFamily(GetValueType()) == EValueFamily::Floating && !std::isfinite(value))
        return std::isnan(value) ? L"-/-" : value > 0 ? L">>>" : L"<<<";
    return FormatEngineeringValue(value);
}

std::wstring CNumericParameter::FormatEngineeringValue(double engineeringValue) const
{
    const EValueFamily family = GetValueFamily(GetValueType());
    return family == EValueFamily::Floating
               ? FormatFloating(GetFormat(), engineeringValue)
               : FormatInteger(GetFormat(), engineeringValue, family == EValueFamily::Signed);
}

InputResult CNumericParameter::SetFromEngineeringValue(std::wstring_view text)
{
    const auto number = TryParseNumber<double>(text);
    return number ? SetFromNumber(*number) : InputResult::Refused(GetInvalidNumberText());
}

InputResult CNumericParameter::SetFromNumber(double engineeringValue)
{
    const auto violated = Store(engineeringValue);
    return violated ? InputResult::Refused(OutOfRangeText(*violated)) : InputResult::Accepted();
}

void CNumericParameter::ApplyDefaultValue()
{
    Store(GetOptions().defaultValue);
}

std::optional<CNumericRange> CNumericParameter::Store(double engineeringValue)
{
    double raw = ToRawValue(engineeringValue);
    if (!IsInRange(raw))
        return GetFirstRange();
    if (GetValueFamily(GetValueType()) != EValueFamily::Floating)
        raw = std::round(raw);
    if (!GetNumericType(GetValueType()).Holds(raw))
        return TypeRange(GetValueType());
    m_value.Store(raw);
    return std::nullopt;
}

void CNumericParameter::SetOptions(const CNumericOptions& options)
{
    m_options = &options.Share();
    NotifyPropertyChanged();
}

template <class T>
void CNumericParameter::SetOption(T CNumericOptions::*option, T value)
{
    CNumericOptions options = GetOptions();
    options.*option = std::move(value);
    SetOptions(options);
}

void CNumericParameter::SetFormat(std::wstring_view format)
{
    SetOption(&CNumericOptions::format, CSharedText(CStringUtilities::ToLower(format)));
}

void CNumericParameter::SetEditFormat(std::wstring_view format)
{
    SetOption(&CNumericOptions::editFormat, CSharedText(format));
}

void CNumericParameter::SetFactor(double factor)
{
    SetOption(&CNumericOptions::factor, factor);
}

void CNumericParameter::SetOffset(double offset)
{
    SetOption(&CNumericOptions::offset, offset);
}

void CNumericParameter::SetDefaultValue(double engineeringValue)
{
    SetOption(&CNumericOptions::defaultValue, engineeringValue);
}

std::optional<CNumericRange> CNumericParameter::GetFirstRange() const
{
    const auto ranges = GetRanges();
    return ranges.empty() ? std::nullopt : std::optional(ranges.front());
}

void CNumericParameter::AddRange(CNumericRange range)
{
    CNumericOptions options = GetOptions();
    options.ranges.push_back(range);
    m_options = &options.Share();
}

void CNumericParameter::SetRanges(std::vector<CNumericRange> ranges)
{
    SetOption(&CNumericOptions::ranges, std::move(ranges));
}

void CNumericParameter::SetRangeMin(double lower, size_t position)
{
    auto ranges = GetOptions().ranges;
    if (ranges.empty())
        ranges.push_back({.lower = lower});
    else
        RangeAt(ranges, position).lower = lower;
    SetRanges(std::move(ranges));
}

void CNumericParameter::SetRangeMax(double upper, size_t position)
{
    auto ranges = GetOptions().ranges;
    RangeAt(ranges, position).upper = upper;
    SetRanges(std::move(ranges));
}

bool CNumericParameter::IsInRange(double raw) const
{
    const auto ranges = GetRanges();
    return ranges.empty() ||
           std::ranges::any_of(ranges, [raw](const auto& range) { return range.lower <= raw && raw <= range.upper; });
}

bool CNumericParameter::IsFullTypeRange() const
{
    const auto ranges = GetRanges();
    return ranges.empty() || (ranges.size() == 1 && ranges.front() == TypeRange(GetValueType()));
}

InputResult CNumericParameter::CheckValue()
{
    const double raw = GetRawValue();
    if (std::isnan(raw) || (std::isinf(raw) && GetValueType() == EValueType::EFloat) || !IsInRange(raw))
        return InputResult::Refused(GetOutOfRangeText());
    return ValidateValue();
}

std::wstring CNumericParameter::GetMinText(const CNumericRange& range) const
{
    const double bound = range.lower;
    return bound == CNumericRange::kNoLowerBound ? CConversions::to_string(TypeRange(GetValueType()).lower)
                                                 : FormatEngineeringValue(bound * GetFactor());
}

std::wstring CNumericParameter::GetMaxText(const CNumericRange& range) const
{
    const double bound = range.upper;
    return bound == CNumericRange::kNoUpperBound ? CConversions::to_string(TypeRange(GetValueType()).upper)
                                                 : FormatEngineeringValue(bound * GetFactor());
}

std::wstring CNumericParameter::GetOutOfRangeText() const
{
    return OutOfRangeText(GetFirstRange().value_or(TypeRange(GetValueType())));
}

std::wstring CNumericParameter::GetInvalidNumberText()
{
    return TranslateText(L"EDMERROR_INVALID_NUMBER_FORMAT");
}
