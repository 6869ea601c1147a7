#include "ui/framework/controls/FdtComboBoxControl.h"

#include "ui/framework/controls/ControlDescription.h"

void CFdtComboBoxControl::Create()
{
    CreateRow(WC_COMBOBOXW, WS_VSCROLL | CBS_DROPDOWNLIST);
    CreateUnit();
}

void CFdtComboBoxControl::SetChoices(CChoiceCollection choices)
{
    m_choices = std::move(choices);
    Field().Send(CB_RESETCONTENT);
    for (const CChoice& choice : m_choices)
        Field().Send(CB_ADDSTRING, 0, choice.caption.c_str());
}

void CFdtComboBoxControl::ApplyControlData(const CXMLNode& data)
{
    // Refilling with the same entries would disturb a user who has the list open.
    if (data.Select(L".//ChoiceCollection")) {
        if (CChoiceCollection choices = ControlDescription::ReadChoices(data); choices != m_choices)
            SetChoices(std::move(choices));
    }
    const auto value = data.SelectText(L"./@value");
    Field().Send(CB_SETCURSEL, value ? m_choices.SelectByTag(*value) : CChoiceCollection::kNone);
    ReadRow(data);
    ReadEnabled(data);
    ReadVisible(data);
    ReadModified(data);
}

MessageResult CFdtComboBoxControl::OnMessage(const Message& message)
{
    if (message.IsReflectedCommand(CBN_SELCHANGE))
        OnSelChange();
    else if (message.IsReflectedCommand(CBN_DROPDOWN))
        OnDropDown();
    else
        return kNotHandled;
    return 0;
}

void CFdtComboBoxControl::OnSelChange()
{
    const auto index = static_cast<int>(Field().Send(CB_GETCURSEL));
    CComboBoxSetEvent event({Source(), m_choices.GetAt(index), index});
    Report(event);
}

// The height that a combo box is given includes its open list, and this one was created with that of the field alone.
void CFdtComboBoxControl::OnDropDown()
{
    constexpr int kVisibleEntries = 7;
    constexpr auto kSelectionField = static_cast<WPARAM>(-1);
    const auto entryHeight = static_cast<int>(Field().Send(CB_GETITEMHEIGHT, kSelectionField));
    SetWindowPos(Hwnd(), nullptr, 0, 0, Width(ScreenRect(Hwnd())), entryHeight * kVisibleEntries,
                 SWP_NOMOVE | SWP_NOZORDER);
}
