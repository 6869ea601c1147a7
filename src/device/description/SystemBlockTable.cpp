/*
 * Describes the parameters of the system transducer block as one table, built on first use and
 * then shared by reference. BuildTable takes the common transducer header and appends the module's
 * measured values, alarms, limits and command parameters. SelfTestLog and SegmentChoice give the
 * entries that come in similar form the same shape.
 */
#include "device/description/BlockTables.h"
#include "device/description/StandardObjects.h"

using namespace System;
using namespace Type;
using enum ERowAccess;
using Row = ParameterRow;

namespace {

ObjectRow SelfTestLog(ParameterId id, const std::wstring& name)
{
    // Both member names are made from the object's name: SELF_TEST_LOG_1 holds
    // SELF_TEST_LOG_1_DATE_TIME and SELF_TEST_LOG_1_CODE.
    return {id, name, {Row(name + L"_DATE_TIME", kTimeValue, Read).Unprefixed(), Row(name + L"_CODE", kUInt16, Read)}};
}

// Other code picks a segment's entry by its position, so the bits run downwards from segment 1.
Row SegmentChoice(std::wstring name, uint32_t lastBit = SegmentBit(kSegmentCount))
{
    // The first argument is the starting bit, so swapping the two would turn the order round and a
    // position would stand for another segment. SET_ALARMS_TO_LATCH ends its span at
    // kLatchSystemAlarmsBit and not at the last segment.
    return Row(std::move(name), kBits16, ReadWrite).OwnBits(SegmentBit(1), lastBit);
}

BlockTable BuildTable()
{
    BlockTable table = TransducerHeader(kBlockRecord);
    // Spans of bits include both ends: SYSTEM_ALARMS covers bits 22 to 31, ten in all, and
    // SELF_TEST_FAULT_ALARMS bits 5 to 15, eleven in all. For MODULE_TEMPERATURE -32768 is the
    // lowest 16-bit value, so its range narrows only the upper end, to 1023.
    table += {
        {kFeedAVoltage, Row(L"POWER_FEED_A_VOLTAGE", kFloat, Read).OwnUnit().DisplayFormat(L"%.1f")},
        {kFeedBVoltage, Row(L"POWER_FEED_B_VOLTAGE", kFloat, Read).OwnUnit().DisplayFormat(L"%.1f")},
        {kTemperature, Row(L"MODULE_TEMPERATURE", kInt16.Within(-32768, 1023), Read).OwnUnit()},
        {kAlarms, Row(L"SYSTEM_ALARMS", kBits32, Read).OwnBits(0x00400000, 0x80000000)},
        {kAcknowledge, TriggerWord(L"LATCHING_ALARM_ACKNOWLEDGE", ReadWrite)},
        {kAcknowledgeRequired, TriggerWord(L"ALARM_ACKNOWLEDGE_REQUIRED", Read)},
        {kSelfTestFaults, Row(L"SELF_TEST_FAULT_ALARMS", kBits16, Read).OwnBits(0x0020, 0x8000)},
        SelfTestLog(kSelfTestLog1, L"SELF_TEST_LOG_1"),
        SelfTestLog(kSelfTestLog2, L"SELF_TEST_LOG_2"),
        {kFeedALimits, L"POWER_FEED_A_VOLTAGE_LIMITS", AllLimits(L"POWER_FEED_A_VOLTAGE", kFloat)},
        {kFeedBLimits, L"POWER_FEED_B_VOLTAGE_LIMITS", AllLimits(L"POWER_FEED_B_VOLTAGE", kFloat)},
        {kTemperatureLimits, L"MODULE_TEMP_HIGH_LIMITS", HighLimits(L"MODULE_TEMP", kUInt16)},
        {kResetProcessor, TriggerWord(L"RESET_MEASUREMENT_PROCESSOR", ReadWrite)},
        {kDateTime, Row(L"SET_DATE_TIME", Octets(6), ReadWrite).Unprefixed()},
        {kMonitoredSegments, SegmentChoice(L"SET_MONITORED_SEGMENTS")},
        {kClearUnmonitoredValues, SegmentChoice(L"SET_NON_SCAN_SGM_VAL_TO_NULL")},
        {kResetCounters, Row(L"RESET_RETRANS_COUNTERS_METHODS", Octets(3), ReadWrite).Unprefixed()},
        {kDeleteHistorian, Row(L"DELETE_SGM_DEV_DATA_METHODS", Octets(3), ReadWrite).Unprefixed()},
        {kResetCountersCode, Row(L"RESET_RETR_COUNT_U", kUInt16.Within(0, 999), ReadWrite)},
        {kDeleteHistorianCode, Row(L"DEL_DATA_U", kUInt16.Within(0, 999), ReadWrite)},
        {kAlarmsToLatch, SegmentChoice(L"SET_ALARMS_TO_LATCH", kLatchSystemAlarmsBit)},
    };
    return table;
}

} // namespace

const BlockTable& SystemBlockTable()
{
    // The first call builds the table and later ones return the same object, so callers may keep
    // the reference while the program runs.
    static const BlockTable table = BuildTable();
    return table;
}
