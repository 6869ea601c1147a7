// Delivers a channel's events to the DTM's sink from a thread of its own, each when it is due. Any thread with an
// apartment may call it.
#pragma once

#include "interfaces/Interfaces.h"
#include "platform/com/GlobalInterface.h"
#include "platform/threads/Event.h"
#include "platform/threads/Thread.h"

#include <map>
#include <mutex>

namespace host {

class CResponseQueue
{
public:
    using Event = std::function<void(IFdtCommunicationEvents& sink)>;

    CResponseQueue();
    // Events that are not delivered yet are dropped.
    ~CResponseQueue();

    void SetSink(IFdtCommunicationEvents* sink);
    void Post(Event event, std::chrono::milliseconds delay = {});
    // On the calling thread.
    void DeliverNow(const Event& event) const;
    bool IsIdle() const { return m_undelivered == 0; }

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    Event WaitForDueEvent();

    CGlobalInterface<IFdtCommunicationEvents> m_sink;
    std::atomic<bool> m_sinkChanged = false;
    std::mutex m_mutex;
    std::multimap<Clock::time_point, Event> m_events;
    std::atomic<int> m_undelivered = 0;
    CEvent m_posted{EReset::Automatic};
    CEvent m_stop;
    CThread m_thread;
};

} // namespace host
