/*
 * Ties a late-bound folder combo and file list to a name field, a type combo and a toolbar. During
 * setup the combo is linked to the list, which then gets its first folder and the pattern of the
 * chosen type. A file selected in the list puts its name into the name field, and that change is
 * raised to the edit model, which can ask GetSelectedPath for folder and name joined. The edit
 * model is optional and not owned.
 */
#include "ui/filebrowser/FileBrowseView.h"

#include "platform/com/Module.h"
#include "ui/filebrowser/Resources.h"
#include "ui/framework/DtmItems.h"

namespace {

struct ToolbarButton
{
    int command;
    int icon;
    const wchar_t* toolTipKey;
};

constexpr ToolbarButton kButtons[] = {
    {CFileBrowseView::kUpCommand, IDI_UP_ONE_LEVEL, L"TOOLTIP_UPONELEVEL"},
    {CFileBrowseView::kNewFolderCommand, IDI_NEW_FOLDER, L"TOOLTIP_NEWFOLDER"},
};

// Buttons of the usual height would not fit into their place beside the folder combo.
constexpr LPARAM kButtonPadding = MAKELPARAM(7, 3);
constexpr LPARAM kButtonSize = MAKELPARAM(23, 19);

// In C:\data\a.xml the last backslash is at 7, and the text from 8 on is a.xml. A path with no
// backslash, or with its only one at the start, gives an empty name.
std::wstring NameOf(const std::wstring& path)
{
    const size_t separator = path.rfind(L'\\');
    return separator != path.npos && separator > 0 ? path.substr(separator + 1) : L"";
}

} // namespace

CFileBrowseView::CFileBrowseView(const DialogTemplate& dialog, std::wstring titleKey, bool allowNewFolder)
    : CAnchoredView(dialog, kTitle), m_titleKey(std::move(titleKey)), m_allowNewFolder(allowNewFolder)
{
    using enum CLayoutManager::Anchor;
    // The folder label, the folder combo and the toolbar are not registered, so the layout does
    // not move them.
    m_layout.AddControl(kTitle, kLeft | kRight | kTop);
    m_layout.AddControl(kFileList, kAllEdges);
    m_layout.AddControl(kNameLabel, kLeft | kBottom);
    m_layout.AddControl(kTypeLabel, kLeft | kBottom);
    m_layout.AddControl(kName, kLeft | kRight | kBottom);
    m_layout.AddControl(kType, kLeft | kRight | kBottom);
}

// For "XML files (*.xml)" the parentheses are at 10 and 16, and the 5 characters from 11 on give
// *.xml. With either one missing, or in the wrong order, the pattern is *.* and shows all files.
std::wstring CFileBrowseView::PatternOf(std::wstring_view fileType)
{
    const size_t open = fileType.find(L'(');
    const size_t close = fileType.rfind(L')');
    const bool enclosed = close != fileType.npos && open < close;
    return std::wstring(enclosed ? fileType.substr(open + 1, close - open - 1) : L"*.*");
}

std::wstring CFileBrowseView::GetSelectedPath() const
{
    std::wstring folder = VariantText(m_fileList.Invoke(FileList::kFolder, DISPATCH_PROPERTYGET));
    folder.erase(folder.find_last_not_of(L'\\') + 1);
    return folder.empty() ? L"" : folder + L'\\' + WindowText(Item(kName));
}

void CFileBrowseView::OnInitDialog()
{
    CAnchoredView::OnInitDialog();
    // Connected before the list gets its first folder, so that no event raised by that is missed.
    ConnectEvents(kFileList, std::bind_front(&CFileBrowseView::OnFileListEvent, this));
    SetLabel(kTitle, m_titleKey);
    SetLabel(kFolderLabel, L"LABEL_SEARCH_IN");
    SetLabel(kNameLabel, L"LABEL_FILE_NAME");
    SetLabel(kTypeLabel, L"LABEL_FILE_TYPE");
    SetToolTip(Item(kName), GetText(L"TOOLTIP_FILENAME"));
    SetToolTip(Item(kType), GetText(L"TOOLTIP_FILETYPE"));
    m_nameEdit.SetTextResource(GetTextResource());
    if (!(WindowStyle(Item(kName)) & ES_READONLY))
        m_nameEdit.Subclass(Item(kName));

    // Without both controls the page keeps its labels but gets no file types, no toolbar and no
    // measured layout.
    if (!LinkFileControls())
        return;
    FillFileTypes();
    CreateToolbar();
    m_layout.InitLayout();
}

bool CFileBrowseView::LinkFileControls()
{
    if (!(m_folderCombo = {GetControl(kFolderCombo), FolderCombo::kInterface}) ||
        !(m_fileList = {GetControl(kFileList), FileList::kInterface}))
        return false;
    UseExplorerTheme(Item(kFileList));
    // A list that cannot show its first folder can still be taken to another.
    CatchAsResult([this] {
        // The combo must know the list before the list is given a folder, so that it can follow
        // from the first one on. An error in one of these steps skips the rest of them, but the
        // page is still set up.
        m_folderCombo.Invoke(FolderCombo::kFileList, DISPATCH_PROPERTYPUTREF, m_fileList.Get());
        if (m_allowNewFolder)
            m_fileList.Invoke(FileList::kAllowRenaming, DISPATCH_PROPERTYPUT, true);
        m_fileList.Invoke(FileList::kFolder, DISPATCH_PROPERTYPUT, ToVariant(L""));
        return S_OK;
    });
    return true;
}

