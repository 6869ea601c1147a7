#include "ui/framework/views/ApplicationViewBase.h"

#include "base/xml/XmlWriter.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/shell/IUIController.h"

#include <algorithm>
#include <ranges>

CApplicationViewBase::~CApplicationViewBase()
{
    Destroy();
    // One by one, because a dying control may still call the view.
    while (!m_controls.empty())
        m_controls.extract(m_controls.begin());
}

void CApplicationViewBase::AddControl(std::unique_ptr<IFdtControl> control)
{
    if (!control)
        return;
    IFdtControl& added = *control;
    if (!m_controls.try_emplace(added.GetControlId(), std::move(control)).second) {
        added.Destroy();
        return;
    }
    if (m_layoutManager)
        m_layoutManager->AddItem(dynamic_cast<ILayoutItem*>(&added));
    added.SetViewId(m_viewId);
}

void CApplicationViewBase::Activate()
{
    m_active = true;
    m_toolTips.RegisterToolTip();
}

void CApplicationViewBase::Deactivate()
{
    m_active = false;
    m_toolTips.UnregisterToolTip();
}

void CApplicationViewBase::SetViewData(const std::wstring& viewData)
{
    const CXMLNode document = CGlobalUtilities::LoadXMLDocument(viewData);
    if (!document)
        return;
    std::map<std::wstring, CXMLNode> elements;
    for (const CXMLNode& element : document.SelectAll(L"//ControlData")) {
        if (const auto tag = element.FindAttribute(L"tag"))
            elements.try_emplace(*tag, element);
    }
    for (const auto& control : std::views::values(m_controls)) {
        if (const auto found = elements.find(control->GetTag()); found != elements.end())
            control->SetControlData(found->second);
    }
}

std::wstring CApplicationViewBase::GetListOfControls() const
{
    CXMLWriter xml;
    xml.AddElement(L"ListOfControls").SetAttribute(L"id", static_cast<uint32_t>(m_viewId));
    for (const auto& control : std::views::values(m_controls))
        xml.AddElement(L"Control").SetAttribute(L"tag", control->GetTag()).MoveToParent();
    return xml.GetXml();
}

void CApplicationViewBase::UpdateEnabledStates()
{
    for (const auto& control : std::views::values(m_controls))
        control->UpdateEnabledState();
}

void CApplicationViewBase::UpdateAlertStatus(int)
{
    if (!m_controller)
        return;
    int highest = 0;
    for (const auto& control : std::views::values(m_controls))
        highest = std::max(highest, control->GetAlertStatus());
    if (std::exchange(m_alertStatus, highest) != highest)
        m_controller->SetViewAlertStatus(m_viewId, highest);
}

void CApplicationViewBase::OnInitDialog()
{
    m_toolTips.Create(Hwnd());
}

MessageResult CApplicationViewBase::OnMessage(const Message& message)
{
    if (message.id == WM_HELP)
        return ForwardHelpRequest(m_controller, m_viewId, message);
    if (const MessageResult result = m_scroller.OnMessage(message))
        return result;
    if (const MessageResult result = CControlDialog::OnMessage(message))
        return result;
    return ReflectNotification(Hwnd(), message);
}
