#include "device/methods/SystemAlarmOptimization.h"

#include "device/description/Identifiers.h"

namespace {

constexpr wchar_t kName[] = L"m_sys_alarm_optimization";
constexpr int kFirstLimitPrompt = 1;

constexpr uint32_t kHighVariable = 4;
constexpr uint32_t kLowVariable = 5;

constexpr int16_t kWarmFrom = 30;
constexpr uint16_t kLimitWhenCool = 50;
constexpr uint16_t kLimitWhenWarm = 65;

} // namespace

CMethod_DISTB_m_sys_alarm_optimization::CMethod_DISTB_m_sys_alarm_optimization(CMethodEnvironment& environment,
                                                                               uint32_t id)
    : CVoltageLimitsMethod(environment, id, kName, kName,
                           {{System::kFeedALimits, System::kFeedBLimits}, kFirstLimitPrompt, false})
{}

void CMethod_DISTB_m_sys_alarm_optimization::RunSteps()
{
    auto& high = AddVariable<CFloatParameter>(kHighVariable, L"pow_h", EValueType::EFloat);
    auto& low = AddVariable<CFloatParameter>(kLowVariable, L"pow_l", EValueType::EFloat);
    TakeLimitsInForce();
    const VoltageLimits limits = AskForLimits(high, low);

    const bool cool = Working<CInt16Parameter>(System::kTemperature).GetValue() < kWarmFrom;
    Working<CUInt16Parameter>(System::kTemperatureLimits.WithMember(Limit::kHigh))
        .SetValue(cool ? kLimitWhenCool : kLimitWhenWarm);

    SendLimitsInSafeOrder(limits);
    GetLibrary().SendAllValues();
}
