#include "ui/framework/controls/FdtOptionControl.h"

#include "ui/framework/GlobalUtilities.h"

void CFdtOptionControl::SetChoices(CChoiceCollection choices)
{
    m_choices = std::move(choices);
    if (m_choices.GetSelectedIndex() == CChoiceCollection::kNone)
        m_choices.SetSelectedIndex(0);
}

void CFdtOptionControl::Create()
{
    const RECT first = CreateLabelAndIcon();
    for (const CChoice& choice : m_choices) {
        CreateButton(first, choice.caption, BS_AUTORADIOBUTTON | (m_buttonTags.empty() ? WS_GROUP | WS_TABSTOP : 0));
        m_buttonTags.push_back(choice.tag);
    }
    SyncButtons();
}

void CFdtOptionControl::AttachToWindows(HWND label, HWND icon, const CChoiceCollection& choices)
{
    AttachLabelAndIcon(label, icon);
    m_choices = {};
    for (const CChoice& choice : choices) {
        // A window handle has 32 significant bits, also in a 64-bit process.
        const auto window = static_cast<HWND>(LongToHandle(choice.value));
        if (!IsWindow(window))
            continue;
        m_choices.Add(choice);
        AttachButton(window);
        m_buttonTags.push_back(choice.tag);
        SetText(window, choice.caption);
        if (SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED)
            m_choices.SelectByTag(choice.tag);
    }
}

void CFdtOptionControl::ApplyControlData(const CXMLNode& data)
{
    ReadToolTip(data, LabelWindow());
    ReadLabel(data);
    ReadAvailable(data);
    ReadSemanticError(data);
    ReadModified(data);
    m_choices.SelectByTag(CGlobalUtilities::GetNodeValue(data, L"./@value", m_choices.GetAt(0).tag));
    SyncButtons();
    ReadEnabled(data);
}

void CFdtOptionControl::SyncButtons() const
{
    for (size_t index = 0; index < m_buttonTags.size(); ++index)
        SetCheck(index, m_buttonTags[index] == GetValueText());
}

void CFdtOptionControl::OnButtonClicked(size_t index, bool checked)
{
    if (!checked || m_buttonTags[index] == GetValueText())
        return;
    m_choices.SelectByTag(m_buttonTags[index]);
    COptionSetEvent event({Source(), GetSelectedChoice()});
    Report(event);
}
