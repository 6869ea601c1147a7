#include "ui/framework/views/TabbedApplicationViewBase.h"

#include "ui/framework/shell/IUIController.h"

#include <stdexcept>

int CTabbedApplicationViewBase::AddPage(const std::wstring& label, std::unique_ptr<IApplicationView> page)
{
    return m_tabs.AddPage(label, std::move(page));
}

std::unique_ptr<IApplicationView> CTabbedApplicationViewBase::SetPage(int index, std::unique_ptr<IApplicationView> page)
{
    return m_tabs.SetPage(index, std::move(page));
}

void CTabbedApplicationViewBase::Activate()
{
    m_active = true;
    OnTabChanged(GetActivePage(), nullptr);
}

void CTabbedApplicationViewBase::Deactivate()
{
    m_active = false;
    OnTabChanged(nullptr, GetActivePage());
}

void CTabbedApplicationViewBase::OnTabChanged(IApplicationView* newPage, IApplicationView* oldPage)
{
    if (oldPage)
        oldPage->Deactivate();
    if (!newPage)
        return;
    newPage->Activate();
    CViewActivatedEvent event({newPage->GetViewId()});
    if (m_controller)
        m_controller->HandleEvent(event);
}

void CTabbedApplicationViewBase::SetViewData(const std::wstring& viewData)
{
    if (IApplicationView* page = GetActivePage())
        page->SetViewData(viewData);
}

void CTabbedApplicationViewBase::Update(ENotification kind, const std::wstring& data)
{
    if (IApplicationView* page = GetActivePage())
        page->Update(kind, data);
}

std::wstring CTabbedApplicationViewBase::GetListOfControls() const
{
    const IApplicationView* page = GetActivePage();
    return page ? page->GetListOfControls() : L"";
}

void CTabbedApplicationViewBase::UpdateEnabledStates()
{
    for (int index = 0; index < m_tabs.GetPageCount(); ++index)
        m_tabs.GetPage(index)->UpdateEnabledStates();
}

void CTabbedApplicationViewBase::OnInitDialog()
{
    if (!m_tabs.Create(Hwnd(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP))
        throw std::runtime_error("The tab strip cannot be created");
}

MessageResult CTabbedApplicationViewBase::OnMessage(const Message& message)
{
    switch (message.id) {
    case WM_SIZE: // the strip takes the pages along
        PlaceWindow(m_tabs.Hwnd(), ClientRect(Hwnd()));
        return 0;
    case WM_ERASEBKGND: // the strip and the page cover it all
        return TRUE;
    default:
        return kNotHandled;
    }
}
