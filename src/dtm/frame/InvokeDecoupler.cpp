#include "dtm/frame/InvokeDecoupler.h"

#include "base/errors/Guard.h"

#include <algorithm>

bool CInvokeDecoupler::Invoke(std::function<void()> task)
{
    return task && GuardLog([&] {
               const std::scoped_lock lock(m_mutex);
               m_threads.remove_if(std::not_fn(&CThread::IsRunning));
               m_threads.emplace_back([task = std::move(task)] { GuardLog(task); });
           });
}

bool CInvokeDecoupler::IsBusy() const
{
    const std::scoped_lock lock(m_mutex);
    return std::ranges::any_of(m_threads, &CThread::IsRunning);
}
