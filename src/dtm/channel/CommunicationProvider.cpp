/*
 * Carries requests from the DTM to the frame's channel and pairs them with answers that arrive on
 * another thread. A connect, disconnect or transaction request passes BeginRequest, which checks
 * that it is allowed and finds the channel, then Send, which files it in m_pending and makes the
 * call. The matching response handler takes it out again, updates the state and stores it in
 * m_registry, where WaitForTransaction picks it up. m_mutex guards the state, the reference and
 * m_pending; it is released around calls to the frame or the status, so what was read before may
 * have changed afterwards.
 */
#include "dtm/channel/CommunicationProvider.h"

#include "base/errors/Guard.h"
#include "base/text/NumberParser.h"
#include "base/text/StringUtilities.h"
#include "base/xml/CommunicationErrorDocument.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"

namespace {

// Outside the table of error texts.
constexpr EError kAlreadyConnected{2402};
constexpr std::wstring_view kNullReference = L"00000000-0000-0000-0000-000000000000";

EDtmState DtmStateFor(EConnectionState state)
{
    switch (state) {
    case EConnectionState::Connecting:
        return EDtmState::GoingOnline;
    case EConnectionState::Connected:
        return EDtmState::Online;
    case EConnectionState::Disconnecting:
        return EDtmState::GoingOffline;
    // Disconnected and ConnectionAborted both end here. ChangeState relies on that to know when
    // the reference must go.
    default:
        return EDtmState::CommunicationSet;
    }
}

void CheckCall(HRESULT result, VARIANT_BOOL accepted = VARIANT_TRUE,
               std::source_location where = std::source_location::current())
{
    // Tested first, because a failed call may leave the flag at the caller's VARIANT_FALSE and
    // would then pass for a refusal. The text is the signed decimal form: E_FAIL, 0x80004005,
    // appears as -2147467259.
    if (FAILED(result))
        throw CBaseException(EError::ComException, std::to_wstring(result), where);
    // Only zero refuses, so a channel that answers 1 instead of VARIANT_TRUE, which is -1, is
    // still accepted.
    if (accepted == VARIANT_FALSE)
        throw CBaseException(EError::RequestDenied, {}, where);
}

// Empty when the response names no connection, or cannot be read.
std::wstring ExtractCommunicationReference(std::wstring_view response)
{
    std::wstring reference;
    GuardLog([&] {
        const CXMLNode document = GetXMLLoader().LoadFromString(response);
        reference = document.SelectText(L"//@communicationReference").value_or(L"");
        if (reference.empty())
            reference = document.SelectText(L"//@fftypes:communicationReference").value_or(L"");
    });
    return reference == kNullReference ? std::wstring() : reference;
}

bool HasCommunicationError(std::wstring_view response)
{
    // Starts as true, so that a response that cannot be parsed counts as an error and
    // OnDisconnectResponse does not take the connection for closed.
    bool hasError = true;
    GuardLog([&] {
        hasError = !GetXMLLoader().LoadFromString(response).SelectText(L"//@communicationError").value_or(L"").empty();
    });
    return hasError;
}

// What is missing or malformed is 0: no connection should fail over a version number.
FdtVersion ExtractParentVersion(std::wstring_view parentInformation)
{
    FdtVersion version;
    if (parentInformation.empty())
        return version;
    GuardLog([&] {
        const CXMLNode document =
            GetXMLLoader().LoadFromString(parentInformation, false, GetFdtCommonNamespaceManager());
        if (const CXMLNode node = document.Select(L"//dtmInfo:FDTVersion")) {
            const auto number = [&](const wchar_t* name) {
                return TryParseNumber<uint32_t>(node.Attribute(name)).value_or(0);
            };
            // Each number falls back on its own: major 1, minor 2, release x and no build give
            // 1.2.0.0.
            version = {number(L"major"), number(L"minor"), number(L"release"), number(L"build")};
        }
    });
    return version;
}

// This form belongs to no protocol, so it has no namespace.
std::wstring AbortDocument(std::wstring_view reference)
{
    return L"<?xml version='1.0' ?><FDT>\t" +
           CXMLWriter().AddElement(L"Abort").SetAttribute(L"communicationReference", reference).GetXml() + L"</FDT>";
}

} // namespace

