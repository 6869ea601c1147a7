#include "platform/window/Message.h"

namespace {

bool IsColourRequest(UINT id)
{
    return id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC;
}

bool IsReflectable(UINT id)
{
    switch (id) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return true;
    default:
        return IsColourRequest(id);
    }
}

// Children are found by handle wherever the message has one, because many share the identifier 0.
HWND FindSender(HWND parent, const Message& message)
{
    switch (message.id) {
    case WM_NOTIFY:
        return message.Record<NMHDR>().hwndFrom;
    case WM_PARENTNOTIFY:
        return message.CommandId() == WM_CREATE || message.CommandId() == WM_DESTROY ? message.Sender() : nullptr;
    case WM_DRAWITEM:
        return message.Record<DRAWITEMSTRUCT>().CtlType == ODT_MENU ? nullptr
                                                                    : message.Record<DRAWITEMSTRUCT>().hwndItem;
    case WM_MEASUREITEM:
        return message.wParam ? GetDlgItem(parent, static_cast<int>(message.wParam)) : nullptr;
    case WM_COMPAREITEM:
        return message.Record<COMPAREITEMSTRUCT>().hwndItem;
    case WM_DELETEITEM:
        return message.Record<DELETEITEMSTRUCT>().hwndItem;
    default:
        return message.Sender();
    }
}

} // namespace

MessageResult ReflectNotification(HWND parent, const Message& message)
{
    if (!IsReflectable(message.id))
        return kNotHandled;
    const HWND child = FindSender(parent, message);
    if (!IsChild(parent, child))
        return kNotHandled;
    const LRESULT result = SendMessageW(child, OCM__BASE + message.id, message.wParam, message.lParam);
    return result != 0 ? MessageResult(result) : kNotHandled;
}

MessageResult DefaultReflection(HWND child, const Message& message)
{
    if (message.id < OCM__BASE || !IsReflectable(message.id - OCM__BASE))
        return kNotHandled;
    return DefWindowProcW(child, message.id - OCM__BASE, message.wParam, message.lParam);
}
