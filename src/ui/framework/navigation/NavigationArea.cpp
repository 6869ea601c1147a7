#include "ui/framework/navigation/NavigationArea.h"

#include <windowsx.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

CNavigationArea::CNavigationArea(IUIController& controller) : m_controller(controller)
{
    m_statusImages.fill(I_IMAGENONE);
}

bool CNavigationArea::Create(HWND parent)
{
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!CWindow::Create({WC_TREEVIEWW, parent, kStyle}))
        return false;
    AttachImages();
    return true;
}

HTREEITEM CNavigationArea::Related(UINT relation, HTREEITEM item) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

HTREEITEM CNavigationArea::Parent(HTREEITEM item) const
{
    return item ? Related(TVGN_PARENT, item) : nullptr;
}

std::vector<HTREEITEM> CNavigationArea::Children(HTREEITEM item) const
{
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = Related(TVGN_CHILD, item); child; child = Related(TVGN_NEXT, child))
        children.push_back(child);
    return children;
}

CNavigationItemData& CNavigationArea::InsertEntry(int viewId, const std::wstring& label, HTREEITEM parent,
                                                  HTREEITEM insertAfter)
{
    TVINSERTSTRUCTW insertion{};
    insertion.hParent = parent;
    insertion.hInsertAfter = insertAfter;
    insertion.item.mask = TVIF_TEXT;
    insertion.item.pszText = const_cast<wchar_t*>(label.c_str());
    const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insertion));
    if (!item)
        throw std::runtime_error("The navigation tree refused an entry");
    CNavigationItemData& entry = m_entries[item] = {viewId, item};
    ShowStatus(entry);
    return entry;
}

bool CNavigationArea::DeleteEntry(HTREEITEM item)
{
    if (!m_entries.contains(item) || Related(TVGN_CHILD, item))
        return false;
    Send(TVM_DELETEITEM, 0, item);
    m_entries.erase(item);
    return true;
}

void CNavigationArea::DeleteChildEntries(HTREEITEM item)
{
    for (const HTREEITEM child : Children(item)) {
        DeleteChildEntries(child);
        DeleteEntry(child);
    }
}

// The records go first, so that the selection, which the tree moves from item to item, activates no view.
void CNavigationArea::DeleteAllEntries()
{
    m_entries.clear();
    Send(TVM_DELETEITEM, 0, TVI_ROOT);
}

CNavigationItemData* CNavigationArea::GetEntryData(HTREEITEM item)
{
    const auto found = m_entries.find(item);
    return found != m_entries.end() ? &found->second : nullptr;
}

CNavigationItemData* CNavigationArea::FindEntryByTag(std::wstring_view tag)
{
    return GetEntryData(FindItemByTag(tag));
}

HTREEITEM CNavigationArea::FindItemByTag(std::wstring_view tag)
{
    const auto found = std::ranges::find_if(m_entries, [&](const auto& entry) { return entry.second.tag == tag; });
    return found != m_entries.end() ? found->first : nullptr;
}

HTREEITEM CNavigationArea::FindItemByViewId(int viewId) const
{
    const auto found =
        std::ranges::find_if(m_entries, [&](const auto& entry) { return entry.second.viewId == viewId; });
    return found != m_entries.end() ? found->first : nullptr;
}

void CNavigationArea::SelectFirstEntry()
{
    Send(TVM_SELECTITEM, TVGN_CARET, Related(TVGN_ROOT));
}

bool CNavigationArea::SelectViewEntry(int viewId)
{
    const HTREEITEM item = FindItemByViewId(viewId);
    if (item)
        Send(TVM_SELECTITEM, TVGN_CARET, item);
    return item != nullptr;
}

void CNavigationArea::ExpandAll()
{
    for (const HTREEITEM item : Children(TVI_ROOT))
        Send(TVM_EXPAND, TVE_EXPAND, item);
    if (const HTREEITEM selected = Related(TVGN_CARET))
        Send(TVM_ENSUREVISIBLE, 0, selected);
}

void CNavigationArea::CollapseAll()
{
    for (const HTREEITEM item : Children(TVI_ROOT))
        Send(TVM_EXPAND, TVE_COLLAPSE, item);
}

