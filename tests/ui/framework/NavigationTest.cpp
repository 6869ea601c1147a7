/*
 * Builds a navigation tree and its views from one layout and follows what selecting, replacing and
 * tabbing do to them. Entries and views are linked by view identifier alone, so an entry may point
 * to a view that does not exist; selecting it raises a request that the model can answer by adding
 * the view. The tests check the tree, the visibility of windows, the focus and the model's log
 * against each other.
 */
#include "tests/ui/ShellFixture.h"
#include "ui/framework/views/GenericApplicationView.h"

namespace {

// A module with two segments, of which the first has two devices and the second one. View 21 does not exist.
constexpr wchar_t kLayout[] = LR"(<UILayoutDescription><NavigationArea>
    <Entry label='Module' assignedApplicationViewId='1' alertStatus='5'>
      <Entry label='A' assignedApplicationViewId='10' tag='a' alertStatus='16'>
        <Entry assignedApplicationViewId='11' tag='a1' alertStatus='6'/>
        <Entry assignedApplicationViewId='12x' tag='a2' alertStatus='8'/>
      </Entry>
      <Entry label='B' assignedApplicationViewId='20'><Entry assignedApplicationViewId='21'/></Entry>
    </Entry></NavigationArea>
    <ApplicationArea><GenericView viewId='1'/><GenericView viewId='10' helpContextId='7'/><GenericView viewId='11'/>
      <GenericView viewId='12'/><GenericView viewId='20'/><TabbedView viewId='21'/></ApplicationArea>
    </UILayoutDescription>)";

class Navigation : public ShellFixture
{
protected:
    void SetUp() override { Start(kLayout); }
    CNavigationArea& Tree() { return Controller().GetNavigationAreaHost()->GetNavigationArea(); }
    HWND ViewWindow(int viewId) { return Controller().GetView(viewId)->GetHwnd(); }
    LRESULT EntryCount() { return Tree().Send(TVM_GETCOUNT); }

    HWND AddButton(int viewId)
    {
        return MakeWindow(
            {WC_BUTTONW, ViewWindow(viewId), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, RectAt(0, 0, 50, 20)});
    }
};

TEST_F(Navigation, TheLayoutBuildsTheTreeAndItsFirstViewIsShown)
{
    EXPECT_EQ(EntryCount(), 6);
    EXPECT_EQ(Controller().GetActiveViewId(), 1);
    EXPECT_EQ(GetFocus(), Tree().Hwnd());
    // The identifier '12x' is read up to its first non-digit and gives view 12. The alert
    // attributes 16, 6 and 8 are stored as 0, 3 and 3.
    for (const auto& [tag, viewId, status] : {std::tuple{L"a", 10, 0}, {L"a1", 11, 3}, {L"a2", 12, 3}}) {
        EXPECT_EQ(Tree().FindEntryByTag(tag)->viewId, viewId);
        EXPECT_EQ(Tree().FindEntryByTag(tag)->alertStatus, status);
    }
    // The result is 2 although two entries hold 3, so this is not a plain numeric maximum over the
    // stored values.
    EXPECT_EQ(Tree().GetMaxAlertStatus(), 2);

    const HTREEITEM segment = Tree().FindItemByTag(L"a");
    // An entry with children is not deleted. Once its two children are gone it can go as well,
    // which leaves 6 - 3 = 3 entries.
    EXPECT_FALSE(Tree().DeleteEntry(segment));
    Tree().DeleteChildEntries(segment);
    EXPECT_TRUE(Tree().DeleteEntry(segment));
    EXPECT_EQ(EntryCount(), 3);
    EXPECT_FALSE(Tree().SelectViewEntry(11));
}

TEST_F(Navigation, ALaterLayoutReplacesOnlyWhatItNames)
{
    const HWND first = ViewWindow(10);
    // Malformed XML is ignored without an exception and changes nothing.
    Controller().ParseLayout(L"<UILayoutDescription><NavigationArea>");
    // The empty navigation area hides the pane but keeps its six entries, while view 10 is
    // replaced by one with a new window and view 11 stays.
    Controller().ParseLayout(
        L"<L><NavigationArea hide='1'/><ApplicationArea><GenericView viewId='10'/></ApplicationArea></L>");
    // A later hide='0' does not bring the pane back.
    Controller().ParseLayout(L"<L><NavigationArea hide='0'/></L>");
    EXPECT_EQ(EntryCount(), 6);
    EXPECT_TRUE(Controller().IsNavigationAreaHidden());
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(ViewWindow(10)) && IsWindow(ViewWindow(11)));

    EXPECT_THROW(
        Controller().ParseLayout(L"<L><NavigationArea><Entry/><Entry alertStatus='red'/></NavigationArea></L>"),
        _com_error);
    // The old entries were removed before the bad attribute was met, and the entry ahead of it
    // stays in the tree.
    EXPECT_EQ(EntryCount(), 1);
    EXPECT_EQ(TakeLog(), Texts{});
}

