/*
 * Makes dialog items whose class name begins with a brace into ActiveX controls, each in a host
 * window stored under the item's ID. Event handlers find their control through the same ID, and
 * their connections are kept until the dialog's window is destroyed.
 */
#include "platform/ole/ControlDialog.h"

ComPtr<IUnknown> CControlDialog::GetControl(int id) const
{
    const auto host = m_hosts.find(id);
    return host != m_hosts.end() ? host->second.GetControl() : nullptr;
}

bool CControlDialog::ConnectEvents(int id, CEventConnection::Handler handler, std::optional<IID> events)
{
    return SUCCEEDED(CatchAsResult([&] {
        const ComPtr<IUnknown> control = GetControl(id);
        m_connections.emplace_back(control, events ? *events : CEventConnection::DefaultEvents(control), handler);
        return S_OK;
    }));
}

bool CControlDialog::CreateItem(const WindowSpec& item)
{
    if (item.className[0] != L'{')
        return CDialog::CreateItem(item);
    CLSID classId{};
    CheckResult(CLSIDFromString(item.className, &classId));
    CControlHost& host = m_hosts[item.id];
    if (!host.Create(item))
        return false;
    // A class that cannot be created or embedded leaves as an exception, whereas a missing host
    // window is reported as false.
    host.Embed(CreateComInstance<IUnknown>(classId));
    return true;
}

MessageResult CControlDialog::OnMessage(const Message& message)
{
    // A parent gets WM_DESTROY before its children do, so the handlers are disconnected while the
    // hosts still hold their controls.
    if (message.id == WM_DESTROY)
        m_connections.clear();
    return kNotHandled;
}
