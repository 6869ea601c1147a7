// A note between the controls. It wraps within its width and is cut off at its height. Thread of the control.
#pragma once

#include "ui/framework/controls/WindowControl.h"

class CFdtStaticTextControl : public CWindowControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtStaticTextControl";

    CFdtStaticTextControl(int controlId, const ControlContext& context) : CWindowControl(controlId, context, kSize) {}

    std::wstring GetTypeName() const override { return kTypeName; }
    void Create() override { CreateOwnWindow(WC_STATICW, kChildStyle); }

private:
    static constexpr SIZE kSize{400, 20};
};
