#include "platform/window/Window.h"

#include "platform/com/Module.h"

#include <mutex>
#include <set>

namespace {

// Windows keeps the classes of a library after the library has gone, so they are removed by hand.
class CClassRegistry
{
public:
    ~CClassRegistry()
    {
        for (const std::wstring& name : m_names)
            UnregisterClassW(name.c_str(), ModuleInstance());
    }

    void Add(const WindowClass& windowClass)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_names.contains(windowClass.name))
            return;
        WNDCLASSEXW description{};
        description.cbSize = sizeof description;
        if (!windowClass.base) {
            description.lpfnWndProc = DefWindowProcW;
            description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            description.hbrBackground = reinterpret_cast<HBRUSH>(INT_PTR{windowClass.backgroundColour} + 1);
        } else if (!GetClassInfoExW(nullptr, windowClass.base, &description)) {
            return;
        }
        description.style = (description.style & ~CS_GLOBALCLASS) | windowClass.style;
        description.hInstance = ModuleInstance();
        description.lpszClassName = windowClass.name;
        if (RegisterClassExW(&description))
            m_names.insert(windowClass.name);
    }

private:
    std::mutex m_mutex;
    std::set<std::wstring> m_names;
};

} // namespace

const wchar_t* RegisterWindowClass(const WindowClass& windowClass)
{
    static CClassRegistry registry;
    LoadCommonControls();
    registry.Add(windowClass);
    return windowClass.name;
}

CWindow::~CWindow()
{
    const HWND owned = m_owned ? m_window : nullptr;
    Unsubclass();
    if (owned)
        DestroyWindow(owned);
}

bool CWindow::Create(const WindowSpec& spec)
{
    if (m_window)
        return false;
    const HWND window = MakeWindow(spec);
    if (window && !Adopt(window))
        DestroyWindow(window);
    return m_window != nullptr;
}

void CWindow::Destroy()
{
    if (m_window)
        DestroyWindow(m_window);
}

bool CWindow::Subclass(HWND window)
{
    if (m_window || !IsWindow(window) || !SetWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this), 0))
        return false;
    m_window = window;
    return true;
}

bool CWindow::Adopt(HWND window)
{
    if (!Subclass(window))
        return false;
    m_owned = true;
    return true;
}

void CWindow::Unsubclass()
{
    if (m_window)
        RemoveWindowSubclass(m_window, Procedure, reinterpret_cast<UINT_PTR>(this));
    m_window = nullptr;
    m_owned = false;
}

LRESULT CWindow::Send(UINT id, WPARAM wParam, LPARAM lParam) const
{
    return m_window ? SendMessageW(m_window, id, wParam, lParam) : 0;
}

LRESULT CWindow::Send(UINT id, WPARAM wParam, const void* record) const
{
    return Send(id, wParam, reinterpret_cast<LPARAM>(record));
}

LRESULT CWindow::DefaultProcessing(const Message& message) const
{
    return DefSubclassProc(m_window, message.id, message.wParam, message.lParam);
}

LRESULT CALLBACK CWindow::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR object, DWORD_PTR)
{
    // The host may release our last object from within a handler, and free unused libraries before that returns.
    const CModuleLock library;
    CWindow& self = *reinterpret_cast<CWindow*>(object);
    if (id == WM_NCDESTROY) {
        self.Unsubclass();
    } else {
        try {
            if (const MessageResult result = self.OnMessage({id, wParam, lParam}))
                return *result;
        } catch (...) {
            // The caller is the window manager, which no exception may cross.
        }
    }
    return IsWindow(window) ? DefSubclassProc(window, id, wParam, lParam) : 0;
}
