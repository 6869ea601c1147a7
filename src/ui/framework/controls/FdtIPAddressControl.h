// An IPv4 address in four fields. A changed address is sent as dotted text when the focus leaves the control.
// The control factory does not build this control. Thread of the control.
#pragma once

#include "ui/framework/controls/FieldControl.h"

class CFdtIPAddressControl : public CFieldControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtIPAddressControl";

    CFdtIPAddressControl(int controlId, const ControlContext& context) : CFieldControl(controlId, context) {}

    std::wstring GetTypeName() const override { return kTypeName; }
    void Create() override { CreateRow(WC_IPADDRESSW, 0); }

private:
    void ApplyControlData(const CXMLNode& data) override;
    // A blank field counts as 0.
    std::wstring GetValueText() const override;
    MessageResult OnMessage(const Message& message) override;
    void OnKillFocus();

    // What ControlData showed or the control sent last.
    std::wstring m_knownValue = L"0.0.0.0";
};
