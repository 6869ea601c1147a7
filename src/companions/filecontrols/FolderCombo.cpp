/*
 * Fills a combo box with folders and turns a choice in it into a put_Folder call on the attached
 * file list. The box keeps no current folder of its own: ShowFolders asks the list where it is and
 * rebuilds the entries. It runs when the content is made, when a list is attached, when that list
 * reports a changed folder and when a choice was refused. m_folders holds the path behind each
 * entry and has to stay in step with the box.
 */
#include "companions/filecontrols/FolderCombo.h"

#include "companions/filecontrols/FolderListing.h"

#include <shlwapi.h>

#include <algorithm>

namespace {

constexpr SIZE kFirstSize{225, 22};
constexpr int kDroppedHeight = 300;
constexpr UINT kChosen = WM_APP;

// From the root down to the folder itself.
std::vector<std::wstring> WayTo(std::wstring folder)
{
    std::vector<std::wstring> way;
    // ParentFolder gives a root back unchanged, which ends the loop. C:\a\b yields C:\, C:\a and
    // C:\a\b, in this order.
    for (; !folder.empty() && (way.empty() || folder != way.front()); folder = ParentFolder(folder))
        way.insert(way.begin(), folder);
    return way;
}

std::vector<std::wstring> DriveRoots()
{
    std::vector<std::wstring> roots;
    const DWORD drives = GetLogicalDrives();
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        if (drives & 1u << (letter - L'A'))
            roots.push_back({letter, L':', L'\\'});
    }
    return roots;
}

} // namespace

CFolderCombo::CFolderCombo()
{
    Describe({CLSID_FolderCombo, kFileControlsLibrary}, kFirstSize);
}

HRESULT CFolderCombo::putref_List(IDispatch* list)
{
    return CatchAsResult([&] {
        // The old connection goes before m_list changes, so that no event of the former list is
        // taken for one of the new.
        m_listEvents.reset();
        m_list = list;
        if (m_list) {
            m_listEvents.emplace(ComPtr<IUnknown>(m_list), DIID_DFileListEvents, [this](DISPID event, const auto&) {
                if (event == kFolderChanged)
                    ShowFolders();
            });
        }
        ShowFolders();
        // An object that is no file list leaves m_list empty: the caller gets an error, and the
        // box shows just the documents and the drives. Null detaches the list and succeeds.
        return list && !m_list ? E_NOINTERFACE : S_OK;
    });
}

HRESULT CFolderCombo::GoUp()
{
    return CatchAsResult([this] { return m_list->put_Folder(ToBstr(ParentFolder(CurrentFolder()))); });
}

std::wstring CFolderCombo::CurrentFolder() const
{
    CBstr folder;
    if (m_list)
        m_list->get_Folder(folder.Out());
    return folder.Text();
}

HWND CFolderCombo::CreateContent()
{
    const HWND combo = MakeWindow({WC_COMBOBOXEXW, Hwnd(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0,
                                   RectAt(0, 0, kFirstSize.cx, kDroppedHeight)});
    SetFont(combo, DefaultGuiFont());
    SendMessageW(combo, CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(SystemImageList()));
    ShowFolders();
    return combo;
}

void CFolderCombo::ShowFolders()
{
    SendMessageW(Content(), CB_RESETCONTENT, 0, 0);
    m_folders.clear();
    if (const std::wstring documents = DocumentsFolder(); !documents.empty())
        AddFolder(documents, 0);

    const std::vector<std::wstring> way = WayTo(CurrentFolder());
    const auto isOnWay = [&](const std::wstring& root) {
        return !way.empty() && lstrcmpiW(root.c_str(), way.front().c_str()) == 0;
    };
    std::vector<std::wstring> roots = DriveRoots();
    if (!way.empty() && std::ranges::none_of(roots, isOnWay))
        roots.push_back(way.front()); // a network share
    for (const std::wstring& root : roots) {
        AddFolder(root, 0);
        if (!isOnWay(root))
            continue;
        for (size_t depth = 1; depth < way.size(); ++depth)
            AddFolder(way[depth], static_cast<int>(depth));
        SendMessageW(Content(), CB_SETCURSEL, m_folders.size() - 1, 0);
    }
}

void CFolderCombo::AddFolder(const std::wstring& path, int depth)
{
    std::wstring name = PathIsRootW(path.c_str()) ? path : PathFindFileNameW(path.c_str());
    const int image = SystemImageOf(path, true);
    const COMBOBOXEXITEMW item{.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT,
                               .iItem = -1,
                               .pszText = name.data(),
                               .iImage = image,
                               .iSelectedImage = image,
                               .iIndent = depth};
    SendMessageW(Content(), CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    m_folders.push_back(path);
}

// A drive that is not ready leaves the list, and so this box, where it was.
void CFolderCombo::OnChoice()
{
    // With nothing chosen the answer is -1, which as a size_t is beyond every index and fails the
    // test below.
    const auto chosen = static_cast<size_t>(SendMessageW(Content(), CB_GETCURSEL, 0, 0));
    if (m_list && chosen < m_folders.size() && FAILED(m_list->put_Folder(ToBstr(m_folders[chosen])))) {
        MessageBeep(MB_ICONWARNING);
        ShowFolders();
    }
}

// A combo box chooses its own height, and can be brought to another only through that of its field.
void CFolderCombo::Layout() const
{
    constexpr WPARAM kField = static_cast<WPARAM>(-1);
    const RECT client = ClientRect(Hwnd());
    PlaceWindow(Content(), RectAt(0, 0, Width(client), kDroppedHeight));
    const auto box = reinterpret_cast<HWND>(SendMessageW(Content(), CBEM_GETCOMBOCONTROL, 0, 0));
    // The field gets a known height first, so that what the box adds around it can be measured.
    // With icons of 16 and a box of 22 the border is 6, and a client height of 30 then gives a
    // field of 24.
    SendMessageW(Content(), CB_SETITEMHEIGHT, kField, kSmallIconSize);
    const int border = Height(ScreenRect(box)) - kSmallIconSize;
    SendMessageW(Content(), CB_SETITEMHEIGHT, kField, std::max(Height(client) - border, 1));
}

// Both notifications only post kChosen, so OnChoice runs after the box's own handling has
// returned. A kChosen that arrives while the list is open is passed over; closing the list posts
// another.
MessageResult CFolderCombo::OnMessage(const Message& message)
{
    // The entries are replaced only when the box has finished with its own, and not while the user walks its open list.
    if (message.IsCommand(CBN_SELCHANGE) || message.IsCommand(CBN_CLOSEUP))
        PostMessageW(Hwnd(), kChosen, 0, 0);
    else if (message.id == kChosen && !SendMessageW(Content(), CB_GETDROPPEDSTATE, 0, 0))
        OnChoice();
    else if (message.id == WM_SIZE)
        Layout();
    return CFileControl::OnMessage(message);
}
