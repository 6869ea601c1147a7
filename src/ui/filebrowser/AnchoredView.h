// What the pages of compare and export have in common: the explorer's look, a bold heading, and items that follow the
// edges. Thread of the control.
#pragma once

#include "platform/window/Gdi.h"
#include "ui/filebrowser/LayoutManager.h"
#include "ui/framework/views/ApplicationViewBase.h"

class CAnchoredView : public CApplicationViewBase
{
protected:
    CAnchoredView(const DialogTemplate& dialog, int headingId) : CApplicationViewBase(dialog), m_headingId(headingId) {}
    ~CAnchoredView() override { Destroy(); }

    // A derived view calls both of these from its own, and measures the layout when its items are in place.
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

    std::wstring GetText(std::wstring_view key) const { return GetTextResource()->GetText(key); }
    void SetLabel(int id, std::wstring_view key) const { SetText(Item(id), GetText(key)); }
    void FillCombo(int id, std::span<const wchar_t* const> keys, size_t selected) const;
    static void UseExplorerTheme(HWND window);

    CLayoutManager m_layout{*this};

private:
    const int m_headingId;
    UniqueFont m_headingFont;
};
