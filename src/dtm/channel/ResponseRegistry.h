// Where answered requests wait for the thread that made them. Any thread may store; one at a time may wait.
#pragma once

#include "dtm/channel/PendingResponse.h"
#include "platform/threads/Event.h"

#include <atomic>
#include <list>
#include <mutex>

// The numbers appear in error texts.
enum class EWaitResult
{
    Timeout = 0,
    Aborted = 1, // the registry is disabled
    Busy = 2,    // another thread is waiting
    Response = 3,
};

class CResponseRegistry
{
public:
    // While it is disabled, waits end at once and records are refused.
    void SetEnabled(bool enabled);
    void SetDispatchMessagesOnWait(bool dispatch) { m_dispatchMessages = dispatch; }

    // With the result Response, the query has become the oldest record that matches it.
    EWaitResult WaitForResponse(CPendingResponse& query, std::chrono::milliseconds timeout);
    // False when the record was refused.
    bool Store(CPendingResponse record);
    void Remove(const std::wstring& invokeId);
    void Clear();

private:
    void WakeWaiter();
    bool TakeStored(CPendingResponse& query);

    std::mutex m_mutex;
    std::list<CPendingResponse> m_stored;
    CPendingResponse* m_awaited = nullptr;
    bool m_delivered = false;
    bool m_woken = false;
    bool m_enabled = true;
    std::atomic<bool> m_dispatchMessages = false;
    CEvent m_wake{EReset::Automatic};
};
