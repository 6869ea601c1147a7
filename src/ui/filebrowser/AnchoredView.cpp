/*
 * Gives its pages the explorer theme and a bold heading when the dialog is set up, and lays the
 * items out again on each WM_SIZE, after the base class has handled it.
 */
#include "ui/filebrowser/AnchoredView.h"

#include <uxtheme.h>

void CAnchoredView::FillCombo(int id, std::span<const wchar_t* const> keys, size_t selected) const
{
    // The combo copies the text, so the temporary string may end with the call.
    for (const wchar_t* key : keys)
        SendMessageW(Item(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetText(key).c_str()));
    SendMessageW(Item(id), CB_SETCURSEL, selected, 0);
}

void CAnchoredView::UseExplorerTheme(HWND window)
{
    SetWindowTheme(window, L"explorer", nullptr);
}

void CAnchoredView::OnInitDialog()
{
    CApplicationViewBase::OnInitDialog();
    UseExplorerTheme(Hwnd());

    LOGFONTW font{};
    // If the font cannot be read, the heading keeps its ordinary one.
    if (GetObjectW(DefaultGuiFont(), sizeof font, &font) != sizeof font)
        return;
    font.lfWeight = FW_BOLD;
    m_headingFont.reset(CreateFontIndirectW(&font));
    SetFont(Item(m_headingId), m_headingFont.get());
}

MessageResult CAnchoredView::OnMessage(const Message& message)
{
    if (message.id != WM_SIZE)
        return CApplicationViewBase::OnMessage(message);
    CApplicationViewBase::OnMessage(message);
    m_layout.UpdateLayout();
    return TRUE;
}
