// The row of command buttons below the views, as an edit model fills it. A click comes back as a CActionEvent.
// Thread of the control.
#pragma once

#include "platform/Windows.h"

#include <string>

enum class EAlignment
{
    Right,
    Left,
};

class IActionArea
{
public:
    virtual ~IActionArea() = default;

    // Within its group the button added first is leftmost. False when the identifier is taken.
    virtual bool AddAction(int id, const std::wstring& caption, EAlignment alignment = EAlignment::Right) = 0;
    virtual bool RemoveAction(int id) = 0;
    virtual void RemoveAllActions() = 0;
    virtual void EnableAction(int id, bool enable) = 0;
    virtual void EnableAllActions(bool enable) = 0;
    virtual bool SetActionCaption(const std::wstring& caption, int id) = 0;

    // The button's window, or null.
    virtual HWND FindActionById(int id) const = 0;
    virtual HWND GetHwnd() const = 0;

    // The decoration at the left end is one or the other. The colour of the logo's top-left pixel is transparent; the
    // text is as high as the area allows, whatever the font says.
    virtual bool SetLogo(const std::wstring& path) = 0;
    virtual void SetInfoText(const std::wstring& text, const LOGFONTW& font, COLORREF colour) = 0;
};
