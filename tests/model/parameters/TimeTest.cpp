/*
 * Tests how dates, times of day and durations are read from text, packed into bytes and shown
 * again. The fixture sets the time zone to UTC before each test, so results do not depend on the
 * machine, and removes the setting afterwards. Inputs at the last day or year that fits stand
 * beside the first that does not, because a count that wraps would silently become another date.
 */
#include "model/parameters/FFTimeParameters.h"
#include "tests/model/parameters/MemoryFixture.h"

#include <ctime>

namespace {

constexpr wchar_t kInvalidTime[] = L"!##TIMEPARAMETER_INVALID_TIME_FORMAT";

} // namespace

class Times : public MemoryFixture
{
protected:
    Times() { SetTimeZone("TZ=UTC0"); }
    ~Times() override { SetTimeZone("TZ="); }

    static void SetTimeZone(const char* setting)
    {
        _putenv(setting);
        // The C runtime keeps its own copy of the zone, so the changed variable takes effect with
        // this call.
        _tzset();
    }
};

TEST_F(Times, ADateCountsDaysFrom1984AndEndsWhereTheyRunOut)
{
    auto& time = Add<CTimeParameter>(ETimeMode::DateAndTime);
    EXPECT_EQ(time.GetEngineeringValue(), L"1984-01-01 00:00:00.000");
    // The .7 counts as 7 milliseconds, not 700. 5007 is hex 138F, stored as 8F130000, and day 2
    // follows as 0200.
    EXPECT_EQ(Enter(time, L"1984-1-3 0:0:5.7"), L"1984-01-03 00:00:05.007");
    EXPECT_EQ(Stored(time), L"8F1300000200");
    EXPECT_EQ(time.GetValueWrapper().GetValueText(), L"5007-2");
    // 2163-06-06 is day 65535, the last that fits 16 bits; the day after would wrap to 1984-01-01.
    for (const wchar_t* text : {L"2000-02-29 12:00:00.000", L"2163-06-06 23:59:59.999"})
        EXPECT_EQ(Enter(time, text), text);
    for (const wchar_t* text : {L"2163-06-07 00:00:00.000", L"9999-01-01 00:00:00.000", L"1983-12-31 23:59:59.000",
                                L"2000-02-30 12:00:00.000", L"2000-01-01 00:00:00.1000", L"2000-01-01 00:00:00"})
        EXPECT_EQ(Enter(time, text), kInvalidTime) << text;
}

TEST_F(Times, ADateIsLocalAndSurvivesSummerTime)
{
    SetTimeZone("TZ=EST5EDT");
    auto& time = Add<CTimeParameter>(ETimeMode::DateAndTime);
    // The second time is half an hour past midnight in summer, so an hour lost to the time change
    // would show the day before.
    for (const wchar_t* text : {L"1984-01-01 00:00:00.000", L"2010-07-01 00:30:00.000"})
        EXPECT_EQ(Enter(time, text), text);
}

TEST_F(Times, TimeOfDayAndDuration)
{
    auto& clock = Add<CTimeParameter>(ETimeMode::TimeOfDay);
    EXPECT_EQ(Enter(clock, L"23:59:59.999 and more"), L"23:59:59.999");
    EXPECT_EQ(Enter(clock, L"24:00:00.000"), kInvalidTime);
    // Input ends below 24 hours, but a stored 25 hours is shown as it is.
    clock.GetValueWrapper().SetTime32(25 * 3600000);
    EXPECT_EQ(clock.GetEngineeringValue(), L"25:00:00.000");

    auto& span = Add<CTimeParameter>(ETimeMode::Duration);
    EXPECT_EQ(Enter(span, L"65535Days-23:59:59.999"), L"65535Days-23:59:59.999");
    // 65536 would wrap to 0 in 16 bits, and 4294967297 to 1 in 32 bits.
    for (const wchar_t* text : {L"65536Days-00:00:00.000", L"-1Days-00:00:00.000", L"4294967297Days-00:00:00.000"})
        EXPECT_EQ(Enter(span, text), kInvalidTime) << text;
}

