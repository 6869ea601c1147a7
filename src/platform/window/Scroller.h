// Scrolls the children of a window whose content is larger than its client area. The window hands it its messages.
#pragma once

#include "platform/window/Window.h"

class CScroller
{
public:
    explicit CScroller(const CWindow& window) : m_window(window) {}

    // Scrolls back to the origin. A scroll bar shows only while the content does not fit.
    void SetContentSize(SIZE size);

    POINT GetOffset() const { return {m_horizontal.offset, m_vertical.offset}; }

    // Takes the messages of the window's own scroll bars, the mouse wheel and WM_SIZE.
    MessageResult OnMessage(const Message& message);

private:
    struct Axis
    {
        int bar;
        int content = 0;
        int offset = 0;
        int wheelDelta = 0;
    };

    int Visible(const Axis& axis) const;
    void UpdateBars();
    void ScrollTo(Axis& axis, int offset);
    void OnScrollBar(Axis& axis, int request);
    void OnWheel(Axis& axis, int delta);

    const CWindow& m_window;
    Axis m_horizontal{SB_HORZ};
    Axis m_vertical{SB_VERT};
};
