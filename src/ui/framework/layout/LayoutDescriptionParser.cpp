#include "ui/framework/layout/LayoutDescriptionParser.h"

#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/layout/ApplicationViewBuilder.h"
#include "ui/framework/navigation/AlertMask.h"

using namespace CGlobalUtilities;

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
    const long alertMask = ToVariant(GetNodeValue(entry, L"./@alertStatus", L"0"));
    const int viewId = ToULong(GetNodeValue(entry, L"./@assignedApplicationViewId"));
    CNavigationItemData& record =
        m_navigationArea.InsertEntry(viewId, GetNodeValue(entry, L"./@label"), parent, TVI_LAST);
    record.tag = GetNodeValue(entry, L"./@tag");
    record.alertStatus = AlertStatusOfMask(alertMask);
    for (const CXMLNode& child : entry.SelectAll(L"./Entry"))
        AddNavigationEntry(record.item, child);
}

void CLayoutDescriptionParser::ParseApplicationArea(const CXMLNode& document)
{
    const CXMLNode area = document.Select(L"//ApplicationArea");
    if (!area)
        return;
    const CApplicationViewBuilder builder(m_controller, area);
    for (const CXMLNode& child : area.Children()) {
        if (child.Name() != L"GenericView")
            continue;
        if (std::unique_ptr<IApplicationView> view =
                builder.CreateGenericView(child, m_controller.GetViewParentWindow())) {
            const int viewId = view->GetViewId();
            m_controller.RemoveView(viewId);
            m_controller.AddView(viewId, std::move(view));
        }
    }
}
