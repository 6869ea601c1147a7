/*
 * Drives a tabbed view in real windows and checks activation, focus, labels, page geometry and
 * what happens when a handler throws or the tab strip refuses. SetUp builds three pages and
 * activates the view, so a test starts with page 71 on show and two activation events already
 * recorded. The helpers find windows by child order: the strip comes first in the view and the
 * pages follow in the order in which their windows were created, which stops matching the tab
 * order once a page has been replaced.
 */
#include "tests/ui/controls/ControlsFixture.h"
#include "ui/framework/layout/ApplicationViewBuilder.h"
#include "ui/framework/views/GenericTabbedPage.h"
#include "ui/framework/views/TabbedApplicationViewBase.h"

namespace {

class TabbedView : public ControlsFixture
{
protected:
    std::unique_ptr<IApplicationView> Build(const std::wstring& text)
    {
        const CXMLNode description = Element(text);
        return CApplicationViewBuilder(Controller(), description)
            .CreateTabbedView(description, Controller().GetViewParentWindow());
    }

    void SetUp() override
    {
        // Three of the four children become pages. Other is skipped, so page 73 has index 2, and
        // page 72 has no label, so its tab falls back on the element name.
        Controller().AddView(kView, Build(LR"(<Tabs viewId='7' autoSizeLables='1'>
            <GenericView viewId='71' label='The first page'><FdtTextControl tag='t' label='A'/></GenericView>
            <GenericView viewId='72' autoSizeLables='1'><FdtTextControl controlId='3' tag='t' label='B'/></GenericView>
            <Other/><GenericView viewId='73' label='Notes'><FdtStaticTextControl/></GenericView></Tabs>)"));
        Controller().ActivateView(kView);
    }

    CTabbedApplicationViewBase& Tabs()
    {
        // A cast to a reference throws std::bad_cast for a view of another type, so a wrong view
        // ends the test here and not at a null pointer later.
        return dynamic_cast<CTabbedApplicationViewBase&>(*Controller().GetView(kView));
    }
    HWND Strip() { return ChildrenOf(Tabs().Hwnd()).at(0); }
    HWND Page(size_t index) { return ChildrenOf(Tabs().Hwnd()).at(1 + index); }
    // The input field is the third child of its page; the label that the width test measures is
    // the first.
    HWND Field(size_t page) { return ChildrenOf(Page(page)).at(2); }

    void ClickTab(int index)
    {
        RECT tab{};
        // The rectangle is in client coordinates of the strip. Five pixels in from its corner lies
        // inside the tab.
        SendMessageW(Strip(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
        Click(Strip(), {tab.left + 5, tab.top + 5});
    }

    std::unique_ptr<IApplicationView> NewPage(HWND parent)
    {
        // The page gets its window before it is handed over, as a child of the window that also
        // holds the strip. It has no view id, so it answers 0 where the pages from SetUp answer 71
        // to 73.
        auto page = std::make_unique<CGenericTabbedPage>();
        page->Create(parent);
        return page;
    }
};

TEST_F(TabbedView, OnlyThePageOnShowIsServedAndReported)
{
    // The page reports its activation before the view that contains it.
    EXPECT_EQ(TakeEvents(), (Texts{L"Activated 71", L"Activated 7"}));
    Feed(L"value='1'");
    const IApplicationView* first = Tabs().GetActivePage();
    SetFocus(Field(0));
    SendMessageW(Strip(), TCM_SETCURFOCUS, 1, 0); // selects the tab without taking the focus
    // Both pages have a control with the tag t, but the data goes to the page on show. So 1 stays
    // in the first field and 2 reaches the second, which makes "12" below.
    Feed(L"value='2'");

    EXPECT_EQ(TakeEvents(), Texts{L"Activated 72"});
    EXPECT_EQ(WindowText(Field(0)) + WindowText(Field(1)), L"12");
    EXPECT_FALSE(first->IsActive() || IsWindowVisible(Page(0)) || IsWindowEnabled(Page(0)));
    EXPECT_TRUE(Tabs().GetActivePage()->IsActive() && IsWindowVisible(Page(1)) && IsWindowEnabled(Page(1)));
    EXPECT_EQ(Element(Tabs().GetListOfControls()).Attribute(L"id"), L"72");
    // The focus was in a field of the page that is now hidden and disabled, so it has moved on to
    // the field of the new page.
    EXPECT_EQ(GetFocus(), Field(1));

    Type(Field(1), L"3");
    ClickTab(2);
    // Leaving the page delivers the typed 3 first, under view 72, control 3 and tag t; the
    // activation of the next page follows. That page holds nothing but a static text, and the
    // focus ends on the strip.
    EXPECT_EQ(TakeEvents(), (Texts{L"2 from 72/3/t: 3", L"Activated 73"}));
    EXPECT_EQ(GetFocus(), Strip());
    AllowEditing(false);
    // The bitwise and keeps ES_READONLY if both fields have it. Both pages are hidden at this
    // point, so the lock must reach pages that are not on show.
    EXPECT_TRUE(WindowStyle(Field(0)) & WindowStyle(Field(1)) & ES_READONLY);
    Tabs().Deactivate();
    EXPECT_FALSE(Tabs().GetActivePage()->IsActive());
    EXPECT_EQ(TakeEvents(), Texts{});
}

TEST_F(TabbedView, PagesGetTheirLabelsAndInheritTheLabelWidth)
{
    wchar_t label[20]{};
    TCITEMW tab{.mask = TCIF_TEXT, .pszText = label, .cchTextMax = 20};
    SendMessageW(Strip(), TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&tab));
    EXPECT_STREQ(label, L"GenericView");
    EXPECT_EQ(SendMessageW(Strip(), TCM_GETITEMCOUNT, 0, 0), 3);
    const CClientDc dc(Tabs().Hwnd());
    // Page 71 does not set autoSizeLables and takes it over from the view; page 72 sets its own.
    // Either way the label column is as wide as the text on that page, not as the widest of all
    // pages.
    EXPECT_EQ(PlaceOf(ChildrenOf(Page(0))[0])[2], TextExtent(dc, L"The first page").cx);
    EXPECT_EQ(PlaceOf(ChildrenOf(Page(1))[0])[2], TextExtent(dc, L"B").cx);

    // The second page has an unreadable attribute, so Build throws when the first may already have
    // a window. The equal count at the end shows that neither the failed build nor the empty view,
    // a temporary, left a window behind.
    const size_t panes = ChildrenOf(Controller().GetViewParentWindow()).size();
    EXPECT_THROW(Build(L"<Tabs><GenericView/><GenericView autoSizeLables='x'/></Tabs>"), std::runtime_error);
    EXPECT_EQ(Build(L"<Tabs/>")->GetListOfControls(), L"");
    EXPECT_EQ(ChildrenOf(Controller().GetViewParentWindow()).size(), panes);
}

TEST_F(TabbedView, AReplacedPageGoesBackToTheCaller)
{
    events.clear();
    // The new page takes tab 0, but its window was created after the other three and is therefore
    // Page(3). The old window is still a child of the view, hidden, for as long as the caller
    // keeps the page.
    const auto old = Tabs().SetPage(0, NewPage(Tabs().Hwnd()));
    EXPECT_EQ(old->GetViewId(), 71);
    EXPECT_FALSE(old->IsActive() || IsWindowVisible(old->GetHwnd()));
    EXPECT_TRUE(Tabs().GetActivePage()->IsActive() && IsWindowVisible(Page(3)));
    EXPECT_EQ(PlaceOf(Page(3)), PlaceOf(Page(2)));
    // The tabs have the indexes 0 to 2, so nothing is replaced at 3 and the caller gets back the
    // page that it passed in.
    EXPECT_EQ(Tabs().SetPage(3, NewPage(Tabs().Hwnd()))->GetViewId(), 0);
    EXPECT_EQ(TakeEvents(), Texts{});
}

TEST_F(TabbedView, PagesLieBesideTheTabsOnWhicheverSide)
{
    for (const DWORD side : {0, TCS_BOTTOM, TCS_VERTICAL, TCS_VERTICAL | TCS_RIGHT}) {
        CTabbedControl strip(nullptr);
        ASSERT_TRUE(strip.Create(top.Hwnd(), WS_CHILD | side));
        strip.AddPage(L"One", NewPage(top.Hwnd()));
        PlaceWindow(strip.Hwnd(), RectAt(10, 10, 300, 200));
        RECT tab{};
        strip.Send(TCM_GETITEMRECT, 0, &tab);
        // The page keeps 3 pixels from the three free sides and 5 from the tabs. With tabs 20 high
        // on top, the band is 25: the page starts at 10 + 25 = 35 and is 197 - 25 = 172 high,
        // ending at 207, 3 above the lower edge of the strip at 210.
        const int band = (side & TCS_VERTICAL ? Width(tab) : Height(tab)) + 5;
        // The key is the whole combination of styles, because TCS_RIGHT and TCS_BOTTOM are the
        // same bit and TCS_VERTICAL decides which is meant.
        const std::map<DWORD, Place> expected{{0, {13, 10 + band, 294, 197 - band}},
                                              {TCS_BOTTOM, {13, 13, 294, 197 - band}},
                                              {TCS_VERTICAL, {10 + band, 13, 297 - band, 194}},
                                              {TCS_VERTICAL | TCS_RIGHT, {13, 13, 297 - band, 194}}};
        EXPECT_EQ(PlaceOf(strip.GetActivePage()->GetHwnd()), expected.at(side));
    }
}

TEST_F(TabbedView, AHandlerMayFailOrReplaceTheViewWhenATabIsClicked)
{
    const auto onActivation = [&](int viewId, std::function<void()> reaction) {
        // Copies the id and the reaction, since the handler is called long after this function has
        // returned.
        handler = [=](CUIEventBase& event) {
            const auto* activated = dynamic_cast<const CViewActivatedEvent*>(&event);
            if (activated && activated->viewId == viewId)
                reaction();
        };
    };
    // The exception must neither undo the change of tab nor leave the controller busy, which the
    // next click depends on.
    onActivation(72, [] { throw std::runtime_error("Broken"); });
    ClickTab(1);
    EXPECT_EQ(Tabs().GetActivePageIndex(), 1);
    EXPECT_FALSE(Controller().IsBusy());

    // Here the view is replaced while the click on one of its own tabs is still being handled, so
    // the code that runs after the handler must cope with a view that has gone.
    onActivation(73, [&] { Show(L"<FdtStaticTextControl label='Next page'/>"); });
    ClickTab(2);
    EXPECT_EQ(WindowText(Window(0)), L"Next page");
}

TEST_F(TabbedView, ARefusedTabAddsNoPage)
{
    struct Refusing : CWindow
    {
        MessageResult OnMessage(const Message& message) override
        {
            // -1 is how a tab control reports that it could not insert an item; other messages go
            // on to the real strip.
            return message.id == TCM_INSERTITEMW ? MessageResult(-1) : kNotHandled;
        }
    } refusing;
    refusing.Subclass(Strip());
    EXPECT_EQ(Tabs().AddPage(L"Refused", NewPage(Tabs().Hwnd())), -1);
    refusing.Unsubclass();
    EXPECT_EQ(Tabs().AddPage(L"Taken", NewPage(Tabs().Hwnd())), 3);
    // The strip, three pages and the one taken make five. The window of the refused page has gone
    // together with the page.
    EXPECT_EQ(ChildrenOf(Tabs().Hwnd()).size(), 5u);
}

} // namespace
