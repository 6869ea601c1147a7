// Runs each task on a new thread with an apartment of its own. Any thread may call it; the destructor waits for the
// tasks that still run.
#pragma once

#include "platform/threads/Thread.h"

#include <list>
#include <mutex>

class CInvokeDecoupler
{
public:
    // False when there is no task, or no thread for it. What the task throws is logged.
    bool Invoke(std::function<void()> task);
    bool IsBusy() const;

private:
    mutable std::mutex m_mutex;
    std::list<CThread> m_threads;
};
