// A line of text of which one part is in italics: a rich-edit control that behaves like a label. Thread of the control.
#pragma once

#include "platform/window/Window.h"

class CItalicTextControl : public CWindow
{
public:
    bool Create(HWND parent, const RECT& rect);
    void Show(const std::wstring& text, const std::wstring& italicPart);

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    void SetItalic(LONG start, LONG end, bool italic);
};
