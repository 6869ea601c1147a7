// A value that is one of a few choices, as a column of radio buttons. The control factory does not build this control,
// and ControlData brings it no choices: both are its creator's business. Thread of the control.
#pragma once

#include "ui/framework/controls/ButtonColumnControl.h"

class CFdtOptionControl : public CButtonColumnControl
{
public:
    static constexpr wchar_t kTypeName[] = L"FdtOptionControl";

    CFdtOptionControl(int controlId, const ControlContext& context) : CButtonColumnControl(controlId, context) {}

    std::wstring GetTypeName() const override { return kTypeName; }

    // Before Create; later it changes no button. A list without a selection gets its first choice selected.
    void SetChoices(CChoiceCollection choices);
    void Create() override;
    // Takes the place of both. The value of a choice is the handle of its radio button; one without is left out.
    void AttachToWindows(HWND label, HWND icon, const CChoiceCollection& choices);

    CChoice GetSelectedChoice() const { return m_choices.GetSelectedChoice(); }

private:
    void ApplyControlData(const CXMLNode& data) override;
    std::wstring GetValueText() const override { return m_choices.GetSelectedChoice().tag; }
    void OnButtonClicked(size_t index, bool checked) override;
    void SyncButtons() const;

    CChoiceCollection m_choices;
    std::vector<std::wstring> m_buttonTags;
};
