#include "ui/framework/layout/LayoutDescriptionParser.h"

#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/views/GenericApplicationView.h"

using namespace CGlobalUtilities;

namespace {

int ReadAlertState(const CXMLNode& entry)
{
    constexpr long kAlarmBits = 0x2 | 0x8;
    constexpr long kWarningBits = 0x1 | 0x4;
    constexpr int kAlarm = 3;
    constexpr int kWarning = 2;

    const long bits = ToVariant(GetNodeValue(entry, L"./@alertStatus", L"0"));
    return bits & kAlarmBits ? kAlarm : bits & kWarningBits ? kWarning : 0;
}

} // namespace

void CLayoutDescriptionParser::Parse(std::wstring_view layout)
{
    if (const CXMLNode document = LoadXMLDocument(layout)) {
        ParseNavigationArea(document);
        ParseApplicationArea(document);
    }
}

void CLayoutDescriptionParser::ParseNavigationArea(const CXMLNode& document)
{
    const std::vector<CXMLNode> entries = document.SelectAll(L"//NavigationArea/Entry");
    if (!entries.empty())
        m_navigationArea.DeleteAllEntries();
    for (const CXMLNode& entry : entries)
        AddNavigationEntry(TVI_ROOT, entry);
    if (GetNodeValue(document, L"//NavigationArea/@hide") == L"1")
        m_controller.HideNavigationArea(true);
}

void CLayoutDescriptionParser::AddNavigationEntry(HTREEITEM parent, const CXMLNode& entry)
{
    const int alertState = ReadAlertState(entry);
    const int viewId = ToULong(GetNodeValue(entry, L"./@assignedApplicationViewId"));
    CNavigationItemData& record =
        m_navigationArea.InsertEntry(viewId, GetNodeValue(entry, L"./@label"), parent, TVI_LAST);
    record.tag = GetNodeValue(entry, L"./@tag");
    record.alertStatus = alertState;
    for (const CXMLNode& child : entry.SelectAll(L"./Entry"))
        AddNavigationEntry(record.item, child);
}

void CLayoutDescriptionParser::ParseApplicationArea(const CXMLNode& document)
{
    const CXMLNode area = document.Select(L"//ApplicationArea");
    if (!area)
        return;
    for (const CXMLNode& child : area.Children()) {
        if (child.Name() != L"GenericView")
            continue;
        if (std::unique_ptr<IApplicationView> view = CreateGenericView(child)) {
            const int viewId = view->GetViewId();
            m_controller.RemoveView(viewId);
            m_controller.AddView(viewId, std::move(view));
        }
    }
}

std::unique_ptr<IApplicationView> CLayoutDescriptionParser::CreateGenericView(const CXMLNode& description)
{
    auto view = std::make_unique<CGenericApplicationView>();
    if (!view->Create(m_controller.GetViewParentWindow()))
        return nullptr;
    view->SetViewId(ToULong(GetNodeValue(description, L"./@viewId")));
    view->SetController(&m_controller);
    view->SetTextResource(m_controller.GetTextResource());
    SetWindowContextHelpId(view->Hwnd(), ToULong(GetNodeValue(description, L"./@helpContextId")));
    SetFont(view->Hwnd(), DefaultGuiFont());
    return view;
}
