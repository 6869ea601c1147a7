#include "device/methods/SetDateTime.h"

#include "device/description/Identifiers.h"
#include "platform/Windows.h"

#include <array>

namespace {

constexpr wchar_t kName[] = L"m_set_date_time";

// One for each octet, so that the question can show what the module was set to last.
constexpr const wchar_t* kVariables[] = {L"local_year", L"local_month",  L"local_day",
                                         L"local_hour", L"local_minute", L"local_second"};
constexpr uint32_t kFirstVariable = 5;

// Plain numbers, not BCD.
std::array<uint8_t, std::size(kVariables)> LocalTimeOctets()
{
    constexpr WORD kCentury = 100;
    SYSTEMTIME now;
    GetLocalTime(&now);
    const auto octet = [](WORD number) { return static_cast<uint8_t>(number); };
    return {octet(now.wYear % kCentury), octet(now.wMonth), octet(now.wDay), octet(now.wHour),
            octet(now.wMinute),          octet(now.wSecond)};
}

} // namespace

CMethod_DISTB_m_set_date_time::CMethod_DISTB_m_set_date_time(CMethodEnvironment& environment, uint32_t id)
    : CCompiledMethod(environment, id, kName, kName)
{}

void CMethod_DISTB_m_set_date_time::RunSteps()
{
    const std::vector<uint8_t> held = Working<COctetStringParameter>(System::kDateTime).GetValueData();
    for (uint32_t octet = 0; octet < std::size(kVariables); ++octet)
        AddVariable<CUInt32Parameter>(kFirstVariable + octet, kVariables[octet], EValueType::EUInt32)
            .SetValue(held.at(octet));

    try {
        GetLibrary().Acknowledge(Text(L"acknowledge"));
        SetOctets(System::kDateTime, LocalTimeOctets());
        GetLibrary().SendValue(System::kDateTime);
    } catch (const std::exception&) {
        // A cancel is a normal end here, and the user has already been told of a write that failed.
    }
}
