#include "platform/window/ListView.h"

void AppendListColumn(HWND list, std::wstring title, int width, int alignment)
{
    const LVCOLUMNW column{
        .mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, .fmt = alignment, .cx = width, .pszText = title.data()};
    ListView_InsertColumn(list, Header_GetItemCount(ListView_GetHeader(list)), &column);
}

void AppendListRow(HWND list, std::span<const std::wstring> cells, LPARAM data, int image)
{
    const LVITEMW item{
        .mask = LVIF_PARAM | LVIF_IMAGE, .iItem = ListView_GetItemCount(list), .iImage = image, .lParam = data};
    const int row = ListView_InsertItem(list, &item);
    for (size_t column = 0; column < cells.size(); ++column)
        ListView_SetItemText(list, row, static_cast<int>(column), const_cast<wchar_t*>(cells[column].c_str()));
}
