// Turns the module's alarm words into the alert status of a parameter, a device or a block. All values are the online
// ones. For the thread that has the reader.
#pragma once

#include "device/views/ModuleReader.h"

#include <optional>

// The bits of an alert status.
namespace Alert {
constexpr uint32_t kLowPreAlert = 1u << ELowLimit;
constexpr uint32_t kLowAlert = 1u << ELowLowLimit;
constexpr uint32_t kHighPreAlert = 1u << EHighLimit;
constexpr uint32_t kHighAlert = 1u << EHighHighLimit;
constexpr uint32_t kSelfTestFault = 0x10;
} // namespace Alert

enum class ESelfTestState : uint32_t
{
    Passed = 0,
    Faulty = 1,
    Unknown = 0xFFFF,
};

// Without a value for a parameter that has no alarms. An alert masks the pre-alert of its side.
std::optional<uint32_t> GetParameterAlertStatus(const CModuleReader& module, ParameterId id);

// The block's own alarms, without those of a segment's devices. Here nothing is masked.
uint32_t GetBlockAlertStatus(const CModuleReader& module, unsigned uiBlock);

// 0 for an empty position. A device that has no alarm but is not live counts as a low pre-alert.
uint32_t GetDeviceAlertStatus(const CModuleReader& module, unsigned segment, unsigned device);

// The segment's block and all its devices together.
uint32_t GetSegmentAlertStatus(const CModuleReader& module, unsigned segment);

bool IsDeviceLive(const CModuleReader& module, unsigned segment, unsigned device);

// Unknown without a connection or a fresh value.
ESelfTestState GetSelfTestFaultState(const CModuleReader& module);
