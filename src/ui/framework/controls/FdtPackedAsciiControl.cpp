#include "ui/framework/controls/FdtPackedAsciiControl.h"

namespace {

bool MayBeTyped(WPARAM character)
{
    return character == L'\b' || (character >= L' ' && character <= L'_') || (character >= L'a' && character <= L'z');
}

} // namespace

void CFdtPackedAsciiControl::Create()
{
    CFdtTextControl::Create();
    ModifyStyle(Hwnd(), 0, ES_UPPERCASE);
}

bool CFdtPackedAsciiControl::AttachToWindows(HWND label, HWND icon, HWND field, HWND unit)
{
    const bool attached = CFdtTextControl::AttachToWindows(label, icon, field, unit);
    ModifyStyle(Hwnd(), 0, ES_UPPERCASE);
    return attached;
}

MessageResult CFdtPackedAsciiControl::OnMessage(const Message& message)
{
    if (message.id == WM_CHAR && !MayBeTyped(message.wParam))
        return 0;
    return CFdtTextControl::OnMessage(message);
}
