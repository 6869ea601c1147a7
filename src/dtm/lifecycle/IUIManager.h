// The way to the DTM's open user interfaces. Any thread may call it; a notification is only queued, so the sender
// never waits for a control.
#pragma once

#include "interfaces/Notification.h"

#include <string_view>

class IUIManager
{
public:
    static constexpr int32_t kNoFunction = -1;

    virtual ~IUIManager() = default;

    virtual void NotifyAll(ENotification kind, std::wstring_view data = {}) = 0;
    // Reaches the first control that registered under the ProgID, if there is one.
    virtual void NotifyControl(std::wstring_view progId, ENotification kind, std::wstring_view data = {}) = 0;
    virtual bool IsControlOpen(std::wstring_view progId, int32_t functionId = kNoFunction) const = 0;
};
