// An object that sees the messages of one window before the window's own procedure does. It belongs to the thread
// of that window.
#pragma once

#include "platform/window/Message.h"
#include "platform/window/WindowUtilities.h"

// A window class of this library: a superclass of `base` or, without one, a plain window.
struct WindowClass
{
    const wchar_t* name;
    const wchar_t* base = nullptr;
    UINT style = 0;
    int backgroundColour = COLOR_WINDOW;
};

// Registers the class on first use, until the library is unloaded. Returns its name, for a WindowSpec.
const wchar_t* RegisterWindowClass(const WindowClass& windowClass);

class CWindow
{
public:
    CWindow() = default;
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    // Destroys a window that this object created and gives back one that it took over. A derived class that has to
    // see WM_DESTROY calls Destroy in its own destructor.
    virtual ~CWindow();

    // Null before the window is created and after it is destroyed.
    HWND Hwnd() const { return m_window; }

    // Creates a window of any class. OnMessage sees every message that follows the creation.
    bool Create(const WindowSpec& spec);
    void Destroy();

    // Takes over an existing window. Unsubclass is safe whoever has subclassed the window since.
    bool Subclass(HWND window);
    void Unsubclass();

    LRESULT Send(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT Send(UINT id, WPARAM wParam, const void* record) const;

protected:
    // An exception ends here and the message gets its default processing. The handler may destroy the window and
    // delete this object.
    virtual MessageResult OnMessage(const Message&) { return kNotHandled; }

    // Runs the window's own procedure from within OnMessage, for a handler that acts after it.
    LRESULT DefaultProcessing(const Message& message) const;

    // Subclasses a window that this object is to destroy.
    bool Adopt(HWND window);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR object, DWORD_PTR);

    HWND m_window = nullptr;
    bool m_owned = false;
};
