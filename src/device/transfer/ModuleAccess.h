// The module's parameters as the transfers see them: reads and writes between the device and the online memory, and
// copies between the two memories. Reads and writes run on the worker; they raise what the communication raises and
// return false when the device refuses or leaves values out.
#pragma once

#include "model/ff/FFView.h"

#include <mutex>

class CKWZFFDeviceModel;
class CPrimitiveParameter;
class IVirtualMemory;

// What the views of the module's blocks carry.
enum class EView : uint16_t
{
    Alarms = 1,       // in the resource block: the active field diagnostics
    Measurements = 3, // with the modes
    Limits = 4,       // in the resource block: the identity and the field-diagnostics settings
};

class CModuleAccess
{
public:
    explicit CModuleAccess(CKWZFFDeviceModel& model) : m_model(model) {}

    CKWZFFDeviceModel& GetModel() const { return m_model; }
    IVirtualMemory& Online() const;
    IVirtualMemory& Offline() const;

    // The identifier may name a whole record; a block is named by its index in the object dictionary.
    bool Read(ParameterId id) const;
    bool Write(ParameterId id) const;
    bool ReadView(uint16_t block, EView view) const;
    bool WriteView(uint16_t block, EView view, const CFFView::ParameterHandler& confirmed) const;
    // Reads nothing unless the module is of the Strale edition.
    bool ReadFieldDiagnostics() const;

    // The tag that the module gives when it is identified. It stays as it was when there is no answer.
    void ReadModuleTag();
    std::wstring GetModuleTag() const; // any thread

    // Online values: an integer or enumeration, and an alarm word. Clearing alarms is no edit and is not audited.
    uint32_t GetValue(ParameterId id) const;
    void ClearAlarms(ParameterId alarmWord, uint32_t bits = UINT32_MAX) const;
    // The bits of DeviceState, as the online values give them.
    uint32_t GetDeviceState(unsigned segment, unsigned device) const;

    // The online parameters of all limits.
    std::vector<CPrimitiveParameter*> GetLimits() const;
    // For when they did not come from the device: each is not available until it has been read or written.
    void DistrustLimits() const;

    // Alarms are no settings: they go into the data set without making it look edited.
    void CopyAlarmsToOffline(unsigned uiBlock) const;
    // Both memories end with the same values, and the data set's edits are applied or replaced.
    void CopyAllToOnline() const;
    void CopyAllToOffline() const;
    // The online value becomes an edit of the data set that is not applied yet.
    void CopyToOfflineEdit(ParameterId id) const;

private:
    CKWZFFDeviceModel& m_model;
    mutable std::mutex m_tagMutex;
    std::wstring m_moduleTag;
};
