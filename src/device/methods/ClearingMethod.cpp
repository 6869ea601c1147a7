#include "device/methods/ClearingMethod.h"

#include "device/description/Identifiers.h"

#include <array>

namespace {

constexpr ClearingCommand::Option kHistorianOptions[] = {{}, {}, {4}, {7, 10}, {13}};
constexpr ClearingCommand::Option kCounterOptions[] = {{}, {4}, {7}, {10, 13}};

constexpr int kMenuPrompt = 1;
constexpr uint32_t kSegmentVariable = 7;
constexpr uint32_t kDeviceVariable = 8;

} // namespace

constexpr ClearingCommand kDeleteHistorian{L"m_delete_historian", L"selections", System::kDeleteHistorian,
                                           kHistorianOptions};
constexpr ClearingCommand kResetRetransmitCounters{L"m_reset_retransmit_counters", L"selection", System::kResetCounters,
                                                   kCounterOptions};

void CClearingMethod::RunSteps()
{
    const auto& segment = AddVariable<CUInt32Parameter>(kSegmentVariable, L"local_segment", EValueType::EUInt32);
    const auto& device = AddVariable<CUInt32Parameter>(kDeviceVariable, L"local_device", EValueType::EUInt32);

    const int32_t answer = GetLibrary().SelectFromMenu(Text(kMenuPrompt), {}, Text(m_command.optionsWord));
    if (answer > std::ssize(m_command.options))
        return;
    if (answer == 0) {
        // No option: the parameter goes back to "no command", if it is not there already.
        SetOctets(m_command.parameter, std::array<uint8_t, 3>{});
        return GetLibrary().SendAllValues();
    }

    const ClearingCommand::Option& option = m_command.options[answer - 1];
    const uint8_t octets[] = {static_cast<uint8_t>(1 << (answer - 1)),
                              AskNumber(option.segmentPrompt, segment, kSegmentCount),
                              AskNumber(option.devicePrompt, device, kDevicesPerSegment)};
    SetOctets(m_command.parameter, octets);
    // A command is sent even when it equals the last one.
    GetLibrary().SendValue(m_command.parameter);
}

// 0 without a prompt.
uint8_t CClearingMethod::AskNumber(int prompt, const CUInt32Parameter& variable, unsigned highest)
{
    if (prompt == 0)
        return 0;
    for (;;) {
        Enter(prompt);
        if (variable.GetValue() >= 1 && variable.GetValue() <= highest)
            return static_cast<uint8_t>(variable.GetValue());
        GetLibrary().DisplayMessage(Text(prompt + 2), {});
    }
}
