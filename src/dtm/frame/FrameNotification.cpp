#include "dtm/frame/FrameNotification.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/xml/XmlLoader.h"

namespace {

constexpr std::wstring_view kExplorerView = L"TessovarUI.ExplorerView";
constexpr std::wstring_view kEmptyTopologyScan =
    L"<?xml version='1.0'?>\t\t\t\t\t\t\t\t<TopologyScan xmlns='x-schema:DTMTopologyScanSchema.xml'"
    L" xmlns:dtmInfo='x-schema:DTMInformationSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >"
    L"\t\t\t\t\t\t\t\t</TopologyScan>";

bool IsTopologyScan(std::wstring_view response)
{
    CXMLLoader& loader = GetXMLLoader();
    return !GuardKeep([&] {
                loader.CheckNamespace(loader.LoadFromString(response), L"x-schema:DTMTopologyScanSchema.xml");
            }).HasError();
}

} // namespace

// Returns whether the frame has the interface. A failure is logged under the method's name, if one is given.
template <class I, class Call>
bool CFrameNotification::CallFrame(std::wstring_view method, Call&& call, std::source_location where)
{
    ComPtr<I> frame;
    const auto callAndCheck = [&] {
        frame = m_dtm.GetInterfaceAccess().GetContainer();
        const HRESULT result = frame ? call(*frame) : S_OK;
        if (FAILED(result) && !method.empty())
            LogFailure(method, result, where);
    };
    GuardLog(m_dtm.GetStatus().GetLogSource(), callAndCheck, where);
    return static_cast<bool>(frame);
}

void CFrameNotification::LogFailure(std::wstring_view method, HRESULT result, std::source_location where) const
{
    Log(ELogLevel::Error, m_dtm.GetStatus().GetLogSource(), std::wstring(method) + L" failed!", std::to_wstring(result),
        where);
}

void CFrameNotification::SignalError(std::wstring_view message)
{
    const bool sent = CallFrame<IDtmEvents>(
        L"OnErrorMessage", [&](auto& frame) { return frame.OnErrorMessage(SystemTag(), ToBstr(message)); });
    if (!sent && m_dtm.GetStatus().GetState() == EDtmState::Up) {
        const std::scoped_lock lock(m_mutex);
        m_heldErrors.emplace_back(message);
    }
}

void CFrameNotification::SendHeldErrors()
{
    std::unique_lock lock(m_mutex);
    const std::vector<std::wstring> errors = std::exchange(m_heldErrors, {});
    lock.unlock();
    for (const std::wstring& message : errors)
        SignalError(message);
}

void CFrameNotification::SignalProgress(std::wstring_view title, int percent, bool show)
{
    CallFrame<IDtmEvents>(L"OnProgress", [&](auto& frame) {
        return frame.OnProgress(SystemTag(), ToBstr(title), static_cast<short>(percent), ToVariantBool(show));
    });
}

void CFrameNotification::SignalParameterChanged()
{
    CallFrame<IDtmEvents>(L"OnParameterChanged",
                          [&](auto& frame) { return frame.OnParameterChanged(SystemTag(), ToBstr(L"")); });
}

bool CFrameNotification::SignalSaveRequest()
{
    VARIANT_BOOL accepted = VARIANT_FALSE;
    CallFrame<IFdtContainer>(L"SaveRequest", [&](auto& frame) {
        const HRESULT result = frame.SaveRequest(SystemTag(), &accepted);
        if (FAILED(result))
            accepted = VARIANT_FALSE;
        else if (accepted != VARIANT_TRUE)
            Log(ELogLevel::Error, m_dtm.GetStatus().GetLogSource(), L"SaveRequest was not accepted!");
        return result;
    });
    return accepted == VARIANT_TRUE;
}

void CFrameNotification::SignalFunctionChanged()
{
    CallFrame<IDtmEvents>(L"OnFunctionChanged", [&](auto& frame) { return frame.OnFunctionChanged(SystemTag()); });
}

void CFrameNotification::SignalFunctionFinished(std::wstring_view invokeId, bool success)
{
    CallFrame<IDtmEvents>(L"OnInvokedFunctionFinished", [&](auto& frame) {
        return frame.OnInvokedFunctionFinished(ToBstr(invokeId), ToVariantBool(success));
    });
}

void CFrameNotification::SingalApplicationClosed(std::wstring_view invokeId)
{
    CallFrame<IDtmEvents>(L"OnApplicationClosed",
                          [&](auto& frame) { return frame.OnApplicationClosed(ToBstr(invokeId)); });
}

void CFrameNotification::SignalPrint(int32_t functionId, bool check)
{
    CallFrame<IDtmEvents>(L"OnPrint", [&](auto& frame) {
        const IFunctionManager& functions = m_dtm.GetFunctionManager();
        if (check)
            functions.CheckFunctionAvailable(functionId, true);
        return frame.OnPrint(SystemTag(), ToBstr(functions.GetFunctionCall(functionId, false)));
    });
}

