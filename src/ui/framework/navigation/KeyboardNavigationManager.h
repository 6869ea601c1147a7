// Joins the dialogs of one control into one keyboard unit. The frame's message loop knows nothing of them, so a hook
// gives each its dialog keys, and Tab runs on from the last stop of one to the first of the next.
// Thread of the control.
#pragma once

#include "platform/window/MessageHook.h"

#include <array>
#include <optional>

class CKeyboardNavigationManager
{
public:
    // The order of the Tab cycle.
    static constexpr int kNavigationSlot = 0;
    static constexpr int kViewSlot = 1;
    static constexpr int kActionSlot = 2;
    static constexpr int kSlotCount = 5;

    // Replaces the window of the slot. False for a slot that does not exist, or when the hook cannot be installed.
    bool RegisterWindow(int slot, HWND window);
    // The hook goes with the last window.
    void UnregisterWindow(int slot);

private:
    std::array<HWND, kSlotCount> m_windows{};
    std::optional<CMessageHook> m_hook;
};