CCommunicationProvider::~CCommunicationProvider()
{
    // A response that arrives while we wait for the thread must not reach a DTM that is half gone.
    Lock lock(m_mutex);
    m_status = nullptr;
    lock.unlock();
    // The lock must be free here: the handlers on the events thread take it, and this waits for
    // that thread to end.
    m_events.reset();
}

void CCommunicationProvider::Initialize(IDTMStatus& status, IFdtInterfaceAccess& interfaces)
{
    // The thread survives Terminate and is used again by the next Initialize. It is created first,
    // so that a failure leaves the registry and both pointers as they were.
    if (!m_events)
        m_events = std::make_unique<CCommunicationEventsThread>(static_cast<ICommunicationEventsHandler&>(*this));
    m_registry.SetEnabled(true);
    const Lock lock(m_mutex);
    m_status = &status;
    m_interfaces = &interfaces;
    m_cachingThread = 0; // a pointer that is still cached leads to the channel before
}

void CCommunicationProvider::Terminate()
{
    // The status goes first: from here on no request starts and no response changes a state.
    Lock lock(m_mutex);
    IDTMStatus* const status = std::exchange(m_status, nullptr);
    if (!status)
        return;
    const std::wstring reference = m_reference;
    const bool connecting = m_state == EConnectionState::Connecting;
    // Without a reference there is nothing to abort in the frame, but a connect may still be under
    // way. Either branch releases the lock.
    if (reference.empty()) {
        ChangeState(lock, connecting ? EConnectionState::Disconnected : m_state);
    } else {
        EndConnection(lock, EConnectionState::Disconnected);
        GuardLog([&] {
            if (const auto channel = FindChannel())
                channel->Abort(ToBstr(AbortDocument(reference)));
        });
    }
    // ChangeState could tell nobody, as m_status is already null, so the DTM hears of the end
    // through the copy taken above.
    if (connecting || !reference.empty())
        GuardLog([&] { status->SetState(EDtmState::CommunicationSet); });
    // Wakes a waiter that got no aborted record, such as one whose connect was still open.
    // ClearAll then drops what nobody fetched.
    m_registry.SetEnabled(false);
    ClearAll();

    // A cached pointer is released in its own apartment; another thread's is only taken out of use.
    lock.lock();
    const bool cachedHere = std::exchange(m_cachingThread, 0) == GetCurrentThreadId();
    lock.unlock();
    if (cachedHere)
        EndOptimization();
}

bool CCommunicationProvider::ObtainOwnership(std::chrono::milliseconds timeout)
{
    return m_ownership.Obtain(timeout);
}

void CCommunicationProvider::ReleaseOwnership()
{
    m_ownership.Release();
}

void CCommunicationProvider::BeginOptimization()
{
    // Drops an older pointer first, so that FindChannel asks the frame for a fresh one. There is a
    // single cache: scopes do not nest, and after an inner one ends the outer fetches a pointer
    // for each request again.
    EndOptimization();
    const ComPtr<IFdtCommunication> channel = FindChannel();
    const Lock lock(m_mutex);
    m_cachedChannel = channel;
    m_cachingThread = GetCurrentThreadId();
}

void CCommunicationProvider::EndOptimization()
{
    // Declared before the lock, so that the frame's object is released after it.
    ComPtr<IFdtCommunication> cached;
    const Lock lock(m_mutex);
    cached.Attach(m_cachedChannel.Detach());
    m_cachingThread = 0;
}

bool CCommunicationProvider::IsOnline() const
{
    Lock lock(m_mutex);
    // Both have to agree. ChangeState sets m_state before it tells the status, so in between the
    // connection is Connected while the DTM is not yet Online.
    const IDTMStatus* const status = m_state == EConnectionState::Connected ? m_status : nullptr;
    lock.unlock();
    return status && status->GetState() == EDtmState::Online;
}

