#include "ui/framework/controls/Separator.h"

#include "platform/window/Gdi.h"

void CSeparator::Place(HWND parent, const RECT& rect)
{
    if (!Hwnd())
        Create({WC_STATICW, parent, WS_CHILD | WS_VISIBLE});
    PlaceWindow(Hwnd(), rect);
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, FALSE);
}

MessageResult CSeparator::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_PAINT:
        Draw(CPaintDc(Hwnd()));
        return 0;
    case WM_PRINT:
    case WM_PRINTCLIENT:
        Draw(reinterpret_cast<HDC>(message.wParam));
        return 0;
    default:
        return kNotHandled;
    }
}

void CSeparator::Draw(HDC dc) const
{
    constexpr int kMargin = 2;

    const RECT client = ClientRect(Hwnd());
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT line = RectAt(kMargin, (Height(client) - 1) / 2, Width(client) - 2 * kMargin, 1);
    for (const int colour : {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}) {
        FillRect(dc, &line, GetSysColorBrush(colour));
        OffsetRect(&line, 0, 1);
    }
}
