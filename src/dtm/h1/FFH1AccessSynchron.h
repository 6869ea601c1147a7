// The H1 services as blocking calls. It opens one FMS connection for each VFD on first use, connecting the channel
// if need be, and keeps it for the services that follow.
//
// A device's refusal is an answer. Everything else that goes wrong throws CBaseException, NoResponse for a time-out or
// an abort, and leaves the access usable. The setters may be called from any thread; whoever sends holds the
// ownership (CAutoFFH1AccessRelease).
#pragma once

#include "dtm/channel/FdtVersion.h"
#include "dtm/h1/FmsRecords.h"
#include "platform/threads/Wait.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

class CCommunicationProvider;

class CFFH1AccessSynchron
{
public:
    using Duration = std::chrono::milliseconds;

    // Until it is set, whatever needs the provider throws NotInitialized.
    void SetCommunicationProvider(CCommunicationProvider& provider) { m_provider = &provider; }
    // Until they are set, waits have no limit.
    void SetTimeouts(Duration connect, Duration transaction, Duration disconnect);
    // Throws InvalidArgument outside 16 to 255. Connections to the old node are opened anew by their next service.
    void SetDeviceNodeId(uint16_t nodeId);
    // The number says how a VFD is opened: 1 as the management VFD, 2 by the VCR selector alone, 4 as the
    // function-block application. Any other VFD is opened by its tag.
    void RegisterVfd(const std::wstring& vfdTag, uint32_t number);

    bool ObtainOwnership(Duration timeout);
    void ReleaseOwnership();

    bool IsConnected() const;
    // The requested version starts the communication version, which then falls to the lowest of the connect
    // request's schema and the parent channel's FDT version.
    void Connect(const FdtVersion& requested = {});
    FdtVersion GetCommunicationVersion() const;
    // Ends every FMS connection first. When one is not confirmed it throws, and the channel stays connected.
    void Disconnect();
    // Drops the channel's connection without waiting for anything. Never throws.
    void Abort();

    SmAnswer<CSmIdentifyResponse> SMIdentify();
    SmAnswer<CSmReplyPhysicalDevice> SMFindTag(const CSmQueryPhysicalDevice& query);
    SmAnswer<CSmReplyVFD> SMFindTag(const CSmQueryVFD& query);
    SmAnswer<CSmReplyFB> SMFindTag(const CSmQueryFB& query);

    // The data is hexadecimal text and passes unchanged. A read that is answered without any gives an empty text.
    FmsAnswer<std::wstring> FMSRead(const std::wstring& vfdTag, uint32_t index, std::optional<uint32_t> subIndex = {});
    FmsAnswer<> FMSWrite(const std::wstring& vfdTag, uint32_t index, std::wstring_view data);
    FmsAnswer<> FMSWrite(const std::wstring& vfdTag, uint32_t index, std::optional<uint32_t> subIndex,
                         std::wstring_view data);
    FmsAnswer<CFmsStatus> FMSStatus(const std::wstring& vfdTag);
    FmsAnswer<CFmsIdentity> FMSIdentify(const std::wstring& vfdTag);
    FmsAnswer<CFmsObjectDescriptions> FMSGetOd(const std::wstring& vfdTag, bool allAttributes, bool startFlag,
                                               EOdIndexKind kind, uint32_t index);

    // The response as it came, unchecked. These never throw: a failure is logged and gives an empty text.
    std::wstring SMIdentifyRaw();
    std::wstring SMFindTagRaw(const CSmQueryPhysicalDevice& query);
    std::wstring SMFindTagRaw(const CSmQueryVFD& query);
    std::wstring SMFindTagRaw(const CSmQueryFB& query);
    std::wstring FMSStatusRaw(const std::wstring& vfdTag);
    std::wstring FMSIdentifyRaw(const std::wstring& vfdTag);
    std::wstring FMSGetOdRaw(const std::wstring& vfdTag, bool allAttributes, bool startFlag, EOdIndexKind kind,
                             uint32_t index);

private:
    struct CFmsConnection
    {
        std::wstring reference;
        uint16_t nodeId = 0;
    };

    CCommunicationProvider& Provider() const;
    std::wstring Await(const std::wstring& invokeId, Duration timeout);
    std::wstring Exchange(const std::wstring& request);
    std::wstring ExchangeIdentify();
    template <class Query>
    std::wstring ExchangeFindTag(const Query& query);

    // Returns the connection's reference.
    std::wstring EnsureFmsConnection(const std::wstring& vfdTag);
    CAnswer<CFmsInitiateResponse, CFmsInitiateError> FMSInitiate(const std::wstring& vfdTag);
    std::wstring IdentifyDevice();
    void FMSAbort(const std::wstring& reference);
    void LowerCommunicationVersionTo(const FdtVersion& version);

    std::atomic<CCommunicationProvider*> m_provider = nullptr;
    std::atomic<Duration> m_connectTimeout = kForever;
    std::atomic<Duration> m_transactionTimeout = kForever;
    std::atomic<Duration> m_disconnectTimeout = kForever;
    std::atomic<uint16_t> m_nodeId = 0;
    std::mutex m_vfdNumbersMutex;
    std::map<std::wstring, uint32_t> m_vfdNumbers;
    std::map<std::wstring, CFmsConnection> m_connections;
    mutable std::mutex m_versionMutex;
    FdtVersion m_communicationVersion;
};

// Holds the ownership of the access for a scope. Throws Busy when it cannot be had in time.
class CAutoFFH1AccessRelease
{
public:
    explicit CAutoFFH1AccessRelease(CFFH1AccessSynchron& access,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(5));
    CAutoFFH1AccessRelease(const CAutoFFH1AccessRelease&) = delete;
    ~CAutoFFH1AccessRelease() { m_access.ReleaseOwnership(); }

private:
    CFFH1AccessSynchron& m_access;
};