EConnectionState CCommunicationProvider::GetConnectionState() const
{
    const Lock lock(m_mutex);
    return m_state;
}

std::wstring CCommunicationProvider::GetCommunicationReference() const
{
    const Lock lock(m_mutex);
    return m_reference;
}

FdtVersion CCommunicationProvider::GetParentFdtVersion() const
{
    const Lock lock(m_mutex);
    return m_parentVersion;
}

void CCommunicationProvider::ConnectRequest(const std::wstring& invokeId, std::wstring_view protocolId,
                                            std::wstring_view request)
{
    const auto channel = BeginRequest(ECondition::ConnectRequest);
    // Fetched before Send registers anything, so that a failure here leaves no pending request.
    // m_events exists, because BeginRequest has thrown unless Initialize went through.
    const auto sink = m_events->GetSink();
    Send({ERequestKind::Connect, invokeId}, [&](VARIANT_BOOL* accepted) {
        return channel->ConnectRequest(sink, ToBstr(invokeId), ToBstr(protocolId), ToBstr(request), accepted);
    });
}

void CCommunicationProvider::DisconnectRequest(const std::wstring& invokeId, std::wstring_view request)
{
    const auto channel = BeginRequest(ECondition::DisconnectRequest);
    Send({ERequestKind::Disconnect, invokeId}, [&](VARIANT_BOOL* accepted) {
        return channel->DisconnectRequest(ToBstr(invokeId), ToBstr(request), accepted);
    });
}

void CCommunicationProvider::TransactionRequest(const std::wstring& invokeId, std::wstring_view request,
                                                bool keepRegistered)
{
    const auto channel = BeginRequest(ECondition::TransactionRequest);
    Send({ERequestKind::Transaction, invokeId, keepRegistered}, [&](VARIANT_BOOL* accepted) {
        return channel->TransactionRequest(ToBstr(invokeId), ToBstr(request), accepted);
    });
}

EWaitResult CCommunicationProvider::WaitForTransaction(const std::wstring& invokeId, CPendingResponse& record,
                                                       std::chrono::milliseconds timeout)
{
    // Only the invoke id is set, so the kind plays no part in the match. With an empty id the
    // query takes any record.
    record = {.invokeId = invokeId};
    const EWaitResult result = m_registry.WaitForResponse(record, timeout);
    if (result != EWaitResult::Timeout || invokeId.empty())
        return result;

    Lock lock(m_mutex);
    const auto pending = m_pending.find(CStringUtilities::ToLower(invokeId));
    const bool keep = pending != m_pending.end() && pending->second.keepRegistered;
    lock.unlock();
    if (!keep) {
        // The order matters. Once the request is no longer pending, no response can be stored for
        // it, and Remove then clears one that slipped in after the time-out. The other way round,
        // such a response could stay behind.
        CancelPendingRequest(invokeId);
        m_registry.Remove(invokeId);
    }
    return result;
}

void CCommunicationProvider::ClearAll()
{
    // This lock is taken before the registry's own, as in OnTransactionResponse. The registry
    // never calls back into the provider, so the two cannot block each other.
    const Lock lock(m_mutex);
    m_pending.clear();
    m_registry.Clear();
}

void CCommunicationProvider::Abort(std::wstring_view request)
{
    BeginRequest(ECondition::Abort)->Abort(ToBstr(request));
    Lock lock(m_mutex);
    EndConnection(lock, EConnectionState::Disconnected);
}

std::wstring CCommunicationProvider::GetSupportedProtocols()
{
    CBstr protocols;
    CheckCall(BeginRequest(ECondition::GetSupportedProtocols)->GetSupportedProtocols(protocols.Out()));
    return protocols.Text();
}

void CCommunicationProvider::SequenceBegin(std::wstring_view sequence)
{
    Sequence(ECondition::SequenceBegin, &IFdtCommunication::SequenceBegin, sequence);
}

void CCommunicationProvider::SequenceStart(std::wstring_view sequence)
{
    Sequence(ECondition::SequenceStart, &IFdtCommunication::SequenceStart, sequence);
}

