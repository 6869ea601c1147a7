// A push button. A click raises an action with the button's tag. Thread of the control.
#pragma once

#include "ui/framework/controls/WindowControl.h"

class CFdtButtonControl : public CWindowControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtButtonControl";

    CFdtButtonControl(int controlId, const ControlContext& context) : CWindowControl(controlId, context, kSize) {}

    std::wstring GetTypeName() const override { return kTypeName; }
    void Create() override { CreateOwnWindow(WC_BUTTONW, kChildStyle | WS_TABSTOP | BS_MULTILINE); }
    void SetControlData(const CXMLNode& data) override;
    void UpdateEnabledState() override { EnableWindow(Hwnd(), IsEditable()); }

    // A layout description cannot set it: its buttons are told apart by their tags.
    void SetActionId(int actionId) { m_actionId = actionId; }

private:
    static constexpr SIZE kSize{150, 28};

    MessageResult OnMessage(const Message& message) override;

    int m_actionId = kNoAction;
};
