/*
 * Describes a segment block's parameters as one table, built once and handed out by reference.
 * BuildTable starts from the transducer header and passes the table on by reference through four
 * steps, which add the segment's values, a record per device, the alarms with the segment's
 * limits, and the limits per device. Only names, types, access and ranges are set here; no value
 * is read from a module. The device identifiers are all formed with the same segment number, so
 * the one table serves every segment.
 */
#include "base/text/Format.h"
#include "device/description/BlockTables.h"
#include "device/description/StandardObjects.h"

using namespace Segment;
using namespace Type;
using enum ERowAccess;
using Row = ParameterRow;

namespace {

// A table takes only the index from an identifier, and that is the same in every segment.
constexpr unsigned kAnySegment = 1;
// Five decimals keep a small rate visible: 0.00012 is shown as 0.00012, where two decimals would
// give 0.00.
constexpr std::wstring_view kRateFormat = L"%.5f";

// The range 0 to 1023 belongs to the measured level only. The limit rows for the same levels take
// a plain kUInt16.
Row Level(std::wstring name)
{
    return Row(std::move(name), kUInt16.Within(0, 1023), Read).OwnUnit();
}

Row Address(std::wstring name)
{
    return Row(std::move(name), kUInt8, Read).NoUnit();
}

Row Rate(std::wstring name, ERowAccess access)
{
    return Row(std::move(name), kFloat, access).OwnUnit().DisplayFormat(kRateFormat);
}

// Noise has upper limits only, so AVG_LF_NOISE gives the object AVG_LF_NOISE_LIMITS with the
// members AVG_LF_NOISE_HIGH_HIGH_LIMIT and AVG_LF_NOISE_HIGH_LIMIT, in this order.
ObjectRow NoiseLimits(BlockItem item, const std::wstring& noise)
{
    return {item, noise + L"_LIMITS", HighLimits(noise, kUInt16)};
}

EntryList MonitoringStates()
{
    EntryList list;
    // The number becomes part of both text keys: state 2 looks for MONITORING_STATUS_2_EnumDescr
    // and MONITORING_STATUS_2_EnumHelp. A state added here needs both texts.
    for (uint32_t state : {0u, 1u, 2u})
        list.emplace_back(state, Format(L"MONITORING_STATUS_%u_EnumDescr", state),
                          Format(L"MONITORING_STATUS_%u_EnumHelp", state));
    return list;
}

void AppendSegmentValues(BlockTable& table)
{
    // LIVE_DEVICE_COUNT takes its upper bound from kDevicesPerSegment, the constant that also sets
    // how many device records, alarm elements and device limits the later steps add.
    table += {
        {kMonitoringStatus, Row(L"MONITORING_STATUS", kEnum8, Read).Entries(MonitoringStates())},
        {kTag, Row(L"SEGMENT_TAG", kVisible32, ReadWrite).Unprefixed()},
        {kVoltage, Row(L"SEGMENT_VOLTAGE", kFloat, Read).OwnUnit()},
        {kAvgLfNoise, Level(L"AVG_LF_NOISE")},
        {kAvgFfNoise, Level(L"AVG_FF_NOISE")},
        {kAvgHfNoise, Level(L"AVG_HF_NOISE")},
        {kPeakLfNoise, Level(L"PEAK_LF_NOISE")},
        {kPeakFfNoise, Level(L"PEAK_FF_NOISE")},
        {kPeakHfNoise, Level(L"PEAK_HF_NOISE")},
        {kLiveDeviceCount, Row(L"LIVE_DEVICE_COUNT", kUInt8.Within(0, kDevicesPerSegment), Read)},
        {kLasTag, Row(L"LAS_DEVICE_TAG", kVisible32, Read).Unprefixed()},
        {kLasAddress, Address(L"LAS_DEVICE_ADDRESS")},
        {kLasSignalLevel, Level(L"LAS_SIGNAL_LEVEL")},
        {kLowestSignalTag, Row(L"LOWEST_SIGNAL_DEVICE_TAG", kVisible32, Read).Unprefixed()},
        {kLowestSignalAddress, Address(L"LOWEST_SIGNAL_DEVICE_ADDRESS")},
        {kLowestSignalLevel, Level(L"LOWEST_SIGNAL_LEVEL")},
        {kRetransmissions, Row(L"RETRANSMISSIONS", kUInt16, Read)},
        {kRetransmissionRate, Rate(L"RETRANSMISSION_RATE", Read)},
    };
}

void AppendDeviceData(BlockTable& table)
{
    // The same list goes into every device's record, so the member names do not tell the devices
    // apart; the record's name and identifier do. It stays const and is not moved, as the first
    // record would otherwise leave nothing for the next.
    const std::vector<Row> members{
        Address(L"DEVICE_ADDRESS"),
        Row(L"DEVICE_TAG", kVisible32, ReadWrite),
        Level(L"DEVICE_SIGNAL_LEVEL"),
        Row(L"RETRANSMISSIONS_", kUInt16, Read),
        Rate(L"RETRANSMISSION_RATE_", Read),
        Row(L"RESERVED", kUInt8.Within(0, 50), Read),
        Row(L"INVERTED_SIGNAL", kUInt8.Within(0, 1), Read),
        Row(L"DEVICE_LIVE", kUInt8, Read),
    };
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
        table.emplace_back(Device::Id(kAnySegment, device, Device::kRecord), Format(L"DEVICE_DATA_%u", device),
                           members);
}

void AppendAlarmsAndSegmentLimits(BlockTable& table)
{
    std::vector<Row> deviceAlarms;
    // Both ends belong to the span of bits, as TriggerWord shows by passing one bit twice. 0x0080
    // is bit 7 and 0x8000 is bit 15, so each device has nine alarm bits.
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
        deviceAlarms.push_back(Row(Format(L"DEVICE_ALARMS_ELEM_%u", device), kBits16, Read).OwnBits(0x0080, 0x8000));
    std::vector<Row> countLimits{
        Row(L"LIVE_DEVICE_COUNT_HIGH_LIMIT", kUInt8, ReadWrite),
        Row(L"LIVE_DEVICE_COUNT_LOW_LIMIT", kUInt8, ReadWrite),
    };
    // deviceAlarms and countLimits are moved from here and must not be used afterwards. The bits
    // of SEGMENT_ALARMS run from bit 11 to bit 31, which makes 21.
    table += {
        {kAlarms, Row(L"SEGMENT_ALARMS", kBits32, Read).OwnBits(0x00000800, 0x80000000)},
        {kDeviceAlarms, L"DEVICE_ALARMS", std::move(deviceAlarms)},
        {kAcknowledge, TriggerWord(L"LATCHING_ALARM_ACKNOWLEDGE", ReadWrite)},
        {kAcknowledgeRequired, TriggerWord(L"ALARM_ACKNOWLEDGE_REQUIRED", Read)},
        {kVoltageLimits, L"SEGMENT_VOLTAGE_LIMITS", AllLimits(L"SEGMENT_VOLTAGE", kFloat)},
        NoiseLimits(kAvgLfNoiseLimits, L"AVG_LF_NOISE"),
        NoiseLimits(kAvgFfNoiseLimits, L"AVG_FF_NOISE"),
        NoiseLimits(kAvgHfNoiseLimits, L"AVG_HF_NOISE"),
        NoiseLimits(kPeakLfNoiseLimits, L"PEAK_LF_NOISE"),
        NoiseLimits(kPeakFfNoiseLimits, L"PEAK_FF_NOISE"),
        NoiseLimits(kPeakHfNoiseLimits, L"PEAK_HF_NOISE"),
        {kLiveDeviceCountLimits, L"LIVE_DEVICE_COUNT_LIMITS", std::move(countLimits)},
    };
}

void AppendDeviceLimits(BlockTable& table)
{
    // Each round adds three entries. Device 1 gets DEVICE_1_SIGNAL_LEVEL_LIMITS with four members,
    // then the single rows DEVICE_1_RETRANSMISSIONS_LIMIT and DEVICE_1_RETRANSM_RATE_LIMIT.
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        const std::wstring stem = Format(L"DEVICE_%u", device);
        table.emplace_back(Device::SignalLevelLimits(kAnySegment, device), stem + L"_SIGNAL_LEVEL_LIMITS",
                           AllLimits(stem + L"_SIGNAL_LEVEL", kUInt16));
        table.emplace_back(Device::RetransmissionsLimit(kAnySegment, device),
                           Row(stem + L"_RETRANSMISSIONS_LIMIT", kUInt16, ReadWrite));
        table.emplace_back(Device::RetransmissionRateLimit(kAnySegment, device),
                           Rate(stem + L"_RETRANSM_RATE_LIMIT", ReadWrite));
    }
}

BlockTable BuildTable()
{
    // The header has to come first because it creates the table. The steps after it only append,
    // so their order decides nothing but the order of the entries.
    BlockTable table = TransducerHeader(kBlockRecord);
    AppendSegmentValues(table);
    AppendDeviceData(table);
    AppendAlarmsAndSegmentLimits(table);
    AppendDeviceLimits(table);
    return table;
}

} // namespace

const BlockTable& SegmentBlockTable()
{
    // Built on the first call. Threads that arrive meanwhile wait for it to finish, and if
    // building throws, the next call tries again.
    static const BlockTable table = BuildTable();
    return table;
}
