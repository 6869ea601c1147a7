// A calendar date and time as the text "yyyy-mm-dd hh:mm:ss.mmm" and as an FF time value, which counts
// 1/32 ms since 1972-01-01.
#pragma once

#include <cstdint>
#include <string>

struct CDateTimeFormat
{
    static constexpr const wchar_t* kPattern = L"yyyy-mm-dd hh:mm:ss.mmm";

    // Throws a CBaseException with kPattern as its message.
    static CDateTimeFormat Parse(std::wstring_view text);
    std::wstring Format() const;

    static CDateTimeFormat FromFFTimeValue(int64_t value);
    int64_t ToFFTimeValue() const;

    // The year is not checked.
    bool IsValid() const;
    static bool IsLeapYear(int year);
    int GetDayOfYear() const; // 0 for January 1
    int GetDaysSince1972() const;

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    float millisecond = 0;
};