void CCommunicationProvider::SequenceEnd(std::wstring_view sequence)
{
    Sequence(ECondition::SequenceEnd, &IFdtCommunication::SequenceEnd, sequence);
}

void CCommunicationProvider::OnAbort(const std::wstring& reference)
{
    Lock lock(m_mutex);
    // An abort that names another connection is ignored. While connecting, m_reference is still
    // empty, so an abort that names a reference does not match either.
    if (m_status && reference == m_reference)
        EndConnection(lock, EConnectionState::ConnectionAborted);
}

void CCommunicationProvider::OnConnectResponse(const std::wstring& invokeId, const std::wstring& parentInformation,
                                               const std::wstring& response)
{
    const FdtVersion version = ExtractParentVersion(parentInformation);
    const std::wstring reference = ExtractCommunicationReference(response);
    Lock lock(m_mutex);
    m_parentVersion = version;
    if (auto record = TakePendingRequest(lock, invokeId)) {
        m_reference = reference;
        // The reference is set first, so that whoever sees Connected also finds it. Without one
        // the connect has failed, yet the caller still gets the response to read the reason. The
        // state changes before Store, so that the woken thread finds it up to date.
        ChangeState(lock, reference.empty() ? EConnectionState::Disconnected : EConnectionState::Connected);
        record->response = response;
        m_registry.Store(std::move(*record));
    }
}

void CCommunicationProvider::OnDisconnectResponse(const std::wstring& invokeId, const std::wstring& response)
{
    const bool failed = HasCommunicationError(response);
    Lock lock(m_mutex);
    if (auto record = TakePendingRequest(lock, invokeId)) {
        // A failed disconnect leaves the connection open: the reference was kept during
        // Disconnecting, so going back to Connected is enough.
        if (!failed)
            ChangeState(lock, EConnectionState::Disconnected);
        else if (m_state == EConnectionState::Disconnecting)
            ChangeState(lock, EConnectionState::Connected);
        record->response = response;
        m_registry.Store(std::move(*record));
    }
}

void CCommunicationProvider::OnTransactionResponse(const std::wstring& invokeId, const std::wstring& response)
{
    const Lock lock(m_mutex);
    if (auto record = TakePendingRequest(lock, invokeId)) {
        // Put back before the response is filled in and under the same lock, so that the next
        // response with this id finds a clean request.
        if (record->keepRegistered)
            m_pending[CStringUtilities::ToLower(invokeId)] = *record;
        record->response = response;
        m_registry.Store(std::move(*record));
    }
}

ComPtr<IFdtCommunication> CCommunicationProvider::BeginRequest(ECondition condition)
{
    Lock lock(m_mutex);
    const IDTMStatus* const status = m_status;
    lock.unlock();
    if (!status)
        throw CBaseException(EError::NotInitialized);
    status->VerifyCondition(condition);

    lock.lock();
    // These two are allowed without a connection. A connect needs the reference to be empty, the
    // others need one.
    if (condition != ECondition::Abort && condition != ECondition::GetSupportedProtocols)
        CheckReference(lock, condition == ECondition::ConnectRequest);
    lock.unlock();

    const ComPtr<IFdtCommunication> channel = FindChannel();
    if (!channel)
        throw CBaseException(EError::InvalidCommunicationPointer);
    return channel;
}

ComPtr<IFdtCommunication> CCommunicationProvider::FindChannel() const
{
    Lock lock(m_mutex);
    // A COM pointer belongs to the apartment that obtained it, so other threads fetch their own.
    if (m_cachedChannel && m_cachingThread == GetCurrentThreadId())
        return m_cachedChannel;
    // Terminate leaves m_interfaces set, which lets it still reach the channel for its abort after
    // the status is gone.
    const IFdtInterfaceAccess* const interfaces = m_interfaces;
    lock.unlock();
    return interfaces ? interfaces->GetCommunication() : ComPtr<IFdtCommunication>();
}

