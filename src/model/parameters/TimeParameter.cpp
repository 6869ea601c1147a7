#include "model/parameters/TimeParameter.h"

#include "base/text/Format.h"
#include "model/parameters/DateTimeFormat.h"
#include "model/parameters/ScanIntegers.h"

#include <ctime>

namespace {

constexpr uint32_t kMillisecondsSize = 4;
constexpr uint32_t kDaysSize = 2;

constexpr wchar_t kTimeOfDayFormat[] = L"%02d:%02d:%02d.%03d";
constexpr wchar_t kDurationFormat[] = L"%dDays-%02d:%02d:%02d.%03d";

constexpr CDateTimeFormat kEpoch{.year = 1984, .month = 1, .day = 1};
constexpr int kTmBaseYear = 1900;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr uint32_t kMillisecondsPerSecond = 1000;

// Negative when the library cannot convert it.
int64_t LocalSeconds(const CDateTimeFormat& time)
{
    std::tm fields{.tm_sec = time.second,
                   .tm_min = time.minute,
                   .tm_hour = time.hour,
                   .tm_mday = time.day,
                   .tm_mon = time.month - 1,
                   .tm_year = time.year - kTmBaseYear,
                   .tm_isdst = -1};
    return _mktime64(&fields);
}

std::wstring FormatDateAndTime(DayTime time)
{
    const __time64_t instant =
        LocalSeconds(kEpoch) + time.days * kSecondsPerDay + time.milliseconds / kMillisecondsPerSecond;
    const uint32_t millisecond = time.milliseconds % kMillisecondsPerSecond;
    std::tm local{};
    if (_localtime64_s(&local, &instant) != 0)
        return Format(CDateTimeFormat::kFormat, 0, 0, 0, -1, -1, -1, millisecond);
    return Format(CDateTimeFormat::kFormat, local.tm_year + kTmBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, millisecond);
}

// The hours are not reduced to a day.
std::wstring FormatTimeOfDay(uint32_t milliseconds)
{
    const uint32_t seconds = milliseconds / kMillisecondsPerSecond;
    return Format(kTimeOfDayFormat, seconds / 60 / 60, seconds / 60 % 60, seconds % 60,
                  milliseconds % kMillisecondsPerSecond);
}

std::optional<DayTime> MakeDayTime(int64_t days, int64_t secondOfDay, int64_t millisecond)
{
    if (days < 0 || days > DayTime::kMaxDays)
        return std::nullopt;
    return DayTime{static_cast<uint32_t>(secondOfDay * kMillisecondsPerSecond + millisecond),
                   static_cast<uint16_t>(days)};
}

std::optional<DayTime> ParseDateAndTime(std::wstring_view text)
{
    const auto fields = ScanIntegers(text, CDateTimeFormat::kFormat);
    if (!fields)
        return std::nullopt;
    const auto time = CDateTimeFormat::FromFields(*fields);
    if (time.year < kEpoch.year || !time.IsValid())
        return std::nullopt;
    const int64_t seconds = LocalSeconds(time) - LocalSeconds(kEpoch);
    if (seconds < 0)
        return std::nullopt;
    return MakeDayTime(seconds / kSecondsPerDay, seconds % kSecondsPerDay, fields->back());
}

// For a format that ends with hour, minute, second and millisecond, and may have the days before them.
std::optional<DayTime> ParseTimeSpan(std::wstring_view text, std::wstring_view format)
{
    constexpr size_t kClockFields = 4;
    const auto fields = ScanIntegers(text, format);
    if (!fields)
        return std::nullopt;
    const auto clock = std::span(*fields).last(kClockFields);
    const int64_t onFirstDay[] = {kEpoch.year, kEpoch.month, kEpoch.day, clock[0], clock[1], clock[2], clock[3]};
    const auto time = CDateTimeFormat::FromFields(onFirstDay);
    if (!time.IsValid())
        return std::nullopt;
    const int64_t days = fields->size() > kClockFields ? fields->front() : 0;
    return MakeDayTime(days, (time.hour * 60 + time.minute) * 60 + time.second, fields->back());
}

} // namespace

CTimeParameter::CTimeValueWrapper::CTimeValueWrapper(IVirtualMemory& memory, ParameterId id, EValueType type)
    : CValueWrapper(memory, id, type, kMillisecondsSize + kDaysSize)
{}

std::wstring CTimeParameter::CTimeValueWrapper::GetValueText() const
{
    const DayTime time = GetTime();
    return Format(L"%d-%d", time.milliseconds, time.days);
}

uint32_t CTimeParameter::CTimeValueWrapper::GetTime32() const
{
    return static_cast<uint32_t>(ReadUnsigned(0, kMillisecondsSize));
}

void CTimeParameter::CTimeValueWrapper::SetTime32(uint32_t milliseconds)
{
    WriteUnsigned(0, kMillisecondsSize, milliseconds);
    ReportChange();
}

uint16_t CTimeParameter::CTimeValueWrapper::GetTime16() const
{
    return static_cast<uint16_t>(ReadUnsigned(kMillisecondsSize, kDaysSize));
}

void CTimeParameter::CTimeValueWrapper::SetTime16(uint16_t days)
{
    WriteUnsigned(kMillisecondsSize, kDaysSize, days);
    ReportChange();
}

DayTime CTimeParameter::CTimeValueWrapper::GetTime() const
{
    const std::scoped_lock hold(GetLock());
    return {GetTime32(), GetTime16()};
}

void CTimeParameter::CTimeValueWrapper::SetTime(DayTime time)
{
    const std::scoped_lock hold(GetLock());
    WriteUnsigned(0, kMillisecondsSize, time.milliseconds);
    SetTime16(time.days);
}

CTimeParameter::CTimeParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, ETimeMode mode)
    : CPrimitiveParameter(memory, name, id, EValueType::ETime), m_value(memory, id, EValueType::ETime), m_mode(mode)
{}

std::wstring CTimeParameter::GetEngineeringValue() const
{
    const DayTime time = m_value.GetTime();
    switch (m_mode) {
    case ETimeMode::DateAndTime:
        return FormatDateAndTime(time);
    case ETimeMode::TimeOfDay:
        return FormatTimeOfDay(time.milliseconds);
    case ETimeMode::Duration:
        return Format(L"%dDays-%s", time.days, FormatTimeOfDay(time.milliseconds));
    default:
        return {};
    }
}

InputResult CTimeParameter::SetFromEngineeringValue(std::wstring_view text)
{
    std::optional<DayTime> time;
    switch (m_mode) {
    case ETimeMode::DateAndTime:
        time = ParseDateAndTime(text);
        break;
    case ETimeMode::TimeOfDay:
        time = ParseTimeSpan(text, kTimeOfDayFormat);
        break;
    case ETimeMode::Duration:
        time = ParseTimeSpan(text, kDurationFormat);
        break;
    default:
        return InputResult::Refused({});
    }
    if (!time)
        return InputResult::RefusedWithKey(L"TIMEPARAMETER_INVALID_TIME_FORMAT");
    m_value.SetTime(*time);
    return InputResult::Accepted();
}

void CTimeParameter::ApplyDefaultValue()
{
    m_value.SetTime({});
}
