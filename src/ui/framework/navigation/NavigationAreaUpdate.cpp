// The part of CNavigationArea that merges a new layout description into the tree on show.
#include "ui/framework/navigation/NavigationArea.h"

#include "base/errors/Guard.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/navigation/AlertMask.h"

#include <algorithm>

using namespace CGlobalUtilities;

namespace {

// When it is inserted, the group with this tag goes in front of the other groups; further groups
// are appended.
constexpr std::wstring_view kResourceBlockTag = L"589824";

// An update knows one condition more than the first layout does, and it outranks the others.
int ReadAlertStatus(const CXMLNode& entry)
{
    // This bit is tested before the common mapping, so it wins over the others: a mask of 0x11
    // gives 7, while 0x01 goes to AlertStatusOfMask.
    constexpr uint32_t kHighestBit = 0x10;
    constexpr int kHighestStatus = 7;

    const uint32_t mask = static_cast<unsigned long>(ToVariant(entry.Select(L"./@alertStatus").Text()));
    return mask & kHighestBit ? kHighestStatus : AlertStatusOfMask(mask);
}

} // namespace

void CNavigationArea::UpdateFromLayout(std::wstring_view layout)
{
    const CXMLNode document = LoadXMLDocument(layout);
    const std::vector<CXMLNode> entries =
        document.Select(L"//UILayoutDescription/NavigationArea").SelectAll(L"./Entry");
    for (const CXMLNode& entry : entries)
        MergeEntry(TVI_ROOT, entry);
    // The first root is exempt from the removal below, which starts at its children; without a
    // root there is nothing to clean up.
    const HTREEITEM root = Related(TVGN_ROOT);
    if (!root)
        return;

    // Tags are collected from entries at any depth of the document, so one set serves the whole
    // recursion.
    std::set<std::wstring> tags;
    for (const CXMLNode& tag : document.SelectAll(L"//Entry/@tag"))
        tags.insert(tag.Text());
    RemoveStaleEntries(root, tags);
    // New labels can break the alphabetical order inside a group, so the children of each group
    // are sorted again. The groups themselves keep their order.
    for (const HTREEITEM group : Children(root))
        Send(TVM_SORTCHILDREN, FALSE, group);
    if (!entries.empty())
        Guard([&] { ApplyMonitoredMarks(root, entries.front()); }, [] {});
}

// An entry that has moved to another parent keeps its place in the tree.
void CNavigationArea::MergeEntry(HTREEITEM parent, const CXMLNode& entry)
{
    // All attributes are read before the tree is touched, so an entry that throws here leaves its
    // own item as it was.
    const std::wstring tag = entry.Select(L"./@tag").Text();
    const int alertStatus = ReadAlertStatus(entry);
    const std::wstring label = entry.Select(L"./@label").Text();
    const int viewId = ToULong(entry.Select(L"./@assignedApplicationViewId").Text());

    CNavigationItemData* record = FindEntryByTag(tag);
    if (record) {
        SetItemText(record->item, label);
    } else {
        // Only a child of the first root is placed by tag. Other new items, a root included, are
        // inserted in sorted position.
        const HTREEITEM amongGroups = tag == kResourceBlockTag ? TVI_FIRST : TVI_LAST;
        record = &InsertEntry(viewId, label, parent, parent == Related(TVGN_ROOT) ? amongGroups : TVI_SORT);
    }
    *record = {viewId, record->item, alertStatus, tag};
    for (const CXMLNode& child : entry.Children())
        MergeEntry(record->item, child);
}

void CNavigationArea::RemoveStaleEntries(HTREEITEM parent, const std::set<std::wstring>& tags)
{
    // Children returns a list of its own, so items can be deleted while the loop runs.
    for (const HTREEITEM item : Children(parent)) {
        const CNavigationItemData* record = GetEntryData(item);
        if (!record)
            continue;
        if (tags.contains(record->tag)) {
            RemoveStaleEntries(item, tags);
            continue;
        }
        DeleteChildEntries(item);
        if (item == Related(TVGN_CARET)) {
            // The selection moves before the item goes: to the next sibling, else the previous
            // one, else the parent. The parent is never null here, so the search finds an heir. If
            // that heir is stale too, its own turn in the loop moves the selection on.
            const HTREEITEM heirs[] = {Related(TVGN_NEXT, item), Related(TVGN_PREVIOUS, item), parent};
            Send(TVM_SELECTITEM, TVGN_CARET, *std::ranges::find_if(heirs, std::identity()));
        }
        DeleteEntry(item);
    }
}

// Entries and items are paired by position.
void CNavigationArea::ApplyMonitoredMarks(HTREEITEM root, const CXMLNode& rootEntry)
{
    const std::vector<CXMLNode> entries = rootEntry.SelectAll(L"./Entry");
    const std::vector<HTREEITEM> items = Children(root);
    for (size_t index = 0; index < std::min(entries.size(), items.size()); ++index) {
        std::wstring label = GetItemText(items[index]);
        // Taking off an existing marker first keeps it from being put on twice. With an empty
        // marker this changes nothing.
        if (label.starts_with(m_monitoredMarker))
            label.erase(0, m_monitoredMarker.size());
        const bool monitored = ToULong(GetNodeValue(entries[index], L"./@Monitored")) != 0;
        SetItemText(items[index], monitored ? m_monitoredMarker + label : label);
    }
}

// The tree does not tell the length of a text, so the buffer grows until the text leaves room in it.
std::wstring CNavigationArea::GetItemText(HTREEITEM item) const
{
    for (int capacity = MAX_PATH;; capacity *= 2) {
        std::wstring buffer(capacity, L'\0');
        TVITEMW request{.mask = TVIF_TEXT, .hItem = item, .pszText = buffer.data(), .cchTextMax = capacity};
        Send(TVM_GETITEMW, 0, &request);
        // A text that fills the buffer may have been cut off, so it counts only if room is left:
        // 260 characters of buffer accept up to 258, and a text of 259 is read again with 520. It
        // is taken through pszText because the control may point that at its own storage.
        if (std::wstring text = request.pszText; text.size() + 1 < buffer.size())
            return text;
    }
}

void CNavigationArea::SetItemText(HTREEITEM item, const std::wstring& text)
{
    const TVITEMW request{.mask = TVIF_TEXT, .hItem = item, .pszText = const_cast<wchar_t*>(text.c_str())};
    // An unchanged label is not sent, which spares the tree a needless update.
    if (GetItemText(item) != text)
        Send(TVM_SETITEMW, 0, &request);
}

int CNavigationArea::CompareEntriesByTag(const CNavigationItemData& first, const CNavigationItemData& second)
{
    // Tags compare as numbers, so "9" comes before "10", which a text comparison would reverse.
    // Comparing instead of subtracting avoids unsigned wraparound.
    const uint32_t left = ToULong(first.tag);
    const uint32_t right = ToULong(second.tag);
    return left < right ? -1 : left > right ? 1 : 0;
}
