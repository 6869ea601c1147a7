// One upload: reads the resource block, the system block and the eight segments into the online memory, and finds out
// which field devices there are. It runs on the worker.
#pragma once

#include "device/transfer/DevicePresence.h"
#include "device/transfer/ModuleTransfer.h"

class CModuleUpload : CModuleTransfer
{
public:
    // Only a full upload reads the module's tag, its identification, the alarm words and the limits.
    CModuleUpload(CModuleAccess& module, CDevicePresence& presence, const std::atomic<bool>& cancel,
                  const std::atomic<bool>& quiet, bool full);

    ETransferResult Perform();

private:
    void UploadParameters();
    void ReadResourceBlock();
    void ReadSystemBlock();
    bool ReadSegment(unsigned segment);
    void Read(std::initializer_list<ParameterId> ids);
    void ReadAlarmsAndLimits(uint16_t block);
    void ReportStep(int percent, std::wstring_view key, const auto&... leadingArguments) const;

    CDevicePresence& m_presence;
    const std::atomic<bool>& m_quiet;
    bool m_full;
};
