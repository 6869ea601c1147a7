#include "ui/framework/layout/ApplicationViewBuilder.h"

#include "base/text/Conversions.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/controls/ControlDescription.h"
#include "ui/framework/controls/FdtControlFactory.h"
#include "ui/framework/layout/LayoutManagerFactory.h"
#include "ui/framework/views/GenericApplicationView.h"
#include "ui/framework/views/GenericTabbedApplicationView.h"
#include "ui/framework/views/GenericTabbedPage.h"

#include <algorithm>

using namespace CGlobalUtilities;

namespace {

// The width of the longest label among the element's children if the element asks for it, else the inherited one.
// Labels are measured in the default font of the device context, which leaves some room after them.
int ReadLabelWidth(const CXMLNode& description, HWND view, int inherited)
{
    if (!CConversions::to_bool(GetNodeValue(description, L"./@autoSizeLables")))
        return inherited;
    const CClientDc dc(view);
    LONG widest = 0;
    for (const CXMLNode& label : description.SelectAll(L"./*/@label"))
        widest = std::max(widest, TextExtent(dc, label.Text()).cx);
    return widest;
}

} // namespace

CApplicationViewBuilder::CApplicationViewBuilder(IUIController& controller, const CXMLNode& layout)
    : m_controller(controller), m_iconTooltips(ControlDescription::ReadEnableIconTooltip(layout))
{}

template <class View>
std::unique_ptr<View> CApplicationViewBuilder::CreateView(const CXMLNode& description, HWND parent) const
{
    auto view = std::make_unique<View>();
    if (!view->Create(parent))
        return nullptr;
    view->SetViewId(ToULong(GetNodeValue(description, L"./@viewId")));
    view->SetController(&m_controller);
    view->SetTextResource(m_controller.GetTextResource());
    SetWindowContextHelpId(view->Hwnd(), ToULong(GetNodeValue(description, L"./@helpContextId")));
    SetFont(view->Hwnd(), DefaultGuiFont());
    return view;
}

template <class View>
std::unique_ptr<View> CApplicationViewBuilder::CreateViewWithControls(const CXMLNode& description, HWND parent,
                                                                      int labelWidth) const
{
    using namespace CLayoutManagerFactory;

    std::unique_ptr<View> view = CreateView<View>(description, parent);
    if (!view)
        return nullptr;
    view->SetLayoutManager(
        CreateLayoutManager(GetNodeValue(description, L"./@layoutManager", kDummyLayout), view.get()));
    const ControlContext context{*view, &m_controller, m_iconTooltips,
                                 ReadLabelWidth(description, view->Hwnd(), labelWidth)};
    for (const CXMLNode& child : description.Children())
        view->AddControl(CFdtControlFactory::Instance().CreateControl(child, context));
    if (ILayoutManager* manager = view->GetLayoutManager())
        manager->DoLayout();
    return view;
}

std::unique_ptr<IApplicationView> CApplicationViewBuilder::CreateGenericView(const CXMLNode& description,
                                                                             HWND parent) const
{
    return CreateViewWithControls<CGenericApplicationView>(description, parent, kDefaultLabelWidth);
}

std::unique_ptr<IApplicationView> CApplicationViewBuilder::CreateTabbedView(const CXMLNode& description,
                                                                            HWND parent) const
{
    auto view = CreateView<CGenericTabbedApplicationView>(description, parent);
    if (!view)
        return nullptr;
    const int labelWidth = ReadLabelWidth(description, view->Hwnd(), kDefaultLabelWidth);
    for (const CXMLNode& page : description.SelectAll(L"./GenericView")) {
        view->AddPage(GetNodeValue(page, L"./@label", L"GenericView"),
                      CreateViewWithControls<CGenericTabbedPage>(page, view->Hwnd(), labelWidth));
    }
    return view;
}
