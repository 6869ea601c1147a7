#include "dtm/h1/FFH1AccessSynchron.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/system/IdGenerator.h"
#include "base/text/Format.h"
#include "base/text/NumberParser.h"
#include "base/xml/XmlLoader.h"
#include "dtm/channel/CommunicationProvider.h"
#include "dtm/h1/FFH1XMLBuilder.h"
#include "dtm/h1/FFH1XMLExtractor.h"
#include "dtm/h1/H1Protocol.h"

namespace {

using namespace CFFH1XMLBuilder;
using Where = std::source_location;

constexpr uint16_t kFirstNodeId = 16;
constexpr uint16_t kLastNodeId = 255;

// The VFD numbers that are opened by a connect option alone, without their tag.
constexpr std::pair<uint32_t, EFmsConnectOption> kConnectOptions[] = {
    {1, EFmsConnectOption::NmaAccess},
    {2, EFmsConnectOption::VcrSelector},
    {4, EFmsConnectOption::FbapConnect},
};

// The text before the first dot and after the last; 0.0.0.0 when the request states none that can be read.
FdtVersion RequestedSchemaVersion(const std::wstring& request)
{
    FdtVersion version;
    GuardLog([&] {
        const std::wstring text =
            GetXMLLoader().LoadFromString(request).SelectText(L"/FDT/@schemaVersion").value_or(L"");
        const size_t first = text.find(L'.');
        const auto major = TryParseNumber<uint32_t>(std::wstring_view(text).substr(0, first));
        const auto minor = TryParseNumber<uint32_t>(std::wstring_view(text).substr(text.rfind(L'.') + 1));
        if (first != text.npos && major && minor)
            version.Set(*major, *minor, 0, 0);
    });
    return version;
}

CFFH1XMLExtractor ValidateResponseXML(const std::wstring& text)
{
    CFFH1XMLExtractor response(text);
    if (response.IsCommunicationError())
        throw CBaseException(EError::CommunicationError, text);
    return response;
}

// Runs an exchange and reads from its response the refusal or else the value.
template <class Value, class Refusal>
CAnswer<Value, Refusal> Ask(const auto& exchange, std::optional<Refusal> (CFFH1XMLExtractor::*findRefusal)() const,
                            const auto& getValue, Where where)
{
    return GuardRethrow(
        [&]() -> CAnswer<Value, Refusal> {
            const CFFH1XMLExtractor response = ValidateResponseXML(exchange());
            if (auto refusal = (response.*findRefusal)())
                return *refusal;
            return std::invoke(getValue, response);
        },
        where);
}

template <class Value>
SmAnswer<Value> AskSm(const auto& exchange, Value (CFFH1XMLExtractor::*getValue)() const,
                      Where where = Where::current())
{
    return Ask<Value>(exchange, &CFFH1XMLExtractor::FindSmStandardResponse, getValue, where);
}

auto AskFms(const auto& exchange, const auto& getValue, Where where = Where::current())
{
    using Value = std::invoke_result_t<decltype(getValue), const CFFH1XMLExtractor&>;
    return Ask<Value>(exchange, &CFFH1XMLExtractor::FindFmsServiceError, getValue, where);
}

std::wstring AskRaw(const auto& exchange, Where where = Where::current())
{
    std::wstring response;
    GuardLog([&] { response = exchange(); }, where);
    return response;
}

std::monostate CheckWritten(const CFFH1XMLExtractor& response)
{
    if (!response.Confirms(EFmsResponseType::FmsWrite))
        throw CBaseException(EError::UnexpectedResponse,
                             L"Wrong response code: \r\n" + FmsResponseTypeToString(response.GetResponseType()));
    return {};
}

std::wstring Describe(const CErrorInfo& error)
{
    const auto descriptions = error.descriptions.value_or(CErrorInfo::Descriptions());
    return Format(L"Error class: %d\r\nError code: %d\r\nAdditional code: %d\r\nAdditional description: %s"
                  L"\r\nErrorDescription1: %s\r\nErrorDescription2: %s",
                  error.errorClass, error.errorCode, error.additionalCode.value_or(0), error.additionalDescription,
                  descriptions.errorClass.descriptor, descriptions.errorCode.descriptor);
}

} // namespace

