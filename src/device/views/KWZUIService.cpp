#include "device/views/KWZUIService.h"

#include "base/errors/Guard.h"
#include "base/text/NumberParser.h"
#include "base/xml/XmlLoader.h"
#include "device/documents/Compare.h"
#include "device/documents/ExportDocument.h"
#include "device/documents/ExportFile.h"
#include "device/views/AllInOneView.h"
#include "device/views/HomeView.h"
#include "device/views/SelfTestView.h"
#include "dtm/lifecycle/IDtmContext.h"

namespace {

constexpr uint32_t kInitialValidityPeriod = 20;

} // namespace

CKWZUIService::CKWZUIService()
{
    SetValueValidityPeriod(kInitialValidityPeriod);
}

const ModuleSources& CKWZUIService::GetSources() const
{
    if (!m_sources)
        throw CBaseException(EError::NotInitialized);
    return *m_sources;
}

std::wstring CKWZUIService::GetLayoutDescription(int32_t option)
{
    const CModuleReader module = Read();
    NavigationLayout layout = BuildNavigationLayout(module, option == 0 || module.IsStrale());
    m_navigationStatuses = layout.statuses;
    return std::move(layout.document);
}

std::wstring CKWZUIService::GetViewData(std::wstring_view request) const
{
    return Guard([&] { return Answer(request); }, [] { return std::wstring(); });
}

std::wstring CKWZUIService::Answer(std::wstring_view request) const
{
    const CXMLNode description = GetXMLLoader().LoadFromString(request).Select(L"//ViewDescription");
    if (!description)
        return {};
    const auto uiBlock = ParseNumber<unsigned>(description.Attribute(L"blockIndex"));
    const auto mode = static_cast<EDataMode>(ParseNumber<int32_t>(description.Attribute(L"dataMode")));
    if (uiBlock == UiBlock::kModule)
        return GetHomeViewData(Read(), m_navigationStatuses);

    switch (mode) {
    case EDataMode::View:
    case EDataMode::Diagnosis: {
        const auto device = UiBlock::IsSegment(uiBlock) ? description.FindAttribute(L"deviceIndex") : std::nullopt;
        return GetBlockViewData(mode, uiBlock, device ? ParseNumber<unsigned>(*device) : 0);
    }
    case EDataMode::SelfTest:
        return uiBlock == UiBlock::kSystem ? GetSelfTestViewData(Read()) : L"";
    case EDataMode::AllInOne:
        return GetAllInOneViewData(Read(), uiBlock);
    default:
        return {};
    }
}

// The data model refuses a block or device that does not exist.
std::wstring CKWZUIService::GetBlockViewData(EDataMode mode, unsigned uiBlock, unsigned device) const
{
    const bool fieldDiagnostics = uiBlock == UiBlock::kResource && mode == EDataMode::Diagnosis;
    const AlarmGroup& group = GetSources().dataModel.GetAlertLimitBindingParameters(
        uiBlock, fieldDiagnostics ? UiBlock::kFieldDiagnosticsSubIndex : device);
    const BlockViewRequest view{mode, uiBlock, device, CanShowMonitorOnly(mode, uiBlock), IsMonitorOnly()};
    return BuildViewData(Read(), group, view);
}

bool CKWZUIService::CanShowMonitorOnly(EDataMode mode, unsigned uiBlock) const
{
    IDtmContext& dtm = GetSources().dtm;
    return mode == EDataMode::View && UiBlock::IsSegment(uiBlock) && dtm.GetStatus().GetState() == EDtmState::Online &&
           dtm.GetUserInfo().GetUserLevel() != FdtUserLevel::Observer;
}

void CKWZUIService::SetMonitorOnly(bool on)
{
    if (on)
        m_savedMonitoredSegments = GetMonitoredSegments(Read());
    m_monitorOnly = on;
}

uint32_t CKWZUIService::GetDWORDParameterValue(ParameterId id, bool online) const
{
    return Read().Number(id, online ? EMemoryId::Online : EMemoryId::Offline);
}

std::wstring CKWZUIService::BuildExportDocument(std::wstring_view reason) const
{
    return ::BuildExportDocument(Read(), reason);
}

void CKWZUIService::Export(std::wstring_view request) const
{
    IDtmContext& dtm = GetSources().dtm;
    dtm.GetUIManager().NotifyAll(ENotification::ExportStarted);
    const std::wstring result = ExportToFile(request, dtm.GetContainerServices(),
                                             [this](std::wstring_view reason) { return BuildExportDocument(reason); });
    dtm.GetUIManager().NotifyAll(ENotification::ExportFinished, result);
}

void CKWZUIService::CompareData(const std::wstring& path) const
{
    IUIManager& userInterfaces = GetSources().dtm.GetUIManager();
    userInterfaces.NotifyAll(ENotification::CompareStarted);
    const std::wstring result =
        CompareWithFile(path, [this](const CXMLNode& stored) { return CompareExportDocument(Read(), stored); });
    userInterfaces.NotifyAll(ENotification::CompareFinished, result);
}
