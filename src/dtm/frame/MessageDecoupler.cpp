#include "dtm/frame/MessageDecoupler.h"

#include "base/errors/Guard.h"

namespace {

constexpr UINT kRunTask = WM_APP + 0x64;
constexpr UINT_PTR kConditionTimer = 1;
constexpr UINT kConditionIntervalMilliseconds = 20;

} // namespace

CMessageDecoupler::~CMessageDecoupler()
{
    if (!m_window)
        return;
    // Should the last reference go on another thread, the window cannot be destroyed here and has to close itself.
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
    if (!DestroyWindow(m_window))
        PostMessageW(m_window, WM_CLOSE, 0, 0);
}

void CMessageDecoupler::Create(std::weak_ptr<void> owner)
{
    // A system class, so that none of ours stays registered when the library is unloaded.
    m_window = CreateWindowExW(0, L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!m_window)
        throw CBaseException::FromSystemError(GetLastError());
    m_owner = std::move(owner);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProcedure));
}

bool CMessageDecoupler::Post(std::function<void()> task)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_window || !PostMessageW(m_window, kRunTask, 0, 0))
        return false;
    m_tasks.push_back(std::move(task));
    return true;
}

void CMessageDecoupler::KeepOwnerUntil(std::function<bool()> condition)
{
    m_keptOwner = m_owner.lock();
    m_condition = std::move(condition);
    SetTimer(m_window, kConditionTimer, kConditionIntervalMilliseconds, nullptr);
}

LRESULT CMessageDecoupler::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunTask && message != WM_TIMER)
        return DefWindowProcW(window, message, wParam, lParam);

    auto& self = *reinterpret_cast<CMessageDecoupler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (const std::shared_ptr<void> owner = self.m_owner.lock())
        GuardLog([&] { message == kRunTask ? self.RunNextTask() : self.TestCondition(); });
    return 1;
}

void CMessageDecoupler::RunNextTask()
{
    std::unique_lock lock(m_mutex);
    if (m_tasks.empty())
        return;
    const std::function<void()> task = std::move(m_tasks.front());
    m_tasks.pop_front();
    lock.unlock();
    task();
}

void CMessageDecoupler::TestCondition()
{
    if (m_keptOwner && m_condition()) {
        KillTimer(m_window, kConditionTimer);
        m_keptOwner.reset();
    }
}
