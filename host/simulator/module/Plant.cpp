/*
 * Builds two kinds of ready-made module. One resembles a working plant, filled from a table and
 * then given a few disturbances that raise alarms. The other fills every segment and derives its
 * numbers from their addresses, so that a mix-up shows. Both go through Set and Connect, and since
 * Connect renews the segment's summary, a value that has to differ from that summary must be set
 * afterwards.
 */
#include "host/simulator/module/Plant.h"

namespace host {

namespace {

constexpr int kFirstBusAddress = 16;

struct SegmentRow
{
    const char* tag;
    double voltage;
    int noise; // the average in the fieldbus band; the other bands and the peaks follow from it
    std::vector<const char*> devices;
};

const SegmentRow kPlant[kSegments] = {
    {"REACTOR-A", 24.1, 18, {"HOST-1", "FT-1101", "PT-1102", "TT-1103", "FV-1104", "LT-1105"}},
    {"REACTOR-B", 23.8, 22, {"HOST-2", "FT-1201", "PT-1202", "TT-1203", "FV-1204"}},
    {"COLUMN", 24.4, 61, {"HOST-3", "LT-2101", "TT-2102", "TT-2103", "PV-2104", "PT-2105", "FT-2106", "FV-2107"}},
    {"TANK-FARM", 25.0, 12, {"HOST-4", "LT-3101", "LT-3102", "TT-3103"}},
    {"LOADING", 17.6, 27, {"HOST-5", "FT-4101", "FV-4102"}},
    {"UTILITIES", 24.6, 15, {"HOST-6", "PT-5101", "FT-5102", "TT-5103"}},
    {"SPARE-1", 25.2, 4, {}},
    {"SPARE-2", 25.1, 5, {}},
};

void SetUpSegment(CModule& module, int number, const SegmentRow& row)
{
    module.Set(SegmentAt(number, segment::MonitoringStatus), 1);
    module.SetText(SegmentAt(number, segment::Tag), row.tag);
    module.Set(SegmentAt(number, segment::Voltage), row.voltage);
    // The six noise objects lie one after another, starting with the LF average. For REACTOR-A,
    // with a noise of 18, they become 32, 18, 25, 70, 49 and 58.
    int object = segment::AverageLfNoise;
    for (const int noise : {row.noise + 14, row.noise, row.noise + 7, row.noise + 52, row.noise + 31, row.noise + 40})
        module.Set(SegmentAt(number, object++), noise);
    for (int position = 1; const char* tag : row.devices) {
        // The signal falls with the position, so the last device is the weakest. On segment 1 the
        // first gets 860 - 23 - 9 = 828 at address 16, the sixth 713 at address 21.
        module.Connect(number, position, kFirstBusAddress + position - 1, tag, 860 - 23 * position - 9 * number);
        ++position;
    }
}

// Left at 0, the member range covers an object that is a single value. Index 500 gets 5000, and
// its member 3 gets 5003. Numbers stay distinct as long as members are below 10: member 10 would
// equal index 501.
void Number(CModule& module, Address object, int firstMember = 0, int lastMember = 0)
{
    for (int member = firstMember; member <= lastMember; ++member)
        module.Set(object[member], NumberOf(object[member]));
}

void NumberSegment(CModule& module, int number)
{
    const std::string tag = "S" + std::to_string(number);
    module.SetText(SegmentAt(number, segment::Tag), tag);
    for (int position = 1; position <= kDevicesPerSegment; ++position) {
        // The signal of 0 is a placeholder that the next line overwrites.
        module.Connect(number, position, kFirstBusAddress + position, tag + "D" + std::to_string(position), 0);
        Number(module, DeviceAt(number, position), device::Signal, device::RetransmissionRate);
        Number(module, SignalLimitsAt(number, position), limit::HighHigh, limit::LowLow);
        Number(module, RetransmissionsLimitAt(number, position));
        Number(module, RateLimitAt(number, position));
    }
    for (int object = segment::Voltage; object <= segment::PeakHfNoise; ++object)
        Number(module, SegmentAt(number, object));
    // These must follow the last Connect, whose call of Summarise would replace them with real
    // sums and signals. The count of live devices is left as counted.
    for (const int object :
         {segment::LasSignal, segment::WeakestSignal, segment::Retransmissions, segment::RetransmissionRate})
        Number(module, SegmentAt(number, object));
    Number(module, SegmentAt(number, segment::VoltageLimits), limit::HighHigh, limit::LowLow);
    for (int object = segment::FirstNoiseLimits; object < segment::LiveDeviceLimits; ++object)
        Number(module, SegmentAt(number, object), limit::HighHigh, limit::High);
}

} // namespace

std::shared_ptr<CModule> MakePlant(EEdition edition)
{
    auto module = std::make_shared<CModule>(edition);
    module->Set(SystemAt(unit::FeedAVoltage), 24.2);
    module->Set(SystemAt(unit::FeedBVoltage), 23.9);
    module->Set(SystemAt(unit::Temperature), 38);
    for (int number = 1; number <= kSegments; ++number)
        SetUpSegment(*module, number, kPlant[number - 1]);

    // The FF noise of segment 3 is 61, above the new limit of 50. Device 4 of segment 2 started at
    // 750 and now lies at 320, below its own limit of 400.
    module->Set(SegmentAt(3, segment::FirstNoiseLimits + 1)[limit::High], 50);
    module->Set(SignalLimitsAt(2, 4)[limit::Low], 400);
    module->Set(DeviceAt(2, 4)[device::Signal], 320);
    module->Set(DeviceAt(6, 2)[device::Signal], 130);
    module->Set(DeviceAt(6, 2)[device::Retransmissions], 412);
    module->Set(DeviceAt(6, 2)[device::RetransmissionRate], 0.0375);
    // Set leaves the summaries alone, so the changed signals and counters reach the weakest
    // device, the sum and the rate only through these calls.
    module->Summarise(2);
    module->Summarise(6);
    return module;
}

std::shared_ptr<CModule> MakeNumberedModule(EEdition edition)
{
    auto module = std::make_shared<CModule>(edition);
    for (const int object : {unit::FeedAVoltage, unit::FeedBVoltage, unit::Temperature})
        Number(*module, SystemAt(object));
    Number(*module, SystemAt(unit::FeedALimits), limit::HighHigh, limit::LowLow);
    Number(*module, SystemAt(unit::FeedBLimits), limit::HighHigh, limit::LowLow);
    Number(*module, SystemAt(unit::TemperatureLimits), limit::HighHigh, limit::High);
    for (int number = 1; number <= kSegments; ++number)
        NumberSegment(*module, number);
    return module;
}

} // namespace host
