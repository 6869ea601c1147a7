#include "platform/threads/Ownership.h"

using namespace std::chrono;

bool COwnership::Obtain(milliseconds timeout)
{
    const auto deadline = steady_clock::now() + timeout;
    const DWORD caller = GetCurrentThreadId();
    std::unique_lock lock(m_mutex);
    if (m_depth > 0 && m_threadId == caller) {
        ++m_depth;
        return true;
    }
    // Those who wait go first, or a thread that sends request after request would starve them.
    for (bool inTurn = m_waiting == 0; !inTurn || !IsFree(); inTurn = true) {
        const milliseconds left = ceil<milliseconds>(deadline - steady_clock::now());
        if (left <= 0ms)
            return false;
        const std::shared_ptr<void> owner = m_thread;
        ++m_waiting;
        lock.unlock();
        WaitForAny({m_released.Handle(), owner.get()}, left, EPump::Nothing);
        lock.lock();
        --m_waiting;
    }
    if (m_threadId != caller) {
        m_thread = OwnHandle(OpenThread(SYNCHRONIZE, FALSE, caller));
        m_threadId = caller;
    }
    m_depth = 1;
    return true;
}

void COwnership::Release()
{
    const std::scoped_lock lock(m_mutex);
    if (m_threadId == GetCurrentThreadId() && m_depth > 0 && --m_depth == 0 && m_waiting > 0)
        m_released.Set();
}

bool COwnership::IsFree() const
{
    return m_depth == 0 || WaitForSingleObject(m_thread.get(), 0) == WAIT_OBJECT_0;
}
