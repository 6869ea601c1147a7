// The map of the module's pages: for each block and device the rows that its page shows and the bits that report their
// alarms. It never changes, and any thread may read it.
// A block, device or page that does not exist throws CBaseException.
#pragma once

#include "device/description/AlarmRecord.h"
#include "device/description/Identifiers.h"

#include <map>

struct PageGroups;

// Names a page: the UI block in the upper half, the device (0 for the block itself) in the lower.
using NavigationEntryTag = uint32_t;

constexpr NavigationEntryTag MakeNavigationEntryTag(unsigned uiBlock, unsigned device)
{
    return uiBlock << 16 | device;
}

class CKWZDataModel
{
public:
    using AlarmTable = std::map<NavigationEntryTag, AlarmGroup>;
    using AlarmBitTable = std::map<NavigationEntryTag, AlarmBitGroup>;

    // The bits that report a parameter's alarms, and the parameter that holds them.
    struct AlarmBits
    {
        ParameterId alarmWord;
        PerLimit<uint32_t> bits;
    };

    // The tables take most of a megabyte and depend on the edition alone, so the DTMs of a process share them.
    static const CKWZDataModel& Of(bool strale);
    CKWZDataModel(const CKWZDataModel&) = delete;
    CKWZDataModel& operator=(const CKWZDataModel&) = delete;

    // The alarm word of a block or of a device; 0 where there is none.
    static ParameterId GetAlarmParameterID(unsigned uiBlock);
    static ParameterId GetAlarmParameterID(unsigned uiBlock, unsigned device);
    static ParameterId GetDeviceControlParamID(unsigned segment, unsigned device, uint32_t member);
    static ParameterId GetSegmentControlParamID(unsigned segment, BlockItem item);

    const AlarmGroup& GetAlertLimitBindingParameters(unsigned blockIndex, unsigned subIndex) const;
    const AlarmBitGroup& GetAlertStatusBindingParameters(unsigned blockIndex, unsigned subIndex) const;

    // The row that shows the parameter on that page, or with block 0 on any page; null when there is none.
    const AlarmRecord* GetParameterIDBind(ParameterId id, unsigned blockIndex = 0, unsigned subIndex = 0) const;
    // Null for a parameter without alarms.
    const AlarmBits* FindAlarmBits(ParameterId id) const;

    const AlarmTable& GetAlarmTable() const { return m_alarmRecords; }
    const AlarmBitTable& GetAlarmBitTable() const { return m_alarmBits; }

private:
    explicit CKWZDataModel(bool strale) { BuildAlarmTables(strale); }
    void BuildAlarmTables(bool strale);
    void AddPage(unsigned uiBlock, unsigned subIndex, PageGroups page);

    AlarmTable m_alarmRecords;
    AlarmBitTable m_alarmBits;
    std::map<ParameterId, const AlarmRecord*> m_recordsById;
    std::map<ParameterId, AlarmBits> m_bitsById;
};
