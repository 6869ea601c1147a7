/*
 * Receives communication events on a thread of its own and passes them to a handler. The
 * constructor returns once the sink can be fetched; GetSink then gives callers a pointer to it.
 * The thread creates the sink, publishes it, waits for the stop event and takes it down again. The
 * handler is called on that thread and must outlive it.
 */
#include "dtm/channel/CommunicationEventsThread.h"

#include "base/errors/Guard.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

namespace {

constexpr std::chrono::seconds kStartTimeout{10};

// The sink itself. Only the events thread ever runs its methods.
class CCommunicationEventsProxy
    : public CComObject<Dual<IFdtCommunicationEvents, kFdtLibrary>, Dual<IFdtCommunicationEvents2, kFdtLibrary>>
{
public:
    explicit CCommunicationEventsProxy(ICommunicationEventsHandler& handler) : m_handler(&handler) {}

    void Detach() { m_handler = nullptr; }

    STDMETHODIMP OnAbort(BSTR reference) override
    {
        return Forward([&] { m_handler->OnAbort(ToText(reference)); });
    }

    // The older form of the event has no parent information, so null is passed for it.
    STDMETHODIMP OnConnectResponse(BSTR invokeId, BSTR response) override
    {
        return OnConnectResponse2(invokeId, nullptr, response);
    }

    STDMETHODIMP OnConnectResponse2(BSTR invokeId, BSTR parentInformation, BSTR response) override
    {
        return Forward(
            [&] { m_handler->OnConnectResponse(ToText(invokeId), ToText(parentInformation), ToText(response)); });
    }

    STDMETHODIMP OnDisconnectResponse(BSTR invokeId, BSTR response) override
    {
        return Forward([&] { m_handler->OnDisconnectResponse(ToText(invokeId), ToText(response)); });
    }

    STDMETHODIMP OnTransactionResponse(BSTR invokeId, BSTR response) override
    {
        return Forward([&] { m_handler->OnTransactionResponse(ToText(invokeId), ToText(response)); });
    }

private:
    // An error in the handler is logged and kept from the sender. After Detach, events are dropped
    // and still answered with S_OK.
    HRESULT Forward(const auto& call, std::source_location where = std::source_location::current())
    {
        if (m_handler)
            GuardLog(call, where);
        return S_OK;
    }

    ICommunicationEventsHandler* m_handler;
};

} // namespace

CCommunicationEventsThread::CCommunicationEventsThread(ICommunicationEventsHandler& handler)
{
    GuardLog([&] {
        m_thread = CThread([this, &handler] { GuardLog([&] { Run(handler); }); });
        // Waiting for the thread too means that one which ends early does not cost the full ten
        // seconds.
        WaitForAny({m_ready.Handle(), m_thread.Handle()}, kStartTimeout, EPump::Nothing);
    });
    // A look without waiting, which covers a timeout, an early end and a thread that could not be
    // created.
    if (!m_ready.Wait({})) {
        // A thread that is merely late finds the event set and leaves its wait at once.
        m_stop.Set();
        throw CBaseException(EError::CreateThreadFailed);
    }
}

CCommunicationEventsThread::~CCommunicationEventsThread()
{
    // Without this the thread would go on waiting and Join would not return.
    m_stop.Set();
    m_thread.Join();
}

bool CCommunicationEventsThread::Stop()
{
    // Asks for the end without waiting for it; false means that the thread is still running and
    // the caller may ask again.
    m_stop.Set();
    return !m_thread.IsRunning();
}

ComPtr<IFdtCommunicationEvents> CCommunicationEventsThread::GetSink() const
{
    const ComPtr<IFdtCommunicationEvents> sink = m_sink.Get();
    if (!sink)
        throw CBaseException(EError::GlobalInterfaceTable, L"IFdtCommunicationEvents");
    return sink;
}

void CCommunicationEventsThread::Run(ICommunicationEventsHandler& handler)
{
    const auto proxy = MakeComObject<CCommunicationEventsProxy>(handler);
    IFdtCommunicationEvents* const sink = proxy.get();
    // Published before m_ready is set, so that GetSink finds it as soon as the constructor
    // returns.
    m_sink.Reset(sink);
    m_ready.Set();
    // Messages are pumped meanwhile, so that calls which COM delivers through them reach the sink.
    GuardLog([&] { m_stop.Wait(kForever, EPump::All); });

    // A frame may hold on to the sink for as long as it likes; cut off, its calls fail inside COM.
    proxy->Detach();
    m_sink.Reset();
    CoDisconnectObject(sink, 0);
}
