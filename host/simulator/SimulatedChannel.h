// The H1 channel of a communication DTM with one simulated device on it, for IDtm::SetCommunication. Requests arrive
// on the thread that made it, which must dispatch messages; responses leave from a thread of its own. It records what
// it is asked and misbehaves on request. Any thread may call the functions that are not COM's.
//
//     auto channel = MakeComObject<host::CSimulatedChannel>(device);
//     channel->Inject({.kind = host::EFault::DeviceError, .service = L"FmsWriteRequest", .index = 2268});
#pragma once

#include "host/simulator/H1Responder.h"
#include "host/simulator/ResponseQueue.h"
#include "interfaces/Interfaces.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

namespace host {

enum class EFault
{
    None,
    // The device serves the request, and the response ...
    AnswerAtOnce, // arrives before the call returns
    Delay,        // arrives after `delay`
    Hold,         // arrives after ReleaseHeldResponses
    Twice,
    UpperCaseInvokeId,
    Never,
    ShortData, // of a read lacks its last byte
    Malformed, // is not XML
    Replace,   // is `response`
    Alter,     // is what `alter` makes of it
    // The request does not reach the device:
    Refuse,             // the call answers FALSE
    Fail,               // the call returns E_FAIL
    DeviceError,        // `error` as an FMS service or initiate error, or a negative SM response
    CommunicationError, // the channel's own error document
    Abort,              // the connection is aborted instead of an answer
};

inline constexpr int kAlways = -1;

// Strikes the requests that fit all of `service`, `index` and `number`, as far as they are given.
struct Fault
{
    EFault kind = EFault::None;
    std::wstring service;
    std::optional<uint32_t> index;
    // The position that the request will have in Requests().
    std::optional<size_t> number;
    int times = 1;
    std::chrono::milliseconds delay{};
    std::wstring response;
    ServiceError error = kAccessDenied;
    std::function<std::wstring(const Request&, std::wstring response)> alter;
};

class CSimulatedChannel : public CComObject<Dual<IFdtCommunication, kFdtLibrary>>
{
public:
    explicit CSimulatedChannel(std::shared_ptr<SimulatedDevice> device) : m_responder(std::move(device)) {}

    // Of several faults that fit a request, the first injected strikes.
    void Inject(Fault fault);
    void ClearFaults();
    void ReleaseHeldResponses();
    void DropHeldResponses();
    // Tells the DTM that its connection is gone; or that another is, which leaves its own as it was.
    void AbortConnection();
    void AbortOtherConnection(const std::wstring& reference);
    // With this document, connects are answered as FDT 1.2.1 does it.
    void SetParentInformation(std::wstring document);

    bool IsConnected() const;
    std::vector<Request> Requests() const;
    size_t RequestCount() const;
    // One line a request: its service, then index, sub-index and data if it has them, "FmsWriteRequest 400.2 0A".
    std::vector<std::wstring> Transcript() const;
    void ForgetRequests();
    // Whether every response that is not held has been delivered.
    bool IsIdle() const { return m_queue.IsIdle(); }

    STDMETHODIMP Abort(BSTR request) override;
    STDMETHODIMP ConnectRequest(IFdtCommunicationEvents* events, BSTR invokeId, BSTR protocolId, BSTR request,
                                VARIANT_BOOL* result) override;
    STDMETHODIMP DisconnectRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) override;
    STDMETHODIMP TransactionRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) override;
    STDMETHODIMP GetSupportedProtocols(BSTR* protocols) override;
    STDMETHODIMP SequenceBegin(BSTR, VARIANT_BOOL* result) override { return Sequence(L"SequenceBegin", result); }
    STDMETHODIMP SequenceStart(BSTR, VARIANT_BOOL* result) override { return Sequence(L"SequenceStart", result); }
    STDMETHODIMP SequenceEnd(BSTR, VARIANT_BOOL* result) override { return Sequence(L"SequenceEnd", result); }

private:
    HRESULT Accept(BSTR invokeId, BSTR text, VARIANT_BOOL* result);
    HRESULT Sequence(const wchar_t* service, VARIANT_BOOL* result);
    Fault Record(const Request& request);
    CResponseQueue::Event Answer(const Request& request, std::wstring invokeId, const Fault& fault);

    mutable std::mutex m_mutex;
    CH1Responder m_responder;
    std::vector<Request> m_requests;
    std::vector<Fault> m_faults;
    std::vector<CResponseQueue::Event> m_held;
    std::wstring m_parentInformation;
    CResponseQueue m_queue;
};

} // namespace host
