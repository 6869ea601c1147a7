/*
 * Drives one DTM through its states: a new or loaded data set, the environment, the language and
 * the user, then optionally a channel, transfers and controls, and finally the release. Calls go
 * straight to the DTM, and a refusal becomes an exception through Require; answers that come later
 * arrive as events in the container's log, where the frame awaits them. The container also calls
 * back into the frame to save and to open or close controls. Open controls and their windows are
 * kept in two maps under the same invoke identifier, in lower case.
 */
#include "host/frame/Frame.h"

#include "base/system/IdGenerator.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "host/frame/FdtTypeLibrary.h"

#include <stdexcept>

namespace host {
namespace {

constexpr LONG kEnglish = 1033;

// The step completes the sentence of the message, as in "The DTM refused the language."
void Require(bool accepted, const std::string& step)
{
    if (!accepted)
        throw std::runtime_error("The DTM refused " + step + ".");
}

ComPtr<IDtm> CreateDtm(const wchar_t* progId)
{
    ComPtr<IDtm> dtm;
    if (FAILED(dtm.CreateInstance(progId, nullptr, CLSCTX_INPROC_SERVER)))
        throw std::runtime_error(CStringUtilities::ToAnsi(progId) + " cannot be created. Is it registered?");
    return dtm;
}

} // namespace

ComPtr<IStream> ToStream(const DataSet& bytes)
{
    ComPtr<IStream> stream;
    CheckResult(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    if (!bytes.empty())
        CheckResult(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr));
    // Writing leaves the position at the end, where a reader would find nothing. The stream owns
    // its memory (TRUE above) and frees it with its last reference.
    CheckResult(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return stream;
}

DataSet ToBytes(IStream& stream)
{
    STATSTG status{};
    CheckResult(stream.Stat(&status, STATFLAG_NONAME));
    DataSet bytes(status.cbSize.LowPart);
    // The DTM's Save has left the position behind its last byte, so the reading must start over.
    // The size is taken from the low 32 bits alone, which covers data sets below 4 GB.
    CheckResult(stream.Seek({}, STREAM_SEEK_SET, nullptr));
    CheckResult(stream.Read(bytes.data(), status.cbSize.LowPart, nullptr));
    return bytes;
}

std::wstring UserInformation(std::wstring_view userLevel)
{
    return Format(L"<FDT xmlns='x-schema:FDTUserInformationSchema.xml'>"
                  L"<FDTUserInformation projectName='Plant' userName='User' userLevel='%s'/></FDT>",
                  userLevel);
}

std::wstring FunctionCall(int functionId)
{
    return Format(L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml' xmlns:func='x-schema:DTMFunctionsSchema.xml'>"
                  L"<FDTFunctionCall func:functionId='%d'/></FDT>",
                  functionId);
}

CFrame::CFrame(const wchar_t* progId) : CFrame(CreateDtm(progId)) {}

CFrame::CFrame(ComPtr<IDtm> dtm) : m_dtm(std::move(dtm))
{
    RegisterFdtTypeLibrary();
    m_container->save = [this] { return !Save().empty(); };
    m_container->openControl = [this](const std::wstring& call) { return !OpenControl(call).empty(); };
    m_container->closeControl = [this](const std::wstring& invokeId) { return CloseControl(invokeId); };
    // The identifier may come back in another case than it was given out, hence ToLower. The
    // window goes first, while the frame still holds the control that is embedded in it.
    m_container->controlClosed = [this](const std::wstring& id) {
        m_controlHosts.erase(CStringUtilities::ToLower(id));
        m_controls.erase(CStringUtilities::ToLower(id));
    };
}

CFrame::~CFrame()
{
    // The listener goes first, so that events raised during Drop no longer reach its owner. The
    // callbacks stay until Drop is over and are then cleared: they capture this frame, and the
    // shared container may outlive it.
    Events().listener = nullptr;
    Drop();
    m_container->save = nullptr;
    m_container->openControl = m_container->closeControl = nullptr;
    m_container->controlClosed = nullptr;
}

void CFrame::Enable()
{
    Require(SUCCEEDED(ComPtr<IPersistStreamInit>(m_dtm)->InitNew()), "a new data set");
    HandOverEnvironment();
    Require(CallForFlag(m_dtm, &IDtm::SetLanguage, kEnglish), "the language");
}

void CFrame::HandOverEnvironment()
{
    Require(CallForFlag(m_dtm, &IDtm::Environment, m_container->systemTag, m_container.get()), "the environment");
}

std::wstring CFrame::InitDocument(std::wstring_view deviceType) const
{
    const CXMLNode information = GetXMLLoader().LoadFromString(CallForText(m_dtm, &IDtmInformation::GetInformation));
    // The name is found on the VersionInformation, but the DTM wants the whole DtmDeviceType
    // around it, so the parent is what goes into the document.
    const CXMLNode version =
        information.SelectWhere(L"//fdt:DtmDeviceType/fdt:VersionInformation", L"name", deviceType);
    if (!version)
        throw std::runtime_error("The DTM does not offer the device type " + CStringUtilities::ToAnsi(deviceType) +
                                 ".");
    return L"<FDT xmlns='x-schema:DTMInitSchema.xml'>" + version.Parent().Xml() + L"</FDT>";
}

void CFrame::OpenNew(std::wstring_view deviceType, std::wstring_view userLevel)
{
    Enable();
    Require(CallForFlag(m_dtm, &IDtm::InitNew, InitDocument(deviceType)), "the device type");
    Configure(userLevel);
}

void CFrame::Open(const DataSet& dataSet, std::wstring_view userLevel)
{
    // Load takes the place of both InitNew calls of a new data set, since the device type is part
    // of what was saved. The frame keeps its copy only once the DTM has accepted the bytes.
    Require(SUCCEEDED(ComPtr<IPersistStreamInit>(m_dtm)->Load(ToStream(dataSet))), "the data set");
    m_dataSet = dataSet;
    HandOverEnvironment();
    Require(CallForFlag(m_dtm, &IDtm::SetLanguage, kEnglish), "the language");
    Configure(userLevel);
}

void CFrame::Configure(std::wstring_view userLevel)
{
    Require(CallForFlag(m_dtm, &IDtm::Config, UserInformation(userLevel)), "the user");
}

const DataSet& CFrame::Save()
{
    const ComPtr<IStream> stream = ToStream({});
    // TRUE tells the DTM to clear its dirty mark. When it refuses, the exception leaves the last
    // saved data set as it was.
    Require(SUCCEEDED(ComPtr<IPersistStreamInit>(m_dtm)->Save(stream, TRUE)), "to save the data set");
    return m_dataSet = ToBytes(*stream);
}

bool CFrame::IsDirty() const
{
    // The answer for an unchanged object is S_FALSE, which is a success code too, so only a
    // comparison with S_OK tells the two apart.
    return ComPtr<IPersistStreamInit>(m_dtm)->IsDirty() == S_OK;
}

void CFrame::SetAddress(unsigned address)
{
    // The whole parameter document is fetched, one number in it is changed, and all of it is
    // handed back.
    const CXMLNode document = GetXMLLoader().LoadFromString(CallForText(m_dtm, &IDtmParameter::GetParameters, L"FDT"));
    document.SelectWhere(L"//fdt:DtmVariable", L"name", L"Vfd.0.Address")
        .Select(L".//fdt:NumberData")
        .SetAttribute(L"number", std::to_wstring(address));
    Require(CallForFlag(m_dtm, &IDtmParameter::SetParameters, L"FDT", document.Xml()), "the address");
}

void CFrame::SetCommunication(IFdtCommunication* channel)
{
    Require(CallForFlag(m_dtm, &IDtm::SetCommunication, channel), "the channel");
    // Set only after the DTM has accepted the channel, because Release uses it to decide whether
    // there is a channel to give back.
    m_hasCommunication = true;
}

void CFrame::ReleaseCommunication()
{
    Require(CallForFlag(m_dtm, &IDtm::PrepareToReleaseCommunication), "to prepare the release of the channel");
    // The DTM agrees at once but finishes later; the channel may be taken away only after this
    // event. If it does not come, Await throws and the frame still counts as having communication.
    Events().Await(L"OnPreparedToReleaseCommunication");
    Require(CallForFlag(m_dtm, &IDtm::ReleaseCommunication), "to release the channel");
    m_hasCommunication = false;
}

// Returns false when the DTM refuses the request or reports a failure; silence makes Await throw.
// The event's arguments start with the invoke identifier and end with the result, so "<id> 1" is a
// success and "<id> 0" a failure. Ends of other transfers are consumed and passed over. The
// comparison needs an identifier in lower case.
template <class Method>
bool CFrame::Transfer(Method request, const std::wstring& finishedEvent)
{
    const std::wstring invokeId = CreateGuidString();
    if (!CallForFlag(m_dtm, request, invokeId, L"FDT"))
        return false;
    for (;;) {
        const std::wstring outcome = CStringUtilities::ToLower(Events().Await(finishedEvent));
        if (outcome.starts_with(invokeId))
            return outcome.ends_with(L" 1");
    }
}

bool CFrame::Upload()
{
    return Transfer(&IDtmOnlineParameter::UploadRequest, L"OnUploadFinished");
}

bool CFrame::Download()
{
    return Transfer(&IDtmOnlineParameter::DownloadRequest, L"OnDownloadFinished");
}

std::wstring CFrame::GetFunctions() const
{
    return CallForText(m_dtm, &IDtm::GetFunctions,
                       L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' operationPhase='notSupported'/>");
}

ComPtr<IDtmActiveXControl> CFrame::CreateControl(const std::wstring& functionCall) const
{
    const std::wstring guid = CallForText(m_dtm, &IDtmActiveXInformation::GetActiveXGuid, functionCall);
    // A class identifier is preferred and needs braces to be read as one; the ProgID is asked for
    // only when there is none.
    const std::wstring name =
        guid.empty() ? CallForText(m_dtm, &IDtmActiveXInformation::GetActiveXProgId, functionCall) : L'{' + guid + L'}';
    ComPtr<IDtmActiveXControl> control;
    if (FAILED(control.CreateInstance(name.c_str(), nullptr, CLSCTX_INPROC_SERVER)))
        throw std::runtime_error("The control '" + CStringUtilities::ToAnsi(name) + "' cannot be created.");
    return control;
}

std::wstring CFrame::OpenControl(const std::wstring& functionCall)
{
    return OpenControl(functionCall, CreateControl(functionCall));
}

std::wstring CFrame::ShowControl(const std::wstring& functionCall, HWND parent)
{
    // The control is initialised before it gets a window. If the embedding fails, it is asked to
    // close again, and its map entries go when it reports controlClosed.
    const std::wstring invokeId = OpenControl(functionCall);
    try {
        CControlHost& host = m_controlHosts[invokeId];
        host.Create(parent, ClientRect(parent));
        host.Embed(m_controls.at(invokeId));
    } catch (const _com_error&) {
        CloseControl(invokeId);
        throw std::runtime_error("The control cannot be shown.");
    }
    return invokeId;
}

HWND CFrame::ControlWindow(const std::wstring& invokeId) const
{
    const auto found = m_controlHosts.find(invokeId);
    return found != m_controlHosts.end() ? found->second.Hwnd() : nullptr;
}

std::wstring CFrame::OpenControl(const std::wstring& functionCall, IDtmActiveXControl* control)
{
    std::wstring invokeId = CreateGuidString();
    // A control that refuses Init never enters the map. While Init runs, CloseControl does not
    // know the identifier yet and returns false.
    Require(CallForFlag(control, &IDtmActiveXControl::Init, invokeId, functionCall, Dtm()), "a control");
    m_controls[invokeId] = control;
    return invokeId;
}

bool CFrame::CloseControl(const std::wstring& invokeId)
{
    const auto found = m_controls.find(CStringUtilities::ToLower(invokeId));
    // True means that the control agreed to close. Its entry is not removed here but by
    // controlClosed.
    return found != m_controls.end() && CallForFlag(found->second, &IDtmActiveXControl::PrepareToRelease);
}

void CFrame::Release()
{
    // The order matters: the channel goes back before the DTM is asked to prepare its own release,
    // and the reference is dropped only after the DTM has reported that it is ready.
    if (m_hasCommunication)
        ReleaseCommunication();
    Require(CallForFlag(m_dtm, &IDtm::PrepareToRelease), "to prepare its release");
    Events().Await(L"OnPreparedToRelease");
    Drop();
}

void CFrame::Drop()
{
    // An open control holds the DTM, and the DTM the control.
    for (const auto& [invokeId, control] : std::exchange(m_controls, {})) {
        VARIANT_BOOL released = VARIANT_FALSE;
        control->PrepareToRelease(&released);
    }
    m_controlHosts.clear();
    // Takes over the reference without adding one, so m_dtm is already null while the last Release
    // runs. A second Drop, as by the destructor after Release, finds nothing left to do.
    const ComPtr<IDtm> last(m_dtm.Detach(), false);
}

} // namespace host
