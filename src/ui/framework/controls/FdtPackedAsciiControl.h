// A text control into which only the 64 characters of packed ASCII can be typed; lower-case letters appear in upper
// case. Pasted text and ControlData are not filtered. Thread of the control.
#pragma once

#include "ui/framework/controls/FdtTextControl.h"

class CFdtPackedAsciiControl : public CFdtTextControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtPackedAsciiControl";

    using CFdtTextControl::CFdtTextControl;

    std::wstring GetTypeName() const override { return kTypeName; }
    void Create() override;
    bool AttachToWindows(HWND label, HWND icon, HWND field, HWND unit) override;

private:
    MessageResult OnMessage(const Message& message) override;
};
