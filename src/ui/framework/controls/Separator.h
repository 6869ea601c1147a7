// A window that shows a horizontal etched line across its middle. Thread of the control.
#pragma once

#include "platform/window/Window.h"

class CSeparator : public CWindow
{
public:
    // Creates the window the first time.
    void Place(HWND parent, const RECT& rect);

private:
    MessageResult OnMessage(const Message& message) override;
    void Draw(HDC dc) const;
};
