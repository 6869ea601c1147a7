/*
 * Plays the communication channel for a DTM and lets a test disturb it. A request is parsed, then
 * Record logs it and picks the fault that strikes it, Answer builds the response through
 * m_responder, and Accept decides whether it is posted to m_queue, delivered at once, held or
 * lost. One mutex guards the log, the faults, the held responses and the responder, which bears
 * only one thread at a time.
 */
#include "host/simulator/SimulatedChannel.h"

#include "base/text/StringUtilities.h"

#include <algorithm>

namespace host {
namespace {

constexpr wchar_t kProtocolId[] = L"036D1691-387B-11D4-86E1-00E0987270B9";

// An empty service, index or number fits every request, and a fault with no times left fits none.
// Numbers count from 0, so number 2 strikes the third request since the log was last emptied.
bool Fits(const Fault& fault, const Request& request, size_t number)
{
    return fault.times != 0 && (fault.service.empty() || fault.service == request.service) &&
           (!fault.index || fault.index == request.index) && fault.number.value_or(number) == number;
}

CResponseQueue::Event AbortEvent(const std::wstring& reference)
{
    return [reference](IFdtCommunicationEvents& sink) { sink.OnAbort(ToBstr(reference)); };
}

} // namespace

void CSimulatedChannel::Inject(Fault fault)
{
    const std::scoped_lock lock(m_mutex);
    m_faults.push_back(std::move(fault));
}

void CSimulatedChannel::ClearFaults()
{
    const std::scoped_lock lock(m_mutex);
    m_faults.clear();
}

void CSimulatedChannel::ReleaseHeldResponses()
{
    const std::scoped_lock lock(m_mutex);
    // The exchange empties m_held, so a second release posts nothing twice.
    for (auto& response : std::exchange(m_held, {}))
        m_queue.Post(std::move(response));
}

void CSimulatedChannel::DropHeldResponses()
{
    const std::scoped_lock lock(m_mutex);
    m_held.clear();
}

void CSimulatedChannel::AbortConnection()
{
    const std::scoped_lock lock(m_mutex);
    // The event copies the reference, so it must be made before DropConnection clears it.
    m_queue.Post(AbortEvent(m_responder.Reference()));
    m_responder.DropConnection();
}

void CSimulatedChannel::AbortOtherConnection(const std::wstring& reference)
{
    m_queue.Post(AbortEvent(reference));
}

void CSimulatedChannel::SetParentInformation(std::wstring document)
{
    const std::scoped_lock lock(m_mutex);
    m_parentInformation = std::move(document);
}

bool CSimulatedChannel::IsConnected() const
{
    const std::scoped_lock lock(m_mutex);
    return !m_responder.Reference().empty();
}

std::vector<Request> CSimulatedChannel::Requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

size_t CSimulatedChannel::RequestCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests.size();
}

// A line reads like "FmsWriteRequest 300.2 0A": service, index, sub-index and data, each left out
// when absent. Requests() returns a copy, so the lock is not held while the text is built.
std::vector<std::wstring> CSimulatedChannel::Transcript() const
{
    std::vector<std::wstring> lines;
    for (const Request& request : Requests()) {
        std::wstring& line = lines.emplace_back(request.service);
        if (request.index)
            line += L' ' + std::to_wstring(*request.index);
        if (request.subIndex)
            line += L'.' + std::to_wstring(*request.subIndex);
        if (!request.data.empty())
            line += L' ' + request.data;
    }
    return lines;
}

void CSimulatedChannel::ForgetRequests()
{
    const std::scoped_lock lock(m_mutex);
    m_requests.clear();
}

STDMETHODIMP CSimulatedChannel::Abort(BSTR text)
{
    return CatchAsResult([&] {
        const Request request = ParseRequest(ToText(text));
        const std::scoped_lock lock(m_mutex);
        Record(request);
        // An abort for another reference is logged but leaves the connection open. No response is
        // sent in either case.
        if (request.reference == m_responder.Reference())
            m_responder.DropConnection();
        return S_OK;
    });
}

STDMETHODIMP CSimulatedChannel::ConnectRequest(IFdtCommunicationEvents* events, BSTR invokeId, BSTR protocolId,
                                               BSTR request, VARIANT_BOOL* result)
{
    return CatchAsResult([&] {
        *result = VARIANT_FALSE;
        // S_OK with a false result tells the DTM that the connection is refused. Such a request is
        // not logged and does not replace the sink.
        if (!events || !CStringUtilities::IsEqual(ToText(protocolId), kProtocolId, true))
            return S_OK;
        // Must precede Accept, which may already deliver the response.
        m_queue.SetSink(events);
        return Accept(invokeId, request, result);
    });
}

STDMETHODIMP CSimulatedChannel::DisconnectRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result)
{
    return CatchAsResult([&] { return Accept(invokeId, request, result); });
}

STDMETHODIMP CSimulatedChannel::TransactionRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result)
{
    return CatchAsResult([&] { return Accept(invokeId, request, result); });
}

