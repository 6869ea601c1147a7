// The window behind IActionArea. Thread of the control.
#pragma once

#include "platform/window/Dialog.h"
#include "platform/window/Gdi.h"
#include "ui/framework/areas/IWindowVisibility.h"
#include "ui/framework/shell/IUIController.h"

#include <vector>

// A dialog that keeps a vector of button entries, each tying a button's window to its id and
// alignment, and one decoration at a time. The public calls and the message handlers work on the
// same entries. The controller is held by reference, so it must outlive the dialog.
class CActionArea : public CDialog, public IActionArea, public IWindowVisibility
{
public:
    explicit CActionArea(IUIController& controller);

    int GetHeight() const { return m_height; }

    bool AddAction(int id, const std::wstring& caption, EAlignment alignment) override;
    bool RemoveAction(int id) override;
    void RemoveAllActions() override;
    void EnableAction(int id, bool enable) override;
    void EnableAllActions(bool enable) override;
    bool SetActionCaption(const std::wstring& caption, int id) override;
    HWND FindActionById(int id) const override;
    HWND GetHwnd() const override { return Hwnd(); }
    bool SetLogo(const std::wstring& path) override;
    void SetInfoText(const std::wstring& text, const LOGFONTW& font, COLORREF colour) override;

protected:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

private:
    struct ActionEntry
    {
        HWND button;
        int id;
        EAlignment alignment;
    };

    // A logo on its transparent colour, or a text in its font and colour.
    struct Decoration
    {
        SIZE size = {};
        COLORREF colour = 0;
        // Owned here together with the font, so assigning a new decoration frees the logo and font
        // of the one before it.
        UniqueBitmap logo = {};
        UniqueFont font = {};
        std::wstring text = {};
    };

    int ContentHeight() const;
    void Decorate(Decoration decoration);
    void Layout();
    void Paint() const;
    void OnButtonClicked(HWND button);

    IUIController& m_controller;
    // GetHeight returns this as it stands, so a caller that asks before it has been set gets 0.
    int m_height = 0;
    std::vector<ActionEntry> m_entries;
    Decoration m_decoration;
};
