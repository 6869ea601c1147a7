// A calendar date and time as the text "yyyy-mm-dd hh:mm:ss.mmm" and as an FF time value, which counts
// 1/32 ms since 1972-01-01.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct CDateTimeFormat
{
    static constexpr const wchar_t* kPattern = L"yyyy-mm-dd hh:mm:ss.mmm";
    static constexpr const wchar_t* kFormat = L"%04d-%02d-%02d %02d:%02d:%02d.%03d";

    // Throws a CBaseException with kPattern as its message.
    static CDateTimeFormat Parse(std::wstring_view text);
    std::wstring Format() const;

    // From the seven numbers of kFormat, in its order; more may follow.
    static CDateTimeFormat FromFields(std::span<const int64_t> fields);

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
