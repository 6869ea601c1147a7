// Everyday operations on any window handle. A handle that is no window gives empty answers and changes nothing.
#pragma once

#include "platform/Windows.h"

#include <commctrl.h>

#include <string>

struct WindowSpec
{
    const wchar_t* className;
    HWND parent = nullptr;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    RECT rect = {};
    const wchar_t* text = L"";
    int id = 0;
};

// Creates a window that no object attends to; it goes with its parent. Null on failure.
HWND MakeWindow(const WindowSpec& spec);

// Makes the classes of the common controls available. MakeWindow does so by itself.
void LoadCommonControls();

constexpr int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

constexpr RECT RectAt(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

RECT ClientRect(HWND window);
RECT ScreenRect(HWND window);
RECT RectInParent(HWND window);

// Moves and repaints; `rect` is in the client coordinates of the parent.
void PlaceWindow(HWND window, const RECT& rect);

std::wstring WindowText(HWND window);
bool SetText(HWND window, const std::wstring& text);

DWORD WindowStyle(HWND window);
void ModifyStyle(HWND window, DWORD remove, DWORD add);
void ModifyExStyle(HWND window, DWORD remove, DWORD add);

HFONT WindowFont(HWND window);
void SetFont(HWND window, HFONT font);
HFONT DefaultGuiFont();

// Whether the key was down when the current message was queued.
bool IsKeyDown(int virtualKey);