TEST_F(Times, AnFFTimeValueTravelsInTheOrderInWhichItArrived)
{
    GetLanguageSupport().SetText(L"PARAMETER_INVALID_INPUT_FORMAT", L"{0}");
    auto& time = Add<CFFTimeValueParameter>();
    // A millisecond is 32 units, so hex 20 is 1 ms after the start of 1972. Stored gives the bytes
    // reversed, GetValueData gives them as they arrived.
    EXPECT_EQ(Receive(time, L"0000000000000020"), L"1972-01-01 00:00:00.001");
    EXPECT_EQ(Stored(time), L"2000000000000000");
    EXPECT_EQ(CConversions::to_hex_string(time.GetValueData()), L"0000000000000020");
    Receive(time, L"2000000000000000");
    EXPECT_EQ(Stored(time), L"0000000000000020");

    EXPECT_EQ(Enter(time, L"1972-02-01 00:00:00.000"), L"1972-02-01 00:00:00.000");
    // 31 days of 86400000 ms, times 32 units.
    EXPECT_EQ(time.GetValueWrapper().GetValueText(), L"+85708800000");
    for (const wchar_t* text : {L"2000-02-29 12:00:00.500", L"9999-12-31 23:59:59.999"})
        EXPECT_EQ(Enter(time, text), text);
    for (const wchar_t* text : {L"2001-02-29 12:00:00.000", L"1971-12-31 23:59:59.999", L"2000-01-01 00:00:00"})
        EXPECT_EQ(Enter(time, text), L"!yyyy-mm-dd hh:mm:ss.mmm");

    // A count below zero can be shown, although the same date is refused as input.
    time.GetValueWrapper().SetValueText(L"-32");
    EXPECT_EQ(time.GetEngineeringValue(), L"1971-12-31 23:59:59.999");
}

TEST_F(Times, AnFFDateNamesTheFieldThatIsWrong)
{
    auto& date = Add<CFFDateAndTimeParameter>();
    EXPECT_EQ(Enter(date, L"2008-03-15 13:45:30.250 6 0"), L"2008-03-15 13:45:30.250 6 0");
    // 762A is 30250 ms, 2D is minute 45 and 0D hour 13. CF joins weekday 6 in the top three bits
    // with day 15; month 03 and year 08 follow. In the next value the trailing 1 sets the top bit
    // of the hour: 17 becomes 97.
    EXPECT_EQ(Stored(date), L"762A2D0DCF0308");
    EXPECT_EQ(Enter(date, L"1951-12-31 23:59:59.999 7 1"), L"1951-12-31 23:59:59.999 7 1");
    EXPECT_EQ(Stored(date), L"EA5F3B97FF0C33");

    // Where two fields are wrong, the order of the tests decides: the year is named before month
    // 13, and weekday 8 before February 29.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"2008-03-15 13:45:30.250", L"!##DATETIME_PARAMETER_INVALID_FORMAT"},
        {L"2051-13-15 13:45:30.250 6 0", L"!##FF_DATETIME_PARAMETER_INVALID_FORMAT_YEAR"},
        {L"2009-02-29 13:45:30.250 6 0", L"!##DATETIME_PARAMETER_INVALID_FORMAT_DAYOFMONTH"},
        {L"2009-02-29 13:45:30.250 8 0", L"!##DATETIME_PARAMETER_INVALID_FORMAT_DAYOFWEEK"},
    };
    for (const auto& [input, answer] : cases)
        EXPECT_EQ(Enter(date, input), answer);
}

TEST_F(Times, AnFFDurationRefusesDaysThatWouldWrap)
{
    auto& duration = Add<CFFDurationParameter>();
    EXPECT_EQ(Enter(duration, L"1500-2"), L"1500-2");
    EXPECT_EQ(Stored(duration), L"DC0500000200");
    EXPECT_EQ(Enter(duration, L"-1-0"), L"-1-0");
    // In 16 bits 65536 days would wrap to 0 and -1 to 65535. Negative milliseconds are allowed, as
    // -1-0 above shows.
    for (const wchar_t* text : {L"1500", L"1-65536", L"1--1"})
        EXPECT_EQ(Enter(duration, text), L"!##PARAMETER_INVALID_VALUE") << text;
}
