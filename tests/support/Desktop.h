// Real windows for tests: a top-level window to put things in, and a user's hands and eyes.
#pragma once

#include "platform/threads/Wait.h"
#include "platform/window/Window.h"

#include <array>
#include <functional>
#include <vector>

// Shown and active, with a client area of the given size.
class CTopWindow : public CWindow
{
public:
    explicit CTopWindow(int width = 640, int height = 480)
    {
        Create({RegisterWindowClass({L"TestWindow"}), nullptr, WS_POPUP | WS_CLIPCHILDREN, 0,
                RectAt(0, 0, width, height)});
        // Shown inactive, so that Wine does not wait for a window manager that the tests' display lacks.
        ShowWindow(Hwnd(), SW_SHOWNA);
        SetForegroundWindow(Hwnd());
        PumpMessages();
    }
};

// x, y, width and height in the parent, in a form that tests can compare and print.
using Place = std::array<int, 4>;

inline Place PlaceOf(HWND window)
{
    const RECT rect = RectInParent(window);
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), Width(rect), Height(rect)};
}

// The first descendant that passes the test, or null.
inline HWND FindDescendant(HWND root, const std::function<bool(HWND)>& matches)
{
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (const HWND found = matches(child) ? child : FindDescendant(child, matches))
            return found;
    }
    return nullptr;
}

inline HWND FindByClass(HWND root, std::wstring_view className)
{
    return FindDescendant(root, [&](HWND window) {
        wchar_t name[64]{};
        GetClassNameW(window, name, static_cast<int>(std::size(name)));
        return name == className;
    });
}

inline HWND FindVisibleText(HWND root, std::wstring_view text)
{
    return FindDescendant(root, [&](HWND window) { return IsWindowVisible(window) && WindowText(window) == text; });
}

inline void Click(HWND window, POINT point = {5, 5})
{
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    PumpMessages();
}

// Sends the key through the message queue to the window that has the focus.
inline void PressKey(UINT key, UINT modifier = 0)
{
    BYTE keys[256]{};
    keys[modifier] = 0x80;
    SetKeyboardState(keys);
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
    PumpMessages();
    keys[modifier] = 0;
    SetKeyboardState(keys);
}

// F1 over a window, on a system that reports this help context.
inline void AskForHelp(HWND window, DWORD_PTR context = 0)
{
    HELPINFO request{sizeof request, HELPINFO_WINDOW, GetDlgCtrlID(window), window, context, {}};
    SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
}
