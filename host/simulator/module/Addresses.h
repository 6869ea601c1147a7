// Where the module keeps its values in its object dictionary.
#pragma once

#include <cstdint>

namespace host {

struct Address
{
    uint16_t index;
    uint8_t subIndex = 0; // 0 is the whole object

    constexpr Address operator[](int member) const { return {index, static_cast<uint8_t>(member)}; }
};

constexpr int kSegments = 8;
constexpr int kDevicesPerSegment = 32;

// The first objects of every block, by their distance from the block's start.
namespace block {
enum : uint16_t
{
    Record = 0,
    StaticRevision = 1,
    Description = 2,
    Mode = 5, // members: target, actual, permitted, normal
    Error = 6,
};
} // namespace block

namespace resource {
enum : uint16_t
{
    State = 7,
    ManufacturerId = 10,
    DeviceType = 11,
    DeviceRevision = 12,
    DdRevision = 13,
    Restart = 16,
    ItkVersion = 41,
    MaintenanceActive = 45, // the Strale edition only, as are the next
    MaintenanceMap = 49,
    MaintenanceMask = 53,
    MaintenanceAlarm = 57,
    MaintenancePriority = 61,
};
} // namespace resource

// The system transducer block: the module as a whole.
namespace unit {
enum : uint16_t
{
    FeedAVoltage = 14,
    FeedBVoltage,
    Temperature,
    Alarms,
    Acknowledge,
    AcknowledgeRequired,
    SelfTestFaults,
    FeedALimits = 23,
    FeedBLimits,
    TemperatureLimits,
    ResetProcessor,
    DateTime,
    MonitoredSegments,
    ResetCounters = 30,
    DeleteHistory,
};
} // namespace unit

namespace segment {
enum : uint16_t
{
    MonitoringStatus = 14,
    Tag,
    Voltage,
    AverageLfNoise,
    AverageFfNoise,
    AverageHfNoise,
    PeakLfNoise,
    PeakFfNoise,
    PeakHfNoise,
    LiveDevices,
    LasTag,
    LasAddress,
    LasSignal,
    WeakestTag,
    WeakestAddress,
    WeakestSignal,
    Retransmissions,
    RetransmissionRate,
    FirstDevice,
    Alarms = 64,
    DeviceAlarms, // a member for each device
    Acknowledge,
    AcknowledgeRequired,
    VoltageLimits,
    FirstNoiseLimits, // one record for each of the six noise values, in their order
    LiveDeviceLimits = 75,
    FirstDeviceLimits,
};
} // namespace segment

// The members of a device's record.
namespace device {
enum : uint8_t
{
    BusAddress = 1,
    Tag,
    Signal,
    Retransmissions,
    RetransmissionRate,
    Inverted = 7,
    Live,
};
} // namespace device

// The members of a record of limits. Those of the live-device count are high and low.
namespace limit {
enum : uint8_t
{
    HighHigh = 1,
    High,
    Low,
    LowLow,
};
} // namespace limit

// Segments and devices count from 1.
constexpr Address ResourceAt(int object)
{
    return {static_cast<uint16_t>(400 + object)};
}
constexpr Address SegmentAt(int number, int object)
{
    return {static_cast<uint16_t>(2000 + 200 * number + object)};
}
constexpr Address SystemAt(int object)
{
    return SegmentAt(0, object);
}
constexpr Address DeviceAt(int number, int position)
{
    return SegmentAt(number, segment::FirstDevice + position - 1);
}
constexpr Address SignalLimitsAt(int number, int position)
{
    return SegmentAt(number, segment::FirstDeviceLimits + 3 * (position - 1));
}
constexpr Address RetransmissionsLimitAt(int number, int position)
{
    return {static_cast<uint16_t>(SignalLimitsAt(number, position).index + 1)};
}
constexpr Address RateLimitAt(int number, int position)
{
    return {static_cast<uint16_t>(SignalLimitsAt(number, position).index + 2)};
}

} // namespace host
