/*
 * Lays out a white band with three lines of text between two pictures. The picture setters go
 * through CopyPicture or LoadPicture, which fit the bitmap to the band's height, and on to
 * ShowPicture, which hands it to the static control and calls Layout again, because the picture
 * widths decide where the lines start and end. The height is measured in OnInitDialog, so pictures
 * can be fitted only once the dialog exists.
 */
#include "ui/framework/areas/IdentificationArea.h"

namespace {

constexpr int kTitle = 108;
constexpr int kSubtitle = 110;
constexpr int kDescription = 109;

constexpr DWORD kLineStyle = WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX;
// Layout replaces these positions and widths. What stays in use is the height of 8 dialog units,
// which it reads back from the title and gives to all three lines.
constexpr DialogItem kItems[] = {
    {kTitle, WC_STATICW, L"", kLineStyle, 25, 7, 297, 8},
    {kSubtitle, WC_STATICW, L"", kLineStyle, 25, 17, 297, 8},
    {kDescription, WC_STATICW, L"", kLineStyle, 25, 27, 297, 8},
};
constexpr DialogTemplate kTemplate{WS_CHILD | WS_VISIBLE, 0, 351, 43, L"MS Shell Dlg", kItems};

constexpr int kMargin = 10;
constexpr int kLineGap = 4;
constexpr COLORREF kWhite = RGB(255, 255, 255);

HBRUSH BackgroundBrush()
{
    // A stock object, so it is not deleted after use.
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

} // namespace

CIdentificationArea::CIdentificationArea() : CDialog(kTemplate) {}

void CIdentificationArea::SetTitle(const std::wstring& text)
{
    SetText(Item(kTitle), text);
}

void CIdentificationArea::SetSubtitle(const std::wstring& text)
{
    SetText(Item(kSubtitle), text);
}

void CIdentificationArea::SetDescription(const std::wstring& text)
{
    SetText(Item(kDescription), text);
}

void CIdentificationArea::SetAdditionalInfo(const std::wstring& text, const std::wstring& italicPart)
{
    // The description supplies the rectangle and the font, so the rich text starts out looking
    // like the line it replaces.
    const HWND description = Item(kDescription);
    if (m_richText.Create(Hwnd(), RectInParent(description)))
        SetFont(m_richText.Hwnd(), WindowFont(description));
    m_richText.Show(text, italicPart);
    // Hidden, not destroyed: Layout places the rich text on the third line as soon as that has a
    // window.
    ShowWindow(description, SW_HIDE);
}

SIZE CIdentificationArea::FittedSize(HBITMAP bitmap) const
{
    // With a preferred height of 90 pixels a picture may be 90 - 2 * 10 = 70 high. A null or
    // unreadable bitmap counts as 0 by 0.
    return FitToHeight(BitmapSize(bitmap).value_or(SIZE{}), m_preferredHeight - 2 * kMargin);
}

void CIdentificationArea::CopyPicture(Picture& picture, HBITMAP bitmap)
{
    if (!bitmap)
        return;
    const SIZE size = FittedSize(bitmap);
    // The copy belongs to the picture, so the caller may delete the original at once.
    ShowPicture(picture, UniqueBitmap(static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, size.cx, size.cy, 0))));
}

// The first load measures, the second scales.
void CIdentificationArea::LoadPicture(Picture& picture, const wchar_t* name, UINT flags)
{
    // A DIB section keeps the colour format of the file or resource instead of converting it to
    // that of the display.
    flags |= LR_CREATEDIBSECTION;
    // The bitmap loaded for measuring lives until the end of this statement. When loading fails, a
    // null bitmap still goes to ShowPicture, which clears the picture shown before.
    ShowPicture(picture, LoadBitmapImage(name, flags, FittedSize(LoadBitmapImage(name, flags).get())));
}

void CIdentificationArea::ShowPicture(Picture& picture, UniqueBitmap bitmap)
{
    // The message returns the bitmap the control held until now. If that is our own,
    // picture.bitmap still owns it and it must not get a second owner below.
    const auto previous = reinterpret_cast<HBITMAP>(
        SendMessageW(picture.window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.get())));
    // The static control makes a copy of a bitmap with transparency, and leaves deleting it to us.
    const UniqueBitmap copy(previous != picture.bitmap.get() ? previous : nullptr);
    // This frees the old bitmap, so it has to come after STM_SETIMAGE, when the control no longer
    // uses it.
    picture.bitmap = std::move(bitmap);
    Layout();
}

void CIdentificationArea::Layout()
{
    const int width = Width(ClientRect(Hwnd()));
    const SIZE left = BitmapSize(m_left.bitmap.get()).value_or(SIZE{});
    const SIZE right = BitmapSize(m_right.bitmap.get()).value_or(SIZE{});
    PlaceWindow(m_left.window, RectAt(kMargin, kMargin, left.cx, left.cy));
    PlaceWindow(m_right.window, RectAt(width - kMargin - right.cx, kMargin, right.cx, right.cy));

    const int lineHeight = Height(ScreenRect(Item(kTitle)));
    // With a width of 500 and pictures 50 and 30 wide, the lines start at 50 + 20 = 70 and are 500
    // - 40 - 50 - 30 = 380 wide. They end at 450, one margin before the right picture at 460.
    RECT line = RectAt(left.cx + 2 * kMargin, kMargin, width - 4 * kMargin - left.cx - right.cx, lineHeight);
    for (const HWND window :
         {Item(kTitle), Item(kSubtitle), m_richText.Hwnd() ? m_richText.Hwnd() : Item(kDescription)}) {
        PlaceWindow(window, line);
        OffsetRect(&line, 0, lineHeight + kLineGap);
    }
}

void CIdentificationArea::OnInitDialog()
{
    for (Picture* picture : {&m_left, &m_right})
        picture->window = MakeWindow({WC_STATICW, Hwnd(), WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_BITMAP});
    // Read while the dialog still has the size from its template; a later resize does not change
    // the height that pictures are fitted to.
    m_preferredHeight = Height(ScreenRect(Hwnd()));
    Layout();
}

MessageResult CIdentificationArea::OnMessage(const Message& message)
{
    // A device context only for the two painting messages below; the other cases leave it unused.
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    switch (message.id) {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_ERASEBKGND: {
        const RECT client = ClientRect(Hwnd());
        FillRect(dc, &client, BackgroundBrush());
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
        // The static controls that hold the pictures keep their default colours.
        if (message.Sender() == m_left.window || message.Sender() == m_right.window)
            return kNotHandled;
        // The colour goes behind the characters and the returned brush fills the rest of the
        // control, so both have to be white.
        SetBkColor(dc, kWhite);
        return reinterpret_cast<LRESULT>(BackgroundBrush());
    default:
        return kNotHandled;
    }
}
