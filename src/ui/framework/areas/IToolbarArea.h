// The band of picture buttons above the views, as an edit model fills it. A click comes back as a CActionEvent.
// Thread of the control.
#pragma once

#include "platform/Windows.h"
#include "ui/framework/events/UIEvents.h"

class IToolbarArea
{
public:
    static constexpr int kNoImage = -1;

    virtual ~IToolbarArea() = default;

    // These return the index of the button's picture, or kNoImage when nothing was added. The text is the tooltip. An
    // icon is copied; in a bitmap black is transparent. An unknown kind gives a push button that starts disabled.
    virtual int AddButton(int id, HICON icon, ECheckState kind, const std::wstring& text) = 0;
    virtual int AddButtonFromResource(int id, WORD bitmapId, ECheckState kind, const std::wstring& text) = 0;
    virtual int AddButtonFromFile(int id, const std::wstring& path, ECheckState kind, const std::wstring& text) = 0;

    virtual bool AddSeparator() = 0;
    virtual bool DeleteButton(int id) = 0;
    virtual bool EnableButton(int id, bool enable) = 0;

    // A further picture, for ChangeButtonImage.
    virtual int AddImage(HICON icon) = 0;
    virtual bool ChangeButtonImage(int id, int image) = 0;
};
