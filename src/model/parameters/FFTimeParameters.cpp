#include "model/parameters/FFTimeParameters.h"

#include "base/errors/Guard.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "model/parameters/DateTimeFormat.h"
#include "model/parameters/ScanIntegers.h"
#include "model/parameters/TranslatedError.h"

#include <algorithm>

namespace {

constexpr uint32_t kTimeValueSize = 8;
constexpr int kFirstTimeValueYear = 1972;

constexpr uint32_t kDateSize = 7;
constexpr wchar_t kDateFormat[] = L"%04d-%02d-%02d %02d:%02d:%02d.%03d %01d %01d";
constexpr wchar_t kInvalidDateKey[] = L"DATETIME_PARAMETER_INVALID_FORMAT";
constexpr wchar_t kInvalidDayKey[] = L"DATETIME_PARAMETER_INVALID_FORMAT_DAYOFMONTH";
constexpr int kLastDateYear = 2050;
constexpr int kSummerTimeShift = 7;
constexpr int kWeekdayShift = 5;

enum EDateField
{
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Millisecond,
    Weekday,
    SummerTime
};

struct DateFieldLimits
{
    EDateField field;
    int first;
    int last;
    const wchar_t* errorKey;
};

constexpr DateFieldLimits kDateLimits[] = {
    {Year, kLastDateYear - 99, kLastDateYear, L"FF_DATETIME_PARAMETER_INVALID_FORMAT_YEAR"},
    {Month, 1, 12, L"DATETIME_PARAMETER_INVALID_FORMAT_MONTH"},
    {Day, 1, 31, kInvalidDayKey},
    {Hour, 0, 23, L"DATETIME_PARAMETER_INVALID_FORMAT_HOUR"},
    {Minute, 0, 59, L"DATETIME_PARAMETER_INVALID_FORMAT_MINUTE"},
    {Second, 0, 59, L"FF_DATETIME_PARAMETER_INVALID_FORMAT_SECOND"},
    {Millisecond, 0, 999, L"DATETIME_PARAMETER_INVALID_FORMAT_MILLISECOND"},
    {Weekday, 1, 7, L"DATETIME_PARAMETER_INVALID_FORMAT_DAYOFWEEK"},
    {SummerTime, 0, 1, L"DATETIME_PARAMETER_INVALID_FORMAT_SU"},
};

// The milliseconds may be given signed, as they are shown, or unsigned.
std::optional<DayTime> ParseDuration(std::wstring_view text)
{
    const auto fields = ScanIntegers(text, L"%d-%d");
    if (!fields)
        return std::nullopt;
    const int64_t milliseconds = fields->front();
    const int64_t days = fields->back();
    if (milliseconds < INT32_MIN || milliseconds > UINT32_MAX || days < 0 || days > DayTime::kMaxDays)
        return std::nullopt;
    return DayTime{static_cast<uint32_t>(milliseconds), static_cast<uint16_t>(days)};
}

} // namespace

CFFTimeValueParameter::CFFTimeValueValueWrapper::CFFTimeValueValueWrapper(IVirtualMemory& memory, ParameterId id)
    : CValueWrapper(memory, id, EValueType::EFFTimeValue, kTimeValueSize)
{}

std::wstring CFFTimeValueParameter::CFFTimeValueValueWrapper::GetValueText() const
{
    return Format(L"%+d", GetUInt64());
}

void CFFTimeValueParameter::CFFTimeValueValueWrapper::SetValueText(std::wstring_view text)
{
    SetUInt64(static_cast<uint64_t>(CConversions::to_int64(text)));
}

uint64_t CFFTimeValueParameter::CFFTimeValueValueWrapper::GetUInt64() const
{
    return ReadUnsigned(0, kTimeValueSize);
}

void CFFTimeValueParameter::CFFTimeValueValueWrapper::SetUInt64(uint64_t value)
{
    if (value == GetUInt64())
        return;
    WriteUnsigned(0, kTimeValueSize, value);
    ReportChange();
}

CFFTimeValueParameter::CFFTimeValueParameter(IVirtualMemory& memory, CSharedText name, ParameterId id)
    : CPrimitiveParameter(memory, name, id, EValueType::EFFTimeValue), m_value(memory, id)
{}

std::vector<uint8_t> CFFTimeValueParameter::GetValueData() const
{
    const auto stored = m_value.GetAppliedBytes();
    return {stored.rbegin(), stored.rend()};
}

void CFFTimeValueParameter::SetTransmittedData(std::span<const uint8_t> bytes)
{
    const auto value = bytes.first(std::min<size_t>(bytes.size(), kTimeValueSize));
    CPrimitiveParameter::SetTransmittedData(std::vector(value.rbegin(), value.rend()));
}

