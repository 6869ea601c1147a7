#include "model/parameters/DateTimeFormat.h"

#include "base/errors/BaseException.h"
#include "base/text/Format.h"
#include "model/parameters/ScanIntegers.h"

#include <chrono>

namespace chrono = std::chrono;

namespace {

constexpr int kUnitsPerMillisecond = 32;
constexpr int kLastMillisecond = 999;
using Units = chrono::duration<int64_t, std::ratio<1, 1000 * kUnitsPerMillisecond>>;

constexpr chrono::sys_days kEpoch = chrono::year(1972) / 1 / 1;

chrono::year_month_day Date(int year, int month, int day)
{
    return chrono::year(year) / month / day;
}

bool IsBetween(double value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

CDateTimeFormat CDateTimeFormat::FromFields(std::span<const int64_t> fields)
{
    const auto field = [&](size_t index) { return static_cast<int>(fields[index]); };
    return {field(0), field(1), field(2), field(3), field(4), field(5), static_cast<float>(field(6))};
}

CDateTimeFormat CDateTimeFormat::Parse(std::wstring_view text)
{
    const auto fields = ScanIntegers(text, kFormat);
    if (!fields || !FromFields(*fields).IsValid())
        throw CBaseException(kPattern);
    return FromFields(*fields);
}

std::wstring CDateTimeFormat::Format() const
{
    return ::Format(kFormat, year, month, day, hour, minute, second, static_cast<int>(millisecond));
}

bool CDateTimeFormat::IsValid() const
{
    return IsBetween(month, 1, 12) && IsBetween(day, 1, 31) && Date(year, month, day).ok() && IsBetween(hour, 0, 23) &&
           IsBetween(minute, 0, 59) && IsBetween(second, 0, 59) && IsBetween(millisecond, 0, kLastMillisecond);
}

bool CDateTimeFormat::IsLeapYear(int year)
{
    return chrono::year(year).is_leap();
}

int CDateTimeFormat::GetDayOfYear() const
{
    return static_cast<int>((chrono::sys_days(Date(year, month, day)) - chrono::sys_days(Date(year, 1, 1))).count());
}

int CDateTimeFormat::GetDaysSince1972() const
{
    return static_cast<int>((chrono::sys_days(Date(year, month, day)) - kEpoch).count());
}

int64_t CDateTimeFormat::ToFFTimeValue() const
{
    const Units wholeSeconds =
        chrono::days(GetDaysSince1972()) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return wholeSeconds.count() + static_cast<int64_t>(millisecond * kUnitsPerMillisecond);
}

CDateTimeFormat CDateTimeFormat::FromFFTimeValue(int64_t value)
{
    // A device may send any 64 bits, which reach further than the library's calendar. It repeats every 400 years.
    constexpr int kCycleYears = 400;
    constexpr Units kCycle = chrono::days(146097);
    const int64_t cycles = value / kCycle.count();
    const auto instant = kEpoch + Units(value % kCycle.count());

    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(chrono::floor<chrono::seconds>(instant - midnight));
    const Units fraction = instant - chrono::floor<chrono::seconds>(instant);
    return {static_cast<int>(date.year()) + static_cast<int>(cycles) * kCycleYears,
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<float>(fraction.count()) / kUnitsPerMillisecond};
}
