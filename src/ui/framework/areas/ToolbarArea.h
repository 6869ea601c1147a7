// The window behind IToolbarArea. Its parent reflects its commands back to it. Thread of the control.
#pragma once

#include "platform/window/Gdi.h"
#include "platform/window/Window.h"
#include "ui/framework/areas/IWindowVisibility.h"
#include "ui/framework/shell/IUIController.h"

#include <map>

class CToolbarArea : public CWindow, public IToolbarArea, public IWindowVisibility
{
public:
    CToolbarArea(IUIController& controller, const ITextResource& texts) : m_controller(controller), m_texts(texts) {}

    bool Create(HWND parent);
    int GetHeight() const { return m_height; }

    // Answers the tooltip's request, and says whether it had a text for it: an id that is not one of its buttons is
    // left to whoever else may know it. The text stays valid until the next request.
    bool GetToolTipText(NMTTDISPINFOW& request);

    int AddButton(int id, HICON icon, ECheckState kind, const std::wstring& text) override;
    int AddButtonFromResource(int id, WORD bitmapId, ECheckState kind, const std::wstring& text) override;
    int AddButtonFromFile(int id, const std::wstring& path, ECheckState kind, const std::wstring& text) override;
    bool AddSeparator() override;
    bool DeleteButton(int id) override;
    bool EnableButton(int id, bool enable) override;
    int AddImage(HICON icon) override;
    bool ChangeButtonImage(int id, int image) override;

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    int AddBitmap(const wchar_t* name, UINT flags);
    int AppendButton(int id, int image, ECheckState kind, const std::wstring& text);
    bool Append(int id, int image, BYTE state, BYTE style);
    void OnButtonClicked(int id);

    IUIController& m_controller;
    const ITextResource& m_texts;
    int m_height = 0;
    UniqueImageList m_images;
    std::map<int, std::wstring> m_toolTips;
    std::wstring m_shownToolTip;
};