void CFFH1AccessSynchron::SetTimeouts(Duration connect, Duration transaction, Duration disconnect)
{
    m_connectTimeout = connect;
    m_transactionTimeout = transaction;
    m_disconnectTimeout = disconnect;
}

void CFFH1AccessSynchron::SetDeviceNodeId(uint16_t nodeId)
{
    if (nodeId < kFirstNodeId || nodeId > kLastNodeId)
        throw CBaseException(EError::InvalidArgument, Format(L"Invalid nDeviceNodeId: %u", nodeId));
    m_nodeId = nodeId;
    Log(ELogLevel::Trace, {}, Format(L"nDeviceNodeId is %u", nodeId));
}

void CFFH1AccessSynchron::RegisterVfd(const std::wstring& vfdTag, uint32_t number)
{
    const std::scoped_lock lock(m_vfdNumbersMutex);
    m_vfdNumbers[vfdTag] = number;
}

bool CFFH1AccessSynchron::ObtainOwnership(Duration timeout)
{
    return Provider().ObtainOwnership(timeout);
}

void CFFH1AccessSynchron::ReleaseOwnership()
{
    Provider().ReleaseOwnership();
}

bool CFFH1AccessSynchron::IsConnected() const
{
    return Provider().IsOnline();
}

void CFFH1AccessSynchron::Connect(const FdtVersion& requested)
{
    GuardRethrow([&] {
        // FMS connections end with the channel's, however that ended.
        m_connections.clear();
        m_communicationVersion = requested;
        Provider().ClearAll();
        const std::wstring request = ConnectRequest();
        LowerCommunicationVersionTo(RequestedSchemaVersion(request));
        const std::wstring invokeId = CreateGuidString();
        Provider().ConnectRequest(invokeId, kH1ProtocolId, request);
        ValidateResponseXML(Await(invokeId, m_connectTimeout));
        if (Provider().GetCommunicationReference().empty() ||
            Provider().GetConnectionState() != EConnectionState::Connected)
            throw CBaseException(EError::NoConnection, L"CommunicationProvider is not connected.");
        LowerCommunicationVersionTo(Provider().GetParentFdtVersion());
    });
}

FdtVersion CFFH1AccessSynchron::GetCommunicationVersion() const
{
    const std::scoped_lock lock(m_versionMutex);
    return m_communicationVersion;
}

void CFFH1AccessSynchron::LowerCommunicationVersionTo(const FdtVersion& version)
{
    const std::scoped_lock lock(m_versionMutex);
    if (version.Compare(m_communicationVersion) < 0)
        m_communicationVersion = version;
}

void CFFH1AccessSynchron::Disconnect()
{
    GuardRethrow([&] {
        while (!m_connections.empty()) {
            const auto [vfdTag, connection] = *m_connections.begin();
            FMSAbort(connection.reference);
            m_connections.erase(vfdTag);
        }
        const std::wstring invokeId = CreateGuidString();
        Provider().DisconnectRequest(invokeId, DisconnectRequest(Provider().GetCommunicationReference()));
        ValidateResponseXML(Await(invokeId, m_disconnectTimeout));
    });
}

void CFFH1AccessSynchron::Abort()
{
    m_connections.clear();
    GuardLog([&] { Provider().Abort(AbortRequest(Provider().GetCommunicationReference())); });
}

template <class Query>
std::wstring CFFH1AccessSynchron::ExchangeFindTag(const Query& query)
{
    return Exchange(SmFindTagQuery(Provider().GetCommunicationReference(), {.nodeId = m_nodeId}, query));
}

SmAnswer<CSmIdentifyResponse> CFFH1AccessSynchron::SMIdentify()
{
    return AskSm([&] { return ExchangeIdentify(); }, &CFFH1XMLExtractor::GetSmIdentifyResponse);
}

SmAnswer<CSmReplyPhysicalDevice> CFFH1AccessSynchron::SMFindTag(const CSmQueryPhysicalDevice& query)
{
    return AskSm([&] { return ExchangeFindTag(query); }, &CFFH1XMLExtractor::GetSmReplyPhysicalDevice);
}

SmAnswer<CSmReplyVFD> CFFH1AccessSynchron::SMFindTag(const CSmQueryVFD& query)
{
    return AskSm([&] { return ExchangeFindTag(query); }, &CFFH1XMLExtractor::GetSmReplyVFD);
}