STDMETHODIMP CSimulatedChannel::GetSupportedProtocols(BSTR* protocols)
{
    return CatchAsResult([&] {
        const std::wstring start =
            L"<FDT xmlns='x-schema:DTMProtocolsSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
            L"<fdt:BusCategories><fdt:BusCategory busCategoryName='FF H1' busCategory='";
        *protocols = ToBstr(start + kProtocolId + L"'/></fdt:BusCategories></FDT>").Detach();
        return S_OK;
    });
}

// A true result promises the DTM an answer, though some faults break that promise on purpose. Text
// that does not parse throws before anything is logged, with the result still false.
HRESULT CSimulatedChannel::Accept(BSTR invokeId, BSTR text, VARIANT_BOOL* result)
{
    *result = VARIANT_FALSE;
    const Request request = ParseRequest(ToText(text));
    std::unique_lock lock(m_mutex);
    const Fault fault = Record(request);
    // Both are logged but never reach the responder, so the device's state stays as it was.
    if (fault.kind == EFault::Refuse || fault.kind == EFault::Fail)
        return fault.kind == EFault::Fail ? E_FAIL : S_OK;

    // Built for every remaining fault, even Never: a write is then carried out although the DTM
    // hears nothing of it.
    const CResponseQueue::Event answer = Answer(request, ToText(invokeId), fault);
    *result = VARIANT_TRUE;
    switch (fault.kind) {
    case EFault::AnswerAtOnce:
        // Released first so that the DTM's callback does not run under the lock, where a request
        // from another thread would have to wait for it.
        lock.unlock();
        m_queue.DeliverNow(answer);
        break;
    case EFault::Hold:
        m_held.push_back(answer);
        break;
    case EFault::Never:
        break;
    case EFault::Twice:
        // Posts one copy here and falls through to post the second with the same delay.
        m_queue.Post(answer, fault.delay);
        [[fallthrough]];
    default:
        m_queue.Post(answer, fault.delay);
    }
    return S_OK;
}

HRESULT CSimulatedChannel::Sequence(const wchar_t* service, VARIANT_BOOL* result)
{
    return CatchAsResult([&] {
        const std::scoped_lock lock(m_mutex);
        // Logged as a request with nothing but a service, so it counts in the numbering and faults
        // can name it. Any fault makes the result false, but only Fail returns an error.
        const EFault fault = Record({service}).kind;
        *result = ToVariantBool(fault == EFault::None);
        return fault == EFault::Fail ? E_FAIL : S_OK;
    });
}

// Under the lock. Returns the fault that strikes the request.
Fault CSimulatedChannel::Record(const Request& request)
{
    // Taken before the request is added, so the first one is number 0.
    const size_t number = m_requests.size();
    m_requests.push_back(request);
    // The first fitting fault wins, in the order of injection; a later one waits until the earlier
    // is used up or no longer fits.
    const auto fault = std::ranges::find_if(m_faults, [&](const Fault& each) { return Fits(each, request, number); });
    if (fault == m_faults.end())
        return {};
    if (fault->times != kAlways)
        --fault->times;
    return *fault;
}

// Under the lock.
CResponseQueue::Event CSimulatedChannel::Answer(const Request& request, std::wstring invokeId, const Fault& fault)
{
    // The abort event takes the place of the response, so the request itself stays unanswered.
    if (fault.kind == EFault::Abort) {
        const auto abort = AbortEvent(m_responder.Reference());
        m_responder.DropConnection();
        return abort;
    }
    // The first two kinds bypass the responder, so the device does not carry out the request.
    // Malformed, Replace and Alter spoil the text only after it has.
    std::wstring response = fault.kind == EFault::DeviceError ? CH1Responder::Refuse(request, fault.error)
                            : fault.kind == EFault::CommunicationError
                                ? CH1Responder::CommunicationError(L"timeout")
                                : m_responder.Respond(request, fault.kind == EFault::ShortData);
    if (fault.kind == EFault::Malformed)
        response.resize(response.size() / 2);
    else if (fault.kind == EFault::Replace)
        response = fault.response;
    else if (fault.kind == EFault::Alter)
        response = fault.alter(request, response);
    else if (fault.kind == EFault::UpperCaseInvokeId)
        invokeId = CStringUtilities::ToUpper(invokeId);

    // Captures copies, because the event may run later on the queue's thread, without the lock and
    // after the parent information has changed.
    return
        [invokeId, response, service = request.service, parent = m_parentInformation](IFdtCommunicationEvents& sink) {
            // A connect response uses the newer interface only if there is parent information to
            // pass and the sink offers that interface; otherwise it takes the older call.
            if (service == L"DisconnectRequest")
                sink.OnDisconnectResponse(ToBstr(invokeId), ToBstr(response));
            else if (service != L"ConnectRequest")
                sink.OnTransactionResponse(ToBstr(invokeId), ToBstr(response));
            else if (const ComPtr<IFdtCommunicationEvents2> newer(parent.empty() ? nullptr : &sink); newer)
                newer->OnConnectResponse2(ToBstr(invokeId), ToBstr(parent), ToBstr(response));
            else
                sink.OnConnectResponse(ToBstr(invokeId), ToBstr(response));
        };
}

} // namespace host
