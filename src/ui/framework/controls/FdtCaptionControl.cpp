/*
 * Shows a bold label and gives the separator the width that the text leaves. Creation, a new label
 * and attachment each end in UpdateSeparator, because each can change the text or the window.
 */
#include "ui/framework/controls/FdtCaptionControl.h"

#include <algorithm>

void CFdtCaptionControl::Create()
{
    if (!CreateOwnWindow(WC_STATICW, kChildStyle | SS_ENDELLIPSIS))
        return;
    LOGFONTW bold{};
    GetObjectW(DefaultGuiFont(), sizeof bold, &bold);
    bold.lfWeight = FW_BOLD;
    m_font.reset(CreateFontIndirectW(&bold));
    SetFont(Hwnd(), m_font.get());
    UpdateSeparator();
}

void CFdtCaptionControl::SetLabel(const std::wstring& label)
{
    CWindowControl::SetLabel(label);
    UpdateSeparator();
}

bool CFdtCaptionControl::AttachToWindow(HWND window)
{
    const bool attached = CWindowControl::AttachToWindow(window);
    UpdateSeparator();
    return attached;
}

void CFdtCaptionControl::UpdateSeparator()
{
    if (!Hwnd())
        return;
    const std::wstring text = GetText();
    const CClientDc dc(Hwnd());
    const CSelection font(dc, WindowFont(Hwnd()));
    RECT rest = ClientRect(Hwnd());
    // The added space leaves a gap before the line. In a width of 400, a text of 120 starts the
    // line at 120, and one of 450 leaves it no width.
    rest.left = std::min(text.empty() ? 0 : TextExtent(dc, text + L' ').cx, rest.right);
    m_separator.Place(Hwnd(), rest);
}
