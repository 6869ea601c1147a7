// For as long as it lives, shows a callback every message that the creating thread takes from its queue. A library
// needs this to see keys and mouse moves, because the message loop is its host's.
#pragma once

#include "platform/Windows.h"

#include <functional>
#include <memory>

class CMessageHook
{
public:
    // The callback may change the message, and may create and destroy hooks, its own included.
    using Callback = std::function<void(MSG&)>;

    explicit CMessageHook(Callback callback);
    CMessageHook(const CMessageHook&) = delete;
    CMessageHook& operator=(const CMessageHook&) = delete;
    ~CMessageHook();

    bool IsInstalled() const { return m_callback != nullptr; }

private:
    DWORD m_thread = GetCurrentThreadId();
    std::shared_ptr<Callback> m_callback;
};
