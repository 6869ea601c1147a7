/*
 * Writes the start values into a parameter memory, block by block: first the resource block, then
 * the system block, then each segment followed by its devices. Everything passes through one small
 * writer object, which fetches a parameter by its identifier and sets it. The functions below it
 * hold only the numbers and decide which members of a record receive them. The edition flag
 * changes a single value, the low voltage limit of the segments.
 */
#include "device/DefaultValues.h"

#include "device/description/Identifiers.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/IVirtualMemory.h"
#include "model/parameters/NumericParameter.h"

namespace {

// A limit parameter must hold some number, so this one is written where no real limit is wanted.
constexpr double kNoLimit = 65535;
// Applies to all four members of a voltage limits record. The voltage defaults below run from 18
// to 32, and a new default has to stay inside this range too.
constexpr CNumericRange kVoltageRange{0, 40};

struct NoiseLimit
{
    BlockItem record;
    double high;
};

// Each number goes to both high members of its record: 150 for kAvgLfNoiseLimits becomes kHighHigh
// and kHigh. Noise has no low limits.
constexpr NoiseLimit kNoiseLimits[] = {
    {Segment::kAvgLfNoiseLimits, 150},       {Segment::kAvgFfNoiseLimits, 75},
    {Segment::kAvgHfNoiseLimits, 150},       {Segment::kPeakLfNoiseLimits, kNoLimit},
    {Segment::kPeakFfNoiseLimits, kNoLimit}, {Segment::kPeakHfNoiseLimits, kNoLimit},
};

class CDefaults
{
public:
    explicit CDefaults(IVirtualMemory& memory) : m_memory(memory) {}

    void SetNumber(ParameterId id, double value) const { Set<CNumericParameter>(id, value); }
    void SetBits(ParameterId id, uint32_t value) const { Set<CBitEnumParameter>(id, value); }

    // Only the target differs between blocks. The actual mode starts out of service even where the
    // target is automatic.
    void SetModes(uint8_t block, uint32_t target) const
    {
        SetBits(Standard::kModeTarget.In(block), target);
        SetBits(Standard::kModeActual.In(block), ModeBit::kOutOfService);
        SetBits(Standard::kModePermitted.In(block), ModeBit::kAutomatic | ModeBit::kOutOfService);
        SetBits(Standard::kModeNormal.In(block), ModeBit::kAutomatic);
    }

    // At first a pre-alert has the limit of its alert.
    void SetHighLimits(ParameterId record, double high) const
    {
        SetNumber(record.WithMember(Limit::kHighHigh), high);
        SetNumber(record.WithMember(Limit::kHigh), high);
    }

    // With 1200 and 150, kHighHigh and kHigh become 1200, and kLow and kLowLow become 150.
    void SetLimits(ParameterId record, double high, double low) const
    {
        SetHighLimits(record, high);
        SetNumber(record.WithMember(Limit::kLow), low);
        SetNumber(record.WithMember(Limit::kLowLow), low);
    }

    void SetVoltageLimits(ParameterId record, double high, double low) const
    {
        SetLimits(record, high, low);
        for (const uint16_t member : {Limit::kHighHigh, Limit::kHigh, Limit::kLow, Limit::kLowLow}) {
            auto& limit = m_memory.Get<CNumericParameter>(record.WithMember(member));
            limit.SetRangeMin(kVoltageRange.lower);
            limit.SetRangeMax(kVoltageRange.upper);
        }
    }

private:
    // The template argument must match the kind of parameter behind the identifier, which is why
    // callers use SetNumber or SetBits. The default is set first because ApplyDefaultValue works
    // from it.
    template <class Parameter>
    void Set(ParameterId id, auto value) const
    {
        auto& parameter = m_memory.Get<Parameter>(id);
        parameter.SetDefaultValue(value);
        parameter.ApplyDefaultValue();
    }

    // Not owned: the memory has to outlive this object, which lives only for one call of
    // InitializeDefaultValues.
    IVirtualMemory& m_memory;
};

void InitializeDevice(const CDefaults& defaults, unsigned segment, unsigned device)
{
    for (const uint16_t member :
         {Device::kAddress, Device::kSignalLevel, Device::kRetransmissions, Device::kRetransmissionRate})
        defaults.SetNumber(Device::Id(segment, device, member), 0);
    defaults.SetLimits(Device::SignalLevelLimits(segment, device), 1200, 150);
    defaults.SetNumber(Device::RetransmissionsLimit(segment, device), kNoLimit);
    defaults.SetNumber(Device::RetransmissionRateLimit(segment, device), 0.1);
}

void InitializeSegment(const CDefaults& defaults, unsigned segment, bool strale)
{
    defaults.SetModes(Block::OfSegment(segment), ModeBit::kAutomatic);
    // The low limits are 18 for Strale and 20 otherwise; the high limits are 32 in both cases.
    defaults.SetVoltageLimits(Segment::Id(segment, Segment::kVoltageLimits), 32, strale ? 18 : 20);
    for (const NoiseLimit& noise : kNoiseLimits)
        defaults.SetHighLimits(Segment::Id(segment, noise.record), noise.high);

    // A count record has its own members, kCountHigh and kCountLow, so SetLimits does not fit it.
    const ParameterId countLimits = Segment::Id(segment, Segment::kLiveDeviceCountLimits);
    defaults.SetNumber(countLimits.WithMember(Limit::kCountHigh), kDevicesPerSegment);
    defaults.SetNumber(countLimits.WithMember(Limit::kCountLow), 0);

    // Devices and segments are numbered from 1, so the upper bound is included.
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
        InitializeDevice(defaults, segment, device);
}

} // namespace

void InitializeDefaultValues(IVirtualMemory& memory, bool strale)
{
    const CDefaults defaults(memory);
    defaults.SetModes(Block::kResource, ModeBit::kOutOfService);

    defaults.SetModes(Block::kSystem, ModeBit::kAutomatic);
    defaults.SetVoltageLimits(System::kFeedALimits, 30, 19.2);
    defaults.SetVoltageLimits(System::kFeedBLimits, 30, 19.2);
    defaults.SetHighLimits(System::kTemperatureLimits, 65);
    defaults.SetBits(System::kMonitoredSegments, System::kAllSegments);

    for (unsigned segment = 1; segment <= kSegmentCount; ++segment)
        InitializeSegment(defaults, segment, strale);
}
