// A tab strip that owns one view for each tab. The windows of these pages are its siblings: it lays them over its
// display area and shows that of the selected tab. Its parent reflects its notifications. Thread of the control.
#pragma once

#include "platform/window/Gdi.h"
#include "platform/window/Window.h"
#include "ui/framework/views/IApplicationView.h"

#include <vector>

class ITabChangedHandler
{
public:
    virtual ~ITabChangedHandler() = default;

    // The user has selected a tab, and its page is shown already. Either page may be null.
    virtual void OnTabChanged(IApplicationView* newPage, IApplicationView* oldPage) = 0;
};

class CTabbedControl : public CWindow
{
public:
    static constexpr int kNone = -1;

    explicit CTabbedControl(ITabChangedHandler* handler) : m_handler(handler) {}
    ~CTabbedControl() override;

    // The style decides, once, whether the font is rotated.
    bool Create(HWND parent, DWORD style);

    // Returns the index of the new tab or, when the strip refuses it, kNone; the page is then deleted. The first page
    // is shown in any case, but not activated.
    int AddPage(const std::wstring& label, std::unique_ptr<IApplicationView> page, bool select = false,
                int image = kNone, LPARAM itemData = 0);
    // Returns the page that is the caller's now: the one replaced, or the one given when there is no such index.
    std::unique_ptr<IApplicationView> SetPage(int index, std::unique_ptr<IApplicationView> page);

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Null for an index outside the list.
    IApplicationView* GetPage(int index) const;
    IApplicationView* GetActivePage() const { return GetPage(m_activeIndex); }
    int GetActivePageIndex() const { return m_activeIndex; }
    // Shows the page and carries the focus over to it. The handler is not told.
    void SetActivePage(int index);

    // In the client coordinates of the strip.
    RECT GetPageRect() const;
    void ResizePages() const;

private:
    MessageResult OnMessage(const Message& message) override;
    void OnSelChange();

    ITabChangedHandler* const m_handler;
    std::vector<std::unique_ptr<IApplicationView>> m_pages;
    int m_activeIndex = kNone;
    UniqueFont m_font;
};