SmAnswer<CSmReplyFB> CFFH1AccessSynchron::SMFindTag(const CSmQueryFB& query)
{
    return AskSm([&] { return ExchangeFindTag(query); }, &CFFH1XMLExtractor::GetSmReplyFB);
}

FmsAnswer<std::wstring> CFFH1AccessSynchron::FMSRead(const std::wstring& vfdTag, uint32_t index,
                                                     std::optional<uint32_t> subIndex)
{
    return AskFms([&] { return Exchange(FmsReadRequest(EnsureFmsConnection(vfdTag), index, subIndex)); },
                  &CFFH1XMLExtractor::GetByteArray);
}

FmsAnswer<> CFFH1AccessSynchron::FMSWrite(const std::wstring& vfdTag, uint32_t index, std::wstring_view data)
{
    return FMSWrite(vfdTag, index, std::nullopt, data);
}

FmsAnswer<> CFFH1AccessSynchron::FMSWrite(const std::wstring& vfdTag, uint32_t index, std::optional<uint32_t> subIndex,
                                          std::wstring_view data)
{
    return AskFms([&] { return Exchange(FmsWriteRequest(EnsureFmsConnection(vfdTag), index, subIndex, data)); },
                  CheckWritten);
}

FmsAnswer<CFmsStatus> CFFH1AccessSynchron::FMSStatus(const std::wstring& vfdTag)
{
    return AskFms([&] { return Exchange(FmsStatusRequest(EnsureFmsConnection(vfdTag))); },
                  &CFFH1XMLExtractor::GetFmsStatus);
}

FmsAnswer<CFmsIdentity> CFFH1AccessSynchron::FMSIdentify(const std::wstring& vfdTag)
{
    return AskFms([&] { return Exchange(FmsIdentifyRequest(EnsureFmsConnection(vfdTag))); },
                  &CFFH1XMLExtractor::GetFmsIdentity);
}

FmsAnswer<CFmsObjectDescriptions> CFFH1AccessSynchron::FMSGetOd(const std::wstring& vfdTag, bool allAttributes,
                                                                bool startFlag, EOdIndexKind kind, uint32_t index)
{
    return AskFms(
        [&] { return Exchange(FmsGetOdRequest(EnsureFmsConnection(vfdTag), allAttributes, startFlag, kind, index)); },
        &CFFH1XMLExtractor::GetObjectDescriptions);
}

std::wstring CFFH1AccessSynchron::SMIdentifyRaw()
{
    return AskRaw([&] { return ExchangeIdentify(); });
}

std::wstring CFFH1AccessSynchron::SMFindTagRaw(const CSmQueryPhysicalDevice& query)
{
    return AskRaw([&] { return ExchangeFindTag(query); });
}

std::wstring CFFH1AccessSynchron::SMFindTagRaw(const CSmQueryVFD& query)
{
    return AskRaw([&] { return ExchangeFindTag(query); });
}

std::wstring CFFH1AccessSynchron::SMFindTagRaw(const CSmQueryFB& query)
{
    return AskRaw([&] { return ExchangeFindTag(query); });
}

std::wstring CFFH1AccessSynchron::FMSStatusRaw(const std::wstring& vfdTag)
{
    return AskRaw([&] { return Exchange(FmsStatusRequest(EnsureFmsConnection(vfdTag))); });
}

std::wstring CFFH1AccessSynchron::FMSIdentifyRaw(const std::wstring& vfdTag)
{
    return AskRaw([&] { return Exchange(FmsIdentifyRequest(EnsureFmsConnection(vfdTag))); });
}

std::wstring CFFH1AccessSynchron::FMSGetOdRaw(const std::wstring& vfdTag, bool allAttributes, bool startFlag,
                                              EOdIndexKind kind, uint32_t index)
{
    return AskRaw(
        [&] { return Exchange(FmsGetOdRequest(EnsureFmsConnection(vfdTag), allAttributes, startFlag, kind, index)); });
}

CCommunicationProvider& CFFH1AccessSynchron::Provider() const
{
    if (CCommunicationProvider* provider = m_provider)
        return *provider;
    throw CBaseException(EError::NotInitialized);
}

