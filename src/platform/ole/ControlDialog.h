// A dialog in which an item whose class name is a CLSID in braces is that ActiveX control. If one cannot be created,
// neither can the dialog. Thread of the window.
#pragma once

#include "platform/ole/ControlHost.h"
#include "platform/ole/EventConnection.h"
#include "platform/window/Dialog.h"

#include <list>
#include <map>

class CControlDialog : public CDialog
{
public:
    using CDialog::CDialog;

    // Empty for an item that is no control.
    ComPtr<IUnknown> GetControl(int id) const;

protected:
    // Connects a handler until the window is destroyed; without `events`, to the control's default source interface.
    // False when the item does not offer the events.
    bool ConnectEvents(int id, CEventConnection::Handler handler, std::optional<IID> events = std::nullopt);

    bool CreateItem(const WindowSpec& item) override;
    MessageResult OnMessage(const Message& message) override;

private:
    std::map<int, CControlHost> m_hosts;
    std::list<CEventConnection> m_connections;
};
