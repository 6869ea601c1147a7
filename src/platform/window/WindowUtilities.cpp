#include "platform/window/WindowUtilities.h"

#include "platform/com/Module.h"

namespace {

void ModifyBits(HWND window, int index, DWORD remove, DWORD add)
{
    const auto bits = static_cast<DWORD>(GetWindowLongW(window, index));
    SetWindowLongW(window, index, static_cast<LONG>((bits & ~remove) | add));
}

} // namespace

HWND MakeWindow(const WindowSpec& spec)
{
    LoadCommonControls();
    return CreateWindowExW(spec.exStyle, spec.className, spec.text, spec.style, spec.rect.left, spec.rect.top,
                           Width(spec.rect), Height(spec.rect), spec.parent, reinterpret_cast<HMENU>(INT_PTR{spec.id}),
                           ModuleInstance(), nullptr);
}

void LoadCommonControls()
{
    static constexpr INITCOMMONCONTROLSEX kClasses{sizeof kClasses,
                                                   ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES | ICC_USEREX_CLASSES};
    [[maybe_unused]] static const BOOL loaded = InitCommonControlsEx(&kClasses);
}

RECT ClientRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT ScreenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT RectInParent(HWND window)
{
    RECT rect = ScreenRect(window);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void PlaceWindow(HWND window, const RECT& rect)
{
    MoveWindow(window, rect.left, rect.top, Width(rect), Height(rect), TRUE);
}

std::wstring WindowText(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

bool SetText(HWND window, const std::wstring& text)
{
    return SetWindowTextW(window, text.c_str()) != FALSE;
}

DWORD WindowStyle(HWND window)
{
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

void ModifyStyle(HWND window, DWORD remove, DWORD add)
{
    ModifyBits(window, GWL_STYLE, remove, add);
}

void ModifyExStyle(HWND window, DWORD remove, DWORD add)
{
    ModifyBits(window, GWL_EXSTYLE, remove, add);
}

HFONT WindowFont(HWND window)
{
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

void SetFont(HWND window, HFONT font)
{
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

HFONT DefaultGuiFont()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

bool IsKeyDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}
