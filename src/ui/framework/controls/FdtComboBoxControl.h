// A value that is picked from a drop-down list. ControlData names the entry by its tag and may bring a new list.
// Thread of the control.
#pragma once

#include "ui/framework/controls/FieldControl.h"

class CFdtComboBoxControl : public CFieldControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtComboBoxControl";

    CFdtComboBoxControl(int controlId, const ControlContext& context) : CFieldControl(controlId, context) {}

    std::wstring GetTypeName() const override { return kTypeName; }
    void Create() override;
    // Also the windows that the control was attached to.
    void Destroy() override { DestroyWindows(); }

    // Once the field exists. Nothing is selected afterwards.
    void SetChoices(CChoiceCollection choices);

private:
    void ApplyControlData(const CXMLNode& data) override;
    MessageResult OnMessage(const Message& message) override;
    void OnSelChange();
    void OnDropDown();

    CChoiceCollection m_choices;
};
