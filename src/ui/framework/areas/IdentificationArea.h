// The window behind IIdentificationArea. Thread of the control.
#pragma once

#include "platform/window/Dialog.h"
#include "platform/window/Gdi.h"
#include "ui/framework/areas/IIdentificationArea.h"
#include "ui/framework/areas/ItalicTextControl.h"

// A dialog with two pictures and three lines, the last of which can give way to a rich text. The
// left and right setters make the same calls on m_left and m_right: a handle goes to CopyPicture,
// a resource or file to LoadPicture. Both routes end in ShowPicture.
class CIdentificationArea : public CDialog, public IIdentificationArea
{
public:
    CIdentificationArea();

    // In pixels, and 0 until OnInitDialog has measured the dialog.
    int GetPreferredHeight() const { return m_preferredHeight; }

    void SetTitle(const std::wstring& text) override;
    void SetSubtitle(const std::wstring& text) override;
    void SetDescription(const std::wstring& text) override;
    void SetAdditionalInfo(const std::wstring& text, const std::wstring& italicPart) override;
    void SetLeftImage(HBITMAP bitmap) override { CopyPicture(m_left, bitmap); }
    // The id travels in the pointer that otherwise holds a path; without LR_LOADFROMFILE it is
    // taken as a resource.
    void SetLeftImageResource(unsigned resourceId) override { LoadPicture(m_left, MAKEINTRESOURCEW(resourceId), 0); }
    void SetLeftImageFile(const std::wstring& path) override { LoadPicture(m_left, path.c_str(), LR_LOADFROMFILE); }
    void SetRightImage(HBITMAP bitmap) override { CopyPicture(m_right, bitmap); }
    void SetRightImageResource(unsigned resourceId) override { LoadPicture(m_right, MAKEINTRESOURCEW(resourceId), 0); }
    void SetRightImageFile(const std::wstring& path) override { LoadPicture(m_right, path.c_str(), LR_LOADFROMFILE); }

protected:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

private:
    struct Picture
    {
        HWND window = nullptr;
        // Keeps the bitmap alive while the static control, which does not own it, draws from it.
        UniqueBitmap bitmap;
    };

    SIZE FittedSize(HBITMAP bitmap) const;
    void CopyPicture(Picture& picture, HBITMAP bitmap);
    void LoadPicture(Picture& picture, const wchar_t* name, UINT flags);
    void ShowPicture(Picture& picture, UniqueBitmap bitmap);
    void Layout();

    int m_preferredHeight = 0;
    Picture m_left;
    Picture m_right;
    // Has no window until SetAdditionalInfo creates one; Layout tests for that to choose the third
    // line.
    CItalicTextControl m_richText;
};
