/*
 * Shows one folder in a list view, lets the user move between folders and name a new one, and
 * reports selection and opening as events. Rows stand in the order of m_entries, so a row number
 * is also an index into it. Enter changes the folder and Refresh rereads it; both refill the rows
 * through ShowEntries. A renaming runs from CreateFolder, which sets m_newFolder, through the
 * label notifications to Rename, and ends with a posted kRenamed.
 */
#include "companions/filecontrols/FileList.h"

#include "base/system/Paths.h"
#include "base/text/Format.h"
#include "platform/window/ListView.h"

#include <shlwapi.h>

#include <algorithm>

namespace {

constexpr SIZE kFirstSize{300, 160};
constexpr UINT kRenamed = WM_APP;
constexpr int kFolderNameTries = 1000;

// So that a compare starts where the export went.
std::mutex g_lastFolderMutex;
// Shared by the lists of the whole module, which may live on different threads, hence the lock.
std::wstring g_lastFolder;

std::wstring LastFolder()
{
    const std::scoped_lock lock(g_lastFolderMutex);
    return g_lastFolder;
}

void RememberFolder(const std::wstring& folder)
{
    const std::scoped_lock lock(g_lastFolderMutex);
    g_lastFolder = folder;
}

// A fixed record of one entry. It holds its own path, so it stays valid for a listener after the
// list has gone on to another folder.
class CFileItem : public CComObject<Dual<IFileItem, kFileControlsLibrary>>
{
public:
    CFileItem(std::wstring path, bool isFolder) : m_path(std::move(path)), m_isFolder(isFolder) {}

    STDMETHODIMP get_Path(BSTR* path) override { return AnswerText(path, m_path); }
    STDMETHODIMP IsFolder(VARIANT_BOOL* isFolder) override
    {
        if (!isFolder)
            return E_POINTER;
        *isFolder = ToVariantBool(m_isFolder);
        return S_OK;
    }

