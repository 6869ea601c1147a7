// The one thread on which a DTM talks to its device and does its other long work, one request at a time.
// Any thread may call it.
#pragma once

#include "dtm/lifecycle/WorkerQueue.h"
#include "interfaces/UICommand.h"

class CCommunicationProvider;

struct CommandRequest
{
    std::function<void()> action;
    // Runs exactly once: after the action, however that ended, or in its place when the request is refused or removed.
    std::function<void(bool carriedOut)> ended = {};
    // By these a user interface can take back what it asked for.
    std::optional<EUICommand> command = {};
    std::wstring key = {};
};

class CCommandWorker
{
public:
    using Duration = std::chrono::milliseconds;

    // With a provider, the frame's channel is fetched once for each request instead of once for each transaction.
    explicit CCommandWorker(CCommunicationProvider* provider = nullptr) : m_provider(provider) {}

    // Does nothing while the worker runs or is closed.
    void Start();
    // Both are false when the request is refused, because the worker does not run or is closed.
    bool QueueRequest(CommandRequest request) { return Add(std::move(request), false); }
    bool QueueRequestFirst(CommandRequest request) { return Add(std::move(request), true); }
    // Without a key, those of every user interface.
    void RemoveCommands(EUICommand command, const std::optional<std::wstring>& key = {});
    size_t GetCount() const { return m_queue.GetCount(); }

    // For actions. False when the wait was cut short because the worker is being closed.
    bool Wait(Duration duration) const { return !m_closed.Wait(duration); }
    // Holds the worker between two requests while `work` runs. False, and nothing done, when it stays busy or is
    // stopped.
    bool WhilePaused(Duration timeout, const std::function<void()>& work);

    // Drops the queued requests and refuses new ones until Reopen. The worker's last act is `farewell`.
    void Close(std::function<void()> farewell = {});
    bool IsClosed() const { return m_closed.Wait(Duration::zero()); }
    // After Close. Dispatches messages meanwhile; false after the time-out.
    bool AwaitEnd(Duration timeout) { return m_queue.Stop(timeout); }
    void Reopen() { m_closed.Reset(); }

private:
    void HandleCommandRequest(const CommandRequest& request) const;
    bool Add(CommandRequest request, bool first);

    CCommunicationProvider* const m_provider;
    // Makes testing m_closed and acting on the answer one step.
    std::mutex m_gate;
    CEvent m_closed;
    CWorkerQueue<CommandRequest> m_queue{[this](const CommandRequest& request) { HandleCommandRequest(request); }};
};
