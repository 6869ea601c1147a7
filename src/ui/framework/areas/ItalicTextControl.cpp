/*
 * Makes a read-only rich-edit control pass for a label with one italic part. Create comes first,
 * then Show sets the text and formats it by selecting ranges.
 */
#include "ui/framework/areas/ItalicTextControl.h"

#include "base/system/Paths.h"

#include <richedit.h>

bool CItalicTextControl::Create(HWND parent, const RECT& rect)
{
    // It stays loaded: other windows of the process may come to use its class.
    [[maybe_unused]] static const HMODULE library = LoadLibraryW((GetSystemFolder() + L"riched20.dll").c_str());
    return CWindow::Create({RICHEDIT_CLASSW, parent, WS_CHILD | WS_VISIBLE | ES_READONLY, 0, rect});
}

void CItalicTextControl::Show(const std::wstring& text, const std::wstring& italicPart)
{
    SetText(Hwnd(), text);
    // The range 0 to -1 is the whole text, so no italics carry over from the text before.
    SetItalic(0, -1, false);
    // In "Pump 12" the part "12" gives the range 5 to 7, the end being exclusive. An empty part
    // would be found at 0, hence the second test.
    if (const size_t start = text.find(italicPart); start != std::wstring::npos && !italicPart.empty())
        SetItalic(static_cast<LONG>(start), static_cast<LONG>(start + italicPart.size()), true);
}

void CItalicTextControl::SetItalic(LONG start, LONG end, bool italic)
{
    const CHARRANGE range{start, end};
    Send(EM_EXSETSEL, 0, &range);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_ITALIC;
    format.dwEffects = italic ? CFE_ITALIC : 0;
    Send(EM_SETCHARFORMAT, SCF_SELECTION, &format);
}

MessageResult CItalicTextControl::OnMessage(const Message& message)
{
    // Stops the control from showing its text cursor.
    if (message.id == WM_SETCURSOR)
        return TRUE;
    // Without the button press the control starts no selection.
    if (message.id == WM_LBUTTONDOWN)
        return 0;
    return kNotHandled;
}
