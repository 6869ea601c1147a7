/*
 * Answers the user interfaces by making a CModuleReader for each document, which holds the
 * parameter lock until the document is built. A layout request also stores the block statuses that
 * the home page shows later, so a home page asked for before any layout shows zeros. Export and
 * compare wrap their work in a start and a finish notification and make their reader only inside a
 * callback.
 */
#include "device/views/KWZUIService.h"

#include "base/errors/Guard.h"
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
    // Named, so that the lock lasts beyond the assignment of m_navigationStatuses, which another
    // thread may be reading.
    const CModuleReader module = Read();
    NavigationLayout layout = BuildNavigationLayout(module, option == 0 || module.IsStrale());
    m_navigationStatuses = layout.statuses;
    // A member of a local is not moved by a plain return; without the move the document would be
    // copied.
    return std::move(layout.document);
}

std::wstring CKWZUIService::GetViewData(std::wstring_view request) const
{
    return Guard([&] { return Answer(ViewDescription::Parse(request)); }, [] { return std::wstring(); });
}

std::wstring CKWZUIService::Answer(const ViewDescription& view) const
{
    // The temporary reader lives until the return statement is finished, so the lock covers the
    // use of the statuses, which are passed by reference.
    if (view.uiBlock == UiBlock::kModule)
        return GetHomeViewData(Read(), m_navigationStatuses);
    if (view.ShowsRows())
        return GetBlockViewData(view);
    if (view.mode == EDataMode::AllInOne)
        return GetAllInOneViewData(Read(), view.uiBlock);
    return view.mode == EDataMode::SelfTest && view.uiBlock == UiBlock::kSystem ? GetSelfTestViewData(Read()) : L"";
}

std::wstring CKWZUIService::GetBlockViewData(const ViewDescription& view) const
{
    const bool fieldDiagnostics = view.uiBlock == UiBlock::kResource && view.mode == EDataMode::Diagnosis;
    // The field diagnostics page is looked up through the device position, where a fixed sub-index
    // replaces view.device.
    const AlarmGroup& group = GetSources().dataModel.GetAlertLimitBindingParameters(
        view.uiBlock, fieldDiagnostics ? UiBlock::kFieldDiagnosticsSubIndex : view.device);
    const BlockViewRequest request{view, CanShowMonitorOnly(view.mode, view.uiBlock), IsMonitorOnly()};
    return BuildViewData(Read(), group, request);
}

bool CKWZUIService::CanShowMonitorOnly(EDataMode mode, unsigned uiBlock) const
{
    IDtmContext& dtm = GetSources().dtm;
    return mode == EDataMode::View && UiBlock::IsSegment(uiBlock) && dtm.GetStatus().GetState() == EDtmState::Online &&
           dtm.GetUserInfo().GetUserLevel() != FdtUserLevel::Observer;
}

void CKWZUIService::SetMonitorOnly(bool on)
{
    // The mask is stored before the mode: if reading it throws, the mode stays as it was.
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
    // Unqualified, the name would find this member instead of the free function.
    return ::BuildExportDocument(Read(), reason);
}

void CKWZUIService::Export(std::wstring_view request) const
{
    IDtmContext& dtm = GetSources().dtm;
    dtm.GetUIManager().NotifyAll(ENotification::ExportStarted);
    // The reader lives only inside the callback, so the notifications are sent without its lock.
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
