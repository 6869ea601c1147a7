/*
 * Treats the windows of a control as one block: destroying, measuring and moving all work on the
 * list that the derived class returns from GetWindows. Messages reach the control's OnMessage
 * through CControlWindow, and events leave through Raise, after which the control may be gone. The
 * readers take single attributes from a ControlData element. The enabled flag among them counts
 * together with the controller's editing rights in IsEditable.
 */
#include "ui/framework/controls/FdtControlBase.h"

#include "base/errors/Guard.h"
#include "base/text/Conversions.h"
#include "ui/framework/GlobalUtilities.h"

#include <algorithm>
#include <climits>

CFdtControlBase::CFdtControlBase(int controlId, const ControlContext& context, SIZE size)
    : m_context(context), m_source{.controlId = controlId}, m_size(size)
{}

MessageResult CFdtControlBase::CControlWindow::OnMessage(const Message& message)
{
    const HWND window = Hwnd(); // the control's handler may delete this object
    if (const MessageResult result = m_control.OnMessage(message))
        return result;
    return DefaultReflection(window, message);
}

int CFdtControlBase::LimitCoordinate(int64_t value)
{
    // 40000 becomes 32767, where 16 bits alone would turn it into -25536.
    return static_cast<int>(std::clamp<int64_t>(value, SHRT_MIN, SHRT_MAX));
}

void CFdtControlBase::CreateChild(CWindow& window, const wchar_t* className, DWORD style, const RECT& rect,
                                  DWORD exStyle) const
{
    if (window.Create({className, m_context.view.GetHwnd(), style, exStyle, rect}))
        SetFont(window.Hwnd(), DefaultGuiFont());
}

void CFdtControlBase::Destroy()
{
    // The items of a dialog are left in place, unless a derived class overrides this.
    if (!m_attached)
        DestroyWindows();
}

void CFdtControlBase::DestroyWindows()
{
    // GetWindows returns a copy of the handles, so the loop does not depend on what the window
    // objects do while their windows go.
    for (const HWND window : GetWindows())
        DestroyWindow(window);
}

std::optional<RECT> CFdtControlBase::GetBoundingRect() const
{
    std::optional<RECT> bounds;
    for (const HWND window : GetWindows()) {
        if (!window)
            continue;
        // Not UnionRect, which leaves out a label that has no width.
        const RECT own = ScreenRect(window);
        // The first window is joined with itself. Starting from a zero rectangle instead would
        // stretch the bounds to the corner of the screen.
        const RECT rest = bounds.value_or(own);
        bounds = {std::min(own.left, rest.left), std::min(own.top, rest.top), std::max(own.right, rest.right),
                  std::max(own.bottom, rest.bottom)};
    }
    return bounds;
}

SIZE CFdtControlBase::GetSize() const
{
    const RECT bounds = GetBoundingRect().value_or(RECT{});
    return {Width(bounds), Height(bounds)};
}

POINT CFdtControlBase::GetPosition() const
{
    const std::optional<RECT> bounds = GetBoundingRect();
    if (!bounds)
        return {};
    POINT corner{bounds->left, bounds->top};
    ScreenToClient(m_context.view.GetHwnd(), &corner);
    return corner;
}

void CFdtControlBase::MoveTo(int x, int y)
{
    // Measured once before the loop, since the first move would already change the bounds.
    const RECT bounds = GetBoundingRect().value_or(RECT{});
    for (const HWND window : GetWindows()) {
        RECT rect = ScreenRect(window);
        // The screen position cancels out and leaves a position in the parent. With the block at
        // 300 and a window at 360, a move to 20 puts that window at 80, so the distances within
        // the block stay the same.
        OffsetRect(&rect, LimitCoordinate(x) - bounds.left, LimitCoordinate(y) - bounds.top);
        // Controls overlap until they are laid out, so the pixels at the old place may be another's.
        SetWindowPos(window, nullptr, rect.left, rect.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
}

bool CFdtControlBase::IsEditable() const
{
    return m_enabled && (!m_context.controller || m_context.controller->IsEditingAllowed());
}

bool CFdtControlBase::Raise(CUIEventBase& event)
{
    // The weak pointer is a local, so it can still be asked when the control is gone. It expires
    // with m_lifetime, which is destroyed together with the control.
    const std::weak_ptr<bool> lifetime = m_lifetime;
    if (IUIController* controller = m_context.controller)
        GuardLog([&] { controller->HandleEvent(event); });
    return !lifetime.expired();
}

void CFdtControlBase::ReadParameterId(const CXMLNode& data)
{
    // An absent attribute keeps the identifier that was set before.
    if (const auto text = data.SelectText(L"./@parameterID"))
        m_parameterId = static_cast<unsigned long>(ToVariant(*text));
}

void CFdtControlBase::ReadLabel(const CXMLNode& data)
{
    if (const auto label = data.SelectText(L"./@label"))
        SetLabel(*label);
}

void CFdtControlBase::ReadToolTip(const CXMLNode& data, HWND window) const
{
    if (const auto text = data.SelectText(L"./@tooltip"))
        ShowToolTip(window, *text);
}

void CFdtControlBase::ShowToolTip(HWND window, const std::wstring& text) const
{
    if (text.empty())
        m_context.view.RemoveToolTip(window);
    else
        m_context.view.SetToolTip(window, text);
}

void CFdtControlBase::ReadEnabled(const CXMLNode& data)
{
    // Absence is a value here, unlike for the label: an element without the attribute enables a
    // control that an earlier one disabled.
    m_enabled = CConversions::to_bool(CGlobalUtilities::GetNodeValue(data, L"./@enabled", L"1"));
    // Runs even when the flag is unchanged, because IsEditable also depends on the controller,
    // whose answer may differ by now.
    UpdateEnabledState();
}
