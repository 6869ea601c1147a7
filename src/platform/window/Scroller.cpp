#include "platform/window/Scroller.h"

#include <algorithm>

namespace {

constexpr int kLinesPerContent = 100;
constexpr int kPagesPerContent = 10;
constexpr UINT kDefaultWheelLines = 3;

int Step(int content, int steps)
{
    return std::max(content / steps, 1);
}

} // namespace

void CScroller::SetContentSize(SIZE size)
{
    ScrollTo(m_horizontal, 0);
    ScrollTo(m_vertical, 0);
    m_horizontal.content = size.cx;
    m_vertical.content = size.cy;
    UpdateBars();
}

MessageResult CScroller::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_SIZE:
        UpdateBars();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (message.Sender())
            return kNotHandled;
        OnScrollBar(message.id == WM_HSCROLL ? m_horizontal : m_vertical, LOWORD(message.wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(m_vertical.content > Visible(m_vertical) ? m_vertical : m_horizontal,
                -GET_WHEEL_DELTA_WPARAM(message.wParam));
        return 0;
    case WM_MOUSEHWHEEL:
        OnWheel(m_horizontal, GET_WHEEL_DELTA_WPARAM(message.wParam));
        return 0;
    default:
        return kNotHandled;
    }
}

int CScroller::Visible(const Axis& axis) const
{
    const RECT client = ClientRect(m_window.Hwnd());
    return axis.bar == SB_HORZ ? Width(client) : Height(client);
}

// A bar that appears or goes resizes the client area, which brings this function back in through WM_SIZE.
void CScroller::UpdateBars()
{
    for (Axis* axis : {&m_horizontal, &m_vertical}) {
        const int last = std::max(axis->content - 1, 0);
        const SCROLLINFO range{sizeof range, SIF_RANGE | SIF_PAGE, 0, last, static_cast<UINT>(Visible(*axis)), 0, 0};
        SetScrollInfo(m_window.Hwnd(), axis->bar, &range, TRUE);
        ScrollTo(*axis, axis->offset);
    }
}

void CScroller::ScrollTo(Axis& axis, int offset)
{
    offset = std::clamp(offset, 0, std::max(axis.content - Visible(axis), 0));
    const int shift = axis.offset - offset;
    if (shift == 0)
        return;
    axis.offset = offset;
    SetScrollPos(m_window.Hwnd(), axis.bar, offset, TRUE);
    ScrollWindowEx(m_window.Hwnd(), axis.bar == SB_HORZ ? shift : 0, axis.bar == SB_VERT ? shift : 0, nullptr, nullptr,
                   nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void CScroller::OnScrollBar(Axis& axis, int request)
{
    SCROLLINFO thumb{sizeof thumb, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    switch (request) {
    case SB_LINEUP:
        return ScrollTo(axis, axis.offset - Step(axis.content, kLinesPerContent));
    case SB_LINEDOWN:
        return ScrollTo(axis, axis.offset + Step(axis.content, kLinesPerContent));
    case SB_PAGEUP:
        return ScrollTo(axis, axis.offset - Step(axis.content, kPagesPerContent));
    case SB_PAGEDOWN:
        return ScrollTo(axis, axis.offset + Step(axis.content, kPagesPerContent));
    case SB_TOP:
        return ScrollTo(axis, 0);
    case SB_BOTTOM:
        return ScrollTo(axis, axis.content);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        if (GetScrollInfo(m_window.Hwnd(), axis.bar, &thumb))
            ScrollTo(axis, thumb.nTrackPos);
        return;
    }
}

void CScroller::OnWheel(Axis& axis, int delta)
{
    UINT lines = kDefaultWheelLines;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int notch = lines == WHEEL_PAGESCROLL ? Step(axis.content, kPagesPerContent)
                                                : Step(axis.content, kLinesPerContent) * static_cast<int>(lines);
    axis.wheelDelta += delta;
    ScrollTo(axis, axis.offset + axis.wheelDelta / WHEEL_DELTA * notch);
    axis.wheelDelta %= WHEEL_DELTA;
}
