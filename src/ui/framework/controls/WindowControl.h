// The base of the controls that are one window and have no value: button, caption, static text and image.
// Thread of the control.
#pragma once

#include "ui/framework/controls/FdtControlBase.h"

class CWindowControl : public CFdtControlBase
{
public:
    void SetLabel(const std::wstring& label) override { SetText(Hwnd(), label); }
    void SetControlData(const CXMLNode& data) override { ReadLabel(data); }
    void UpdateEnabledState() override {}

    HWND Hwnd() const { return m_window.Hwnd(); }
    std::wstring GetText() const { return WindowText(Hwnd()); }

    // Takes the place of Create. The control counts as attached even when this fails.
    virtual bool AttachToWindow(HWND window)
    {
        SetAttached();
        return m_window.Subclass(window);
    }

protected:
    static constexpr int kNoAction = -1;

    using CFdtControlBase::CFdtControlBase;

    std::vector<HWND> GetWindows() const override { return {Hwnd()}; }

    // False when the control is attached, or the window cannot be made.
    bool CreateOwnWindow(const wchar_t* className, DWORD style)
    {
        if (IsAttached())
            return false;
        CreateChild(m_window, className, style, RectAt(0, 0, ControlSize().cx, ControlSize().cy));
        return Hwnd() != nullptr;
    }

private:
    CControlWindow m_window{*this};
};
