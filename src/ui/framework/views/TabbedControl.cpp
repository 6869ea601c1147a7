#include "ui/framework/views/TabbedControl.h"

#include <utility>

namespace {

void ShowPage(const IApplicationView& page, bool show)
{
    EnableWindow(page.GetHwnd(), show);
    ShowWindow(page.GetHwnd(), show ? SW_SHOW : SW_HIDE);
}

UniqueFont CreateTabFont(DWORD style)
{
    constexpr LONG kUpwards = 900; // tenths of a degree
    constexpr LONG kDownwards = 2700;

    // Without the last member, which older systems refuse.
    NONCLIENTMETRICSW metrics{.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth)};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    LOGFONTW& font = metrics.lfMessageFont;
    if (style & TCS_VERTICAL)
        font.lfEscapement = font.lfOrientation = style & TCS_RIGHT ? kDownwards : kUpwards;
    return UniqueFont(CreateFontIndirectW(&font));
}

} // namespace

CTabbedControl::~CTabbedControl()
{
    for (const auto& page : m_pages)
        DestroyWindow(page->GetHwnd());
}

bool CTabbedControl::Create(HWND parent, DWORD style)
{
    if (!CWindow::Create({WC_TABCONTROLW, parent, style}))
        return false;
    m_font = CreateTabFont(style);
    SetFont(Hwnd(), m_font.get());
    return true;
}

int CTabbedControl::AddPage(const std::wstring& label, std::unique_ptr<IApplicationView> page, bool select, int image,
                            LPARAM itemData)
{
    TCITEMW tab{};
    tab.mask = TCIF_TEXT | (image != kNone ? TCIF_IMAGE : 0) | (itemData != 0 ? TCIF_PARAM : 0);
    tab.pszText = const_cast<wchar_t*>(label.c_str());
    tab.iImage = image;
    tab.lParam = itemData;
    const int index = GetPageCount();
    if (!page || !Hwnd() || Send(TCM_INSERTITEMW, index, &tab) != index)
        return kNone;

    ShowPage(*page, false);
    m_pages.push_back(std::move(page));
    ResizePages();
    if (select || index == 0)
        SetActivePage(index);
    return index;
}

std::unique_ptr<IApplicationView> CTabbedControl::SetPage(int index, std::unique_ptr<IApplicationView> page)
{
    if (!page || !GetPage(index))
        return page;
    IApplicationView& newPage = *page;
    std::unique_ptr<IApplicationView> oldPage = std::exchange(m_pages[index], std::move(page));
    ShowPage(*oldPage, false);
    oldPage->Deactivate();
    ResizePages();
    if (index == m_activeIndex && !(WindowStyle(newPage.GetHwnd()) & WS_VISIBLE)) {
        newPage.Activate();
        ShowPage(newPage, true);
    }
    return oldPage;
}

IApplicationView* CTabbedControl::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index].get() : nullptr;
}

void CTabbedControl::SetActivePage(int index)
{
    const IApplicationView* page = GetPage(index);
    if (!page || index == m_activeIndex)
        return;
    const IApplicationView* oldPage = GetActivePage();
    const bool hadFocus = oldPage && IsChild(oldPage->GetHwnd(), GetFocus());
    if (oldPage)
        ShowPage(*oldPage, false);
    m_activeIndex = index;
    Send(TCM_SETCURSEL, index);
    ShowPage(*page, true);
    const HWND window = page->GetHwnd();
    if (window)
        InvalidateRect(window, nullptr, TRUE);
    if (hadFocus) {
        // Where there is no tab stop, the search ends at some other window.
        const HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
        SetFocus(WindowStyle(first) & WS_TABSTOP ? first : Hwnd());
    }
}

RECT CTabbedControl::GetPageRect() const
{
    constexpr int kBorder = 3;
    constexpr int kTabGap = 5;

    const RECT client = ClientRect(Hwnd());
    if (IsRectEmpty(&client))
        return client;
    RECT tab{};
    Send(TCM_GETITEMRECT, 0, &tab);
    const DWORD style = WindowStyle(Hwnd());
    const int band =
        (style & TCS_VERTICAL ? Width(tab) : Height(tab)) * static_cast<int>(Send(TCM_GETROWCOUNT)) + kTabGap;

    RECT page = client;
    InflateRect(&page, -kBorder, -kBorder);
    switch (style & (TCS_VERTICAL | TCS_BOTTOM)) {
    case TCS_BOTTOM:
        page.bottom = client.bottom - band;
        break;
    case TCS_VERTICAL:
        page.left = band;
        break;
    case TCS_VERTICAL | TCS_RIGHT:
        page.right = client.right - band;
        break;
    default:
        page.top = band;
    }
    return page;
}

void CTabbedControl::ResizePages() const
{
    RECT rect = GetPageRect();
    MapWindowPoints(Hwnd(), GetParent(Hwnd()), reinterpret_cast<POINT*>(&rect), 2);
    for (const auto& page : m_pages)
        PlaceWindow(page->GetHwnd(), rect);
}

MessageResult CTabbedControl::OnMessage(const Message& message)
{
    if (message.IsReflectedNotification(TCN_SELCHANGE)) {
        OnSelChange();
        return 0;
    }
    if (message.id == WM_WINDOWPOSCHANGED) {
        // The strip goes first, because its new size may change the number of rows.
        const LRESULT result = DefaultProcessing(message);
        ResizePages();
        return result;
    }
    if (message.id == WM_PAINT && GetActivePage()) {
        // The strip must not paint over the page.
        const RECT page = GetPageRect();
        ValidateRect(Hwnd(), &page);
    }
    return kNotHandled;
}

void CTabbedControl::OnSelChange()
{
    IApplicationView* oldPage = GetActivePage();
    SetActivePage(static_cast<int>(Send(TCM_GETCURSEL)));
    if (m_handler)
        m_handler->OnTabChanged(GetActivePage(), oldPage);
}