std::wstring CFFH1AccessSynchron::Await(const std::wstring& invokeId, Duration timeout)
{
    CPendingResponse record;
    const EWaitResult result = Provider().WaitForTransaction(invokeId, record, timeout);
    if (result != EWaitResult::Response || record.aborted)
        throw CBaseException(EError::NoResponse, Format(L"%d", result));
    return record.response;
}

std::wstring CFFH1AccessSynchron::Exchange(const std::wstring& request)
{
    const std::wstring invokeId = CreateGuidString();
    Provider().TransactionRequest(invokeId, request);
    return Await(invokeId, m_transactionTimeout);
}

std::wstring CFFH1AccessSynchron::ExchangeIdentify()
{
    return Exchange(SmIdentifyRequest(Provider().GetCommunicationReference(), {.nodeId = m_nodeId}));
}

std::wstring CFFH1AccessSynchron::EnsureFmsConnection(const std::wstring& vfdTag)
{
    if (!IsConnected()) {
        Connect();
        if (!IsConnected())
            throw CBaseException(EError::NoConnection, L"Failed to connect CommunicationProvider.");
    }
    const uint16_t nodeId = m_nodeId;
    if (const auto open = m_connections.find(vfdTag); open != m_connections.end()) {
        const CFmsConnection connection = open->second;
        if (connection.nodeId == nodeId)
            return connection.reference;
        // Nobody may be left at the old address to confirm the abort.
        m_connections.erase(open);
        GuardLog([&] { FMSAbort(connection.reference); });
    }

    const auto initiated = FMSInitiate(vfdTag);
    if (!initiated) {
        Log(ELogLevel::Trace, {}, Describe(initiated.Error().serviceError), initiated.Error().communicationError);
        throw CBaseException(EError::NoConnection, L"Error creating FMS Connection for " + vfdTag);
    }
    m_connections[vfdTag] = {initiated->communicationReference, nodeId};
    return initiated->communicationReference;
}

CAnswer<CFmsInitiateResponse, CFmsInitiateError> CFFH1AccessSynchron::FMSInitiate(const std::wstring& vfdTag)
{
    CFmsInitiateRequest request{EFmsConnectOption::VcrSelector,
                                Provider().GetCommunicationReference(),
                                IdentifyDevice(),
                                {.nodeId = m_nodeId},
                                vfdTag};
    for (const std::scoped_lock lock(m_vfdNumbersMutex); const auto& [number, option] : kConnectOptions) {
        if (m_vfdNumbers[vfdTag] == number) {
            request.connectOption = option;
            request.vfdTag.clear();
        }
    }

    const std::wstring text = Exchange(FmsInitiateRequest(request));
    const CFFH1XMLExtractor response(text);
    if (response.IsCommunicationError())
        return CFmsInitiateError{.communicationError = text};
    if (auto error = response.FindFmsInitiateError())
        return *error;
    return response.GetFmsInitiateResponse();
}

std::wstring CFFH1AccessSynchron::IdentifyDevice()
{
    const auto identified = SMIdentify();
    if (!identified || identified->entries.empty()) {
        const ESmReasonCode reason = identified ? ESmReasonCode::Success : identified.Error().reasonCode;
        throw CBaseException(EError::RequestDenied, L"Failed to identify the device: " + SmReasonCodeToString(reason));
    }
    Log(ELogLevel::Trace, {}, L"Received PDTag: " + identified->entries.front().tag);
    return identified->entries.front().tag;
}

void CFFH1AccessSynchron::FMSAbort(const std::wstring& reference)
{
    const std::wstring text = Exchange(FmsAbortRequest(reference, EFmsAbortIdentifier::FmsUser, 0, {}));
    if (!ValidateResponseXML(text).Confirms(EFmsResponseType::FmsAbort))
        throw CBaseException(EError::UnexpectedResponse, L"Received wrong FMS abort response: \r\n" + text);
}

CAutoFFH1AccessRelease::CAutoFFH1AccessRelease(CFFH1AccessSynchron& access, std::chrono::milliseconds timeout)
    : m_access(access)
{
    if (!access.ObtainOwnership(timeout))
        throw CBaseException(EError::Busy, L"Cannot get access to synchronizer!");
}
