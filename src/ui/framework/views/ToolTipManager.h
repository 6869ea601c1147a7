// The tooltips of the children of one view. The tools are not subclassed: while the view is registered, a hook relays
// the mouse messages of its descendants to the tooltip control. Thread of the control.
#pragma once

#include "platform/window/MessageHook.h"
#include "platform/window/Window.h"

class CToolTipManager
{
public:
    void Create(HWND view);

    // Replaces the tip that the window had.
    void SetToolTip(HWND window, const std::wstring& text);
    void RemoveToolTip(HWND window);

    // Start and stop the relay; the tools stay.
    void RegisterToolTip();
    void UnregisterToolTip() { m_relay.reset(); }

private:
    void Relay(MSG& message) const;

    HWND m_view = nullptr;
    CWindow m_toolTip;
    std::optional<CMessageHook> m_relay;
};
