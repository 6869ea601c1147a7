#include "platform/threads/Wait.h"

#include <algorithm>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

class CDeadline
{
public:
    explicit CDeadline(milliseconds timeout) : m_timeout(timeout) {}

    DWORD Left() const
    {
        if (m_timeout >= kForever)
            return INFINITE;
        const auto left = std::chrono::ceil<milliseconds>(m_start + m_timeout - std::chrono::steady_clock::now());
        return static_cast<DWORD>(std::max(left, 0ms).count());
    }

private:
    const milliseconds m_timeout;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

bool IsInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// Holds a WM_QUIT back until its scope ends; posting it again at once would wake the wait for ever.
class CPump
{
public:
    explicit CPump(EPump mode) : m_mode(mode) {}
    ~CPump()
    {
        if (m_exitCode)
            PostQuitMessage(*m_exitCode);
    }

    bool DispatchOne()
    {
        MSG message;
        if (m_mode == EPump::Nothing || !PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            return false;
        if (message.message == WM_QUIT) {
            m_exitCode = static_cast<int>(message.wParam);
        } else if (m_mode == EPump::All || !IsInput(message.message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return true;
    }

    DWORD Wait(DWORD count, const HANDLE* handles, DWORD timeout) const
    {
        if (m_mode != EPump::Nothing)
            return MsgWaitForMultipleObjectsEx(count, handles, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (count > 0)
            return WaitForMultipleObjects(count, handles, FALSE, timeout);
        Sleep(timeout);
        return WAIT_TIMEOUT;
    }

private:
    const EPump m_mode;
    std::optional<int> m_exitCode;
};

} // namespace

std::optional<size_t> WaitForAny(std::initializer_list<HANDLE> handles, milliseconds timeout, EPump mode)
{
    const auto count = static_cast<DWORD>(handles.size());
    const CDeadline deadline(timeout);
    for (CPump pump(mode);; pump.DispatchOne()) {
        const DWORD left = deadline.Left();
        const DWORD result = pump.Wait(count, handles.begin(), left);
        if (result == WAIT_FAILED)
            throw _com_error(HRESULT_FROM_WIN32(GetLastError()));
        if (result - WAIT_OBJECT_0 < count)
            return result - WAIT_OBJECT_0;
        if (result - WAIT_ABANDONED_0 < count)
            return result - WAIT_ABANDONED_0;
        if (result == WAIT_TIMEOUT || left == 0)
            return std::nullopt;
    }
}

bool PumpUntil(const std::function<bool()>& condition, milliseconds timeout, EPump mode)
{
    constexpr DWORD kPollMilliseconds = 2;
    const CDeadline deadline(timeout);
    for (CPump pump(mode); !condition();) {
        if (deadline.Left() == 0)
            return false;
        if (!pump.DispatchOne())
            pump.Wait(0, nullptr, kPollMilliseconds);
    }
    return true;
}

void PumpMessages(EPump mode)
{
    for (CPump pump(mode); pump.DispatchOne();) {
    }
}
