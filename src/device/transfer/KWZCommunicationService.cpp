#include "device/transfer/KWZCommunicationService.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/log/Logger.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/xml/XmlWriter.h"
#include "device/KWZFFDeviceModel.h"
#include "device/transfer/AlertScan.h"
#include "device/transfer/ModuleDownload.h"
#include "device/transfer/ModuleUpload.h"
#include "device/transfer/PageRefresh.h"
#include "device/views/ViewDescription.h"
#include "dtm/frame/UserDialog.h"
#include "model/views/IUIService.h"

namespace {

// The first octet of the command that resets counters; segment and device follow it.
constexpr uint8_t kResetSegmentCounter = 4;
constexpr uint8_t kResetDeviceCounter = 8;

// Empty for a parameter that is no retransmission counter.
std::vector<uint8_t> MakeResetCommand(ParameterId counter)
{
    for (uint8_t segment = 1; segment <= kSegmentCount; ++segment) {
        if (counter == Segment::Id(segment, Segment::kRetransmissions))
            return {kResetSegmentCounter, segment, 0};
        for (uint8_t device = 1; device <= kDevicesPerSegment; ++device) {
            if (counter == Device::Id(segment, device, Device::kRetransmissions))
                return {kResetDeviceCounter, segment, device};
        }
    }
    return {};
}

// The limits that an alarm optimisation may have changed.
std::vector<ParameterId> GetOptimizedLimits(unsigned uiBlock)
{
    using namespace Limit;
    if (uiBlock == UiBlock::kSystem) {
        return {System::kFeedALimits.WithMember(kHigh), System::kFeedALimits.WithMember(kLow),
                System::kFeedBLimits.WithMember(kHigh), System::kFeedBLimits.WithMember(kLow),
                System::kTemperatureLimits.WithMember(kHigh)};
    }
    if (!UiBlock::IsSegment(uiBlock))
        return {};

    using namespace Segment;
    constexpr std::pair<BlockItem, uint16_t> kSegmentLimits[] = {
        {kVoltageLimits, kLow},
        {kVoltageLimits, kHigh},
        {kAvgFfNoiseLimits, kHigh},
        {kAvgLfNoiseLimits, kHigh},
        {kAvgHfNoiseLimits, kHigh},
        {kPeakFfNoiseLimits, kHigh},
        {kPeakLfNoiseLimits, kHigh},
        {kPeakHfNoiseLimits, kHigh},
        {kLiveDeviceCountLimits, kCountLow},
        {kLiveDeviceCountLimits, kCountHigh},
    };
    std::vector<ParameterId> limits;
    for (const auto& [record, member] : kSegmentLimits)
        limits.push_back(Id(uiBlock, record).WithMember(member));
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        limits.push_back(Device::SignalLevelLimits(uiBlock, device).WithMember(kLow));
        limits.push_back(Device::SignalLevelLimits(uiBlock, device).WithMember(kHigh));
        limits.push_back(Device::RetransmissionRateLimit(uiBlock, device));
    }
    return limits;
}

// An error of the body leaves with a text at the head of its trace that says what was being read.
void Explain(std::wstring_view key, const auto& body)
{
    if (CBaseException error = GuardKeep(body); error.HasError()) {
        error.AddLocation(TranslateText(key));
        throw error;
    }
}

} // namespace

ETransferResult CKWZCommunicationService::PerformUploadFromDevice(const std::atomic<bool>& quiet)
{
    const ETransferResult result =
        CModuleUpload(m_module, m_presence, m_cancelUpload, quiet, m_needsFullUpload).Perform();
    if (result == ETransferResult::Success)
        m_needsFullUpload = false;
    ResetUploadCancel();
    return result;
}

ETransferResult CKWZCommunicationService::PerformDownloadToDevice()
{
    const ETransferResult result = CModuleDownload(m_module, m_cancelDownload).Perform();
    // The device may hold other limits than the online memory now, and an upload must not pass those on.
    if (result == ETransferResult::Error)
        m_needsFullUpload = true;
    ResetDownloadCancel();
    return result;
}

bool CKWZCommunicationService::CanDownload() const
{
    if (!m_module.Offline().GetBufferAdministration().IsModified())
        return true;
    GuardLog([&] {
        CUserDialog(m_module.GetModel().GetDTMBase().GetContainerServices())
            .ShowDialog(FdtMessageType::Question, TranslateText(L"DOWNLOAD_SERVICE_PROGRESS"),
                        L"There are some values changed but not applied, please apply first.");
    });
    return false;
}

bool CKWZCommunicationService::ExecuteManageEditSessionCmd(int32_t command, std::wstring_view request)
{
    if (command == kViewRequestCommand)
        AnswerViewRequest(request);
    return command == kViewRequestCommand || command == kEndEditSessionCommand;
}

void CKWZCommunicationService::AnswerViewRequest(std::wstring_view request)
{
    IUIManager& ui = m_module.GetModel().GetUIManager();
    ui.NotifyAll(ENotification::ViewRefreshStarted, request);
    const CBaseException error = GuardKeep([&] {
        Explain(L"READING_NAVIGATION_INFO_ERROR", [&] { UpdateAlerts(); });
        Explain(L"READING_VIEWDATA_ERROR", [&] { RefreshPage(m_module, m_presence, ViewDescription::Parse(request)); });
    });
    if (!error.HasError()) {
        ui.NotifyAll(ENotification::ViewRefreshFinished, L"<ViewDescription result='1' />");
        return;
    }
    LogException(error);
    ui.NotifyAll(ENotification::ViewRefreshFailed,
                 Format(L"<ViewDescription result='0' errorMessage ='%s' />", EscapeXml(error.GetDetails())));
}

void CKWZCommunicationService::UpdateAlerts()
{
    CAlertScan scan(m_module, m_presence);
    if (m_historianDeleted) {
        scan.Rebuild();
        m_historianDeleted = false;
    } else {
        scan.Update();
    }
}

bool CKWZCommunicationService::Reset(ParameterId counter)
{
    const std::vector<uint8_t> command = MakeResetCommand(counter);
    bool confirmed = false;
    if (!command.empty()) {
        GuardLog([&] {
            m_module.Online().GetPrimitiveParameter(System::kResetCounters).GetValueWrapper().SetValueData(command);
            confirmed = m_module.Write(System::kResetCounters);
        });
    }
    return confirmed;
}

bool CKWZCommunicationService::ExecuteFakeMethod(ParameterId id)
{
    bool confirmed = false;
    GuardLog([&] {
        // Writing a read-only parameter sends nothing, and would count as done.
        if (!m_module.Online().GetPrimitiveParameter(id).IsWritable())
            return;
        const std::wstring refusal = m_module.GetModel().GetUIService()->SetEngineeringValue(
            EMemoryId::Online, id, CConversions::to_string(System::kTriggerBit));
        confirmed = refusal.empty() && m_module.Write(id);
    });
    return confirmed;
}

bool CKWZCommunicationService::ReadAlarmLimits(unsigned uiBlock)
{
    // A limit that is not read back keeps the value from before the method, which an upload must not pass on.
    const bool neededFullUpload = m_needsFullUpload.exchange(true);
    bool complete = true;
    for (const ParameterId limit : GetOptimizedLimits(uiBlock)) {
        if (m_module.Read(limit))
            m_module.CopyToOfflineEdit(limit);
        else
            complete = false;
    }
    m_needsFullUpload = neededFullUpload || !complete;
    return complete;
}
