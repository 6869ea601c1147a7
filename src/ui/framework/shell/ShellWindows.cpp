/*
 * Creates the windows of the screen, stacks them in bands over the client area and gives back what
 * they share with others. The constructor must run before Layout, which asks the areas for their
 * heights and hands the splitter the rest. ReleaseShared ends the keyboard registrations but
 * destroys no window.
 */
#include "ui/framework/shell/ShellWindows.h"

#include <algorithm>

CShellWindows::CShellWindows(HWND control, IUIController& controller, const ITextResource& texts)
    : navigation(controller), status(texts), toolbar(controller, texts), actions(controller), m_control(control)
{
    // The splitter needs its window first, because the navigation area is created as its child.
    splitter.Create(control);
    navigation.Create(splitter.Hwnd());
    status.Create(control);
    toolbar.Create(control);
    identification.Create(control);
    actions.Create(control);
    keyboard.RegisterWindow(CKeyboardNavigationManager::kActionSlot, actions.Hwnd());
    keyboard.RegisterWindow(CKeyboardNavigationManager::kNavigationSlot, navigation.Hwnd());
    splitter.SetPane(EPane::Left, navigation.Hwnd());
}

void CShellWindows::Layout()
{
    const RECT client = ClientRect(m_control);

    // When room is short, it goes to the areas in this order.
    int left = Height(client);
    // Grants no more than is left. With 100 pixels and wishes of 30, 40, 50 and 20 the grants are
    // 30, 40, 30 and 0, and the splitter gets 0.
    const auto take = [&left](int wanted) {
        const int given = std::min(wanted, left);
        left -= given;
        return given;
    };
    const int statusHeight = take(status.GetHeight());
    const int toolbarHeight = take(toolbar.IsVisible() ? toolbar.GetHeight() : 0);
    const int actionsHeight = take(actions.IsVisible() ? actions.GetHeight() : 0);
    const int identificationHeight = take(identification.GetPreferredHeight());

    const std::pair<HWND, int> bands[] = {{identification.Hwnd(), identificationHeight},
                                          {toolbar.Hwnd(), toolbarHeight},
                                          {splitter.Hwnd(), left},
                                          {actions.Hwnd(), actionsHeight},
                                          {status.Hwnd(), statusHeight}};
    // The bands follow the order on the screen, not the order in which they took their heights.
    int top = 0;
    for (const auto& [window, height] : bands) {
        PlaceWindow(window, RectAt(0, top, Width(client), height));
        top += height;
    }
    RedrawWindow(m_control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CShellWindows::ReleaseShared()
{
    // This includes the view slot, which CUIController::ActivateView fills.
    for (int slot = 0; slot < CKeyboardNavigationManager::kSlotCount; ++slot)
        keyboard.UnregisterWindow(slot);
    m_icons.reset();
}
