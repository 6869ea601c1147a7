/*
 * Runs a toolbar of picture buttons. The AddButton methods first put the picture into m_images,
 * then AppendButton records the tooltip and Append adds the button itself. A click returns as a
 * reflected command, from which OnButtonClicked builds a CActionEvent for the controller. Create
 * has to succeed first, because without a window pictures are refused and no button is added.
 */
#include "ui/framework/areas/ToolbarArea.h"

namespace {

constexpr size_t kMaxToolTipLength = 255;

} // namespace

bool CToolbarArea::Create(HWND parent)
{
    if (!CWindow::Create({TOOLBARCLASSNAMEW, parent,
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TBSTYLE_TOOLTIPS,
                          WS_EX_CONTROLPARENT}))
        return false;
    // Tells the control which layout of TBBUTTON we use; it must know this before the first button
    // is added.
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    m_height = Height(ScreenRect(Hwnd()));
    // It has chosen its height. Left to itself it would go on to move to the top of its parent.
    ModifyStyle(Hwnd(), 0, CCS_NORESIZE | CCS_NOPARENTALIGN);
    m_images = MakeSmallImageList();
    // The toolbar only uses the list. m_images owns it and has to keep it for as long as the
    // buttons are drawn.
    Send(TB_SETIMAGELIST, 0, m_images.get());
    return true;
}

bool CToolbarArea::GetToolTipText(NMTTDISPINFOW& request)
{
    const int id = static_cast<int>(request.hdr.idFrom);
    const auto text = m_toolTips.find(id);
    if (text == m_toolTips.end())
        return false;
    // The request takes only a pointer, so the text is kept in a member; a local string would be
    // gone before the tooltip is drawn. A disabled button gets the general text instead of its
    // own.
    m_shownToolTip = Send(TB_ISBUTTONENABLED, id) ? text->second : m_texts.GetText(EText::ButtonDisabled);
    // A null instance marks lpszText as a string and not a resource.
    request.hinst = nullptr;
    request.lpszText = m_shownToolTip.data();
    return true;
}

int CToolbarArea::AddButton(int id, HICON icon, ECheckState kind, const std::wstring& text)
{
    return AppendButton(id, AddImage(icon), kind, text);
}

int CToolbarArea::AddButtonFromResource(int id, WORD bitmapId, ECheckState kind, const std::wstring& text)
{
    return AppendButton(id, AddBitmap(MAKEINTRESOURCEW(bitmapId), LR_DEFAULTCOLOR), kind, text);
}

int CToolbarArea::AddButtonFromFile(int id, const std::wstring& path, ECheckState kind, const std::wstring& text)
{
    return AppendButton(id, AddBitmap(path.c_str(), LR_LOADFROMFILE), kind, text);
}

bool CToolbarArea::AddSeparator()
{
    return Append(0, kNoImage, 0, TBSTYLE_SEP);
}

bool CToolbarArea::DeleteButton(int id)
{
    m_toolTips.erase(id);
    // TB_DELETEBUTTON wants a position, not an id. The picture stays in m_images, so the indexes
    // handed out for other pictures remain valid.
    return Send(TB_DELETEBUTTON, Send(TB_COMMANDTOINDEX, id));
}

bool CToolbarArea::EnableButton(int id, bool enable)
{
    return Send(TB_ENABLEBUTTON, id, enable);
}

int CToolbarArea::AddImage(HICON icon)
{
    // The -1 appends the icon. On failure the function returns -1 too, which is kNoImage.
    return Hwnd() && icon ? ImageList_ReplaceIcon(m_images.get(), -1, icon) : kNoImage;
}

bool CToolbarArea::ChangeButtonImage(int id, int image)
{
    return Send(TB_CHANGEBITMAP, id, MAKELPARAM(image, 0));
}

int CToolbarArea::AddBitmap(const wchar_t* name, UINT flags)
{
    const UniqueBitmap bitmap = LoadBitmapImage(name, flags, {kSmallIconSize, kSmallIconSize});
    // The list copies the pixels, so the bitmap may be freed on return. It was loaded at the size
    // of one small icon, so it adds a single picture.
    return Hwnd() && bitmap ? ImageList_AddMasked(m_images.get(), bitmap.get(), RGB(0, 0, 0)) : kNoImage;
}

int CToolbarArea::AppendButton(int id, int image, ECheckState kind, const std::wstring& text)
{
    // Leaves before anything is recorded, so a failed picture leaves neither a tooltip nor a
    // button.
    if (image == kNoImage)
        return kNoImage;
    // A text of 300 characters is cut to 255 and ends up 258 long with the dots. An id used again
    // gets the new text.
    m_toolTips[id] = text.size() > kMaxToolTipLength ? text.substr(0, kMaxToolTipLength) + L"..." : text;
    if (kind == ECheckState::Checked || kind == ECheckState::Unchecked)
        Append(id, image, TBSTATE_ENABLED | (kind == ECheckState::Checked ? TBSTATE_CHECKED : 0), TBSTYLE_CHECK);
    else
        Append(id, image, kind == ECheckState::PushButton ? TBSTATE_ENABLED : 0, TBSTYLE_BUTTON);
    return image;
}

bool CToolbarArea::Append(int id, int image, BYTE state, BYTE style)
{
    TBBUTTON button{};
    button.iBitmap = image;
    button.idCommand = id;
    button.fsState = state;
    button.fsStyle = style;
    // No label; the 0 left by the initialisation would mean the first string of the toolbar.
    button.iString = -1;
    return Send(TB_ADDBUTTONSW, 1, &button);
}

void CToolbarArea::OnButtonClicked(int id)
{
    TBBUTTON button{};
    // A check button has already changed over when its command arrives, so the state read here is
    // the new one.
    Send(TB_GETBUTTON, Send(TB_COMMANDTOINDEX, id), &button);
    CActionEvent event({.actionId = id});
    // For a push button the event keeps its initial checkState.
    if (button.fsStyle & TBSTYLE_CHECK)
        event.checkState = button.fsState & TBSTATE_CHECKED ? ECheckState::Checked : ECheckState::Unchecked;
    m_controller.HandleEvent(event);
}

MessageResult CToolbarArea::OnMessage(const Message& message)
{
    // Toolbar commands carry 0 as their notification code, which is the value of BN_CLICKED.
    if (message.IsReflectedCommand(BN_CLICKED)) {
        OnButtonClicked(message.CommandId());
        return 0;
    }
    return DefaultReflection(Hwnd(), message);
}
