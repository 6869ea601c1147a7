// A recursive lock that a thread loses when it ends, as it does a Win32 mutex. Unlike that, it makes no system call
// when the same thread takes it time after time. Any thread.
#pragma once

#include "platform/threads/Event.h"

#include <mutex>

class COwnership
{
public:
    // False after the time-out. No messages are dispatched meanwhile.
    bool Obtain(std::chrono::milliseconds timeout);
    // Does nothing for a thread that is not the owner.
    void Release();

private:
    bool IsFree() const;

    std::mutex m_mutex;
    // Of the owner, or with a depth of 0 of the last one. The open handle keeps the identifier from being reused.
    std::shared_ptr<void> m_thread;
    DWORD m_threadId = 0;
    unsigned m_depth = 0;
    unsigned m_waiting = 0;
    CEvent m_released{EReset::Automatic};
};
