/*
 * Derives the alarm words of the system block and the segment blocks from the values and limits
 * held in a Layout. UpdateAlarms judges the system block first, then each segment and its devices,
 * with CJudge reading and storing the numbers by address. Measured bits are worked out anew on
 * each call, while event bits are carried over from the stored word. Whether a block has an alarm
 * then ends up as one bit of its block error, so the words follow a changed value or limit only
 * when UpdateAlarms runs again.
 */
#include "host/simulator/module/Alarms.h"

namespace host {

namespace {

constexpr uint32_t kNeedsMaintenance = 0x40;

class CJudge
{
public:
    explicit CJudge(Layout& module) : m_module(module) {}

    double Number(Address address) const { return m_module.At(address).Number(); }

    // The comparison is strict: a value equal to its limit raises nothing.
    uint32_t Above(Address value, Address limit, uint32_t bit) const { return Number(value) > Number(limit) ? bit : 0; }
    uint32_t Below(Address value, Address limit, uint32_t bit) const { return Number(value) < Number(limit) ? bit : 0; }

    // The bits of a value's limits lie side by side, from the lowest limit up.
    uint32_t TwoHighs(Address value, Address limits, uint32_t highBit) const
    {
        return Above(value, limits[limit::High], highBit) | Above(value, limits[limit::HighHigh], highBit << 1);
    }
    // With 0x1000 as the lowest bit, low-low is 0x1000, low 0x2000, high 0x4000 and high-high
    // 0x8000.
    uint32_t AllFour(Address value, Address limits, uint32_t lowLowBit) const
    {
        return Below(value, limits[limit::LowLow], lowLowBit) | Below(value, limits[limit::Low], lowLowBit << 1) |
               TwoHighs(value, limits, lowLowBit << 2);
    }

    // Keeps the `kept` bits of the word and replaces the others. True when the word then has any.
    bool Store(Address word, uint32_t bits, uint32_t kept)
    {
        bits |= static_cast<uint32_t>(Number(word)) & kept;
        m_module.At(word).SetNumber(bits);
        return bits != 0;
    }

private:
    Layout& m_module;
};

uint32_t DeviceBits(const CJudge& judge, int number, int position)
{
    // A device that is not live gets no measured bits, so values left in its record raise nothing.
    const Address record = DeviceAt(number, position);
    if (judge.Number(record[device::Live]) != 1)
        return 0;
    return judge.Above(record[device::RetransmissionRate], RateLimitAt(number, position), 0x200) |
           judge.Above(record[device::Retransmissions], RetransmissionsLimitAt(number, position), 0x800) |
           judge.AllFour(record[device::Signal], SignalLimitsAt(number, position), 0x1000);
}

uint32_t SegmentBits(const CJudge& judge, int number)
{
    constexpr int kNoiseValues = 6;
    const auto at = [=](int object) { return SegmentAt(number, object); };
    uint32_t bits = judge.AllFour(at(segment::Voltage), at(segment::VoltageLimits), 0x10000000) |
                    judge.Above(at(segment::LiveDevices), at(segment::LiveDeviceLimits)[1], 0x8000) |
                    judge.Below(at(segment::LiveDevices), at(segment::LiveDeviceLimits)[2], 0x4000);
    // The bit pairs run downwards: noise 0 has 0x4000000 and 0x8000000, noise 5 has 0x10000 and
    // 0x20000, just above the live-device bits.
    for (int noise = 0; noise < kNoiseValues; ++noise)
        bits |= judge.TwoHighs(at(segment::AverageLfNoise + noise), at(segment::FirstNoiseLimits + noise),
                               0x4000000 >> 2 * noise);
    return bits;
}

} // namespace

void UpdateAlarms(Layout& module)
{
    CJudge judge(module);
    const auto report = [&](int number, bool alarm) {
        judge.Store(SegmentAt(number, block::Error), alarm ? kNeedsMaintenance : 0, ~kNeedsMaintenance);
    };

    const uint32_t bits = judge.AllFour(SystemAt(unit::FeedAVoltage), SystemAt(unit::FeedALimits), 0x10000000) |
                          judge.AllFour(SystemAt(unit::FeedBVoltage), SystemAt(unit::FeedBLimits), 0x1000000) |
                          judge.TwoHighs(SystemAt(unit::Temperature), SystemAt(unit::TemperatureLimits), 0x400000);
    report(0, judge.Store(SystemAt(unit::Alarms), bits, 0));

    const auto monitored = static_cast<uint32_t>(judge.Number(SystemAt(unit::MonitoredSegments)));
    for (int number = 1; number <= kSegments; ++number) {
        // Segment 1 is bit 0x8000 and segment 8 is bit 0x100. An unwatched segment loses its
        // measured bits, but event bits that it keeps still count as an alarm.
        const bool watched = monitored & 0x10000 >> number;
        bool alarm = judge.Store(SegmentAt(number, segment::Alarms), watched ? SegmentBits(judge, number) : 0,
                                 kAllAddressesUsed | kShortToShieldMinus | kShortToShieldPlus);
        // The |= does not short-circuit as || would, so each device's word is stored even when an
        // alarm is already known.
        for (int position = 1; position <= kDevicesPerSegment; ++position)
            alarm |= judge.Store(SegmentAt(number, segment::DeviceAlarms)[position],
                                 watched ? DeviceBits(judge, number, position) : 0, kDeviceRemoved | kNewDevice);
        report(number, alarm);
    }
}

} // namespace host
