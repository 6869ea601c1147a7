#include "ui/framework/controls/ValueControl.h"

#include "base/AutoFlag.h"
#include "platform/window/Gdi.h"
#include "ui/framework/SharedIcons.h"
#include "ui/framework/validators/ValidatorFactory.h"

#include <algorithm>
#include <utility>

namespace {

struct StateRow
{
    EAlertStatus status;
    EIcon icon;
    std::optional<EText> text;
};

constexpr StateRow kStates[] = {
    {EAlertStatus::Normal, EIcon::Normal, std::nullopt},
    {EAlertStatus::Modified, EIcon::Modified, EText::ValueModified},
    {EAlertStatus::Invalid, EIcon::Invalid, std::nullopt},
    {EAlertStatus::Refreshing, EIcon::Communicating, EText::ValueRefreshing},
    {EAlertStatus::NotAvailable, EIcon::NotAvailable, EText::ValueNotAvailable},
};

const ITextResource* TextsOf(const ControlContext& context)
{
    return context.controller ? context.controller->GetTextResource() : nullptr;
}

void SetStateIcon(const CWindow& window, EIcon icon)
{
    window.Send(STM_SETICON, reinterpret_cast<WPARAM>(CSharedIcons::GetIcon(icon)));
}

} // namespace

// In the default font of the device context, which is somewhat larger than that of the label.
void CValueControl::SetLabelLines(int lines)
{
    if (lines > 1)
        m_labelHeight = LimitCoordinate(int64_t{lines} * TextExtent(CClientDc(Context().view.GetHwnd()), L"(").cy);
}

RECT CValueControl::CreateLabelAndIcon()
{
    const int labelWidth = Context().labelWidth;
    CreateChild(m_label, WC_STATICW, kChildStyle, RectAt(0, 0, labelWidth, m_labelHeight));
    CreateChild(m_icon, WC_STATICW, WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_ICON,
                RectAt(labelWidth, 0, kSmallIconSize, kSmallIconSize));
    SetStateIcon(m_icon, EIcon::Normal);
    return RectAt(labelWidth + kSmallIconSize + kGap, 0, ControlSize().cx, ControlSize().cy);
}

void CValueControl::AttachLabelAndIcon(HWND label, HWND icon)
{
    SetAttached();
    m_label.Subclass(label);
    // Without this style the icon gets no mouse messages, and so no tooltip.
    if (m_icon.Subclass(icon))
        ModifyStyle(icon, 0, SS_NOTIFY);
}

void CValueControl::UpdateEnabledState()
{
    if (!m_alwaysDisabled)
        EnableEditor(IsEditable());
}

void CValueControl::SetControlData(const CXMLNode& data)
{
    const CAutoFlag applying(m_applyingData);
    ApplyControlData(data);
    ShowState();
}

void CValueControl::ReadValidator(const CXMLNode& element)
{
    SetValidator(CValidatorFactory::Instance().CreateValidator(element, TextsOf(Context())));
}

void CValueControl::ReadAvailable(const CXMLNode& data)
{
    m_available = data.SelectText(L"./@available") != L"0";
}

void CValueControl::ReadModified(const CXMLNode& data)
{
    m_modified = data.SelectText(L"./@modified") == L"1";
}

void CValueControl::ReadRefreshing(const CXMLNode& data)
{
    m_refreshing = data.SelectText(L"./@refreshing") == L"1";
}

void CValueControl::ReadSemanticError(const CXMLNode& data, std::wstring_view attribute)
{
    m_semanticError = data.SelectText(attribute);
}

// A rejected value stays on the screen, and an accepted one clears no earlier error: the next ControlData settles both.
void CValueControl::Report(CUIEventBase& event)
{
    if (CanReport() && !Raise(event))
        return;
    if (event.HasSemanticError())
        m_semanticError = event.GetSemanticErrorText();
    UpdateState();
}

void CValueControl::UpdateState()
{
    if (!m_applyingData)
        ShowState();
}

EAlertStatus CValueControl::FindStatus()
{
    if (!m_available)
        return EAlertStatus::NotAvailable;
    if (m_refreshing)
        return EAlertStatus::Refreshing;
    if (!Validate() || m_semanticError)
        return EAlertStatus::Invalid;
    return m_modified ? EAlertStatus::Modified : EAlertStatus::Normal;
}

void CValueControl::ShowState()
{
    const StateRow& state = *std::ranges::find(kStates, FindStatus(), &StateRow::status);
    const ITextResource* texts = TextsOf(Context());
    std::wstring explanation;
    if (state.status == EAlertStatus::Invalid)
        explanation = Validate() ? m_semanticError.value_or(L"") : GetValidationError();
    else if (state.text && texts && Context().iconTooltips)
        explanation = texts->GetText(*state.text);

    SetStateIcon(m_icon, state.icon);
    ShowToolTip(m_icon.Hwnd(), explanation);
    if (std::exchange(m_status, state.status) != state.status)
        Context().view.UpdateAlertStatus(GetControlId());
}
