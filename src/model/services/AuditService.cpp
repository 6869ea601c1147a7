/*
 * Passes audit events to the frame, either at once or from a cache that is committed later.
 * Whatever reaches the frame needs a started service and an open transaction, and a missing one is
 * logged instead of being raised to the caller. StartTransaction must therefore succeed before
 * events are sent, while caching works at any time.
 */
#include "model/services/AuditService.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "dtm/frame/IDTMNotification.h"
#include "model/parameters/CommonServices.h"

#include <utility>

template <class Body>
void CAuditService::LogFailureOf(std::wstring_view failure, Body body)
{
    if (const CBaseException error = GuardKeep(body); error.HasError())
        m_services.GetLogger().LogError(failure, error.Format(L"%s %m %d"));
}

bool CAuditService::StartTransaction()
{
    return SignalTransaction(true, L"Fail to start audit transaction.");
}

bool CAuditService::EndTransaction()
{
    return SignalTransaction(false, L"Fail to stop audit transaction.");
}

bool CAuditService::SignalTransaction(bool start, std::wstring_view failure)
{
    bool accepted = false;
    LogFailureOf(failure, [&] { accepted = m_started && m_frame.SignalAuditTrailTransaction(start); });
    // A refusal or an exception leaves the flag alone, so a failed end still counts as an open
    // transaction.
    if (accepted)
        m_transactionOpen = start;
    return accepted;
}

void CAuditService::LogAuditEvent(std::wstring_view event, bool cache)
{
    if (!cache)
        return Send(event, L"Fail to log audit event.");
    const std::scoped_lock lock(m_cacheMutex);
    // Stores its own copy of the text, because the view may not outlive the call.
    m_cache.emplace_back(event);
}

void CAuditService::LogStandardAuditEvent(std::wstring_view event)
{
    Send(event, L"Fail to log standard audit event.");
}

void CAuditService::Send(std::wstring_view event, std::wstring_view failure)
{
    if (!m_started)
        return m_services.GetLogger().LogError(L"Fail to log audit trail event: service not started yet.", event);
    LogFailureOf(failure, [&] {
        EnsureAuditTransactionStarted();
        m_frame.SignalAuditTrailEvent(event);
    });
}

void CAuditService::CommitCachedEvents()
{
    constexpr wchar_t kFailure[] =
        L"Fail to commit cached audit trail event: service not started yet. They are discarded.";
    // Taken before the service check, so the cache is emptied on every path, and the frame is
    // called without the cache mutex held. If the second of three events fails, the third is not
    // sent and none returns to the cache.
    const std::vector<std::wstring> events = TakeCachedEvents();
    if (!m_started)
        return m_services.GetLogger().LogError(kFailure);
    LogFailureOf(kFailure, [&] {
        EnsureAuditTransactionStarted();
        for (const std::wstring& event : events)
            m_frame.SignalAuditTrailEvent(event);
    });
}

void CAuditService::DiscardCachedEvents()
{
    TakeCachedEvents();
}

std::vector<std::wstring> CAuditService::TakeCachedEvents()
{
    const std::scoped_lock lock(m_cacheMutex);
    return std::exchange(m_cache, {});
}

void CAuditService::EnsureAuditTransactionStarted() const
{
    // Thrown inside the guarded bodies of Send and CommitCachedEvents, where it becomes a log
    // entry.
    if (!m_transactionOpen)
        throw CBaseException(TranslateText(L"AUDIT_TRAIL_NOT_STARTED"));
}
