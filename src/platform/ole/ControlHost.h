// A window that contains one windowed ActiveX control, which fills it. Thread of the window.
//
//     host.Create(parent, rect);
//     host.Embed(CreateComInstance<IUnknown>(classId));
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/window/Window.h"

#include <memory>

class CControlSite;

class CControlHost : public CWindow
{
public:
    ~CControlHost() override;

    // Dialog navigation looks through the host: the tab stops are the control's own windows. The class name in
    // `spec` is ignored.
    bool Create(WindowSpec spec);
    bool Create(HWND parent, const RECT& rect) { return Create({.parent = parent, .rect = rect}); }

    // Initialises a new control and activates it in place, instead of any earlier one. Throws _com_error.
    void Embed(const ComPtr<IUnknown>& control);
    // Deactivates and releases the control. Destroying the window does the same.
    void Close();

    // Both are null without a control.
    ComPtr<IUnknown> GetControl() const { return ComPtr<IUnknown>(m_control); }
    HWND GetControlWindow() const;

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    void Layout();
    HRESULT DoVerb(LONG verb);

    std::shared_ptr<CControlSite> m_site;
    ComPtr<IOleObject> m_control;
};
