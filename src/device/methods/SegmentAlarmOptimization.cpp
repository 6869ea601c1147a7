#include "device/methods/SegmentAlarmOptimization.h"

#include <algorithm>

namespace {

constexpr wchar_t kKeyStem[] = L"m_segm_alarms_optimization";

constexpr int kPowerOptionPrompt = 1;
constexpr int kFirstLimitPrompt = 3;
constexpr int kDeviceCountPrompt = 23;
constexpr int kVariationPrompt = 25;
constexpr int kVariationEntryPrompt = 27;
constexpr int kVariationAgainPrompt = 29;

constexpr uint32_t kVariationVariable = 7;
constexpr uint32_t kHighVariable = 13;
constexpr uint32_t kLowVariable = 14;

// By power option, from 1. Any other answer means limits of the user's own.
constexpr VoltageLimits kPowerOptionLimits[] = {
    {21.3f, 24.2f}, {27.7f, 30.2f}, {24.8f, 30.2f}, {21.3f, 24.2f}, {27.8f, 30.2f}, {27.8f, 32.0f}, {18.5f, 22.5f},
};

struct NoiseLimitRow
{
    BlockItem measured;
    BlockItem limits;
    uint16_t threshold;
    uint16_t below;
    uint16_t otherwise;
};

// clang-format off
constexpr NoiseLimitRow kNoiseLimits[] = {
    // measured             limits                       threshold  below  otherwise
    {Segment::kAvgFfNoise,  Segment::kAvgFfNoiseLimits,  25,        50,    75},
    {Segment::kAvgLfNoise,  Segment::kAvgLfNoiseLimits,  50,        100,   150},
    {Segment::kAvgHfNoise,  Segment::kAvgHfNoiseLimits,  50,        100,   150},
    {Segment::kPeakFfNoise, Segment::kPeakFfNoiseLimits, 150,       300,   65535},
    {Segment::kPeakLfNoise, Segment::kPeakLfNoiseLimits, 300,       600,   65535},
    {Segment::kPeakHfNoise, Segment::kPeakHfNoiseLimits, 300,       600,   65535},
};
// clang-format on

// The answers of the device count menu.
constexpr int32_t kAllowOneMoreDevice = 1;
constexpr int32_t kAllowNoMoreDevices = 2;

// The answers of the signal variation menu.
constexpr int32_t kEnterVariation = 1;
constexpr int32_t kStandardVariation = 2;
constexpr float kStandardVariationFraction = 0.4f;
constexpr float kSmallestVariationPercent = 10;
constexpr float kLargestVariationPercent = 99;

constexpr float kQuietRetransmissionRate = 0.005f;
constexpr float kQuietRetransmissionRateLimit = 0.01f;

} // namespace

CMethod_DITB_m_segm_alarms_optimization::CMethod_DITB_m_segm_alarms_optimization(CMethodEnvironment& environment,
                                                                                 uint32_t id, unsigned segment)
    : CVoltageLimitsMethod(environment, id, kKeyStem + (L"_" + std::to_wstring(segment)), kKeyStem,
                           {{Segment::Id(segment, Segment::kVoltageLimits)}, kFirstLimitPrompt, true}),
      m_segment(segment)
{}

void CMethod_DITB_m_segm_alarms_optimization::RunSteps()
{
    const VoltageLimits voltageLimits = ChooseVoltageLimits();
    SetNoiseLimits();
    const uint8_t countLowInForce = ChooseDeviceCountLimits();
    const float variation = ChooseSignalVariation();
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        SendSignalLevelLimits(device, variation);
        SetRetransmissionRateLimit(device);
    }

    SendDeviceCountLimits(countLowInForce);
    SendLimitsInSafeOrder(voltageLimits);
    // This sends the changed limits above a second time, which mends any that the module refused for their order.
    GetLibrary().SendAllValues();
}

VoltageLimits CMethod_DITB_m_segm_alarms_optimization::ChooseVoltageLimits()
{
    auto& high = AddVariable<CFloatParameter>(kHighVariable, L"seg_volt_high", EValueType::EFloat);
    auto& low = AddVariable<CFloatParameter>(kLowVariable, L"seg_volt_low", EValueType::EFloat);
    const int32_t option = Choose(kPowerOptionPrompt);
    TakeLimitsInForce();
    if (option < 1 || option > std::ssize(kPowerOptionLimits))
        return AskForLimits(high, low);

    const VoltageLimits limits = kPowerOptionLimits[option - 1];
    StoreLimits(limits);
    return limits;
}

