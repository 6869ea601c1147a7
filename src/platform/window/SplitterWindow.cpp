#include "platform/window/SplitterWindow.h"

#include "platform/window/Gdi.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBarWidth = 6;
constexpr WindowClass kSplitterClass{.name = L"WTL_SplitterWindow", .style = CS_DBLCLKS};

} // namespace

bool CSplitterWindow::Create(HWND parent)
{
    return CWindow::Create({.className = RegisterWindowClass(kSplitterClass),
                            .parent = parent,
                            .exStyle = WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE});
}

void CSplitterWindow::SetPane(EPane pane, HWND window)
{
    m_panes[static_cast<size_t>(pane)] = window;
    Layout();
}

void CSplitterWindow::SetSinglePane(std::optional<EPane> pane)
{
    m_singlePane = pane;
    for (const EPane side : {EPane::Left, EPane::Right})
        ShowWindow(GetPane(side), pane.value_or(side) == side ? SW_SHOW : SW_HIDE);
    Layout();
}

void CSplitterWindow::SetPosition(int position)
{
    const bool middle = position == kMiddle || Range() == 0;
    m_share = middle ? 0.5 : std::clamp(static_cast<double>(position) / Range(), 0.0, 1.0);
    Layout();
}

int CSplitterWindow::GetPosition() const
{
    return static_cast<int>(std::lround(m_share * Range()));
}

int CSplitterWindow::Range() const
{
    return std::max(Width(ClientRect(Hwnd())) - kBarWidth, 0);
}

RECT CSplitterWindow::BarAt(int position) const
{
    return RectAt(position, 0, kBarWidth, Height(ClientRect(Hwnd())));
}

bool CSplitterWindow::IsOverBar(POINT point) const
{
    const RECT bar = BarAt(GetPosition());
    return !m_singlePane && PtInRect(&bar, point);
}

void CSplitterWindow::Layout()
{
    if (!Hwnd())
        return;
    const RECT client = ClientRect(Hwnd());
    if (m_singlePane) {
        PlaceWindow(GetPane(*m_singlePane), client);
    } else {
        const RECT bar = BarAt(GetPosition());
        PlaceWindow(GetPane(EPane::Left), {0, 0, bar.left, client.bottom});
        PlaceWindow(GetPane(EPane::Right), {bar.right, 0, client.right, client.bottom});
    }
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CSplitterWindow::Paint()
{
    const CPaintDc dc(Hwnd());
    RECT bar = BarAt(GetPosition());
    if (!m_singlePane)
        DrawEdge(dc, &bar, EDGE_RAISED, BF_LEFT | BF_RIGHT | BF_MIDDLE);
}

// The outline crosses the panes, so it is drawn through a context that does not clip them.
void CSplitterWindow::InvertOutline() const
{
    const HDC dc = GetDCEx(Hwnd(), nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    const RECT outline = BarAt(m_drag->position);
    InvertRect(dc, &outline);
    ReleaseDC(Hwnd(), dc);
}

MessageResult CSplitterWindow::OnMouse(UINT id, POINT point)
{
    if (m_drag && id == WM_MOUSEMOVE) {
        InvertOutline();
        m_drag->position = std::clamp<int>(point.x - m_drag->grip, 0, Range());
        InvertOutline();
    } else if (m_drag && id == WM_LBUTTONUP) {
        const int position = m_drag->position;
        ReleaseCapture();
        SetPosition(position);
    } else if (!m_drag && id == WM_LBUTTONDOWN && IsOverBar(point)) {
        SetCapture(Hwnd());
        m_drag = Drag{static_cast<int>(point.x) - GetPosition(), GetPosition()};
        InvertOutline();
    } else if (id == WM_LBUTTONDBLCLK && IsOverBar(point)) {
        SetPosition(kMiddle);
    }
    return 0;
}

MessageResult CSplitterWindow::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETFOCUS:
        if (m_singlePane && GetPane(*m_singlePane))
            SetFocus(GetPane(*m_singlePane));
        return 0;
    case WM_SETCURSOR: {
        POINT point{GET_X_LPARAM(GetMessagePos()), GET_Y_LPARAM(GetMessagePos())};
        ScreenToClient(Hwnd(), &point);
        if (reinterpret_cast<HWND>(message.wParam) != Hwnd() || !IsOverBar(point))
            return kNotHandled;
        SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    case WM_CAPTURECHANGED:
        if (m_drag)
            InvertOutline();
        m_drag.reset();
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return OnMouse(message.id, {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)});
    default:
        return kNotHandled;
    }
}
