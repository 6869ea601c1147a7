/*
 * Sorts commands on arrival: some are done on the spot, Apply goes to the transfers, and the rest
 * become requests whose action calls the processor on the worker. Reads are counted through the
 * optimizer: a read is marked before it is queued and unmarked when its request ends, so the same
 * parameter does not wait twice, while a write or a reset drops marks early. The start of an edit
 * action is announced here, its end by the processor or by the request itself.
 */
#include "core/UICommandQueue.h"

#include "base/language/LanguageSupport.h"
#include "base/text/Conversions.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "core/Functions.h"
#include "device/KWZFFDeviceModel.h"
#include "dtm/documents/MethodPageNodes.h"
#include "model/commands/ICommunication.h"
#include "model/services/DocumentationService.h"
#include "model/views/IUIService.h"

using enum EUICommand;

namespace {

// What the user sees while an edit action runs.
std::wstring BuildEditActionPage()
{
    MethodPageNodes page(
        GetXMLLoader().LoadFromString(L"<MethodPage><UILayoutDescription/><ControlData/><Response/></MethodPage>"));
    page.WriteGenericView(1, MethodPageNodes::ELayout::SingleColumn, false, 0);
    page.WriteFdtCaptionControl(1, CStringUtilities::Trim(TranslateText(L"DTMCOREIMPL_EDITACTION_RUN")));
    return page.GetXml();
}

} // namespace

ECommandAnswer CUICommandQueue::ExecuteCommand(const UICommand& command)
{
    m_worker.Start();
    if (command.code == eCancelConsistencyUpload && command.data == L"CancelConsistencyUpload") {
        m_identity.CancelConsistencyUpload();
        return ECommandAnswer::Failed; // it has acted, but this is the answer that the controls know
    }
    if (command.code == eOpenCompareUI || command.code == eOpenExportUI) {
        const bool open = OpenControl(command.code == eOpenCompareUI ? kCompareControl : kExportControl);
        return open ? ECommandAnswer::Accepted : ECommandAnswer::Failed;
    }
    // The limit is tested first, so a full queue leaves no marks or notifications behind: with the
    // default of 100, a command is tried while 99 requests wait and refused at 100.
    return m_worker.GetCount() < m_maximumQueued && Accept(command) ? ECommandAnswer::Accepted
                                                                    : ECommandAnswer::Refused;
}

bool CUICommandQueue::OpenControl(const FunctionControl& control)
{
    return m_dtm.GetUIManager().IsControlOpen(control.progId) ||
           m_dtm.GetContainerServices().OpenActiveXRequest(
               m_dtm.GetFunctionManager().GetFunctionCall(control.functionId, true));
}

bool CUICommandQueue::Accept(const UICommand& command)
{
    switch (command.code) {
    case eNone:
        ResetCommunicationListener();
        return m_worker.QueueRequestFirst(MakeRequest(command));
    case eApplyChanges:
        return m_transfers.RequestApplyChanges();
    case eReadParameter:
        return RequestParameterRead(command.viewType, {}, CConversions::to_uint32(command.data));
    case eWriteParameter:
        // After a write the value read before is out of date, so a read asked for from now on must
        // be queued even if one was marked already. The write itself goes ahead of the waiting
        // requests.
        if (ICommunicationOptimizer* reads = m_model.GetCommunication()->GetCommunicationOptimizer())
            reads->Unmark(CConversions::to_uint32(command.data));
        return m_worker.QueueRequestFirst(MakeRequest(command));
    case eCancelParameterReads:
    case eCancelParameterWrites:
        if (!command.IsFromOnlinePage())
            return m_worker.QueueRequest(MakeRequest(command));
        // Writes are taken back alone: the reads that still wait stay counted, or each would be asked for twice.
        if (command.code == eCancelParameterReads)
            CancelRequests(eReadParameter, std::nullopt);
        else
            m_worker.RemoveCommands(eWriteParameter);
        return true;
    case ePrintRequest:
        return RequestPrint(command.data);
    case ePreEditActionDeviceDisconnect:
    case ePostEditActionDeviceDisconnect:
        // The test comes first, so a command without an action is refused and no running page
        // appears.
        return HasEditAction(command) && QueueEditAction(command);
    default:
        return m_worker.QueueRequest(MakeRequest(command));
    }
}

CommandRequest CUICommandQueue::MakeRequest(const UICommand& command)
{
    // The command is copied because the caller's object may be gone when the worker gets to it;
    // this queue and its processor must outlive the request. The code is kept so that
    // RemoveCommands can find it.
    return {.action = [=, this] { m_processor.ProcessUICommand(command); }, .command = command.code};
}

bool CUICommandQueue::RequestParameterRead(EViewType viewType, const std::wstring& key, ParameterId id)
{
    // The id travels as text and is turned back by the processor: 120 becomes L"120" and then 120
    // again.
    CommandRequest request = MakeRequest({viewType, eReadParameter, CConversions::to_string(id.value)});
    request.key = key;
    if (ICommunicationOptimizer* reads = m_model.GetCommunication()->GetCommunicationOptimizer()) {
        if (!reads->NeedsRead(id))
            return true;
        // Must come before queueing: the worker could otherwise finish the read first, and the
        // late mark would hold back further reads of this parameter.
        reads->Mark(id);
        // Also when nothing was read, or the parameter could never be asked for again.
        request.ended = [=](bool) {
            reads->UnmarkCommand(id);
            reads->Unmark(id);
        };
    }
    return m_worker.QueueRequest(std::move(request));
}

void CUICommandQueue::CancelRequests(EUICommand code, const std::optional<std::wstring>& key)
{
    m_worker.RemoveCommands(code, key);
    ResetCommunicationListener();
}

void CUICommandQueue::ResetCommunicationListener()
{
    if (ICommunicationOptimizer* reads = m_model.GetCommunication()->GetCommunicationOptimizer())
        reads->Reset();
}

bool CUICommandQueue::RequestPrint(std::wstring_view functionId)
{
    // Without an id the standard print decides; with one, the request counts as accepted once it
    // is handed on.
    if (functionId.empty())
        return m_print.StartPrintRequest();
    m_model.GetDocumentationService()->RequestPrint(CConversions::to_int32(functionId));
    return true;
}

bool CUICommandQueue::HasEditAction(const UICommand& command)
{
    const auto memory = static_cast<EMemoryId>(command.viewType);
    // The data differs by kind: before editing it asks for a view, whose flag must be exactly 1;
    // after editing it is a parameter's number, and a parameter that is not found has no action.
    if (command.code == ePreEditActionDeviceDisconnect) {
        const CXMLNode view = GetXMLLoader().LoadFromString(m_model.GetUIService()->GetViewData(memory, command.data));
        return view.SelectText(L"ViewData/@preEditActionFlag") == L"1";
    }
    const auto* parameter =
        m_model.GetParameters().GetMemory(memory).Find<CPrimitiveParameter>(CConversions::to_uint32(command.data));
    return parameter && parameter->GetPostEditAction() != 0;
}

bool CUICommandQueue::QueueEditAction(const UICommand& command)
{
    // Sent before queueing, or the worker's EditActionFinished could overtake it.
    m_dtm.GetUIManager().NotifyAll(ENotification::EditActionStarted, BuildEditActionPage());
    CommandRequest request = MakeRequest(command);
    // A request that runs gets its end from ProcessOnlineCommand; this covers one that is dropped,
    // so the end is not announced twice.
    request.ended = [this](bool carriedOut) {
        if (!carriedOut)
            m_dtm.GetUIManager().NotifyAll(ENotification::EditActionFinished);
    };
    return m_worker.QueueRequest(std::move(request));
}