void CMethod_DITB_m_segm_alarms_optimization::SetNoiseLimits()
{
    for (const NoiseLimitRow& row : kNoiseLimits) {
        const bool quiet = Working<CUInt16Parameter>(Id(row.measured)).GetValue() < row.threshold;
        Working<CUInt16Parameter>(Id(row.limits, Limit::kHigh)).SetValue(quiet ? row.below : row.otherwise);
    }
}

// Returns the LOW limit that was in force, by which the limits are sent.
uint8_t CMethod_DITB_m_segm_alarms_optimization::ChooseDeviceCountLimits()
{
    const uint8_t lowInForce =
        Working<CUInt8Parameter>(Id(Segment::kLiveDeviceCountLimits, Limit::kCountLow)).GetValue();
    const int32_t answer = Choose(kDeviceCountPrompt);
    if (answer != kAllowOneMoreDevice && answer != kAllowNoMoreDevices)
        return lowInForce;
    const uint8_t count = Working<CUInt8Parameter>(Id(Segment::kLiveDeviceCount)).GetValue();
    Working<CUInt8Parameter>(Id(Segment::kLiveDeviceCountLimits, Limit::kCountLow)).SetValue(count);
    Working<CUInt8Parameter>(Id(Segment::kLiveDeviceCountLimits, Limit::kCountHigh))
        .SetValue(answer == kAllowOneMoreDevice ? count + 1 : count);
    return lowInForce;
}

// As a fraction of the signal level.
float CMethod_DITB_m_segm_alarms_optimization::ChooseSignalVariation()
{
    auto& percent = AddVariable<CFloatParameter>(kVariationVariable, L"signal_variation", EValueType::EFloat);
    const int32_t answer = Choose(kVariationPrompt);
    if (answer != kEnterVariation)
        return answer == kStandardVariation ? kStandardVariationFraction : 0;

    Enter(kVariationEntryPrompt);
    while (percent.GetValue() < kSmallestVariationPercent || percent.GetValue() > kLargestVariationPercent)
        Enter(kVariationAgainPrompt);
    return static_cast<float>(percent.GetValue() / 100.0);
}

void CMethod_DITB_m_segm_alarms_optimization::SendSignalLevelLimits(unsigned device, float variation)
{
    const double level = Working<CUInt16Parameter>(Device::Id(m_segment, device, Device::kSignalLevel)).GetValue();
    if (level == 0)
        return;

    const ParameterId record = Device::SignalLevelLimits(m_segment, device);
    const double highest = Working<CUInt16Parameter>(record.WithMember(Limit::kHighHigh)).GetValue();
    const double lowest = Working<CUInt16Parameter>(record.WithMember(Limit::kLowLow)).GetValue();
    const auto send = [&](uint32_t member, double limit) {
        Working<CUInt16Parameter>(record.WithMember(member))
            .SetValue(static_cast<uint16_t>(std::max(std::min(limit, highest), lowest)));
        GetLibrary().SendValue(record.WithMember(member));
    };
    send(Limit::kHigh, level + level * variation);
    send(Limit::kLow, level - level * variation);
}

void CMethod_DITB_m_segm_alarms_optimization::SetRetransmissionRateLimit(unsigned device)
{
    const float rate = Working<CFloatParameter>(Device::Id(m_segment, device, Device::kRetransmissionRate)).GetValue();
    if (rate < kQuietRetransmissionRate) {
        Working<CFloatParameter>(Device::RetransmissionRateLimit(m_segment, device))
            .SetValue(kQuietRetransmissionRateLimit);
    }
}

// In the order that never leaves the module with HIGH below LOW.
void CMethod_DITB_m_segm_alarms_optimization::SendDeviceCountLimits(uint8_t lowInForce)
{
    const ParameterId high = Id(Segment::kLiveDeviceCountLimits, Limit::kCountHigh);
    const ParameterId low = Id(Segment::kLiveDeviceCountLimits, Limit::kCountLow);
    const bool falling = lowInForce > Working<CUInt8Parameter>(Id(Segment::kLiveDeviceCount)).GetValue();
    GetLibrary().SendValue(falling ? low : high);
    GetLibrary().SendValue(falling ? high : low);
}
