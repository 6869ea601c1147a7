// Hosts the sink on which the frame's channel answers, in an apartment of its own: responses arrive even while the
// thread that asked is blocked. Any thread with an apartment may use it.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/GlobalInterface.h"
#include "platform/threads/Event.h"
#include "platform/threads/Thread.h"

// Called on the events thread. What it throws is logged and never reaches the frame.
class ICommunicationEventsHandler
{
public:
    virtual void OnAbort(const std::wstring& reference) = 0;
    // The parent information is empty when the channel speaks FDT 1.2.
    virtual void OnConnectResponse(const std::wstring& invokeId, const std::wstring& parentInformation,
                                   const std::wstring& response) = 0;
    virtual void OnDisconnectResponse(const std::wstring& invokeId, const std::wstring& response) = 0;
    virtual void OnTransactionResponse(const std::wstring& invokeId, const std::wstring& response) = 0;

protected:
    ~ICommunicationEventsHandler() = default;
};

class CCommunicationEventsThread
{
public:
    // Returns when the sink is ready; throws CreateThreadFailed when it does not get there.
    explicit CCommunicationEventsThread(ICommunicationEventsHandler& handler);
    // Waits for the thread, dispatching messages. The handler is not called afterwards, whoever still holds the sink.
    ~CCommunicationEventsThread();

    // Lets the thread end without waiting for it, and tells whether it has.
    bool Stop();

    // For the calling thread. Throws GlobalInterfaceTable when it cannot be reached.
    ComPtr<IFdtCommunicationEvents> GetSink() const;

private:
    void Run(ICommunicationEventsHandler& handler);

    CGlobalInterface<IFdtCommunicationEvents> m_sink;
    CEvent m_ready;
    CEvent m_stop;
    CThread m_thread;
};
