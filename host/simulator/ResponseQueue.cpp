/*
 * Keeps events in a multimap sorted by due time and delivers them one after another on its own
 * thread. Post wakes that thread, which then works out anew how long to sleep until the earliest
 * event.
 */
#include "host/simulator/ResponseQueue.h"

namespace host {

CResponseQueue::CResponseQueue() : m_thread([this] { Run(); }) {}

CResponseQueue::~CResponseQueue()
{
    m_stop.Set();
    m_thread.Join();
}

void CResponseQueue::SetSink(IFdtCommunicationEvents* sink)
{
    m_sink.Reset(sink);
    // Set after the sink is stored, so that Run fetches the new one when it sees the flag.
    m_sinkChanged = true;
}

void CResponseQueue::Post(Event event, std::chrono::milliseconds delay)
{
    const std::scoped_lock lock(m_mutex);
    m_events.emplace(Clock::now() + delay, std::move(event));
    ++m_undelivered;
    m_posted.Set();
}

void CResponseQueue::DeliverNow(const Event& event) const
{
    if (const auto sink = m_sink.Get())
        event(*sink);
}

void CResponseQueue::Run()
{
    // Kept between events: fetching it costs more than the call itself.
    ComPtr<IFdtCommunicationEvents> sink;
    while (const Event event = WaitForDueEvent()) {
        if (m_sinkChanged.exchange(false))
            sink = m_sink.Get();
        if (sink)
            event(*sink);
        --m_undelivered;
    }
}

// Empty when it is time to stop.
CResponseQueue::Event CResponseQueue::WaitForDueEvent()
{
    using namespace std::chrono;
    for (milliseconds wait{}; WaitForAny({m_stop.Handle(), m_posted.Handle()}, wait, EPump::All) != 0;) {
        const std::scoped_lock lock(m_mutex);
        // Rounded up: 0.4 ms left waits 1 ms, where rounding down would deliver early.
        wait = m_events.empty() ? kForever : ceil<milliseconds>(m_events.begin()->first - Clock::now());
        if (wait <= milliseconds::zero())
            return std::move(m_events.extract(m_events.begin()).mapped());
    }
    return {};
}

} // namespace host
