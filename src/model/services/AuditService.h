// Passes audit-trail events on to the frame, or keeps them until edits are applied. Any thread may call it.
#pragma once

#include "model/services/IAuditService.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class ICommonServices;
class IDTMNotification;

class CAuditService : public IAuditService
{
public:
    // Both references are kept, so the frame and the services have to outlive this object.
    CAuditService(IDTMNotification& frame, ICommonServices& services) : m_frame(frame), m_services(services) {}

    void StartService() override { m_started = true; }
    void StopService() override { m_started = false; }
    bool IsServiceStarted() const override { return m_started; }
    bool StartTransaction() override;
    bool EndTransaction() override;
    void LogAuditEvent(std::wstring_view event, bool cache) override;
    void LogStandardAuditEvent(std::wstring_view event) override;
    void CommitCachedEvents() override;
    void DiscardCachedEvents() override;

private:
    // The frame is not called while the service is stopped; the result is then false and nothing
    // is logged.
    bool SignalTransaction(bool start, std::wstring_view failure);
    void Send(std::wstring_view event, std::wstring_view failure);
    void EnsureAuditTransactionStarted() const;
    std::vector<std::wstring> TakeCachedEvents();
    // Runs the body and logs an error it raises under the given text, so callers continue
    // normally.
    template <class Body>
    void LogFailureOf(std::wstring_view failure, Body body);

    IDTMNotification& m_frame;
    ICommonServices& m_services;
    std::atomic<bool> m_started = false;
    // Follows the last start or end that the frame accepted.
    std::atomic<bool> m_transactionOpen = false;
    // Guards m_cache alone; the two flags are atomic and need no lock.
    std::mutex m_cacheMutex;
    std::vector<std::wstring> m_cache;
};
