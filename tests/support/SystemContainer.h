// The system's own ActiveX container, AtlAxWin: a host for our controls that shares none of our code.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/window/WindowUtilities.h"

template <class Signature>
Signature* AtlFunction(const char* name)
{
    const FARPROC function = GetProcAddress(LoadLibraryW(L"atl.dll"), name);
    return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(function));
}

// Activates the control in a new child window that fills `parent`, and returns that window.
inline HWND EmbedInSystemContainer(HWND parent, const ComPtr<IUnknown>& control)
{
    AtlFunction<BOOL WINAPI()>("AtlAxWinInit")();
    const HWND window = MakeWindow({.className = L"AtlAxWin", .parent = parent, .rect = ClientRect(parent)});
    ComPtr<IUnknown> container; // Wine attaches nothing unless this is asked for
    CheckResult(
        AtlFunction<HRESULT WINAPI(IUnknown*, HWND, IUnknown**)>("AtlAxAttachControl")(control, window, &container));
    return window;
}
