/*
 * Derives alert states from the alarm words in the online memory, using the bit masks of the data
 * model. In a status, bit n stands for limit role n. Blocks and devices collect the bits of a
 * whole group of records, and a segment combines its block with its devices, whereas a single
 * parameter follows stricter rules of its own.
 */
#include "device/views/AlertStatus.h"

#include "base/errors/BaseException.h"

namespace {

// One matching bit is enough here: with a mask of 0x6, an alarm word of 0x2 already sets the
// role's bit. A mask of 0 adds nothing.
uint32_t GroupStatus(const AlarmBitGroup& group, uint32_t alarms)
{
    uint32_t status = 0;
    for (const AlarmBitRecord& record : group) {
        for (size_t role = 0; role < ELimitRoleCount; ++role)
            status |= alarms & record.bits[role] ? 1u << role : 0;
    }
    return status;
}

} // namespace

std::optional<uint32_t> GetParameterAlertStatus(const CModuleReader& module, ParameterId id)
{
    const CKWZDataModel::AlarmBits* reported = module.DataModel().FindAlarmBits(id);
    if (!reported)
        return std::nullopt;

    // A parameter that is described but has no alarm word gets status 0, which differs from the
    // empty result above.
    const uint32_t alarms = reported->alarmWord ? module.Number(reported->alarmWord) : 0;
    uint32_t status = 0;
    for (size_t role = 0; role < ELimitRoleCount; ++role) {
        // All bits of the mask must be set: with 0x6, an alarm word of 0x2 does not count. A mask
        // of 0 has to be ruled out first, as it would match any alarm word.
        if (const uint32_t mask = reported->bits[role]; mask != 0 && (alarms & mask) == mask)
            status |= 1u << role;
    }
    if (status & Alert::kLowAlert)
        status &= ~Alert::kLowPreAlert;
    if (status & Alert::kHighAlert)
        status &= ~Alert::kHighPreAlert;
    return status;
}

uint32_t GetBlockAlertStatus(const CModuleReader& module, unsigned uiBlock)
{
    if (uiBlock < 1 || uiBlock > UiBlock::kSystem)
        throw CBaseException(L"Argument nBlockIndex is out of range (1-10)");
    // The resource block is a valid index, but it has no alert status in this sense.
    if (uiBlock == UiBlock::kResource)
        return 0;
    return GroupStatus(module.DataModel().GetAlertStatusBindingParameters(uiBlock, 0),
                       module.Number(CKWZDataModel::GetAlarmParameterID(uiBlock)));
}

uint32_t GetDeviceAlertStatus(const CModuleReader& module, unsigned segment, unsigned device)
{
    if (module.DeviceAddress(segment, device) == 0)
        return 0;
    const uint32_t status = GroupStatus(module.DataModel().GetAlertStatusBindingParameters(segment, device),
                                        module.Number(Device::Alarms(segment, device)));
    // The low pre-alert only fills in for a missing alarm; a device that is not live keeps any
    // alarm status it has.
    return status == 0 && !IsDeviceLive(module, segment, device) ? Alert::kLowPreAlert : status;
}

uint32_t GetSegmentAlertStatus(const CModuleReader& module, unsigned segment)
{
    uint32_t status = GetBlockAlertStatus(module, segment);
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
        status |= GetDeviceAlertStatus(module, segment, device);
    return status;
}

bool IsDeviceLive(const CModuleReader& module, unsigned segment, unsigned device)
{
    return module.Number(Device::Id(segment, device, Device::kLive)) == 1;
}

ESelfTestState GetSelfTestFaultState(const CModuleReader& module)
{
    auto* faults = module.Find<CParameterBase>(System::kSelfTestFaults);
    // The pointer must be tested before the calls that use it. Without this whole check, a stale 0
    // would pass for a passed self-test.
    if (!module.IsConnected() || !faults || !faults->HasValidityCheck() || !module.Descriptions().IsAvailable(*faults))
        return ESelfTestState::Unknown;
    return module.Number(System::kSelfTestFaults) ? ESelfTestState::Faulty : ESelfTestState::Passed;
}