void CCommunicationProvider::Send(const CPendingResponse& request, const std::function<HRESULT(VARIANT_BOOL*)>& call)
{
    // Registered before the call, because the response may come before that returns. The checks are made again: the
    // connection may have ended since BeginRequest, and then nothing would wake the caller.
    Lock lock(m_mutex);
    if (!m_status)
        throw CBaseException(EError::NotInitialized);
    CheckReference(lock, request.kind == ERequestKind::Connect);
    // The key is in lower case, but the record keeps the caller's spelling. A request AB1 answered
    // as ab1 is found here and stored as AB1, which is what the registry compares with the
    // waiter's query.
    m_pending[CStringUtilities::ToLower(request.invokeId)] = request;
    if (request.kind == ERequestKind::Transaction)
        lock.unlock();
    else
        ChangeState(lock, request.kind == ERequestKind::Connect ? EConnectionState::Connecting
                                                                : EConnectionState::Disconnecting);

    try {
        // Starts as refused, so a channel that succeeds without setting the flag has not accepted.
        VARIANT_BOOL accepted = VARIANT_FALSE;
        const HRESULT result = call(&accepted);
        CheckCall(result, accepted);
    } catch (...) {
        // Takes back the change of state as well. Remove is for a response that arrived before the
        // call failed.
        CancelPendingRequest(request.invokeId);
        m_registry.Remove(request.invokeId);
        throw;
    }
}

void CCommunicationProvider::Sequence(ECondition condition, SequenceCall call, std::wstring_view sequence)
{
    VARIANT_BOOL accepted = VARIANT_FALSE;
    const HRESULT result = ((*BeginRequest(condition)).*call)(ToBstr(sequence), &accepted);
    CheckCall(result, accepted);
}

void CCommunicationProvider::CancelPendingRequest(const std::wstring& invokeId)
{
    Lock lock(m_mutex);
    const auto record = TakePendingRequest(lock, invokeId);
    if (!record)
        return;
    // The state goes back only if it is still the one that this request set; an abort may have
    // moved it on meanwhile.
    if (record->kind == ERequestKind::Connect && m_state == EConnectionState::Connecting)
        ChangeState(lock, EConnectionState::Disconnected);
    else if (record->kind == ERequestKind::Disconnect && m_state == EConnectionState::Disconnecting)
        ChangeState(lock, EConnectionState::Connected);
}

void CCommunicationProvider::CheckReference(const Lock&, bool forConnect) const
{
    // Throws in two cases: a connect while a reference exists, and any other request without one.
    if (m_reference.empty() != forConnect)
        throw CBaseException(forConnect ? kAlreadyConnected : EError::InvalidCommunicationReference);
}

std::optional<CPendingResponse> CCommunicationProvider::TakePendingRequest(const Lock&, const std::wstring& invokeId)
{
    if (!m_status)
        return std::nullopt;
    // Extracting makes a response count once: a second one with the same id, or one with an
    // unknown id, finds nothing and is dropped.
    auto entry = m_pending.extract(CStringUtilities::ToLower(invokeId));
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

void CCommunicationProvider::ChangeState(Lock& lock, EConnectionState state)
{
    m_state = state;
    if (DtmStateFor(state) == EDtmState::CommunicationSet)
        m_reference.clear();

    // The status tells the frame, which may call back, so the lock goes first. Another thread may then overtake us
    // with a later state; in that case the DTM is told again, so that it always ends in the latest.
    for (std::optional<EConnectionState> told; m_status && told != m_state; lock.lock()) {
        IDTMStatus& status = *m_status;
        told = m_state;
        lock.unlock();
        GuardLog([&] {
            const bool aborted = told == EConnectionState::ConnectionAborted;
            status.SetState(
                DtmStateFor(*told), false,
                aborted ? CreateCommunicationErrorDocument(FdtCommunicationError::Abort, status.GetLogSource()) : L"");
        });
    }
    lock.unlock();
}

void CCommunicationProvider::EndConnection(Lock& lock, EConnectionState state)
{
    // Waiters are woken last, so that they find the DTM in its new state.
    auto pending = std::exchange(m_pending, {});
    ChangeState(lock, state);
    for (auto& [invokeId, record] : pending) {
        record.aborted = true;
        m_registry.Store(std::move(record));
    }
}