int CNavigationArea::GetMaxAlertStatus() const
{
    int highest = 0;
    for (const auto& [item, entry] : m_entries) {
        if (!Parent(item))
            highest = std::max(highest, entry.alertStatus);
    }
    return highest;
}

int CNavigationArea::AddIcon(HICON icon)
{
    return ImageList_ReplaceIcon(m_images.get(), -1, icon);
}

void CNavigationArea::AttachImages()
{
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, m_iconsShown ? m_images.get() : nullptr);
}

void CNavigationArea::ShowStatus(const CNavigationItemData& entry)
{
    const bool known = entry.alertStatus >= 0 && entry.alertStatus < kStatusCount;
    TVITEMW item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = entry.item;
    item.iImage = item.iSelectedImage = m_statusImages[known ? entry.alertStatus : 0];
    Send(TVM_SETITEMW, 0, &item);
}

void CNavigationArea::ShowAlertIcons(bool show)
{
    if (std::exchange(m_iconsShown, show) == show)
        return;
    AttachImages();
    RefreshAlertIcons();
}

void CNavigationArea::RefreshAlertIcons()
{
    if (!m_iconsShown)
        return;
    for (const CNavigationItemData& entry : std::views::values(m_entries))
        ShowStatus(entry);
}

// An entry's status is the layout description's, so the status of the view is not written into it.
void CNavigationArea::OnViewAlertStatusChanged(int, int)
{
    RefreshAlertIcons();
}

void CNavigationArea::ResetAlertStatuses()
{
    for (CNavigationItemData& entry : std::views::values(m_entries)) {
        entry.alertStatus = 0;
        ShowStatus(entry);
    }
}

int CNavigationArea::GetItemAlertStatus(HTREEITEM item) const
{
    TVITEMW shown{};
    shown.mask = TVIF_IMAGE;
    shown.hItem = item;
    if (!item || !Send(TVM_GETITEMW, 0, &shown))
        return 0;
    for (const int status : {0, 1, 4, 5, 6, 2, 3}) {
        if (m_statusImages[status] == shown.iImage)
            return status;
    }
    return 0;
}

bool CNavigationArea::LeavesGroup(HTREEITEM from, HTREEITEM to) const
{
    const HTREEITEM root = Related(TVGN_ROOT);
    const HTREEITEM fromParent = Parent(from);
    const HTREEITEM toParent = Parent(to);
    if (to == root || (toParent == root && fromParent == root))
        return true;
    if (from == toParent || to == fromParent)
        return false;
    return !toParent || !fromParent || toParent != fromParent;
}

void CNavigationArea::PostGroupLeft(HTREEITEM from)
{
    const CNavigationItemData* group = GetEntryData(Parent(from) == Related(TVGN_ROOT) ? from : Parent(from));
    const IApplicationView* view = group ? m_controller.GetView(group->viewId) : nullptr;
    if (view && view->GetHwnd())
        PostMessageW(view->GetHwnd(), WM_GROUP_LEFT, 0, 0);
}

void CNavigationArea::OnSelectionChanged(HTREEITEM from, HTREEITEM to)
{
    SetFocus(Hwnd());
    if (LeavesGroup(from, to))
        PostGroupLeft(from);
    if (const CNavigationItemData* entry = GetEntryData(to))
        m_controller.ActivateView(entry->viewId);
}

void CNavigationArea::OnRightClick()
{
    TVHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(GetMessagePos()), GET_Y_LPARAM(GetMessagePos())};
    ScreenToClient(Hwnd(), &hit.pt);
    if (Send(TVM_HITTEST, 0, &hit))
        Send(TVM_SELECTITEM, TVGN_CARET, hit.hItem);
}

MessageResult CNavigationArea::OnMessage(const Message& message)
{
    if (message.IsReflectedNotification(TVN_SELCHANGEDW)) {
        const auto& change = message.Record<NMTREEVIEWW>();
        OnSelectionChanged(change.itemOld.hItem, change.itemNew.hItem);
        return 0;
    }
    if (message.IsReflectedNotification(NM_RCLICK)) {
        OnRightClick();
        return 0;
    }
    return DefaultReflection(Hwnd(), message);
}
