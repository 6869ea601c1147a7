/*
 * Runs a small dialog that holds a navigation tree and a strip of bottom tabs. Each tab carries
 * its view mode as item data, so a click on a tab leads from the notification through
 * OnTabSelChange to the tree and then to the controller. WM_SIZE lays both windows out again, and
 * what is not handled here goes to ReflectNotification, by which the tree gets its own
 * notifications.
 */
#include "ui/framework/navigation/NavigationAreaHost.h"

#include "base/text/Format.h"

namespace {

constexpr int kTabs = 209;
constexpr DialogItem kItems[] = {
    {kTabs, WC_TABCONTROLW, L"", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | TCS_BOTTOM, 7, 7, 319, 235}};
constexpr DialogTemplate kTemplate{WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | DS_CONTROL,
                                   WS_EX_CONTROLPARENT,
                                   333,
                                   249,
                                   L"Tahoma",
                                   kItems};

constexpr int kTabStripHeight = 22;
constexpr int kInitialViewMode = 2;

} // namespace

CNavigationAreaHost::CNavigationAreaHost(IUIController& controller)
    : CDialog(kTemplate), m_controller(controller), m_navigationArea(controller)
{}

int CNavigationAreaHost::InsertTab(int index, const std::wstring& label, int mode)
{
    TCITEMW tab{};
    tab.mask = TCIF_TEXT | TCIF_PARAM;
    tab.pszText = const_cast<wchar_t*>(label.c_str());
    tab.lParam = mode;
    return TabCtrl_InsertItem(Item(kTabs), index, &tab);
}

void CNavigationAreaHost::OnInitDialog()
{
    m_navigationArea.Create(Hwnd());
    // Tree and tab control overlap, so the tree must be on top in the z-order to stay visible.
    SetWindowPos(m_navigationArea.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_navigationArea.SetViewMode(kInitialViewMode);
    Layout();
}

void CNavigationAreaHost::Layout()
{
    // The tab control fills the client area and the tree covers all but its bottom strip: with 300
    // pixels of height the tree gets 278 and the tabs show in the last 22.
    RECT rect = ClientRect(Hwnd());
    PlaceWindow(Item(kTabs), rect);
    rect.bottom -= kTabStripHeight;
    PlaceWindow(m_navigationArea.Hwnd(), rect);
}

void CNavigationAreaHost::OnTabSelChange()
{
    SetFocus(m_navigationArea.Hwnd());
    TCITEMW tab{};
    tab.mask = TCIF_PARAM;
    TabCtrl_GetItem(Item(kTabs), TabCtrl_GetCurSel(Item(kTabs)), &tab);
    const int mode = static_cast<int>(tab.lParam);
    // The tree takes the mode before the controller is told, so a handler of the notification that
    // asks the tree already sees the new one.
    m_navigationArea.SetViewMode(mode);
    m_controller.UpdateUI(ENotification::ViewModeChanged, Format(L"<ViewMode mode='%d'/>", mode));
}

MessageResult CNavigationAreaHost::OnMessage(const Message& message)
{
    if (message.id == WM_HELP)
        return ForwardHelpRequest(&m_controller, 0, message);
    if (message.id == WM_SIZE) {
        Layout();
        return 0;
    }
    if (message.IsNotification(TCN_SELCHANGE) && message.Record<NMHDR>().idFrom == kTabs) {
        OnTabSelChange();
        return 0;
    }
    return ReflectNotification(Hwnd(), message);
}
