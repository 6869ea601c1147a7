// A heading: a bold label, and a line that fills the rest of the control's width. Thread of the control.
#pragma once

#include "platform/window/Gdi.h"
#include "ui/framework/controls/Separator.h"
#include "ui/framework/controls/WindowControl.h"

class CFdtCaptionControl : public CWindowControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtCaptionControl";

    CFdtCaptionControl(int controlId, const ControlContext& context) : CWindowControl(controlId, context, kSize) {}

    std::wstring GetTypeName() const override { return kTypeName; }
    void Create() override;
    void SetLabel(const std::wstring& label) override;
    // The window keeps its font.
    bool AttachToWindow(HWND window) override;

private:
    static constexpr SIZE kSize{400, 20};

    void UpdateSeparator();

    UniqueFont m_font;
    CSeparator m_separator;
};