std::wstring CFFTimeValueParameter::GetEngineeringValue() const
{
    return CDateTimeFormat::FromFFTimeValue(static_cast<int64_t>(m_value.GetUInt64())).Format();
}

InputResult CFFTimeValueParameter::SetFromEngineeringValue(std::wstring_view text)
{
    CDateTimeFormat time;
    if (GuardKeep([&] { time = CDateTimeFormat::Parse(text); }).HasError() || time.year < kFirstTimeValueYear)
        return InputResult::Refused(
            TranslateTextWithArgument(L"PARAMETER_INVALID_INPUT_FORMAT", CDateTimeFormat::kPattern));
    m_value.SetUInt64(static_cast<uint64_t>(time.ToFFTimeValue()));
    return InputResult::Accepted();
}

CFFDateAndTimeParameter::CFFDateAndTimeValueWrapper::CFFDateAndTimeValueWrapper(IVirtualMemory& memory, ParameterId id)
    : CValueWrapper(memory, id, EValueType::EFFDateAndTime, kDateSize)
{}

// The octets: milliseconds of the minute (two, the high one first), minute, summer time and hour, weekday and day,
// month, year of the century.
std::wstring CFFDateAndTimeParameter::CFFDateAndTimeValueWrapper::GetValueText() const
{
    const auto octets = GetCurrentBytes();
    const int milliseconds = octets[0] << 8 | octets[1];
    const int year = 2000 + (octets[6] & 0x7F);
    return Format(kDateFormat, year > kLastDateYear ? year - 100 : year, octets[5] & 0x3F, octets[4] & 0x1F,
                  octets[3] & 0x1F, octets[2] & 0x3F, milliseconds / 1000, milliseconds % 1000,
                  octets[4] >> kWeekdayShift, octets[3] >> kSummerTimeShift);
}

void CFFDateAndTimeParameter::CFFDateAndTimeValueWrapper::SetValueText(std::wstring_view text)
{
    if (text == GetValueText())
        return;
    const auto fields = ScanIntegers(text, kDateFormat);
    if (!fields)
        throw TranslatedError(kInvalidDateKey);

    const auto& date = *fields;
    const int64_t milliseconds = date[Second] * 1000 + date[Millisecond];
    const int64_t octets[kDateSize] = {milliseconds >> 8,
                                       milliseconds,
                                       date[Minute],
                                       date[SummerTime] << kSummerTimeShift | date[Hour],
                                       date[Weekday] << kWeekdayShift | date[Day],
                                       date[Month],
                                       date[Year] % 100};
    WriteBytes(0, std::vector<uint8_t>(std::begin(octets), std::end(octets)));
    ReportChange();
}

CFFDateAndTimeParameter::CFFDateAndTimeParameter(IVirtualMemory& memory, CSharedText name, ParameterId id)
    : CPrimitiveParameter(memory, name, id, EValueType::EFFDateAndTime), m_value(memory, id)
{}

InputResult CFFDateAndTimeParameter::SetFromEngineeringValue(std::wstring_view text)
{
    const auto fields = ScanIntegers(text, kDateFormat);
    if (!fields)
        return InputResult::RefusedWithKey(kInvalidDateKey);
    for (const auto& [field, first, last, errorKey] : kDateLimits) {
        if ((*fields)[field] < first || (*fields)[field] > last)
            return InputResult::RefusedWithKey(errorKey);
    }
    if (!CDateTimeFormat::FromFields(*fields).IsValid())
        return InputResult::RefusedWithKey(kInvalidDayKey);
    m_value.SetValueText(text);
    return InputResult::Accepted();
}

CFFDurationParameter::CFFDurationValueWrapper::CFFDurationValueWrapper(IVirtualMemory& memory, ParameterId id)
    : CTimeValueWrapper(memory, id, EValueType::EFFDuration)
{}

void CFFDurationParameter::CFFDurationValueWrapper::SetValueText(std::wstring_view text)
{
    if (const auto duration = ParseDuration(text); duration && *duration != GetTime())
        SetTime(*duration);
}

CFFDurationParameter::CFFDurationParameter(IVirtualMemory& memory, CSharedText name, ParameterId id)
    : CPrimitiveParameter(memory, name, id, EValueType::EFFDuration), m_value(memory, id)
{}

InputResult CFFDurationParameter::SetFromEngineeringValue(std::wstring_view text)
{
    if (!ParseDuration(text))
        return InputResult::RefusedWithKey(L"PARAMETER_INVALID_VALUE");
    m_value.SetValueText(text);
    return InputResult::Accepted();
}
