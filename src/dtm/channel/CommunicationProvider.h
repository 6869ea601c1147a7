// The DTM's client of the frame's communication channel. It sends requests, matches the responses that arrive on its
// events thread to them, and moves the DTM between CommunicationSet, GoingOnline, Online and GoingOffline.
//
// Any thread with an apartment may call it. Its lock is never held while the frame or the DTM's status is called.
#pragma once

#include "dtm/channel/CommunicationEventsThread.h"
#include "dtm/channel/FdtVersion.h"
#include "dtm/channel/ResponseRegistry.h"
#include "dtm/frame/IFdtInterfaceAccess.h"
#include "dtm/lifecycle/IDTMStatus.h"
#include "platform/threads/Ownership.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

enum class EConnectionState
{
    ConnectionAborted = 0,
    Connected = 1,
    Disconnected = 2,
    Connecting = 3,
    Disconnecting = 4,
};

class CCommunicationProvider final : private ICommunicationEventsHandler
{
public:
    // Joins the events thread, dispatching messages meanwhile.
    ~CCommunicationProvider();

    // Both must outlive the provider. Throws CreateThreadFailed when the events thread cannot be set up.
    void Initialize(IDTMStatus& status, IFdtInterfaceAccess& interfaces);
    // Aborts an open connection and wakes a waiting thread. Initialize may follow again.
    void Terminate();
    // For good, after Terminate. It does not wait, and tells whether the thread has ended. Until then the destructor
    // may wait for ever: the thread reports changes of state, and the frame may be calling from inside such a report.
    bool StopEventsThread() { return !m_events || m_events->Stop(); }
    CResponseRegistry& GetResponseRegistry() { return m_registry; }

    // The owner has the channel to itself for a whole exchange. It may obtain it again; one that ends loses it.
    bool ObtainOwnership(std::chrono::milliseconds timeout);
    void ReleaseOwnership();
    // Between these two, the calling thread keeps its pointer to the channel instead of fetching one for each request.
    void BeginOptimization();
    void EndOptimization();

    bool IsOnline() const;
    EConnectionState GetConnectionState() const;
    std::wstring GetCommunicationReference() const;
    FdtVersion GetParentFdtVersion() const;

    // These return once the channel has accepted the request; WaitForTransaction gets the response. A request that the
    // channel refuses (RequestDenied) or fails (ComException) leaves nothing behind.
    void ConnectRequest(const std::wstring& invokeId, std::wstring_view protocolId, std::wstring_view request);
    void DisconnectRequest(const std::wstring& invokeId, std::wstring_view request);
    void TransactionRequest(const std::wstring& invokeId, std::wstring_view request, bool keepRegistered = false);
    // A time-out cancels the request, so that a late response is dropped.
    EWaitResult WaitForTransaction(const std::wstring& invokeId, CPendingResponse& record,
                                   std::chrono::milliseconds timeout);
    // Forgets all requests and responses.
    void ClearAll();

    void Abort(std::wstring_view request);
    std::wstring GetSupportedProtocols();
    void SequenceBegin(std::wstring_view sequence);
    void SequenceStart(std::wstring_view sequence);
    void SequenceEnd(std::wstring_view sequence);

private:
    using Lock = std::unique_lock<std::mutex>;
    using SequenceCall = HRESULT (STDMETHODCALLTYPE IFdtCommunication::*)(BSTR, VARIANT_BOOL*);

    void OnAbort(const std::wstring& reference) override;
    void OnConnectResponse(const std::wstring& invokeId, const std::wstring& parentInformation,
                           const std::wstring& response) override;
    void OnDisconnectResponse(const std::wstring& invokeId, const std::wstring& response) override;
    void OnTransactionResponse(const std::wstring& invokeId, const std::wstring& response) override;

    ComPtr<IFdtCommunication> BeginRequest(ECondition condition);
    ComPtr<IFdtCommunication> FindChannel() const;
    void Send(const CPendingResponse& request, const std::function<HRESULT(VARIANT_BOOL*)>& call);
    void Sequence(ECondition condition, SequenceCall call, std::wstring_view sequence);
    void CancelPendingRequest(const std::wstring& invokeId);

    // These take the held lock. The first two keep it; the others release it before they tell anyone.
    void CheckReference(const Lock&, bool forConnect) const;
    std::optional<CPendingResponse> TakePendingRequest(const Lock&, const std::wstring& invokeId);
    void ChangeState(Lock& lock, EConnectionState state);
    void EndConnection(Lock& lock, EConnectionState state);

    mutable std::mutex m_mutex;
    // Null unless initialized.
    IDTMStatus* m_status = nullptr;
    IFdtInterfaceAccess* m_interfaces = nullptr;
    EConnectionState m_state = EConnectionState::Disconnected;
    std::wstring m_reference;
    FdtVersion m_parentVersion;
    // By invoke id in lower case.
    std::map<std::wstring, CPendingResponse> m_pending;
    ComPtr<IFdtCommunication> m_cachedChannel;
    DWORD m_cachingThread = 0;

    COwnership m_ownership;
    CResponseRegistry m_registry;
    // Last, because its thread uses everything above.
    std::unique_ptr<CCommunicationEventsThread> m_events;
};

// Keeps the calling thread's pointer to the channel for a scope. Worth it around any run of requests: under Wine,
// fetching the pointer costs ten times as much as a read.
class CScopedOptimization
{
public:
    explicit CScopedOptimization(CCommunicationProvider& provider) : m_provider(provider)
    {
        provider.BeginOptimization();
    }
    CScopedOptimization(const CScopedOptimization&) = delete;
    ~CScopedOptimization() { m_provider.EndOptimization(); }

private:
    CCommunicationProvider& m_provider;
};
