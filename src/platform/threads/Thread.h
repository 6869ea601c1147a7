// A thread that is a single-threaded COM apartment, keeps this library loaded until its last instruction, and can be
// joined while messages are dispatched. The object itself is for one thread at a time.
#pragma once

#include "platform/threads/Handle.h"
#include "platform/threads/Wait.h"

#include <functional>

class CThread
{
public:
    CThread() = default;
    // Starts the body; throws _com_error when it cannot. The body is destroyed on the thread, inside its apartment.
    // It should guard and log for itself: what it lets out is dropped.
    explicit CThread(std::function<void()> body);
    CThread(CThread&&) = default;
    // Both join first.
    CThread& operator=(CThread&& other);
    ~CThread();

    // Waits for the end; false after the time-out. Called on the thread itself, it detaches instead.
    bool Join(std::chrono::milliseconds timeout = kForever, EPump pump = EPump::AllButInput);
    void Detach() { m_handle.reset(); }

    bool IsRunning() const;
    bool IsCurrent() const { return m_handle && m_id == GetCurrentThreadId(); }
    DWORD Id() const { return m_id; }
    HANDLE Handle() const { return m_handle.get(); }

private:
    std::shared_ptr<void> m_handle;
    DWORD m_id = 0;
};
