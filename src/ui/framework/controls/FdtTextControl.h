// A value as one line of text. It is validated while the user types, and sent, valid or not, on Enter or when the focus
// leaves. Thread of the control.
#pragma once

#include "ui/framework/controls/FieldControl.h"

class CFdtTextControl : public CFieldControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtTextControl";

    CFdtTextControl(int controlId, const ControlContext& context) : CFieldControl(controlId, context) {}

    std::wstring GetTypeName() const override { return kTypeName; }
    void Create() override;
    // Never throws: a bad attribute ends the update silently.
    void SetControlData(const CXMLNode& data) override;
    // Read-only and never disabled, so that the value can still be copied.
    void EnableEditor(bool enable) override { Field().Send(EM_SETREADONLY, !enable); }
    bool AttachToWindows(HWND label, HWND icon, HWND field, HWND unit) override;

    // Limits typing, and cuts the present text. A negative length is ignored.
    void SetStringLength(int length);

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    void ApplyControlData(const CXMLNode& data) override;
    void ApplyStringLength();
    void SendValue();

    std::optional<size_t> m_stringLength;
};
