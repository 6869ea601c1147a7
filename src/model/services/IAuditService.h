// The device model's way into the frame's audit trail. Any thread may call it; errors are logged, never raised.
#pragma once

#include <string_view>

class IAuditService
{
public:
    virtual ~IAuditService() = default;

    virtual void StartService() = 0;
    virtual void StopService() = 0;
    virtual bool IsServiceStarted() const = 0;

    // True when the frame agreed. Events reach it only inside a transaction.
    virtual bool StartTransaction() = 0;
    virtual bool EndTransaction() = 0;

    // Events are the texts of CAuditTrailEvent. A cached one waits until the user applies or drops the changes.
    virtual void LogAuditEvent(std::wstring_view event, bool cache) = 0;
    virtual void LogStandardAuditEvent(std::wstring_view event) = 0;
    // The cache is empty after either, whatever could be sent.
    virtual void CommitCachedEvents() = 0;
    virtual void DiscardCachedEvents() = 0;
};