    // The caller owns the string and has to free it.
    static HRESULT AnswerText(BSTR* result, const std::wstring& text)
    {
        if (!result)
            return E_POINTER;
        return (*result = SysAllocString(text.c_str())) ? S_OK : E_OUTOFMEMORY;
    }

private:
    const std::wstring m_path;
    const bool m_isFolder;
};

std::wstring SizeText(const FolderEntry& entry)
{
    // Stays empty for a folder, which gets a blank cell.
    wchar_t text[32]{};
    if (!entry.isFolder)
        StrFormatKBSizeW(static_cast<LONGLONG>(entry.size), text, static_cast<UINT>(std::size(text)));
    return text;
}

std::wstring DateText(const FILETIME& time)
{
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    // The entry's time is in UTC and is shown in the current time zone. A time that cannot be
    // converted gives a blank cell.
    if (!FileTimeToSystemTime(&time, &universal) || !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return {};
    return Format(L"%04u-%02u-%02u %02u:%02u", local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute);
}

// The name that it got; empty when the folder cannot be written to.
std::wstring MakeFolderIn(const std::wstring& parent)
{
    // Creating the folder is itself the test whether the name is free, so nobody can take it in
    // between. When "New folder" and "New folder (2)" exist, the third try makes "New folder (3)".
    for (int number = 1; number <= kFolderNameTries; ++number) {
        const std::wstring name = number == 1 ? L"New folder" : Format(L"New folder (%d)", number);
        if (CreateDirectoryW(CombinePath(parent, name).c_str(), nullptr))
            return name;
        // Only a name in use is worth another number; with missing rights, say, all the further
        // tries would fail as well.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    return {};
}

} // namespace

CFileList::CFileList()
{
    Describe({CLSID_FileList, kFileControlsLibrary, DIID_DFileListEvents}, kFirstSize);
}

HRESULT CFileList::put_Pattern(BSTR pattern)
{
    return CatchAsResult([&] {
        m_pattern = ToText(pattern);
        // Without a folder this does nothing, and the pattern waits for the next Enter.
        Refresh();
        return S_OK;
    });
}

HRESULT CFileList::get_Folder(BSTR* folder)
{
    return CFileItem::AnswerText(folder, m_folder);
}

HRESULT CFileList::put_Folder(BSTR folder)
{
    return CatchAsResult([&] {
        // A null string has length 0 too, so null and empty both start the search, which ends at
        // the first folder that can be listed. Before a folder was remembered, LastFolder is
        // empty, counts as relative and is passed over. A folder that was named gets no
        // substitute.
        const bool entered = SysStringLen(folder) > 0
                                 ? Enter(ToText(folder))
                                 : Enter(LastFolder()) || Enter(DocumentsFolder()) || Enter(GetInstallationPath());
        return entered ? S_OK : HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    });
}

HRESULT CFileList::put_AllowRenaming(VARIANT_BOOL allow)
{
    m_allowRenaming = allow;
    return S_OK;
}

HRESULT CFileList::CreateFolder(VARIANT_BOOL rename, VARIANT_BOOL* created)
{
    if (!created)
        return E_POINTER;
    return CatchAsResult([&] {
        const std::wstring name = m_folder.empty() ? L"" : MakeFolderIn(m_folder);
        *created = ToVariantBool(!name.empty());
        // A folder that could not be made is an answer and not an error: the caller sees it in
        // `created`.
        if (name.empty()) {
            MessageBeep(MB_ICONWARNING);
            return S_OK;
        }
        SetFocus(m_list.Hwnd()); // which also ends an earlier renaming
        Refresh(name);
        if (rename && m_allowRenaming) {
            // Set after Refresh, because ShowEntries clears it, and before the edit starts,
            // because LVN_BEGINLABELEDITW turns an edit down while it is empty.
            m_newFolder = name;
            ListView_EditLabel(m_list.Hwnd(), SelectedRow());
        }
        return S_OK;
    });
}

bool CFileList::Enter(const std::wstring& folder)
{
    // Nothing is changed until the new folder has been listed, so after a failure the old one
    // stays on view.
    auto entries = PathIsRelativeW(folder.c_str()) ? std::nullopt : ListFolder(folder, m_pattern);
    if (!entries)
        return false;
    m_folder = folder;
    m_entries = std::move(*entries);
    RememberFolder(m_folder);
    ShowEntries();
    // Comes last, so a listener that asks for the folder already gets the new one.
    Fire(kFolderChanged);
    return true;
}

void CFileList::Refresh(const std::wstring& nameToSelect)
{
    if (m_folder.empty())
        return;
    // A folder that can no longer be read shows as empty, but stays the current one.
    m_entries = ListFolder(m_folder, m_pattern).value_or(std::vector<FolderEntry>());
    ShowEntries();
    if (const auto entry = std::ranges::find(m_entries, nameToSelect, &FolderEntry::name); entry != m_entries.end()) {
        const auto row = static_cast<int>(entry - m_entries.begin());
        // Selecting the row makes the control send LVN_ITEMCHANGED, so listeners hear of the
        // selection while Refresh is still running.
        ListView_SetItemState(m_list.Hwnd(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(m_list.Hwnd(), row, FALSE);
    }
}

void CFileList::ShowEntries()
{
    // A refill withdraws the permission to rename, since the rows it was given for are gone.
    m_newFolder.clear();
    // Without this the list would repaint row by row; the second message has to follow, or it
    // would stay frozen.
    m_list.Send(WM_SETREDRAW, FALSE);
    m_list.Send(LVM_DELETEALLITEMS);
    for (const FolderEntry& entry : m_entries) {
        const std::wstring cells[] = {entry.name, SizeText(entry), DateText(entry.modified)};
        AppendListRow(m_list.Hwnd(), cells, 0, SystemImageOf(entry.name, entry.isFolder));
    }
    m_list.Send(WM_SETREDRAW, TRUE);
}

HWND CFileList::CreateContent()
{
    // The image list belongs to the system, and LVS_SHAREIMAGELISTS keeps the control from
    // destroying it. LVS_EDITLABELS allows editing in general; LVN_BEGINLABELEDITW narrows it down
    // to the new folder.
    if (!m_list.Create({WC_LISTVIEWW, Hwnd(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                            LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_EDITLABELS,
                        WS_EX_CLIENTEDGE}))
        return nullptr;
    const HWND list = m_list.Hwnd();
    // Has to come before the columns, whose widths are measured in this font.
    SetFont(list, DefaultGuiFont());
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    ListView_SetImageList(list, SystemImageList(), LVSIL_SMALL);
    AppendListColumn(list, L"Name", 0, LVCFMT_LEFT);
    AppendListColumn(list, L"Size", ListView_GetStringWidth(list, L"__000,000 KB__"), LVCFMT_RIGHT);
    AppendListColumn(list, L"Modified", ListView_GetStringWidth(list, L"__0000-00-00 00:00__"), LVCFMT_RIGHT);
    // A folder may have been set before there was a window; its entries appear now.
    ShowEntries();
    return list;
}

// The names get the width that is left, short of a scroll bar's.
void CFileList::Layout()
{
    const HWND list = m_list.Hwnd();
    const RECT client = ClientRect(Hwnd());
    const int taken = ListView_GetColumnWidth(list, 1) + ListView_GetColumnWidth(list, 2) +
                      GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE);
    // The names keep at least half the width. In a client area of 300 with 211 taken, 89 would be
    // left, so they get 150 and the row runs past the edge.
    ListView_SetColumnWidth(list, 0, std::max(Width(client) - taken, Width(client) / 2));
    PlaceWindow(list, client);
}

int CFileList::SelectedRow() const
{
    // The search begins before the first row and gives -1 when nothing is selected, which Report
    // and Open ignore.
    return ListView_GetNextItem(m_list.Hwnd(), -1, LVNI_SELECTED);
}

void CFileList::Report(EFileListEvent event, int row)
{
    // The row may be -1, as after a double click on the blank area.
    if (row < 0 || static_cast<size_t>(row) >= m_entries.size())
        return;
    const FolderEntry& entry = m_entries[row];
    const auto item = MakeComObject<CFileItem>(CombinePath(m_folder, entry.name), entry.isFolder);
    Fire(event, static_cast<IDispatch*>(item.get()));
}

void CFileList::Open(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= m_entries.size())
        return;
    const std::shared_ptr<CFileList> keepAlive = ShareComObject(this); // a listener may close the container
    // Entry and path are copied before the events, because a listener may change the folder and
    // with it m_entries and m_folder.
    const FolderEntry entry = m_entries[row];
    const std::wstring path = CombinePath(m_folder, entry.name);
    // Again, because the listener may have let the user type another name since the row was selected.
    Report(kItemSelected, row);
    Report(kItemActivated, row);
    // For a file the events are all that happens; opening it is up to the listener.
    if (entry.isFolder && !Enter(path))
        MessageBeep(MB_ICONWARNING);
}

// The list is in the middle of the edit, so it is refilled afterwards.
void CFileList::Rename(const wchar_t* name)
{
    // Cleared however the edit ends, so that the next one needs another CreateFolder.
    const std::wstring before = std::exchange(m_newFolder, {});
    const auto entry = std::ranges::find(m_entries, before, &FolderEntry::name);
    // The name is null when the user cancelled.
    if (!name || entry == m_entries.end())
        return;
    // With a separator in the name MoveFileW could move the folder elsewhere: "..\a" would put it
    // beside its parent.
    if (wcspbrk(name, L"\\/:") ||
        !MoveFileW(CombinePath(m_folder, before).c_str(), CombinePath(m_folder, name).c_str())) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    // The handler of kRenamed takes the name to select from here.
    entry->name = name;
    PostMessageW(Hwnd(), kRenamed, 0, 0);
}

MessageResult CFileList::OnListNotification(const Message& message)
{
    switch (message.Record<NMHDR>().code) {
    case LVN_ITEMCHANGED:
        // True only when the selected bit is newly set. With focused as 1 and selected as 2, going
        // from 1 to 3 leaves 2 and is reported; going from 2 to 3 leaves 0 and is not.
        if (const auto& change = message.Record<NMLISTVIEW>(); change.uNewState & ~change.uOldState & LVIS_SELECTED)
            Report(kItemSelected, change.iItem);
        return 0;
    case static_cast<UINT>(NM_DBLCLK):
        Open(message.Record<NMITEMACTIVATE>().iItem);
        return 0;
    case LVN_KEYDOWN:
        if (const WORD key = message.Record<NMLVKEYDOWN>().wVKey; key == VK_RETURN)
            Open(SelectedRow());
        else if (key == VK_BACK)
            Enter(ParentFolder(m_folder));
        else if (key == VK_F5)
            Refresh();
        return 0;
    case LVN_BEGINLABELEDITW:
        // A nonzero answer forbids the edit, so a click on the label of an existing entry does not
        // start one.
        return m_newFolder.empty();
    case LVN_ENDLABELEDITW:
        Rename(message.Record<NMLVDISPINFOW>().item.pszText);
        // Makes the control drop the typed text; the refill brings the new name.
        return FALSE;
    default:
        return kNotHandled;
    }
}

MessageResult CFileList::OnMessage(const Message& message)
{
    if (message.id == WM_NOTIFY && message.Record<NMHDR>().hwndFrom == m_list.Hwnd())
        return OnListNotification(message);
    if (message.id == WM_SIZE) {
        Layout();
    } else if (message.id == kRenamed && m_newFolder.empty()) {
        // Not reached when another renaming has begun since the message was posted, as a refill
        // would break it off.
        const int row = SelectedRow();
        // Passed as a copy, because Refresh replaces m_entries before it looks for the name.
        Refresh(row >= 0 ? std::wstring(m_entries.at(row).name) : L"");
    }
    return CFileControl::OnMessage(message);
}

MessageResult CFileList::CListView::OnMessage(const Message& message)
{
    // In a dialog Enter would go to the default button. Claiming this one key brings it here as
    // LVN_KEYDOWN, while Tab still moves the focus.
    if (message.id == WM_GETDLGCODE && message.wParam == VK_RETURN)
        return DLGC_WANTMESSAGE;
    return kNotHandled;
}