void CFileBrowseView::FillFileTypes()
{
    constexpr const wchar_t* kTypeKeys[] = {L"FILEFILTER_XML", L"FILEFILTER_ALL"};
    FillCombo(kType, kTypeKeys, std::size(kTypeKeys) - 1);
    // Selecting an entry by message sends no CBN_SELCHANGE, so the first pattern has to be passed
    // to the list by hand.
    OnFileTypeChange();
}

void CFileBrowseView::OnFileTypeChange()
{
    CatchAsResult([this] {
        m_fileList.Invoke(FileList::kPattern, DISPATCH_PROPERTYPUT, ToVariant(PatternOf(WindowText(Item(kType)))));
        return S_OK;
    });
}

void CFileBrowseView::CreateToolbar()
{
    // The common control styles keep the toolbar within the placeholder's rectangle; by default it
    // would move to the top of the page and take its full width.
    const HWND toolbar = MakeWindow(
        {.className = TOOLBARCLASSNAMEW,
         .parent = Hwnd(),
         .style = WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE,
         .rect = RectInParent(Item(kToolbarPlace)),
         .id = kToolbar});
    // Kept in a member because the toolbar uses the image list without owning it.
    m_images = MakeSmallImageList();
    // Has to precede the first button, since it tells the toolbar which layout of TBBUTTON to
    // expect.
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(toolbar, TB_SETPADDING, 0, kButtonPadding);
    SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_images.get()));
    for (const ToolbarButton& row : kButtons) {
        if (row.command == kNewFolderCommand && !m_allowNewFolder)
            continue;
        // The list copies the icon, so the temporary may be destroyed at once. The returned index
        // is used rather than the row's, as a skipped button adds no image.
        const int image = ImageList_AddIcon(m_images.get(), LoadSmallIcon(ModuleInstance(), row.icon).get());
        const TBBUTTON button{.iBitmap = image, .idCommand = row.command, .fsState = TBSTATE_ENABLED, .iString = -1};
        SendMessageW(toolbar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
    }
    SendMessageW(toolbar, TB_SETBUTTONSIZE, 0, kButtonSize);
}

void CFileBrowseView::OnCommand(int command)
{
    if (command == kUpCommand)
        m_folderCombo.Invoke(FolderCombo::kGoUp, DISPATCH_METHOD);
    else if (command == kNewFolderCommand)
        m_fileList.Invoke(FileList::kCreateFolder, DISPATCH_METHOD, true);
}

void CFileBrowseView::OnToolTipText(NMTTDISPINFOW& request)
{
    for (const ToolbarButton& row : kButtons) {
        if (request.hdr.idFrom == static_cast<UINT_PTR>(row.command)) {
            // The tooltip reads the text after this method has returned, so it is kept in a member
            // and not in a local string.
            m_shownToolTip = GetText(row.toolTipKey);
            request.lpszText = m_shownToolTip.data();
        }
    }
}

void CFileBrowseView::OnFileListEvent(DISPID event, const CEventArguments& arguments)
{
    if (event != FileList::kItemSelectedEvent && event != FileList::kItemActivatedEvent)
        return;
    const _variant_t argument = arguments.Value(0);
    // Both kinds can be read through punkVal, because the pointers share a union and IDispatch
    // derives from IUnknown. Any other kind becomes a null item, which is ignored just as a folder
    // is.
    const bool isObject = argument.vt == VT_DISPATCH || argument.vt == VT_UNKNOWN;
    const CLateBound item(isObject ? argument.punkVal : nullptr, FileItem::kInterface);
    if (!item || static_cast<bool>(item.Invoke(FileItem::kIsFolder, DISPATCH_METHOD)))
        return;
    // An activation leaves the name field as it is. A selection writes to it, and the resulting
    // EN_CHANGE reaches OnMessage, which raises kNameChanged as if the user had typed.
    if (event == FileList::kItemActivatedEvent)
        Raise(kFileActivated);
    else
        SetText(Item(kName), NameOf(VariantText(item.Invoke(FileItem::kPath, DISPATCH_PROPERTYGET))));
}

void CFileBrowseView::Raise(int action)
{
    // The edit model may close the control while it handles the event. This reference keeps the
    // control alive until Raise returns.
    const ComPtr<IUnknown> control = GetController() ? GetController()->HoldControl() : nullptr;
    CActionEvent event({.actionId = action});
    if (m_editModel)
        m_editModel->HandleEvent(event);
}

MessageResult CFileBrowseView::OnMessage(const Message& message)
{
    if (message.IsNotification(TTN_GETDISPINFOW))
        OnToolTipText(message.Record<NMTTDISPINFOW>());
    else if (message.id != WM_COMMAND)
        return CAnchoredView::OnMessage(message);
    else if (message.IsCommand(EN_CHANGE) && message.CommandId() == kName)
        Raise(kNameChanged);
    else if (message.IsCommand(CBN_SELCHANGE) && message.CommandId() == kType)
        OnFileTypeChange();
    else if (message.IsCommand(BN_CLICKED))
        OnCommand(message.CommandId());
    // Every WM_COMMAND ends here, including those that matched no case, so the base class does not
    // see them.
    return 0;
}
