// A thread that handles queued requests one at a time, in an apartment of its own. Any thread may call it.
#pragma once

#include "base/errors/Guard.h"
#include "platform/threads/Event.h"
#include "platform/threads/Thread.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

template <class Request>
class CWorkerQueue
{
public:
    // What the handler throws is logged, and the next request is taken.
    explicit CWorkerQueue(std::function<void(const Request&)> handler) : m_handler(std::move(handler)) {}
    ~CWorkerQueue() { Stop(); }

    // Does nothing while a thread exists, even one that is stopping.
    void Start()
    {
        std::shared_ptr<CThread> ended; // joined once the lock is free
        const std::scoped_lock lock(m_mutex);
        if (m_state != EState::Stopped)
            return;
        ended = std::exchange(m_thread, std::make_shared<CThread>([this] { Run(); }));
        m_state = EState::Running;
        m_pauseRequested = false;
    }

    // Refuses further requests, and waits while the thread handles the queued ones. After the time-out the result is
    // false and the thread ends in its own time. Messages are dispatched meanwhile, as the handler may be calling here.
    bool Stop(std::chrono::milliseconds timeout = kForever)
    {
        std::unique_lock lock(m_mutex);
        if (m_state == EState::Running)
            m_state = EState::Stopping;
        const std::shared_ptr<CThread> thread = m_thread;
        lock.unlock();

        m_wake.Set();
        return !thread || WaitForAny({thread->Handle()}, timeout, EPump::AllButInput);
    }

    // False when the request was not taken, because the thread does not run or is stopping.
    [[nodiscard]] bool AddBack(Request request) { return Add(std::move(request), false); }
    [[nodiscard]] bool AddFront(Request request) { return Add(std::move(request), true); }

    // Takes the matching requests out of the queue and returns them; the others keep their order.
    std::vector<Request> RemoveIf(const std::function<bool(const Request&)>& matches)
    {
        const std::scoped_lock lock(m_mutex);
        const auto first = std::stable_partition(m_queue.begin(), m_queue.end(), std::not_fn(matches));
        std::vector<Request> removed(std::make_move_iterator(first), std::make_move_iterator(m_queue.end()));
        m_queue.erase(first, m_queue.end());
        return removed;
    }

    std::vector<Request> Flush()
    {
        return RemoveIf([](const Request&) { return true; });
    }

    size_t GetCount() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_queue.size();
    }

    bool IsRunning() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_thread && m_thread->IsRunning();
    }

    // The thread parks between two requests, until Resume, Stop or a request added to the empty queue.
    void Pause() { RequestPause(true); }
    void Resume() { RequestPause(false); }

    bool IsPaused() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_state == EState::Running && m_pauseRequested && !m_handling;
    }

    // Pauses, and dispatches messages until the thread has parked; false when it is still busy after the time-out.
    bool PauseAndWait(std::chrono::milliseconds timeout)
    {
        Pause();
        return IsRunning() && PumpUntil([this] { return IsPaused(); }, timeout, EPump::AllButInput);
    }

private:
    enum class EState
    {
        Stopped,
        Running,
        Stopping,
    };

    bool Add(Request request, bool atFront)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_state != EState::Running)
            return false;
        m_queue.insert(atFront ? m_queue.begin() : m_queue.end(), std::move(request));
        // With more requests than this one, the thread has been woken already or is to stay parked.
        if (m_queue.size() == 1) {
            m_pauseRequested = false;
            m_wake.Set();
        }
        return true;
    }

    void RequestPause(bool pause)
    {
        const std::scoped_lock lock(m_mutex);
        m_pauseRequested = pause;
        m_wake.Set();
    }

    void Run()
    {
        while (const std::optional<Request> request = GetNext())
            GuardLog([&] { m_handler(*request); });
    }

    // Waits for a request; none when the thread is to end.
    std::optional<Request> GetNext()
    {
        for (;; m_wake.Wait(kForever, EPump::AllButInput)) {
            const std::scoped_lock lock(m_mutex);
            const bool stopping = m_state == EState::Stopping;
            m_handling = !m_queue.empty() && (stopping || !m_pauseRequested);
            if (m_handling) {
                Request request = std::move(m_queue.front());
                m_queue.pop_front();
                return request;
            }
            if (stopping) {
                m_state = EState::Stopped;
                return std::nullopt;
            }
        }
    }

    const std::function<void(const Request&)> m_handler;
    mutable std::mutex m_mutex;
    std::deque<Request> m_queue;
    EState m_state = EState::Stopped;
    bool m_pauseRequested = false;
    bool m_handling = false;
    CEvent m_wake{EReset::Automatic};
    std::shared_ptr<CThread> m_thread;
};
