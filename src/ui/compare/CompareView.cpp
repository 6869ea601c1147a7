/*
 * Shows the outcome of a comparison in a report list that can be sorted. Activate empties the page
 * and starts a wait, Update writes the progress text only during that wait, and ShowResult or
 * ShowFailure ends it. The cell texts are also kept in m_rows, because the sort reads them there:
 * each list item carries the index of its row, and sorting moves the items but not the rows.
 */
#include "ui/compare/CompareView.h"

#include "platform/window/ListView.h"

namespace {

constexpr DialogItem kItems[] = {
    {CCompareView::kStatus, WC_STATICW, L"Compare Result:", WS_VISIBLE | WS_GROUP | SS_LEFT, 7, 7, 192, 8},
    {CCompareView::kList, WC_LISTVIEWW, L"",
     WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_ALIGNLEFT, 7, 19, 341, 239},
};
constexpr DialogTemplate kTemplate{
    WS_CHILD | DS_CONTROL | DS_SHELLFONT, WS_EX_CONTROLPARENT, 355, 265, L"MS Shell Dlg", kItems};

struct Column
{
    const wchar_t* key;
    int width;
    int alignment;
};

// The order must match that of the cells in ShowResult, since m_sortColumn serves as an index to
// both the header and a Row.
constexpr Column kColumns[] = {
    {L"LISTCOLUMN_NAME", 300, LVCFMT_LEFT},
    {L"LISTCOLUMN_UNIT", 80, LVCFMT_CENTER},
    {L"LISTCOLUMN_DATA_DATASET", 120, LVCFMT_RIGHT},
    {L"LISTCOLUMN_DATA_STOREDFILE", 120, LVCFMT_RIGHT},
};

} // namespace

CCompareView::CCompareView() : CAnchoredView(kTemplate, kStatus)
{
    m_layout.AddControl(kList, CLayoutManager::kAllEdges);
}

void CCompareView::OnInitDialog()
{
    CAnchoredView::OnInitDialog();
    m_layout.InitLayout();
    const HWND list = Item(kList);
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    UseExplorerTheme(list);
    for (const Column& column : kColumns)
        AppendListColumn(list, GetText(column.key), column.width, column.alignment);
}

void CCompareView::Activate()
{
    CAnchoredView::Activate();
    RemoveRows();
    SetText(Item(kStatus), L"");
    m_waiting = true;
}

// The notification does not say whose comparison runs, and that of another control must not cover our result.
void CCompareView::Update(ENotification kind, const std::wstring&)
{
    if (kind == ENotification::CompareStarted && m_waiting)
        SetLabel(kStatus, L"COMPARE_COMPARING");
}

void CCompareView::ShowResult(const std::vector<CXMLNode>& differences)
{
    m_waiting = false;
    RemoveRows();
    SetLabel(kStatus, differences.empty() ? L"COMPARE_NODIFFERENCE" : L"COMPARE_RESULT");
    // The source attribute goes under the data set and the destination under the stored file. If
    // an element without a name ends the loop, the rows before it stay in the list.
    for (const CXMLNode& difference : differences) {
        AddRow({difference.FindAttribute(L"name").value(), difference.Attribute(L"unit"),
                difference.Attribute(L"source"), difference.Attribute(L"destination")});
    }
}

void CCompareView::ShowFailure()
{
    m_waiting = false;
    // No text is needed here: the edit model has already passed the details to ShowDetail.
    SetText(Item(kStatus), L"");
}

void CCompareView::RemoveRows()
{
    ListView_DeleteAllItems(Item(kList));
    m_rows.clear();
    // Takes the arrow off the old column as well, so that new rows in their order of arrival do
    // not appear under a sorted header.
    SetSortColumn(kUnsorted, true);
}

void CCompareView::AddRow(Row row)
{
    // The size before push_back is the index that the row is about to get, 0 for the first. The
    // list is filled before the move, which may leave the row's texts empty.
    AppendListRow(Item(kList), row, static_cast<LPARAM>(m_rows.size()));
    m_rows.push_back(std::move(row));
}

void CCompareView::OnColumnClick(int column)
{
    // A new column starts ascending, and a repeated click reverses it. From the unsorted state,
    // clicks on column 1 give ascending, descending, ascending.
    SetSortColumn(column, column != m_sortColumn || !m_ascending);
    // The list hands CompareItems the data of two items, thus indexes to m_rows, and not their
    // positions on the screen.
    ListView_SortItems(Item(kList), CompareItems, this);
}

void CCompareView::SetSortColumn(int column, bool ascending)
{
    // Must run while m_sortColumn still names the old column, or its arrow would remain beside the
    // new one.
    SetSortArrow(0);
    m_sortColumn = column;
    m_ascending = ascending;
    SetSortArrow(ascending ? HDF_SORTUP : HDF_SORTDOWN);
}

void CCompareView::SetSortArrow(int arrow) const
{
    const HWND header = ListView_GetHeader(Item(kList));
    HDITEMW item{.mask = HDI_FORMAT};
    if (m_sortColumn == kUnsorted || !Header_GetItem(header, m_sortColumn, &item))
        return;
    // Only the arrow bits are exchanged; the others, such as the column's alignment, are written
    // back as they were read.
    item.fmt = (item.fmt & ~(HDF_SORTUP | HDF_SORTDOWN)) | arrow;
    Header_SetItem(header, m_sortColumn, &item);
}

// By code unit: "10" comes before "9", and "B" before "a".
int CALLBACK CCompareView::CompareItems(LPARAM first, LPARAM second, LPARAM view)
{
    const auto& self = *reinterpret_cast<const CCompareView*>(view);
    const int order = self.m_rows[first][self.m_sortColumn].compare(self.m_rows[second][self.m_sortColumn]);
    return self.m_ascending ? order : -order;
}

MessageResult CCompareView::OnMessage(const Message& message)
{
    if (!message.IsNotification(LVN_COLUMNCLICK) || message.Record<NMHDR>().idFrom != kList)
        return CAnchoredView::OnMessage(message);
    OnColumnClick(message.Record<NMLISTVIEW>().iSubItem);
    return 0;
}
