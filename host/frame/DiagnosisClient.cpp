/*
 * Drives a DTM the way its user interface does. Commands go out through the DTM's interfaces, and
 * their results come back later as numbered notifications to UpdateUI, which logs them by name for
 * the waiting methods to find. Ask joins the two halves for a command that has an answer. Init has
 * to run first, because it stores the DTM that all commands go to; PrepareToRelease gives it up
 * again.
 */
#include "host/frame/DiagnosisClient.h"

#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"
#include "interfaces/UICommand.h"

#include <stdexcept>

namespace host {
namespace {

constexpr LONG kOfflineMemory = 1;

std::wstring ViewRequest(int block, int device, int dataMode)
{
    return Format(L"<ViewDescription blockIndex='%d' deviceIndex='%d' dataMode='%d'/>", block, device, dataMode);
}

CXMLNode Parse(std::wstring_view document)
{
    return GetXMLLoader().LoadFromString(document).Root();
}

} // namespace

std::shared_ptr<CDiagnosisClient> CDiagnosisClient::Open(CFrame& frame, std::wstring_view progId)
{
    auto client = MakeComObject<CDiagnosisClient>(progId);
    frame.OpenControl(FunctionCall(kFunctionId), client.get());
    return client;
}

HRESULT CDiagnosisClient::Init(BSTR invokeId, BSTR, IDtm* dtm, VARIANT_BOOL* result)
{
    return CatchAsResult([&] {
        // Both members are set before the DTM is called, since the registration uses them.
        // PrepareToRelease needs the same id to end it.
        m_dtm = dtm;
        m_invokeId = ToText(invokeId);
        Call(m_dtm, &IDTMBaseServices::RegisterActiveXControl, m_progId, m_invokeId, this, VARIANT_FALSE, result);
        return S_OK;
    });
}

HRESULT CDiagnosisClient::PrepareToRelease(VARIANT_BOOL* result)
{
    return CatchAsResult([&] {
        // Keeps this object alive to the end of the method, even if the DTM drops its reference
        // while unregistering.
        const auto keepAlive = ShareComObject(this);
        // The local pointer takes over the member's reference without adding one, so the member is
        // already empty during the call and the DTM is released after it.
        const ComPtr<IDtm> dtm(m_dtm.Detach(), false);
        Call(dtm, &IDTMBaseServices::UnregisterActiveXControl, m_invokeId, VARIANT_FALSE, result);
        return S_OK;
    });
}

HRESULT CDiagnosisClient::UpdateUI(LONG number, VARIANT value)
{
    return CatchAsResult([&] {
        const auto kind = static_cast<ENotification>(number);
        // While AwaitIdle waits, the two notifications of its marker compare are kept out of the
        // log. The start leaves the flag set and the finish clears it, which ends the wait; later
        // compares are logged again.
        if (m_awaitingIdle && (kind == ENotification::CompareStarted || kind == ENotification::CompareFinished))
            m_awaitingIdle = kind == ENotification::CompareStarted;
        else
            notifications.Add(Name(kind), value.vt == VT_BSTR ? ToText(value.bstrVal) : L"(not a text)");
        return S_OK;
    });
}

// Commands run in order and a compare is always answered, so comparing with no file serves as a marker.
void CDiagnosisClient::AwaitIdle()
{
    // Set before the command goes out, so that a notification which arrives during the call is
    // already counted as the marker's.
    m_awaitingIdle = true;
    Require(EUICommand::eCompareWithFile, {}, kFileView);
    if (!PumpWhileEventsCome([this] { return !m_awaitingIdle; }))
        throw std::runtime_error("The DTM is still busy.");
}

std::wstring CDiagnosisClient::AwaitUpload()
{
    // The result comes after a notification of the same kind with a text for the user.
    for (;;) {
        std::wstring result = Await(ENotification::UploadFinished);
        if (result == L"Success" || result == L"Error" || result == L"Canceled")
            return result;
    }
}

bool CDiagnosisClient::Execute(EUICommand command, std::wstring_view data, LONG viewType) const
{
    return CallForFlag(m_dtm, &IParameterAccess::ExecuteCommand, viewType, static_cast<LONG>(command), data);
}

// For commands that have to be accepted: a refusal becomes an exception here, while Execute just
// returns it.
void CDiagnosisClient::Require(EUICommand command, std::wstring_view data, LONG viewType) const
{
    if (!Execute(command, data, viewType))
        throw std::runtime_error("The DTM refused the command " + std::to_string(static_cast<int>(command)) + ".");
}

// The order matters. Earlier work must be over first, or its late answer could pass for this
// command's. Old answers are skipped before the command is sent, since doing so afterwards could
// lose the new one. The result is whichever of the given answers comes first.
CEventLog::Event CDiagnosisClient::Ask(EUICommand command, std::wstring_view data, LONG viewType, const Texts& answers)
{
    AwaitIdle();
    notifications.Skip(answers);
    Require(command, data, viewType);
    return notifications.AwaitAny(answers);
}

// Hands the text on unchanged, so that a call to the DTM can be wrapped in it.
std::wstring CDiagnosisClient::Inspected(std::wstring answer) const
{
    notifications.Inspect(answer);
    return answer;
}

CXMLNode CDiagnosisClient::Layout() const
{
    return Parse(Inspected(CallForText(m_dtm, &IParameterAccess::GetLayoutDescription, m_progId, 0)));
}

CXMLNode CDiagnosisClient::View(int block, int device, int dataMode) const
{
    const std::wstring request = ViewRequest(block, device, dataMode);
    return Parse(Inspected(CallForText(m_dtm, &IParameterAccess::GetViewData, kOnlineView, request)));
}

bool CDiagnosisClient::Refresh(int block, int device, int dataMode)
{
    // Failure is awaited as well as success, so that a failed refresh returns false at once
    // instead of being waited out.
    const Texts answers = {Name(ENotification::ViewRefreshFinished), Name(ENotification::ViewRefreshFailed)};
    return Ask(EUICommand::eViewRequest, ViewRequest(block, device, dataMode), kOnlineView, answers).name == answers[0];
}

void CDiagnosisClient::TakeOverDeviceValues()
{
    Require(EUICommand::eSynchronizeOnline);
    // Being accepted does not mean that the command is done, so this waits until the DTM has
    // worked through it.
    AwaitIdle();
}

std::wstring CDiagnosisClient::Edit(uint32_t parameterId, std::wstring_view value) const
{
    return Inspected(CallForText(m_dtm, &IParameterAccess::SetEngineeringValue, kOfflineMemory, parameterId, value));
}

std::wstring CDiagnosisClient::Apply()
{
    std::wstring result =
        Ask(EUICommand::eApplyChanges, {}, kOnlineView, {Name(ENotification::DownloadFinished)}).arguments;
    // The download's answer is already kept in result. Waiting here lets the DTM finish what
    // follows the download before the caller goes on.
    AwaitIdle();
    return result;
}

// Returns when the DTM reports the end of the export, not when it accepts the command. Whether it
// worked is told by the returned node, whose "result" is "1" on success.
CXMLNode CDiagnosisClient::Export(std::wstring_view path, std::wstring_view reason)
{
    CXMLWriter request;
    request.AddElement(L"Export").SetAttribute(L"filename", path).SetAttribute(L"reason", reason);
    return Parse(
        Ask(EUICommand::eExport, request.GetXml(), kFileView, {Name(ENotification::ExportFinished)}).arguments);
}

CXMLNode CDiagnosisClient::Compare(std::wstring_view path)
{
    // The marker compare in Ask is over and unlogged by the time this command is sent, so the
    // CompareFinished found here belongs to this file.
    return Parse(Ask(EUICommand::eCompareWithFile, path, kFileView, {Name(ENotification::CompareFinished)}).arguments);
}

bool CDiagnosisClient::StartMethod(std::wstring_view name) const
{
    return CallForFlag(m_dtm, &IMethodInteraction::ExecuteMethod, m_progId, name);
}

// An empty node means that the method has ended, so a caller can take pages and answer them until
// it gets one.
CXMLNode CDiagnosisClient::NextMethodPage()
{
    const auto event = notifications.AwaitAny({Name(ENotification::MethodPage), Name(ENotification::MethodFinished)});
    return event.name == Name(ENotification::MethodPage) ? Parse(event.arguments) : CXMLNode();
}

// The values go inside the Response element as XML, so they must be markup and not plain text.
void CDiagnosisClient::AnswerMethod(std::wstring_view clicked, std::wstring_view values) const
{
    CXMLWriter page;
    page.AddElement(L"MethodPage").AddElement(L"Response").SetAttribute(L"clicked", clicked).AddXml(values);
    CallForFlag(m_dtm, &IMethodInteraction::SetMethodResponse, page.GetXml());
}

} // namespace host
