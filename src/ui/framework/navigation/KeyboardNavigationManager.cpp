#include "ui/framework/navigation/KeyboardNavigationManager.h"

#include "platform/window/WindowUtilities.h"

#include <algorithm>

namespace {

constexpr int kSlotCount = CKeyboardNavigationManager::kSlotCount;
using Windows = std::array<HWND, kSlotCount>;

HWND EdgeTabStop(HWND window, bool last)
{
    const HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
    const HWND beforeFirst = last && first ? GetNextDlgTabItem(window, first, TRUE) : nullptr;
    return beforeFirst ? beforeFirst : first;
}

HWND NextVisibleWindow(const Windows& windows, int slot, bool backwards)
{
    for (int step = 1; step < kSlotCount; ++step) {
        const HWND window = windows[(slot + (backwards ? kSlotCount - step : step)) % kSlotCount];
        if (IsWindowVisible(window))
            return window;
    }
    return windows[slot];
}

bool TabToNextWindow(const Windows& windows, int slot, const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || IsKeyDown(VK_CONTROL))
        return false;
    const bool backwards = IsKeyDown(VK_SHIFT);
    if (message.hwnd != EdgeTabStop(windows[slot], !backwards))
        return false;
    const HWND next = NextVisibleWindow(windows, slot, backwards);
    SetFocus(next);
    if (const HWND stop = EdgeTabStop(next, backwards))
        SetFocus(stop);
    return true;
}

// Works on a copy: the window procedures that run from here may change the slots or close the control.
void Navigate(const Windows windows, MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_UNICHAR)
        return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const HWND window = windows[slot];
        if (!IsWindow(window) || (window != message.hwnd && !IsChild(window, message.hwnd)))
            continue;
        if (TabToNextWindow(windows, slot, message) || IsDialogMessageW(window, &message)) {
            message = {nullptr, WM_NULL, 0, 0, message.time, message.pt};
            return;
        }
    }
}

} // namespace

bool CKeyboardNavigationManager::RegisterWindow(int slot, HWND window)
{
    if (slot < 0 || slot >= kSlotCount)
        return false;
    if (!m_hook || !m_hook->IsInstalled())
        m_hook.emplace([this](MSG& message) { Navigate(m_windows, message); });
    if (m_hook->IsInstalled())
        m_windows[slot] = window;
    return m_hook->IsInstalled();
}

void CKeyboardNavigationManager::UnregisterWindow(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    m_windows[slot] = nullptr;
    if (std::ranges::none_of(m_windows, IsWindow))
        m_hook.reset();
}
