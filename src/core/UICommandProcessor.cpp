/*
 * Carries out one command at a time on the worker and sends the outcome back as notifications or
 * error messages, since no caller waits for a return value. Commands for the data set, the audit
 * trail, the documentation and files go straight to their service. What the switch does not name
 * takes the online path, which asks for an online page with communication, for no transfer under
 * way and for the expected device. A wrong page ends there without a word; a transfer or a failure
 * ends in RefuseViewRequest.
 */
#include "core/UICommandProcessor.h"

#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "base/xml/XmlWriter.h"
#include "core/ChannelFunctions.h"
#include "core/Messages.h"
#include "device/KWZFFDeviceModel.h"
#include "device/transfer/KWZCommunicationService.h"
#include "device/views/KWZUIService.h"
#include "model/commands/ICommunication.h"
#include "model/services/AuditService.h"
#include "model/services/DocumentationService.h"
#include "model/views/IUIService.h"

using enum EUICommand;
using CXMLUtilities::GetAttributeValue;

void CUICommandProcessor::ProcessUICommand(const UICommand& command)
{
    switch (command.code) {
    case eNone:
    // The queue acts on this one itself when its data fits; with other data it is queued and ends
    // here without effect.
    case eCancelConsistencyUpload:
        return;
    case eSynchronizeOnline:
        m_model.GetCommunicationService().SyncOfflineVMFromOnlineVM();
        return m_model.GetAuditService()->DiscardCachedEvents();
    case eEditSessionEvent:
        return EditSessionEvent(command.data);
    case eUserDocumentation:
        return AddUserDocumentation(command.data);
    case eAuditTrailEvent:
        return LogAuditEvent(command.data);
    case eExport:
        return m_model.GetKWZUIService().Export(command.data);
    case eCompareWithFile:
        return m_model.GetKWZUIService().CompareData(command.data);
    default:
        return ProcessOnlineCommand(command);
    }
}

void CUICommandProcessor::AddUserDocumentation(std::wstring_view data)
{
    const CXMLNode document = GetXMLLoader().LoadFromString(data, true);
    m_model.GetDocumentationService()->AddUserDocumentation(
        CConversions::to_int32(GetAttributeValue(document, L"//UserDocumentation", L"functionId", true)),
        document.Select(L"//UserDocumentation/DocumentationData").Xml());
}

void CUICommandProcessor::LogAuditEvent(std::wstring_view event)
{
    if (IAuditService& audit = *m_model.GetAuditService(); audit.StartTransaction()) {
        audit.LogAuditEvent(event, false);
        audit.EndTransaction();
    }
}

// A button of a page was pressed.
void CUICommandProcessor::EditSessionEvent(std::wstring_view data)
{
    // Set by the last statement of the guarded block, so an unreadable event leaves it false and
    // is reported like a method that failed.
    bool done = false;
    GuardLog([&] {
        const CXMLNode event = GetXMLLoader().LoadFromString(data);
        const bool reset = GetAttributeValue(event, L"EditSession", L"eventType", true) == L"Reset";
        const ParameterId id = CConversions::to_uint32(GetAttributeValue(event, L"EditSession", L"paramID", true));
        CKWZCommunicationService& module = m_model.GetCommunicationService();
        done = reset ? module.Reset(id) : module.ExecuteFakeMethod(id);
    });
    if (!done)
        ReportError(m_dtm, L"METHOD_EXECUTE_ERROR");
}

void CUICommandProcessor::ProcessOnlineCommand(const UICommand& command)
{
    bool proceed = command.IsFromOnlinePage() && m_dtm.GetStatus().IsCommunicationSet();
    // The action is skipped unless the page is online, but the notification goes out either way,
    // because the queue has already announced the start. An action that fails stops the command
    // here; one that runs through goes on to the checks below.
    if (command.IsEditAction()) {
        proceed = proceed && GuardLog([&] { RunEditAction(command); });
        m_dtm.GetUIManager().NotifyAll(ENotification::EditActionFinished);
    }
    if (!proceed)
        return;

    // Checked now and not when queued: a transfer may have been accepted while the command waited.
    if (m_transfers.IsRunning())
        RefuseViewRequest(L"CYCLIC_READING_CANCELED");
    else if (!ExecuteManageEditSessionFromOnlineView(command))
        RefuseViewRequest(L"CYCLIC_READING_CANCELED_BECAUSE_ERROR");
}

void CUICommandProcessor::RunEditAction(const UICommand& command)
{
    const bool before = command.code == ePreEditActionDeviceDisconnect;
    // Default and Online get this far, so the number is 0 or 2 and serves as the memory's number
    // too.
    const auto memory = static_cast<EMemoryId>(command.viewType);
    if (!m_identity.IsExpectedDeviceConnected())
        ReportError(m_dtm, before ? L"PREEDIT_ACTION_DEVICE_DISCONNECT" : L"POSTEDIT_ACTION_DEVICE_DISCONNECT");
    else if (before)
        m_model.GetUIService()->ExecutePreEditActions(memory, command.data);
    else
        m_model.GetUIService()->ExecutePostEditAction(memory, CConversions::to_uint32(command.data));
}

// Returns whether the command was handled.
bool CUICommandProcessor::ExecuteManageEditSessionFromOnlineView(const UICommand& command)
{
    if (!m_identity.EnsureDeviceIdentity())
        return false;
    if (command.code == eReadParameter || command.code == eWriteParameter) {
        const ETransferKind kind = command.code == eReadParameter ? ETransferKind::Read : ETransferKind::Write;
        // Handing over counts as handled: what becomes of the read or write does not show in the
        // return value.
        m_model.GetCommunication()->HandleCommunicationRequest({kind, CConversions::to_uint32(command.data)});
        return true;
    }
    // The module is asked when the channel functions return false; false from both makes the
    // caller report an error.
    return HandleChannelFunction(m_model, m_busInformation, command.code, command.data) ||
           m_model.GetCommunicationService().ExecuteManageEditSessionCmd(static_cast<int32_t>(command.code),
                                                                         command.data);
}

void CUICommandProcessor::RefuseViewRequest(std::wstring_view reasonKey)
{
    // The text is escaped because a translation with & or < would make the attribute unreadable.
    m_dtm.GetUIManager().NotifyAll(
        ENotification::ViewRefreshFailed,
        Format(L"<ViewDescription result='0' errorMessage ='%s' />", EscapeXml(TranslateText(reasonKey))));
}