TEST_F(Navigation, SelectingShowsOneViewAndAsksForAMissingOne)
{
    Tree().SelectViewEntry(10);
    EXPECT_TRUE(IsWindowVisible(ViewWindow(10)) && Controller().GetView(10)->IsActive());
    EXPECT_FALSE(IsWindowVisible(ViewWindow(1)) || Controller().GetView(1)->IsActive());
    AskForHelp(AddButton(10));
    // No view 21 exists yet, so the model is asked for it and view 10 remains active.
    Tree().SelectViewEntry(21);
    EXPECT_EQ(Controller().GetActiveViewId(), 10);
    EXPECT_EQ(TakeLog(), (Texts{L"Activated 10", L"Help 10 7", L"Request 21"}));

    // Answers the request while it is being raised. The view needs its window before it is added,
    // and ActivateView must look for it again after the event, as the log shows the activation
    // following the request.
    model->onEvent = [this](CUIEventBase&) {
        auto view = std::make_unique<CGenericApplicationView>();
        view->Create(Controller().GetViewParentWindow());
        Controller().AddView(21, std::move(view));
    };
    Controller().ActivateView(21);
    EXPECT_EQ(TakeLog(), (Texts{L"Request 21", L"Activated 21"}));
    EXPECT_TRUE(IsWindowVisible(ViewWindow(21)));
}

TEST_F(Navigation, TheViewOfAGroupIsToldWhenTheSelectionLeavesIt)
{
    // Each step selects an entry; the second number is the view that is told, or 0.
    for (const auto& [next, told] :
         {std::pair{10, 0}, {11, 0}, {12, 0}, {10, 0}, {20, 10}, {11, 20}, {21, 10}, {1, 20}}) {
        Tree().SelectViewEntry(next);
        MSG posted{};
        // Removes the message, so that the next step starts without it. If none was posted, the
        // zeroed structure leaves a null window. Going from 10 to 11 stays inside the group and
        // tells nobody; going from 11 to 21 leaves it, and view 10 is told.
        PeekMessageW(&posted, nullptr, 0x500, 0x500, PM_REMOVE);
        EXPECT_EQ(posted.hwnd, told ? ViewWindow(told) : nullptr) << "going to " << next;
    }
}

TEST_F(Navigation, AlertIconsShowTheStatusOfEachEntry)
{
    Tree().SetStatusImage(3, Tree().AddIcon(LoadIconW(nullptr, IDI_ERROR)));
    const HTREEITEM device = Tree().FindItemByTag(L"a1");
    Controller().SetViewAlertStatus(11, 4);
    // The item shows 0 until the icons are switched on, even though the entry already has a
    // status.
    EXPECT_EQ(Tree().GetItemAlertStatus(device), 0);
    Tree().ShowAlertIcons(true);
    EXPECT_EQ(Tree().GetItemAlertStatus(device), 3);
    EXPECT_NE(Tree().Send(TVM_GETIMAGELIST, TVSIL_NORMAL), 0);
    Tree().ResetAlertStatuses();
    EXPECT_EQ(Tree().GetItemAlertStatus(device), 0);
}

TEST_F(Navigation, ATabPushesItsViewMode)
{
    CNavigationAreaHost& pane = *Controller().GetNavigationAreaHost();
    EXPECT_EQ(Tree().GetViewMode(), 2);
    EXPECT_EQ(pane.InsertTab(0, L"Online", 2), 0);
    EXPECT_EQ(pane.InsertTab(1, L"Offline", -1), 1);
    // Setting the focus makes the tab control notify its parent, which setting the selection by
    // message would not do.
    TabCtrl_SetCurFocus(FindByClass(pane.Hwnd(), WC_TABCONTROLW), 1);
    EXPECT_EQ(TakeLog(), Texts{L"Update 1000 <ViewMode mode='-1'/>"});
    EXPECT_EQ(Tree().GetViewMode(), -1);
}

TEST_F(Navigation, TabRunsThroughTheVisibleWindowsOfTheControl)
{
    const HWND first = AddButton(1);
    const HWND second = AddButton(1);
    Controller().GetActionArea()->AddAction(1, L"Close");
    const HWND action = Controller().GetActionArea()->FindActionById(1);
    const HWND tabs = FindByClass(top.Hwnd(), WC_TABCONTROLW);
    const auto expectStops = [](UINT modifier, std::initializer_list<HWND> stops) {
        // Iterates by reference, because the failure message computes the position from the
        // address of the element.
        for (const HWND& stop : stops) {
            PressKey(VK_TAB, modifier);
            EXPECT_EQ(GetFocus(), stop) << "stop " << &stop - stops.begin();
        }
    };
    // Starts from the tree, which has the focus after the start, and comes full circle.
    expectStops(0, {tabs, first, second, action, Tree().Hwnd()});
    expectStops(VK_SHIFT, {action, second, first});

    Controller().HideActionArea(true);
    Controller().HideNavigationArea(true);
    // With both areas hidden just the two buttons of the view are left, and the focus is on the
    // first of them.
    expectStops(0, {second, first});
}

} // namespace
