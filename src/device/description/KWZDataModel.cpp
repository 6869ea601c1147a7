#include "device/description/KWZDataModel.h"

#include "base/errors/BaseException.h"
#include "device/description/AlarmGroups.h"

#include <algorithm>

namespace {

void CheckRange(unsigned value, unsigned first, unsigned last, const wchar_t* argument,
                std::source_location where = std::source_location::current())
{
    if (value < first || value > last)
        throw CBaseException(std::wstring(argument) + L" is out of range", {}, where);
}

template <class Group>
const Group& FindGroup(const std::map<NavigationEntryTag, Group>& table, unsigned blockIndex, unsigned subIndex)
{
    CheckRange(blockIndex, 1, UiBlock::kSystem, L"nBlockIndex");
    CheckRange(subIndex, 0, kDevicesPerSegment, L"nSubIndex");
    const auto found = table.find(MakeNavigationEntryTag(blockIndex, subIndex));
    if (found == table.end())
        throw CBaseException(L"The corresponding parameters don't exist");
    return found->second;
}

} // namespace

const CKWZDataModel& CKWZDataModel::Of(bool strale)
{
    if (strale) {
        static const CKWZDataModel withFieldDiagnostics(true);
        return withFieldDiagnostics;
    }
    static const CKWZDataModel plain(false);
    return plain;
}

void CKWZDataModel::BuildAlarmTables(bool strale)
{
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        AddPage(segment, 0, BuildSegmentGroup(segment));
        for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
            AddPage(segment, device, BuildDeviceGroup(segment, device));
    }
    AddPage(UiBlock::kResource, 0, BuildResourceBlockGroup(strale));
    if (strale)
        AddPage(UiBlock::kResource, UiBlock::kFieldDiagnosticsSubIndex, BuildFieldDiagnosticsGroup());
    AddPage(UiBlock::kSystem, 0, BuildSystemBlockGroup());
}

void CKWZDataModel::AddPage(unsigned uiBlock, unsigned subIndex, PageGroups page)
{
    const NavigationEntryTag tag = MakeNavigationEntryTag(uiBlock, subIndex);
    for (const AlarmRecord& record : m_alarmRecords.emplace(tag, std::move(page.records)).first->second)
        m_recordsById.emplace(record.paramId, &record);

    const ParameterId word = subIndex == 0 ? GetAlarmParameterID(uiBlock) : GetAlarmParameterID(uiBlock, subIndex);
    for (const AlarmBitRecord& record : page.bits)
        m_bitsById.emplace(record.paramId, AlarmBits{word, record.bits});
    m_alarmBits.emplace(tag, std::move(page.bits));
}

ParameterId CKWZDataModel::GetAlarmParameterID(unsigned uiBlock)
{
    CheckRange(uiBlock, 1, UiBlock::kSystem, L"nSegmentIndex");
    if (UiBlock::IsSegment(uiBlock))
        return Segment::Id(uiBlock, Segment::kAlarms);
    return uiBlock == UiBlock::kSystem ? System::kAlarms : ParameterId{};
}

ParameterId CKWZDataModel::GetAlarmParameterID(unsigned uiBlock, unsigned device)
{
    CheckRange(uiBlock, 1, UiBlock::kSystem, L"nSegmentIndex");
    CheckRange(device, 1, kDevicesPerSegment, L"nDeviceIndex");
    return UiBlock::IsSegment(uiBlock) ? Device::Alarms(uiBlock, device) : ParameterId{};
}

ParameterId CKWZDataModel::GetDeviceControlParamID(unsigned segment, unsigned device, uint32_t member)
{
    CheckRange(segment, 1, kSegmentCount, L"nSegmentIndex");
    CheckRange(device, 1, kDevicesPerSegment, L"nDeviceIndex");
    return Device::Id(segment, device, member);
}

ParameterId CKWZDataModel::GetSegmentControlParamID(unsigned segment, BlockItem item)
{
    CheckRange(segment, 1, kSegmentCount, L"nSegmentIndex");
    return Segment::Id(segment, item);
}

const AlarmGroup& CKWZDataModel::GetAlertLimitBindingParameters(unsigned blockIndex, unsigned subIndex) const
{
    return FindGroup(m_alarmRecords, blockIndex, subIndex);
}

const AlarmBitGroup& CKWZDataModel::GetAlertStatusBindingParameters(unsigned blockIndex, unsigned subIndex) const
{
    return FindGroup(m_alarmBits, blockIndex, subIndex);
}

const AlarmRecord* CKWZDataModel::GetParameterIDBind(ParameterId id, unsigned blockIndex, unsigned subIndex) const
{
    CheckRange(blockIndex, 0, UiBlock::kSystem, L"nSegmentIndex");
    if (blockIndex == 0) {
        const auto found = m_recordsById.find(id);
        return found == m_recordsById.end() ? nullptr : found->second;
    }
    const AlarmGroup& group = GetAlertLimitBindingParameters(blockIndex, subIndex);
    const auto found = std::ranges::find(group, id, &AlarmRecord::paramId);
    return found == group.end() ? nullptr : &*found;
}

const CKWZDataModel::AlarmBits* CKWZDataModel::FindAlarmBits(ParameterId id) const
{
    const auto found = m_bitsById.find(id);
    return found == m_bitsById.end() ? nullptr : &found->second;
}
