#include "ui/about/AboutEditModel.h"

#include "ui/about/AboutView.h"
#include "ui/framework/DtmItems.h"

namespace about {
namespace {

constexpr int kAboutViewId = 1000;
constexpr wchar_t kLayout[] = L"<UILayoutDescription>"
                              L"\t<NavigationArea hide='1'>"
                              L"\t\t<Entry label='About' assignedApplicationViewId='1000' />"
                              L"\t</NavigationArea>"
                              L"\t<ApplicationArea/>"
                              L"</UILayoutDescription>";

} // namespace

void CEditModel::CreateUI()
{
    IUIController& controller = *GetController();
    controller.ParseLayout(kLayout);

    auto view = std::make_unique<CAboutView>(GetBaseServices(), GetInvokeId());
    view->Create(controller.GetViewParentWindow());
    view->SetController(&controller);
    view->SetTextResource(GetTextResource());
    controller.AddView(kAboutViewId, std::move(view));
    controller.ActivateView(kAboutViewId);

    controller.HideActionArea(true);
    controller.HideToolbar(true);
    FillIdentificationArea();
}

void CEditModel::Update(ENotification kind, const std::wstring& data)
{
    if (IsLanguageChange(kind, data))
        FillIdentificationArea();
}

void CEditModel::FillIdentificationArea()
{
    // A starting browser dispatches messages, and one of them may have destroyed the control's window.
    IIdentificationArea* area = GetController()->GetIdentificationArea();
    if (!area)
        return;
    area->SetLeftImageFile(GetDtmItem(GetBaseServices(), L"CompanyLogoPath"));
    area->SetTitle(GetDtmItem(GetBaseServices(), L"DTMName"));
    area->SetSubtitle(GetDtmItem(GetBaseServices(), L"DTMVersion"));
    area->SetDescription(GetTextResource()->GetText(L"ABOUTUI_COPYRIGHT"));
}

} // namespace about
