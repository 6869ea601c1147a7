// The rows of the module's pages: what a page shows, which limits belong to a value, and which bits report them.
#pragma once

#include "model/parameters/ParameterId.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The positions in the arrays below. Position n is bit n of an alert status.
enum ELimitRole : size_t
{
    ELowLimit,
    ELowLowLimit,
    EHighLimit,
    EHighHighLimit,
    ELimitRoleCount
};

template <class T>
using PerLimit = std::array<T, ELimitRoleCount>;

// How a row is shown. The first of the six control flags that is set decides the control.
enum EAlarmRecordFlags : uint32_t
{
    EParamControl = 0x0001,
    ETextControl = 0x0002,
    EHistory = 0x0004,
    EReset = 0x0008,
    EAlertStatusFromValue = 0x0010,
    EIsAddress = 0x0020,
    EIsTag = 0x0040,
    EBitEnumeratedControl = 0x0080,
    EEnumControl = 0x0100,
    EButtonControl = 0x0200,
    EHiddenInDiagnosisMode = 0x0400,
    EColumnTitle = 0x0800,
    EValueControl = 0x1000,
    EFixedLabel = 0x2000
};

// In identifiers and masks, 0 means "none".
struct AlarmRecord
{
    ParameterId paramId;
    uint32_t flags = 0;
    PerLimit<ParameterId> limitIds;
    ParameterId limitsRecordId; // none when the limit is a parameter on its own
    PerLimit<std::wstring> tooltipKeys;

    bool Has(EAlarmRecordFlags flag) const { return (flags & flag) != 0; }
};

struct AlarmBitRecord
{
    ParameterId paramId;
    PerLimit<uint32_t> bits{}; // a derived alarm uses the low position only
};

using AlarmGroup = std::vector<AlarmRecord>;
using AlarmBitGroup = std::vector<AlarmBitRecord>;
