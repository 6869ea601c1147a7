#include "device/transfer/ModuleAccess.h"

#include "device/KWZFFDeviceModel.h"
#include "device/description/KWZDataModel.h"
#include "device/transfer/DevicePresence.h"
#include "model/ff/FFCommunicationService.h"
#include "model/ff/FFViewService.h"
#include "model/parameters/EnumParameter.h"

IVirtualMemory& CModuleAccess::Online() const
{
    return m_model.GetParameters().GetMemory(EMemoryId::Online);
}

IVirtualMemory& CModuleAccess::Offline() const
{
    return m_model.GetParameters().GetMemory(EMemoryId::Offline);
}

bool CModuleAccess::Read(ParameterId id) const
{
    return m_model.GetCommunication()->HandleCommunicationRequest({ETransferKind::Read, id});
}

bool CModuleAccess::Write(ParameterId id) const
{
    return m_model.GetCommunication()->HandleCommunicationRequest({ETransferKind::Write, id});
}

bool CModuleAccess::ReadView(uint16_t block, EView view) const
{
    return m_model.GetViewService()->ReadView(m_model.GetVFDTag(), block, static_cast<uint16_t>(view));
}

bool CModuleAccess::WriteView(uint16_t block, EView view, const CFFView::ParameterHandler& confirmed) const
{
    return m_model.GetViewService()->WriteView(m_model.GetVFDTag(), block, static_cast<uint16_t>(view), confirmed);
}

bool CModuleAccess::ReadFieldDiagnostics() const
{
    if (!m_model.IsStraleDeviceVariant())
        return true;
    const bool viewRead = ReadView(Od::kResourceBlock, EView::Alarms);
    return Read(FieldDiagnostics::kAlarm) && viewRead;
}

void CModuleAccess::ReadModuleTag()
{
    const auto answer = m_model.GetFFCommunication()->SMIdentify();
    if (!answer || !*answer || (*answer)->entries.empty())
        return;
    const std::scoped_lock lock(m_tagMutex);
    m_moduleTag = (*answer)->entries.front().tag;
}

std::wstring CModuleAccess::GetModuleTag() const
{
    const std::scoped_lock lock(m_tagMutex);
    return m_moduleTag;
}

uint32_t CModuleAccess::GetValue(ParameterId id) const
{
    return Online().GetPrimitiveParameter(id).GetValueWrapper().GetUInt32();
}

void CModuleAccess::ClearAlarms(ParameterId alarmWord, uint32_t bits) const
{
    auto& word = Online().Get<CBitEnumParameter>(alarmWord);
    word.SetValue(word.GetValue() & ~bits);
}

uint32_t CModuleAccess::GetDeviceState(unsigned segment, unsigned device) const
{
    constexpr uint32_t kBothAlarms = Device::kNewBit | Device::kRemovedBit;
    uint32_t state = 0;
    if (GetValue(Device::Id(segment, device, Device::kLive)) == 1)
        state |= DeviceState::kLive;
    if (GetValue(Device::Id(segment, device, Device::kAddress)) > 0)
        state |= DeviceState::kAddressInUse;
    if ((GetValue(Device::Alarms(segment, device)) & kBothAlarms) == kBothAlarms)
        state |= DeviceState::kCameAndWent;
    return state;
}

std::vector<CPrimitiveParameter*> CModuleAccess::GetLimits() const
{
    std::vector<CPrimitiveParameter*> limits;
    for (const auto& [page, rows] : m_model.GetDataModel().GetAlarmTable()) {
        for (const AlarmRecord& row : rows) {
            for (const ParameterId limit : row.limitIds) {
                if (limit)
                    limits.push_back(&Online().GetPrimitiveParameter(limit));
            }
        }
    }
    return limits;
}

void CModuleAccess::DistrustLimits() const
{
    for (CPrimitiveParameter* limit : GetLimits())
        limit->SetValueAvailable(false);
}

void CModuleAccess::CopyAlarmsToOffline(unsigned uiBlock) const
{
    const std::scoped_lock lock(Offline().GetLock());
    const auto copy = [&](ParameterId id) {
        Offline().GetPrimitiveParameter(id).GetValueWrapper().SetValueData(
            Online().GetPrimitiveParameter(id).GetValueWrapper().GetAppliedBytes());
    };
    copy(CKWZDataModel::GetAlarmParameterID(uiBlock));
    if (UiBlock::IsSegment(uiBlock)) {
        for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
            copy(Device::Alarms(uiBlock, device));
    }
}

void CModuleAccess::CopyAllToOnline() const
{
    const std::scoped_lock lock(Offline().GetLock());
    Offline().GetBufferAdministration().CommitEdit();
    Online().GetBufferAdministration().SetData(Offline().GetBuffer(EBuffer::Primary));
    DistrustLimits();
}

void CModuleAccess::CopyAllToOffline() const
{
    const std::scoped_lock lock(Offline().GetLock());
    Offline().GetBufferAdministration().SetData(Online().GetBuffer(EBuffer::Primary));
    Offline().GetBufferAdministration().CommitEdit();
}

void CModuleAccess::CopyToOfflineEdit(ParameterId id) const
{
    const std::scoped_lock lock(Offline().GetLock());
    Offline()
        .GetBuffer(EBuffer::Edit)
        .PutBytes(Online().GetPrimitiveParameter(id).GetValueWrapper().GetAppliedBytes(),
                  Offline().GetPrimitiveParameter(id).GetValueWrapper().GetOffset());
}