void CFrameNotification::MarkTransferred()
{
    m_dtm.GetStatus().SetIsModifiedInDevice(false);
    m_dtm.GetStatus().SetDataSetState(FdtDataSetState::AllDataLoaded);
}

void CFrameNotification::SignalUploadFinished(std::wstring_view invokeId, bool success)
{
    if (success)
        MarkTransferred();
    CallFrame<IDtmEvents>(L"OnUploadFinished", [&](auto& frame) {
        return frame.OnUploadFinished(ToBstr(invokeId), ToVariantBool(success));
    });
}

void CFrameNotification::SignalDownloadFinished(std::wstring_view invokeId, bool success)
{
    if (success)
        MarkTransferred();
    CallFrame<IDtmEvents>(L"OnDownloadFinished", [&](auto& frame) {
        return frame.OnDownloadFinished(ToBstr(invokeId), ToVariantBool(success));
    });
}

void CFrameNotification::SignalOnlineStateChanged(bool online)
{
    CallFrame<IDtmEvents>(L"OnOnlineStateChanged",
                          [&](auto& frame) { return frame.OnOnlineStateChanged(SystemTag(), ToVariantBool(online)); });
}

void CFrameNotification::SignalScanResponse(std::wstring_view invokeId, std::wstring_view response)
{
    const auto send = [&](std::wstring_view text) {
        return [=](auto& frame) { return frame.OnScanResponse(ToBstr(invokeId), ToBstr(text)); };
    };
    if (IsTopologyScan(response)) {
        CallFrame<IDtmEvents>(L"OnScanResponse", send(response));
    } else if (!CallFrame<IDtmScanEvents>(L"OnScanResponse", send(response)) &&
               m_dtm.GetStatus().GetFdtVersion() == FdtVersionId::Fdt12) {
        // The frame could not read the response, but it is waiting for one.
        CallFrame<IDtmEvents>({}, send(kEmptyTopologyScan));
    }
}

void CFrameNotification::SignalPreparedToRelease()
{
    CallFrame<IDtmEvents>(L"OnPreparedToRelease", [&](auto& frame) { return frame.OnPreparedToRelease(SystemTag()); });
}

void CFrameNotification::SignalPreparedToReleaseCommunication()
{
    CallFrame<IDtmEvents>(L"OnPreparedToReleaseCommunication",
                          [&](auto& frame) { return frame.OnPreparedToReleaseCommunication(SystemTag()); });
}

bool CFrameNotification::SignalAuditTrailTransaction(bool start)
{
    bool agreed = false;
    CallFrame<IDtmAuditTrailEvents>({}, [&](auto& frame) {
        VARIANT_BOOL answer = VARIANT_FALSE;
        const HRESULT result =
            start ? frame.OnStartTransaction(SystemTag(), &answer) : frame.OnEndTransaction(SystemTag(), &answer);
        agreed = SUCCEEDED(result) && answer == VARIANT_TRUE;
        if (!agreed)
            LogFailure(start ? L"OnStartTransaction" : L"OnEndTransaction", result);
        return result;
    });
    return agreed;
}

void CFrameNotification::SignalAuditTrailEvent(std::wstring_view document)
{
    CallFrame<IDtmAuditTrailEvents>({}, [&](auto& frame) {
        GetXMLLoader().Validate(L"CDTMBaseImpl::SignalAuditTrailEvent", document);
        return frame.OnAuditTrailEvent(SystemTag(), ToBstr(document));
    });
}

void CFrameNotification::SignalExplorer(ExplorerMethod method, std::wstring_view invokeId, std::wstring_view response)
{
    CallFrame<IDtmSingleDeviceDataAccessEvents>(
        {}, [&](auto& frame) { return (frame.*method)(ToBstr(invokeId), ToBstr(response)); });
    m_dtm.GetUIManager().NotifyControl(kExplorerView, ENotification::ExplorerView, response);
}

void CFrameNotification::SignalExplorerView1(std::wstring_view invokeId, std::wstring_view response)
{
    SignalExplorer(&IDtmSingleDeviceDataAccessEvents::OnItemListResponse, invokeId, response);
}

void CFrameNotification::SignalExplorerView2(std::wstring_view invokeId, std::wstring_view response)
{
    SignalExplorer(&IDtmSingleDeviceDataAccessEvents::OnWriteResponse, invokeId, response);
}

void CFrameNotification::SignalExplorerView3(std::wstring_view invokeId, std::wstring_view response)
{
    SignalExplorer(&IDtmSingleDeviceDataAccessEvents::OnReadResponse, invokeId, response);
}
