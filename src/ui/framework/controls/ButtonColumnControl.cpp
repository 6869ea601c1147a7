/*
 * Holds the buttons of a column in a deque, where the place of a button is its index. Buttons are
 * appended when they are created or attached and leave only all together, so an index stays valid
 * until RemoveButtons. A click arrives with a window handle, which OnMessage turns back into the
 * index for the derived class.
 */
#include "ui/framework/controls/ButtonColumnControl.h"

#include <algorithm>

std::vector<HWND> CButtonColumnControl::GetWindows() const
{
    std::vector<HWND> windows = CValueControl::GetWindows();
    for (const Button& button : m_buttons)
        windows.push_back(button.Hwnd());
    return windows;
}

void CButtonColumnControl::CreateButton(RECT first, const std::wstring& text, DWORD style)
{
    // With two buttons of height 16 in place, the third lies 2 * (16 + kGap) below the first.
    OffsetRect(&first, 0, static_cast<int>(m_buttons.size()) * (Height(first) + kGap));
    // Appending to a deque does not move the buttons already in it.
    Button& button = m_buttons.emplace_back(*this);
    CreateChild(button, WC_BUTTONW, kChildStyle | style, first);
    SetText(button.Hwnd(), text);
}

void CButtonColumnControl::AttachButton(HWND window)
{
    Button& button = m_buttons.emplace_back(*this);
    button.Subclass(window);
    button.keepDisabled = !IsWindowEnabled(window);
}

void CButtonColumnControl::RemoveButtons()
{
    for (Button& button : m_buttons) {
        // Read before Unsubclass, because the handle is still needed once the object has let go of
        // the window.
        const HWND window = button.Hwnd();
        button.Unsubclass();
        DestroyWindow(window);
    }
    m_buttons.clear();
}

void CButtonColumnControl::SetCheck(size_t index, bool checked) const
{
    if (index < m_buttons.size())
        m_buttons[index].Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CButtonColumnControl::EnableEditor(bool enable)
{
    for (const Button& button : m_buttons)
        EnableWindow(button.Hwnd(), enable && !button.keepDisabled);
}

bool CButtonColumnControl::IsAnyButtonEnabled() const
{
    return std::ranges::any_of(m_buttons, IsWindowEnabled, &Button::Hwnd);
}

// An automatic button has changed its mark by the time it tells its parent.
MessageResult CButtonColumnControl::OnMessage(const Message& message)
{
    if (!message.IsReflectedCommand(BN_CLICKED))
        return kNotHandled;
    const auto button = std::ranges::find(m_buttons, message.Sender(), &Button::Hwnd);
    // The mark is read before the handler runs, and no member is used after it, since the handler
    // may delete the control.
    if (button != m_buttons.end())
        OnButtonClicked(button - m_buttons.begin(), button->Send(BM_GETCHECK) == BST_CHECKED);
    return 0;
}
