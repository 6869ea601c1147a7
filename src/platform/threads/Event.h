// A Win32 event: unlike a condition variable, it can be waited for while messages are dispatched. Any thread.
#pragma once

#include "platform/threads/Handle.h"
#include "platform/threads/Wait.h"

enum class EReset
{
    Manual,
    Automatic,
};

class CEvent
{
public:
    explicit CEvent(EReset reset = EReset::Manual, bool set = false)
        : m_handle(OwnHandle(CreateEventW(nullptr, reset == EReset::Manual, set, nullptr)))
    {}

    void Set() { SetEvent(Handle()); }
    void Reset() { ResetEvent(Handle()); }
    // False after the time-out.
    bool Wait(std::chrono::milliseconds timeout = kForever, EPump pump = EPump::Nothing) const
    {
        return WaitForAny({Handle()}, timeout, pump).has_value();
    }
    HANDLE Handle() const { return m_handle.get(); }

private:
    UniqueHandle m_handle;
};
