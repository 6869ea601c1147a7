// Brings the module's alarm words and the presence of its field devices up to date, with few reads: while a segment
// reports the same count of live devices, only those known to be live are asked. It runs on the worker; an error ends
// it where it happens.
#pragma once

#include "device/transfer/DevicePresence.h"
#include "device/transfer/ModuleAccess.h"

class CAlertScan
{
public:
    CAlertScan(const CModuleAccess& module, CDevicePresence& presence) : m_module(module), m_presence(presence) {}

    void Update();
    // Trusts nothing that was known before; for when the module has deleted its history.
    void Rebuild();

private:
    bool ReadAlarmsIfFlagged(uint8_t block, uint16_t odIndex);
    void UpdateSystemAlarms();
    uint32_t ReadLiveCount(unsigned segment);
    void ReadAllDevices(unsigned segment, uint32_t liveCount);
    void PollLiveDevices(unsigned segment, uint32_t liveCount);
    bool PollDevice(unsigned segment, unsigned device);
    bool ReadDevice(unsigned segment, unsigned device);

    const CModuleAccess& m_module;
    CDevicePresence& m_presence;
};
