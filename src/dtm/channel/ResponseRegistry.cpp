/*
 * Passes finished requests to the thread that waits for them, or keeps them in a list until it
 * asks. WaitForResponse searches the list, then publishes its query through m_awaited and sleeps
 * without the lock. Store writes a matching record straight into that query, and m_delivered tells
 * this from a wake-up by SetEnabled.
 */
#include "dtm/channel/ResponseRegistry.h"

#include "base/errors/Guard.h"

#include <algorithm>
#include <utility>

void CResponseRegistry::SetEnabled(bool enabled)
{
    const std::scoped_lock lock(m_mutex);
    m_enabled = enabled;
    if (!enabled)
        WakeWaiter();
}

EWaitResult CResponseRegistry::WaitForResponse(CPendingResponse& query, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    if (TakeStored(query))
        return EWaitResult::Response;
    if (m_awaited)
        return EWaitResult::Busy;
    if (!m_enabled)
        return EWaitResult::Aborted;
    m_awaited = &query;
    m_delivered = false;
    m_woken = false;
    lock.unlock();

    bool timedOut = false;
    const EPump pump = m_dispatchMessages ? EPump::AllButInput : EPump::Nothing;
    const bool waited = GuardLog([&] { timedOut = !m_wake.Wait(timeout, pump); });

    // Decided under the lock: a record that came just after the time-out is in the query and must not be lost.
    lock.lock();
    m_awaited = nullptr;
    // A signal may have come between the time-out and the lock. Left set, it would end the next
    // wait at once, without a record.
    if (timedOut || !waited)
        m_wake.Reset();
    if (m_delivered)
        return EWaitResult::Response;
    return timedOut && m_enabled ? EWaitResult::Timeout : EWaitResult::Aborted;
}

bool CResponseRegistry::Store(CPendingResponse record)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_enabled)
        return false;
    // Once a record is delivered, further matches go to the list instead of overwriting it before
    // the waiter has run.
    if (m_awaited && !m_delivered && record.Matches(*m_awaited)) {
        *m_awaited = std::move(record);
        m_delivered = true;
        WakeWaiter();
    } else {
        m_stored.push_back(std::move(record));
    }
    return true;
}

void CResponseRegistry::Remove(const std::wstring& invokeId)
{
    const std::scoped_lock lock(m_mutex);
    CPendingResponse query{.invokeId = invokeId};
    TakeStored(query);
}

void CResponseRegistry::Clear()
{
    const std::scoped_lock lock(m_mutex);
    m_stored.clear();
}

// Under the lock. At most once for a wait, so that no signal is left over for the next.
void CResponseRegistry::WakeWaiter()
{
    if (m_awaited && !std::exchange(m_woken, true))
        m_wake.Set();
}

bool CResponseRegistry::TakeStored(CPendingResponse& query)
{
    // Records are appended at the end, so the first match is the oldest.
    const auto found = std::ranges::find_if(m_stored, [&](const auto& record) { return record.Matches(query); });
    if (found == m_stored.end())
        return false;
    query = std::move(*found);
    m_stored.erase(found);
    return true;
}
