/*
 * Updates a live navigation tree from layout texts and checks which items stay, move, change or
 * go. Entry writes one element and takes its children as finished text, so calls can be nested;
 * Update wraps the groups in the root M and returns the new tree as an outline. Each test starts
 * from the tree made in SetUp, and later updates build on the result of earlier ones.
 */
#include "tests/ui/ShellFixture.h"
#include "tests/ui/controls/Outline.h"

namespace {

std::wstring Entry(std::wstring_view tag, std::wstring_view label, std::wstring_view children = {}, int alerts = 0,
                   bool monitored = false)
{
    // The tag stands in double quotes because one test tag, it's, contains an apostrophe. The view
    // id is derived from the alerts, so a test can tell that both were taken over.
    return Format(L"<Entry tag=\"%s\" label='%s' alertStatus='%d' assignedApplicationViewId='%d' Monitored='%d'>%s"
                  L"</Entry>",
                  tag, label, alerts, 100 + alerts, monitored, children);
}

class NavigationUpdate : public ShellFixture
{
protected:
    void SetUp() override
    {
        Start();
        Update(Entry(L"1", L"Z", Entry(L"11", L"b") + Entry(L"it's", L"a") + Entry(L"13", L"c")) + Entry(L"2", L"Y"));
    }

    CNavigationArea& Tree() { return Controller().GetNavigationAreaHost()->GetNavigationArea(); }

    std::wstring Update(const std::wstring& groups)
    {
        Tree().UpdateFromLayout(L"<UILayoutDescription><NavigationArea>" + Entry(L"0", L"M", groups) +
                                L"</NavigationArea></UILayoutDescription>");
        return Outline(Tree());
    }

    std::wstring Selected()
    {
        return Tree().GetEntryData(reinterpret_cast<HTREEITEM>(Tree().Send(TVM_GETNEXTITEM, TVGN_CARET)))->tag;
    }
};

TEST_F(NavigationUpdate, ItemsKeepTheirIdentityAndDevicesAreSorted)
{
    EXPECT_EQ(Outline(Tree()), L"M(Z(a, b, c), Y)");
    const HTREEITEM item = Tree().FindItemByTag(L"it's");
    Tree().Send(TVM_SELECTITEM, TVGN_CARET, item);
    // Devices are ordered by label, groups by tag with the resource in front. Device 13 is listed
    // below group 2 but keeps its place below group 1 and only takes the new label.
    EXPECT_EQ(Update(Entry(L"3", L"A") + Entry(L"2", L"X", Entry(L"13", L"moved")) +
                     Entry(L"1", L"Z", Entry(L"it's", L"z")) + Entry(L"589824", L"Resource")),
              L"M(Resource, Z(moved, z), X, A)");
    EXPECT_EQ(Tree().FindItemByTag(L"it's"), item);
    EXPECT_EQ(Selected(), L"it's");
    EXPECT_FALSE(Tree().FindEntryByTag(L"11"));
    // Tags compare as numbers; as text, 13 would come before 2.
    EXPECT_EQ(CNavigationArea::CompareEntriesByTag(*Tree().FindEntryByTag(L"13"), *Tree().FindEntryByTag(L"2")), 1);
}

TEST_F(NavigationUpdate, TheSelectionOfARemovedItemGoesToItsNeighbour)
{
    Tree().Send(TVM_SELECTITEM, TVGN_CARET, Tree().FindItemByTag(L"11"));
    // Each round removes the item selected by the one before. The selection goes to the next
    // sibling, then to the previous one, and to the parent when no device is left.
    for (const auto& [devices, selected] :
         {std::pair{Entry(L"it's", L"a") + Entry(L"13", L"c"), L"13"}, {Entry(L"it's", L"a"), L"it's"}, {L"", L"1"}}) {
        Update(Entry(L"1", L"Z", devices));
        EXPECT_EQ(Selected(), selected);
    }
    EXPECT_EQ(Update(L""), L"M");
}

TEST_F(NavigationUpdate, RecordsTakeTheNewViewAndStatus)
{
    // The number in the layout is a mask and not the status itself: 1 and 4 both give 2, 3 gives 3
    // because its bit 2 outweighs its bit 1, and 32 gives 0.
    for (const auto& [mask, status] : {std::pair{1, 2}, {4, 2}, {3, 3}, {8, 3}, {18, 7}, {32, 0}}) {
        Update(Entry(L"2", L"Y", L"", mask));
        EXPECT_EQ(Tree().FindEntryByTag(L"2")->alertStatus, status);
        EXPECT_EQ(Tree().FindEntryByTag(L"2")->viewId, 100 + mask);
    }
}

TEST_F(NavigationUpdate, MonitoredGroupsCarryTheMarkerOnce)
{
    Tree().SetMonitoredMarker(L"*");
    const std::wstring longLabel(600, L'y');
    const std::wstring groups = Entry(L"1", L"Z", L"", 0, true) + Entry(L"2", longLabel);
    Update(groups);
    // The second update meets a label that already has its marker and must not add another. The
    // long label has to come back uncut.
    EXPECT_EQ(Update(groups), L"M(*Z, " + longLabel + L")");
}

TEST_F(NavigationUpdate, AMalformedLayoutRemovesNothing)
{
    EXPECT_THROW(Tree().UpdateFromLayout(L"<UILayoutDescription>"), _com_error);
    EXPECT_THROW(Tree().UpdateFromLayout(L"<UILayoutDescription/>"), _com_error);
    // The good entry before the bad one is applied, so Y becomes X. Group 1 is missing from this
    // layout but stays, as nothing is removed unless the whole layout could be read.
    EXPECT_THROW(Update(Entry(L"2", L"X") + L"<Entry tag='3' label='No status'/>"), _com_error);
    EXPECT_EQ(Outline(Tree()), L"M(Z(a, b, c), X)");
}

} // namespace
